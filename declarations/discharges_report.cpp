/*
 * Prints the discharges of a range of dates in two stages that are joined by the marks in
 * EGR.Control. The print button checks the dates, then a batch clears the old marks and sets new
 * ones, and only if that succeeds does the report run over the marked records. The report gets the
 * dates for its heading alone; what it prints depends on the marks.
 */
#include "declarations/discharges_report.h"

#include "declarations/discharges.h"
#include "frame/batch.h"
#include "frame/report.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/patients.h"

namespace dialisis {
namespace {

// Writes the record that is in the EGR buffer, so it is meant to be called as the step of a pass
// over Egresos.
Code writeControl(std::string_view text) {
  EGR.Control = text;
  return Egresos.put();
}

// The filter names no centre, so the marks of every centre are cleared.
Code clearMarks() {
  return forEachRecord(Egresos, nullptr, {"EGR:Control"}, [] { return writeControl(""); });
}

// The patient's record may be that of another centre, to which the patient has moved.
Code markRange(const DateRange& range) {
  const Filter discharged{"PAC:Estado = Loc:DeBaja", {{"Loc:DeBaja", kPacienteDeBaja}}};
  // The outer pass loads each patient into PAC, and forEachDischarge builds its filter from there.
  // The inner pass's code is the outer step's result.
  return forEachRecord(Pacientes, nullptr, discharged,
                       [&] { return forEachDischarge(range, [] { return writeControl("1"); }); });
}

// Clearing comes first: after the marking it would wipe the new marks, and without it the marks of
// an earlier range would be printed too.
bool markAnew(Procedure& window, const DateRange& range) {
  return runBatch(window,
                  {.files = {Egresos, Pacientes},
                   .cannotBegin = kCannotBeginProcess,
                   .steps = {{"Error al blanquear campor de Control... Abortando", clearMarks},
                             {"Error al marcar las bajas a imprimir... Abortando",
                              [&] { return markRange(range); }}}});
}

const PrintedTable kDischarges{.columns = {{"Fecha", 20},
                                           {"Paciente", 30, Align::Right},
                                           {},
                                           {"Cobertura", 12, Align::Right},
                                           {},
                                           {"Motivo del Egreso", 66}}};

Band header(Date from, Date to) {
  const std::string dates =
      "Desde Fecha: " + format(from, "@d17b") + " Hasta Fecha: " + format(to, "@d17b");
  return pageHeading(
             {.name = CEN.Nombre, .title = "Reporte Bajas de Pacientes ", .details = {dates}})
      .add(kDischarges.heading());
}

Band footer(const PageInfo& page) {
  return pageFooter("Impreso: " + page.dateAndTime(), Printed("Pag.: ").then(page.number, "@n4"));
}

void printIfMarked(ReportRun& run) {
  // A second test besides the filter: the mark is text, and only one that reads as the number 1 is
  // printed.
  if (Value(EGR.Control).number() != 1) return;
  // These three lookups fill PAC, MUT and MOT, which the row below reads along with EGR.
  run.lookUp(Pacientes.KeyMutualAfi, identityOf(EGR));
  run.lookUp(Mutuales.KeyCodigoMutual, {EGR.CodigoMutual});
  run.lookUp(MotivosEgresos.KeyCodigo, {EGR.MotivoEgreso});
  run.print(kDischarges.row({{EGR.Fecha, "@d6b"},
                             {PAC.NroAfiliado, "@n_14b"},
                             PAC.NOMBRE,
                             {EGR.CodigoMutual, "@n_4"},
                             MUT.NOMBRE,
                             MOT.Motivo}));
}

}  // namespace

void WINREPMBPTES() {
  Procedure window("Bajas de Pacientes", {Egresos, Pacientes});
  DateRange range;
  const auto print = [&] {
    // check() has to come first, as it also fills an empty last date, which the marking and the
    // heading then both use. A refused range leaves the marks untouched.
    if (range.check() && markAnew(window, range)) REPMOVIBAJASPTES(range.from, range.to);
  };
  const Control cancel = window.exitButton("&Cancelar").icon(Icon::Cancel);
  window.onOpen = [&] { window.setTabOrder({range.fromEntry, range.toEntry, cancel}); };
  window.run(column({label(kAskForDates), row({range.fromEntry, range.toEntry, stretch()}),
                     row({stretch(), button("&Imprimir", print).icon(Icon::Print), cancel})}));
}

void REPMOVIBAJASPTES(Date from, Date to) {
  Report({.title = "Reporte Bajas de Pacientes",
          .previewQuestion = "Desea Previsualizar el Reporte?",
          .showsPercentage = false,
          .files = {Centros, Egresos, MotivosEgresos, Mutuales, Pacientes},
          .file = Egresos,
          .order = &Egresos.KeyFechaAsc,
          // Another station may have marked its own centre's discharges meanwhile.
          .filter = {"EGR:CodigoCentro = GLO:Cuenta and EGR:Control"},
          .orientation = Orientation::Landscape,
          .prepare = [](ReportRun& run) { run.lookUp(Centros.KeyCodigo, {GLO.Cuenta}); },
          .header = [=](const PageInfo&) { return header(from, to); },
          .footer = footer,
          .detail = printIfMarked})
      .run();
}

}  // namespace dialisis
