/*
 * Prints the sworn list of one period's discharges for the centre in GLO.Cuenta. IMPDECJB hands
 * Report its callbacks: prepare looks up the centre whose name the heading prints, and printEntry
 * prints each record that the filter lets through. The data travels in the record buffers CEN,
 * CTR5 and MUT, so a lookup has to come before the band that reads its buffer.
 */
#include "frame/module.h"
#include "frame/report.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/insurers.h"

namespace dialisis {
namespace {

// The five cells of the first row in printEntry fall into these columns in order, so change both
// together. Paciente heads the affiliate number, with the name in the untitled column after it;
// Cobertura heads the insurer's code in the same way.
const PrintedTable kDeclared{
    .columns = {{"Fecha", 20}, {"Paciente", 30}, {}, {"Cobertura", 12, Align::Right}, {"", 56}},
    .ruling = BandRow::Ruling::None};
// The second line of an entry, which starts under the patient.
const PrintedTable kReason{.columns = {{"", 20}, {}}};

Band header(Date period) {
  Printed title("Declaración Jurada de Bajas de Pacientes correspondientes al periodo: ");
  return pageHeading({.name = CEN.Nombre, .title = title.then(period, "@d14b")})
      .add(kDeclared.heading());
}

// Every page is signed.
Band footer(const PageInfo& page) {
  return Band(9)
      .space(20)
      .row({{}, Printed(std::string(58, '.')).centred().width(70)})
      .row({{}, Printed("Firma y sello Director Médico").centred().width(70)})
      .space(3)
      .add(pageFooter(Printed("Fecha de impresión: ").then(page.date, "@d6b")));
}

void printEntry(ReportRun& run) {
  // Fills MUT, from which the row below takes the insurer's name.
  run.lookUp(Mutuales.KeyCodigoMutual, {CTR5.CODIGOMUTUAL});
  run.print(Band()
                .space(1)
                .add(kDeclared.row({{CTR5.FECHA, "@d6b"},
                                    {CTR5.NROAFILIADO, "@n_14b"},
                                    Printed(CTR5.NOMBRE).bold(),
                                    {CTR5.CODIGOMUTUAL, "@n_4b"},
                                    MUT.NOMBRE}))
                .add(kReason.row({{}, Printed("Motivo de Baja: ").then(CTR5.MOTEGRESONOMBRE)})));
}

}  // namespace

// The filter compares for equality: a record is printed only when its Periodo is this very date,
// not merely one in the same month.
void IMPDECJB(Date period) {
  Report({.title = "Declaración Jurada de Bajas",
          .previewTitle = "VISTA PREVIA",
          .previewQuestion = "Desea efectura una Vista Previa del Reporte ?",
          .files = {Centros, CtrolBajas, Mutuales},
          .file = CtrolBajas,
          .order = &CtrolBajas.KeyPeriodo,
          .filter = {"CTR5:Periodo = Loc:Periodo and CTR5:Centro = GLO:Cuenta",
                     {{"Loc:Periodo", period}}},
          .prepare = [](ReportRun& run) { run.lookUp(Centros.KeyCodigo, {GLO.Cuenta}); },
          .header = [period](const PageInfo&) { return header(period); },
          .footer = footer,
          .detail = printEntry})
      .run();
}

}  // namespace dialisis
