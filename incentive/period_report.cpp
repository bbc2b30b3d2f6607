/*
 * Prints the chosen month's results for one insurer, three rows of labelled values for each
 * record, and fills a spreadsheet in the same pass. Report reads PROVLAB through the month's
 * filter; for each record the detail handler prints a block from PAM5, counts it and hands the
 * same record to the sheet. The sheet is written from the beforePreview handler. The handlers
 * share `month`, `sheet` and `printed` by reference as locals of IMPINC55EXCEL, which works
 * because run() is called in that same function.
 */
#include "frame/module.h"
#include "frame/report.h"
#include "incentive/period_sheet.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/insurers.h"

namespace dialisis {
namespace {

constexpr double kFontSize = 7;
// In millimetres. The results stand in nine columns to the right of the patient.
constexpr double kAffiliateWidth = 21;
constexpr double kNameWidth = 44.5;
// A full row is 21 + 44.5 + 9 × 23.5 = 277 mm wide, so it needs the landscape page; a wider column
// has to take its room from the others.
constexpr double kResultWidth = 23.5;

// The width set here is a default: a caller may set another on what is returned, as the vascular
// access does.
Printed result(const char* label, const Value& value, const Picture& picture) {
  return Printed(label).size(6).then(" ").thenBold(value, picture).width(kResultWidth);
}

// Reads PAM5 when it is called, so it has to be built anew for each record. Each row fills the
// nine result columns; in the third, six single results and one of triple width make up the nine.
Band patientBlock() {
  // An empty cell of 21 + 44.5 = 65.5 mm, which keeps the second and third rows under the results
  // of the first.
  const Printed indent = Printed().width(kAffiliateWidth + kNameWidth);
  return Band(kFontSize)
      .row({Printed(PAM5.NROAFILIADO, "@n_14").width(kAffiliateWidth),
            Printed(PAM5.NOMBREPAC).bold().width(kNameWidth),
            result("Hto.", PAM5.Hematocrito, "@n_3"), result("Hemog.", PAM5.Hemoglobina, "@n5.2"),
            result("Calcemia", PAM5.Calcemia, "@n5.2"),
            result("Fosfatemia", PAM5.Fosfatemia, "@n6.2"),
            result("Peso Seco", PAM5.PesoSeco, "@n6.2"), result("Talla", PAM5.Talla, "@n6.2"),
            result("Urea Pre-Dial", PAM5.UreaPre, "@n6.2"),
            result("Urea Post Dial", PAM5.UreaPost, "@n6.2"),
            result("Tiempo Dial.", PAM5.TiempoDialisis, "@n5.2")})
      .row({indent, result("Parathormona", PAM5.Parathormona, "@n4"),
            result("Albumina", PAM5.Albumina, "@n6.2"),
            result("Colesterol", PAM5.Colesterol, "@n6.2"),
            result("U.Plasm.", PAM5.UreaPlasmatica, "@n6.2"),
            result("U. Liq. Dren.", PAM5.UreaLiqDrenado, "@n6.2"),
            result("Vol.Drenado", PAM5.VolumenDrenado, "@n6"),
            result("Peso PreDial", PAM5.PesoPre, "@n6.2"),
            result("Peso PostDial", PAM5.PesoPost, "@n6.2"),
            result("Urea Urinaria:", PAM5.UreaUrinaria, "@n6.2")})
      .row({indent, result("Volumen Urinario:", PAM5.VolumenUrinario, "@n6"),
            result("Hbsag:", PAM5.Hbsag, "@s1"), result("Anti Hbsag:", PAM5.AntiHbsag, "@n4"),
            result("Anti VHC:", PAM5.AntiVHC, "@s1"), result("Anti HIV:", PAM5.AntiHIV, "@s1"),
            result("KT/V", PAM5.KTV, "@n5.2"),
            result("Tipo Acc. Vascular:", accessText(), "@s25").width(3 * kResultWidth)})
      .rule();
}

// Takes the names from CEN and MUT, which the lookups in the prepare handler fill.
Band header(Date period) {
  return pageHeading({.name = CEN.Nombre,
                      .title = Printed("Integración de Datos - Incentivo 5.5  - Periodo:")
                                   .underlined()
                                   .then(" ")
                                   .then(period, "@d14")
                                   .then("   ")
                                   .then(MUT.NOMBRE),
                      .details = {Printed("Paciente").bold()}});
}

}  // namespace

void IMPINC55EXCEL(Date period, int16_t insurer) {
  // One Month gives both the record filter and the name of the spreadsheet file, so the two cannot
  // differ.
  const Month month{period, insurer};
  PeriodSheet sheet;
  int32_t printed = 0;
  Report({.title = "Incentivo 5.5",
          .previewTitle = "VISTA PREVIA",
          .previewQuestion = "Desea efectuar una vista previa del reporte ?",
          .files = {Centros, Mutuales, PROVLAB},
          .file = PROVLAB,
          .order = &PROVLAB.KeyPaciente,
          .filter = month.filter(),
          // Those that the sheet takes, among them every field that the page prints.
          .taken = sheet.taken(),
          .orientation = Orientation::Landscape,
          .prepare =
              [&](ReportRun& run) {
                run.lookUp(Centros.KeyCodigo, {GLO.Cuenta});
                run.lookUp(Mutuales.KeyCodigoMutual, {insurer});
              },
          .header = [&](const PageInfo&) { return header(period); },
          .footer =
              [&](const PageInfo& page) {
                // `printed` is captured by reference, so the footer shows the count as it stands
                // when the footer is made.
                return pageFooter(Printed("Pag. Nro: ").then(page.number),
                                  labelled("Total Registros:", printed));
              },
          .detail =
              [&](ReportRun& run) {
                run.print(patientBlock());
                ++printed;
                // Must run while PAM5 still holds the printed record. A record that the sheet
                // refuses is printed and counted all the same; the refusal shows only when the
                // sheet is written.
                sheet.addRow();
              },
          .beforePreview = [&] { sheet.write(month, CEN.Nombre.str()); }})
      .run();
}

}  // namespace dialisis
