/*
 * Prints the indicators held in LocIndicadores, under a heading with the centre and the insurer.
 * The caller must have filled LocIndicadores first. body() builds the whole content as a single
 * band of table rows, and takes the labels and figures from the lists of IndicatorLine. The names
 * for the heading are looked up in the report's prepare step.
 */
#include "declarations/indicator_lines.h"
#include "declarations/locals.h"
#include "frame/module.h"
#include "frame/report.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/insurers.h"

namespace dialisis {
namespace {

constexpr char kTitle[] = "Reporte Estadístico";
const Picture kCount = "@n_5";
const Picture kPercentage = "@n6.2";
// The columns are label, periods and figure, in the order in which line() fills them.
const PrintedTable kFigures{.columns = {{}, {"", 40, Align::Right}, {"", 25, Align::Right}},
                            .fontSize = 10,
                            .rowHeight = 7};

// Without periods the middle cell stays blank and the figure keeps its column.
Band line(const char* label, Number figure, const Picture& picture, const Printed& periods = {}) {
  return kFigures.row({label, periods, Printed(figure, picture).bold()});
}

Band mortality(const Indicators& figures) {
  // Deaths are counted between two dates and show both; the count of patients shows only the
  // closing one.
  const Printed periods =
      Printed(figures.EstDesde, "@d14").then(" - ").then(figures.EstHasta, "@d14b");
  return line("Total Pacientes en tratamiento CRÓNICO durante el periodo.....:",
              figures.EstCronicos, kCount, {figures.EstHasta, "@d14b"})
      .add(
          line("Total Decesos entre los periodos ................................................:",
               figures.EstDecesos, kCount, periods))
      .add(line(
          "Indicador de mortalidad .............................................................:",
          figures.EstMortalidad, kPercentage));
}

Band body(const Indicators& figures) {
  Band band = mortality(figures);
  const auto add = [&](const IndicatorLine& named, const Picture& picture) {
    // The list entry holds a pointer to a member of Indicators, so this one lambda serves every
    // list.
    band.add(line(named.printed, figures.*named.figure, picture));
  };
  band.space(6);
  add(kLaboratoryTotalLine, kCount);
  for (const IndicatorLine& access : kAccessLines) {
    // An access count of zero is left out, while the percentages and the serology below are
    // printed whatever their value.
    if (figures.*access.figure > 0) add(access, kCount);
  }
  band.space(6);
  for (const IndicatorLine& share : kPercentageLines) add(share, kPercentage);
  band.space(6).section("SEROLOGIA:");
  for (const IndicatorLine& serology : kSerologyLines) add(serology, kCount);
  return band;
}

}  // namespace

void IMPESTADISTICAS1(double insurer) {
  // Kept apart from MUT, into which the view reads.
  std::string insurerName;
  const auto readNames = [&](ReportRun& run) {
    // The insurer arrives as a double and any decimals are cut off before the lookup: 12.9 would
    // look up 12.
    run.lookUp(Mutuales.KeyCodigoMutual, {Number(insurer).truncated()});
    insurerName = MUT.NOMBRE.str();
    run.lookUp(Centros.KeyCodigo, {GLO.Cuenta});
  };
  // Captures insurerName by reference, so it sees the name that readNames stores later. The
  // variable outlives the report because run() is called within this function.
  const auto header = [&](const PageInfo&) {
    return pageHeading(
        {.name = CEN.Nombre, .title = kTitle, .details = {labelled("Cobertura:", insurerName)}});
  };
  const auto footer = [](const PageInfo& page) {
    return pageFooter("Fecha / hora de impresión: " + page.dateAndTime());
  };
  // The figures are already in memory, so the body is printed through the once step and no detail
  // band is given.
  Report({.title = kTitle,
          .previewQuestion = "Desea Pre-Visualizar el Reporte?",
          .files = {Centros, Mutuales},
          .file = Mutuales,
          .prepare = readNames,
          .header = header,
          .footer = footer,
          .once = [](ReportRun& run) { run.print(body(LocIndicadores)); }})
      .run();
}

}  // namespace dialisis
