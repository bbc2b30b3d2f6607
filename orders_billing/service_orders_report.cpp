/*
 * Prints the orders of the centre in use and gathers the same orders as semicolon-separated text.
 * The callbacks passed to Report share the vector of lines in IMPRIMEOPS(): startText() fills in
 * its heading, printOrder() adds a line for each order printed, and deliverText() publishes the
 * whole through the work file Anexo1. The vector must therefore outlive the run, which it does
 * because run() is called in the same statement.
 */
#include "frame/exchange.h"
#include "frame/questions.h"
#include "frame/report.h"
#include "orders_billing/service_orders.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/service_orders.h"
#include "platform/dictionary/work_files.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

using Lines = std::vector<std::string>;

constexpr char kTextFile[] = "PacOP.txt";
constexpr char kTextNotMade[] = "Error al generar archivo TXT de exportación a Excel ...";

// Both authorisation codes take the room of six digits, on either side of the slash. Only the
// headings are ruled.
const PrintedTable kOrders{.columns = {{"PACIENTE", 32, Align::Right},
                                       {},
                                       {"OP", 30},
                                       {"Cod.Aut.", 13, Align::Right},
                                       {"", 3, Align::Centre},
                                       {"", 13, Align::Right}},
                           .rulesRows = false};
// The second heading row, under the first one's line.
const PrintedTable kPatient{.columns = {{"Nro. Afiliado / Apellido y Nombre"}}};

// Both tables give only their headings here; the rows come from orderRow().
Band header(const PageInfo&) {
  return pageHeading({.title = "ORDENES DE PRESTACIÓN AUTORIZADAS",
                      .details = {"Coberturas: Pami (27) e Incluir Salud (2728)"},
                      .ruled = false})
      .add(kOrders.heading())
      .add(kPatient.heading());
}

// The cells follow the six columns of kOrders one for one, with the slash in the narrow fifth. A
// column added there needs a cell here.
Band orderRow() {
  return kOrders.row({{PAM9.NROAFILIADO, "@n_17"},
                      PAM9.PACIENTE,
                      {PAM9.OP, "@n_12"},
                      {PAM9.CODIGO, "@n_6b"},
                      "/",
                      {PAM9.CODIGO2, "@n_6b"}});
}

// Five fields in a fixed order: affiliate number, name, order, first code, second code. The name
// is padded to the full width of its field, and the numbers go without the pictures used in print.
std::string orderLine() {
  std::string line = PAM9.NROAFILIADO.str() + ";" + padRight(PAM9.PACIENTE, PAM9.PACIENTE.width());
  for (const Number number : {PAM9.OP, PAM9.CODIGO, PAM9.CODIGO2}) line += ";" + number.str();
  return line;
}

void removeWorkFile(ReportRun& run) {
  // A missing file is the state wanted, so it does not count as a failure.
  const Code code = removeFile(Anexo1.physicalName());
  if (failed(code) && code != Code::FileNotFound) {
    run.fail("Error al eliminar temporal de procesos Excel ...");
  }
}

// Written at once, so that a work file that takes no lines stops the report before it prints.
void startText(ReportRun& run, Lines& lines) {
  // Must come before the lines are composed, since the "Centro" line takes the name from the
  // record looked up here.
  run.lookUp(Centros.KeyCodigo, {GLO.Cuenta});
  lines = {"REPORTE DE O.P PACIENTES PAMI (27) Y PNC (2728)", "",
           "Centro: " + std::to_string(GLO.Cuenta) + " - " + CEN.Nombre.str(), "",
           "NRO. AFILIADO;APELLIDO Y NOMBRE; NRO. O.P ;CODIGO AUTORIZACION"};
  if (failed(rebuild(Anexo1, lines))) run.fail("Error al agregar Cabezal en temporal Excel ...");
}

Code publishText(const Lines& lines) {
  // Named so that it lasts until publish() has returned; an unnamed object would be destroyed
  // before that call.
  const FileUse workFile{Anexo1};
  return publish(Anexo1, lines, exchangePath(kOrdersFolder, kTextFile));
}

}  // namespace

void IMPRIMEOPS() {
  Lines lines;
  bool readFailed = false;
  const auto printOrder = [&](ReportRun& run) {
    lines.push_back(orderLine());
    run.print(orderRow());
  };
  const auto deliverText = [&] {
    // After a read error the lines may stop short of the last order, so nothing is published.
    if (readFailed) return message(kTextNotMade);
    if (failed(publishText(lines))) return reportFailure(kTextNotMade);
    announceSpreadsheetText(kOrdersFolder, kTextFile);
  };
  Report({.title = "Órdenes de prestación",
          .previewTitle = "Preview",
          .previewQuestion = "Desea pre-Visualizar el reporte ?",
          .files = {Anexo1, Centros, PAMIOPS},
          .file = PAMIOPS,
          .order = &PAMIOPS.KeyNombre,
          .filter = {"PAM9:CUENTA = GLO:CUENTA"},
          .atEntry = removeWorkFile,
          .prepare = [&](ReportRun& run) { startText(run, lines); },
          .header = header,
          .footer =
              [](const PageInfo& page) {
                return pageFooter(Printed("Fecha Impresión: ").then(page.date, "@d17"));
              },
          .detail = printOrder,
          .onReadError = [&] { readFailed = true; },
          .atExit = deliverText})
      .run();
}

}  // namespace dialisis
