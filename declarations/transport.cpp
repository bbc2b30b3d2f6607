/*
 * Lets the user choose an insurer, mark some of its patients and print a declaration for each one
 * marked. The marks are kept in PAC.OTRONUM3 in the patients' file: the selection window writes
 * them and printMarked() reads them back. Both windows clear all marks when they open, so a
 * selection lasts until either is opened again. LocVistaPrevia carries the choice of a preview to
 * the report.
 */
#include "declarations/transport.h"

#include "declarations/locals.h"
#include "frame/batch.h"
#include "frame/browse.h"
#include "frame/code_lookup.h"
#include "frame/pass.h"
#include "frame/patients.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/insurers.h"
#include "platform/printing/print_job.h"

namespace dialisis {
namespace {

constexpr char kCannotMark[] = "Error al grabar la marca de los pacientes ...";

bool isMarked() { return PAC.OTRONUM3 == 1; }

// Changes and writes the record that PAC holds, so the caller must have the right patient there:
// the one a pass has reached or the current row of the list.
Code writeMark(bool marked) {
  PAC.OTRONUM3 = marked ? 1 : 0;
  return Pacientes.put();
}

// No key is given, since the order of writing makes no difference here. printMarked() does pass
// one, because its order is the order of printing.
Code writeMarks(const Filter& patients, bool marked) {
  return forEachRecord(Pacientes, nullptr, patients, [marked] { return writeMark(marked); });
}

// Those of every centre. False when the window has had to leave.
bool clearAllMarks(Procedure& window, std::string cannotBegin) {
  // The only step is also the last, so a failed commit is told with kCannotMark too.
  return runBatch(window,
                  {.files = {Pacientes},
                   .cannotBegin = std::move(cannotBegin),
                   .steps = {{kCannotMark, [] { return writeMarks({"PAC:OTRONUM3"}, false); }}}});
}

// All or none, so that no half-made selection is left to be printed.
void markAll(RecordList& list, const Filter& patients, bool marked) {
  Transaction transaction;
  // The conditions run from left to right and stop at the first failure: no mark is written
  // without a transaction, and nothing is committed after a failed write.
  if (failed(transaction.begin({Pacientes})) || failed(writeMarks(patients, marked)) ||
      failed(transaction.commit())) {
    reportFailure(kCannotMark);
  }
  // Done after a failure as well, so that the list shows the marks as they are in the file.
  list.refresh();
}

void toggleMark(RecordList& list) {
  // Flips the mark of the current row. It is a single write, so it needs no transaction to be all
  // or nothing.
  if (failed(writeMark(!isMarked()))) reportFailure(kCannotMark);
  list.refresh();
}

// With the headings where the list's format places them, in dialog units from their side.
std::vector<Column> markedPatientColumns() {
  std::vector<Column> columns = patientColumns();
  // Put in front, which moves every column of patientColumns() one place to the right.
  columns.insert(columns.begin(), Column::mark(isMarked).units(12));
  columns.push_back(Column("Nro Centro", PAC.CodigoCentro, "@n_5").units(20));
  columns.push_back(Column("Letra", PAC.Letra, "@s3").aligned(Align::Right).units(12));
  // Matched to the columns by position: the first place is for the mark, the last two for the
  // columns added just above. There are ten, so patientColumns() may return at most seven, and a
  // column added there needs its place here.
  const HeadingPlace kHeadings[] = {{},
                                    {Align::Right, 1},
                                    {Align::Left, 6},
                                    {Align::Left, 5},
                                    {Align::Left, 4},
                                    {Align::Left, 17},
                                    {Align::Left, 5},
                                    {Align::Left, 5},
                                    {Align::Left, 5},
                                    {Align::Left, 5}};
  for (size_t i = 0; i < columns.size(); ++i) columns[i].view.headingPlace = kHeadings[i];
  return columns;
}

// The whole selection is read first: previewing takes long, and another station that opens the
// window meanwhile clears the marks.
void printMarked() {
  std::vector<PacienteRecord> marked;
  // Copies the whole record, since PAC is overwritten by the next one read. Ok lets the pass go
  // on.
  const auto note = [&] {
    marked.push_back(PAC);
    return Code::Ok;
  };
  if (failed(forEachRecord(Pacientes, &Pacientes.KeyNombre,
                           {"PAC:CodigoCentro = GLO:Cuenta and PAC:OTRONUM3 = 1"}, note))) {
    // After a failed read nothing is printed, not even for the patients already gathered.
    AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, Pacientes.label());
    return;
  }
  if (marked.empty()) message("Por favor seleccione el o los pacientes que desea reportear");
  const auto printEach = [&] {
    for (const PacienteRecord& patient : marked) {
      // The text made by str() lives until the call returns, which covers the whole printing of
      // this declaration.
      IMPDECJURPACPROFE(patient.NroAfiliado.toDouble(), patient.Letra.str().c_str(),
                        patient.CodigoMutual);
    }
  };
  // Whoever prints from the previewer learns at once how that went, before printing the next.
  LocVistaPrevia ? printEach() : printAsBatch(printEach);
}

}  // namespace

void SELPTEDECJURADA(int16_t insurer) {
  // The double click refers to browse inside its own initialiser. That works because the lambda
  // holds a reference and is called only once the window runs.
  Browse browse({.title = "Pacientes",
                 .file = Pacientes,
                 .files = {Mutuales},
                 .orders = {{Pacientes.KeyNombre, LOCALIZADOR_INCREMENTAL}},
                 .columns = markedPatientColumns(),
                 .onDoubleClick = [&] { toggleMark(browse.list); }});
  PatientTicks ticks(browse.list, &insurer);
  CodeLookup shownInsurer(
      {.prompt = "Cobertura:", .code = insurer, .picture = "@n_4b", .table = insurers()});
  // The insurer was chosen by the caller and is only shown here; the list and the filters depend
  // on it.
  shownInsurer.lock();
  shownInsurer.show();
  // Names the insurer and the centre but none of the ticks, so unmarking also reaches patients
  // whom a tick has since taken out of view.
  const Filter ofInsurer{"PAC:CodigoCentro = GLO:Cuenta and PAC:CodigoMutual = Loc:Cobertura",
                         {{"Loc:Cobertura", insurer}}};
  // The filter is asked for at each press, so it follows the ticks as they stand then.
  const Control mark = button("&Marcar Todos", [&] { markAll(browse.list, ticks.filter(), true); });
  const Control unmark =
      button("&Desmarcar Todos", [&] { markAll(browse.list, ofInsurer, false); });

  // Runs after the first page has been read, when the rows may still show old marks; hence the
  // refresh once these are cleared. When clearing fails the window has already left and there is
  // nothing to refresh.
  browse.onOpen = [&] {
    browse.setTabOrder({ticks.active, mark, unmark, ticks.authorised});
    browse.list.control().focus();
    if (clearAllMarks(browse, "Error al loguear Tabla Pacientes ... ABORTANDO")) {
      browse.list.refresh();
    }
  };
  browse.run(column(
      {row({ticks.active, ticks.authorised.caption(" Solo Autorizados"), stretch(),
            shownInsurer.entry, shownInsurer.name}),
       browse.list.control(),
       label("Doble click sobre el registro del paciente para MARCAR /DESMARCAR")
           .style(Style::Note),
       row({mark.icon(Icon::Accept), unmark.icon(Icon::Cancel), stretch(), browse.exitButton()})}));
}

void WINTRASPTESPFIS() {
  Procedure window("TRASLADOS", {Pacientes, Mutuales});
  // 0 stands for no insurer chosen yet, which choosePatients refuses.
  int16_t code = 0;
  CodeLookup insurer(
      {.prompt = "&Cobertura:", .code = code, .picture = "@n4b", .table = insurers()});
  const auto choosePatients = [&] {
    if (code != 0) return SELPTEDECJURADA(code);
    message("Especifique cobertura ...");
    insurer.entry.focus();
  };
  // The result can be dropped: on failure runBatch() has told the user and left the window, and
  // nothing follows here.
  window.onOpen = [&] { clearAllMarks(window, "Error al loguear Tabla ... Abortando"); };
  // Set before the window runs, so its tick starts on. printMarked() and the report both read this
  // variable.
  LocVistaPrevia = true;
  window.run(column(
      {label("Ud. desea imprimir las declaraciones Juradas de traslados de los pacientes de:"),
       insurer.control(),
       row({button("&Paciente/s a incluir ", choosePatients).icon(Icon::Select), stretch()}),
       separator(),
       row({check(" Imprimir con &Vista Previa", LocVistaPrevia), stretch(),
            button("&Imprimir", printMarked).icon(Icon::Print), window.exitButton()})}));
}

}  // namespace dialisis
