/*
 * Prints one patient's medical report for one month. IMPINFMEDPACIENTE selects the record by
 * patient and period and prepares the letterhead, and printReport then reads the related records
 * and prints the bands in their order on paper. The band functions take their data from the global
 * buffers, so the lookups have to come first. The laboratory part walks the same tables as the
 * window, so a row added there is printed as well.
 */
#include "clinical/laboratory.h"
#include "frame/centre.h"
#include "frame/module.h"
#include "frame/patients.h"
#include "frame/report.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/diagnoses.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/medical_reports.h"
#include "platform/dictionary/places.h"

namespace dialisis {
namespace {

constexpr char kTitle[] = "INFORME MÉDICO MENSUAL";
constexpr double kFontSize = 9;
// The laboratory tables, with 36 values and 9 serologies, both divide evenly by this.
constexpr size_t kColumns = 3;

using Cells = std::vector<Printed>;

// Each item is a cell for each of `columns`. They are read downwards, as a newspaper is.
Band inColumns(const std::vector<Cells>& items, const std::vector<PrintedTable::Column>& columns) {
  PrintedTable table{.fontSize = 8.5};
  // The caller describes the columns of a single item; they are repeated here once for each group
  // that stands side by side.
  for (size_t i = 0; i < kColumns; ++i) {
    table.columns.insert(table.columns.end(), columns.begin(), columns.end());
  }
  // The division must leave no remainder, or some rows would receive more cells than the table has
  // columns. 36 items give 12 rows and 9 give 3.
  const size_t rows = items.size() / kColumns;
  Band band;
  for (size_t row = 0; row < rows; ++row) {
    Cells cells;
    // Steps by the height of a column, which makes the order run downwards. With 12 rows, the
    // first takes items 0, 12 and 24: Hematocrito, UreaPre and Glucemia.
    for (size_t i = row; i < items.size(); i += rows) {
      cells.insert(cells.end(), items[i].begin(), items[i].end());
    }
    band.add(table.row(cells));
  }
  return band;
}

// Each value is a group of three cells and each serology one of two. These must agree in number
// and order with the columns passed to inColumns below.
Band laboratory() {
  std::vector<Cells> values, serologies;
  for (const LabValue& value : kLabValues) {
    values.push_back(
        {value.printedLabel, Printed(value.field, value.printedPicture).bold(), value.unit});
  }
  for (const Serology& serology : kSerologies) {
    serologies.push_back({serology.printedLabel, Printed(serology.result()).bold()});
  }
  const Printed biochemist =
      Printed::image(INF12.PathFirmaBioquimico, 16, "Bioq. " + INF12.NombreBioquimico.str())
          .width(70);
  return Band(kFontSize)
      .section("Laboratorio:")
      .add(inColumns(values, {{.width = 28}, {.width = 19, .align = Align::Right}, {}}))
      .add(inColumns(serologies, {{.width = 28}, {}}))
      .space(1)
      .row({{}, biochemist});
}

// Name, affiliate number and first dialysis are those kept in the report, whereas the age comes
// from the patient's own record. Reprinting an old report therefore shows the age found there now.
Band patient() {
  return Band(kFontSize)
      .row({labelled("Apellido y Nombre: ", INF12.NOMBREPAC),
            labelled("Edad:", PAC.Edad, "@n_3b").width(70)})
      .row({labelled("Cobertura:", MUT.NOMBRE),
            labelled("Nro. Afiliado:", INF12.NroAfiliado, "@n_17").width(70)})
      .line(labelled("Diagnóstico:", DIA.DIAGNOSTICO))
      .line(labelled("Causa:", CAU.CAUSA))
      .row({labelled("Fecha 1ra. Hemodiálisis:", INF12.FechaPrimeraHD, "@d17b"),
            labelled("Nro. Incripción INCUCAI:", INF12.NroIncucai, "@n_15b").width(70)});
}

Band treatment() {
  return Band(kFontSize)
      .rule()
      .row({labelled("Sesiones de diálisis por semana:", INF12.SesionesSemana, "@n2b"),
            labelled("Duración:", INF12.DuracionSesion, "@n1b").then(" hrs.")})
      .row({labelled("Acceso Vascular en uso:", INF12.AccesoVascular),
            labelled("Ubicación:", INF12.UbicacionAV)})
      .line(labelled("Nros. de accesos vasculares realizados hasta la fecha:",
                     INF12.NroAccesosVasculares, "@n3b"))
      .row({labelled("Mes correspondiente:", INF12.Periodo, "@d14"),
            labelled("Cantidad de sesiones en el mes:", INF12.SesionesMes, "@n3b")});
}

// The caption is added even when the text is empty, so the printed sections are the same for every
// report.
Band textSection(const char* caption, const TextValue& text) {
  return Band(kFontSize).section(caption).paragraph(text);
}

void printReport(ReportRun& run) {
  // The results are not tested: a report without a diagnosis or cause on file is still printed.
  // These lookups must precede the bands, which read PAC, MUT, DIA and CAU.
  run.lookUp(Pacientes.KeyMutualAfi, identityOf(INF12));
  run.lookUp(Mutuales.KeyCodigoMutual, {INF12.CodigoMutual});
  run.lookUp(Diagnosticos.KeyCodigo, {INF12.CodigoDiagnostico});
  run.lookUp(Causas.KeyCodigo, {INF12.CodigoCausa});
  run.print(patient());
  run.print(textSection("Informe Médico Mensual:", INF12.InformeMedico));
  run.print(textSection("Medicación:", INF12.Medicacion));
  run.print(laboratory());
  run.print(treatment());
  run.print(textSection("Cronograma de acuerdo días de sesiones:", INF12.Cronograma));
}

}  // namespace

void IMPINFMEDPACIENTE(int16_t insurer, double affiliate, const char* letter, int16_t centre,
                       Date period) {
  // ofPatient selects the patient's reports, and the next two lines narrow them to one month. Text
  // and binding must be extended together, as the condition refers to Loc:Periodo by name.
  Filter filter = ofPatient(InfMedMen, {insurer, Number(affiliate), letter, centre});
  filter.text += " and INF12:Periodo = Loc:Periodo";
  filter.bindings.push_back({"Loc:Periodo", period});
  // Filled once by prepare and read by header, both through a reference, so it is declared outside
  // them and must outlive run().
  CentreLines lines;
  Report(
      {.title = kTitle,
       .files = {Causas, Centros, Ciudad, Diagnosticos, InfMedMen, Mutuales, Pacientes, Provincias},
       .file = InfMedMen,
       .order = &InfMedMen.KeyPerPaciente,
       .filter = filter,
       // The letterhead is that of the centre in use, whichever the patient's is.
       .prepare = [&](ReportRun& run) { lines = centreLines(run); },
       .header =
           [&](const PageInfo&) {
             return pageHeading({CEN.Nombre, {lines.address, lines.postal, lines.phone}, kTitle});
           },
       .footer = [](const PageInfo& page) { return pageFooter("Impreso: " + page.dateAndTime()); },
       .detail = printReport})
      .run();
}

}  // namespace dialisis
