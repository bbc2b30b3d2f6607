#include <map>

#include "frame/exchange.h"
#include "frame/module.h"
#include "frame/pass.h"
#include "frame/procedure.h"
#include "frame/report.h"
#include "incentive/annual_table.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/incentive_companions.h"
#include "platform/dictionary/work_files.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

constexpr char kTextName[] = "InfAnual.txt";
// In the text, in characters.
constexpr int kNameWidth = 20;
constexpr int kResultWidth = 9;

// Always with kAnnualMonths cells once it has been read; those without a month are blank.
struct TableRow {
  std::string name;
  std::vector<std::string> cells;
};

class AnnualReport {
 public:
  AnnualReport(Date first, Date last, std::string name)
      : first_(first), last_(last), name_(std::move(name)) {}
  void run();

 private:
  std::string title() const;
  void build(ReportRun& run);
  bool readTable(ReportRun& run);
  Band printedTable() const;
  std::vector<std::string> textLines() const;
  void publishText() const;

  const Date first_;
  const Date last_;
  const std::string name_;
  std::vector<std::string> periods_;
  // By the number of the analysis.
  std::map<int, TableRow> rows_;
  bool textFailed_ = false;
};

void AnnualReport::run() {
  Report({.title = "Informe Anual de Laboratorio",
          .preview = Preview::Always,
          .files = {Centros, RepLabAnual, TempExcel},
          .file = RepLabAnual,
          .order = &RepLabAnual.KeyPerAnalisis,
          .prepare = [](ReportRun& run) { run.lookUp(Centros.KeyCodigo, {GLO.Cuenta}); },
          .header =
              [this](const PageInfo&) {
                return pageHeading({.name = CEN.Nombre,
                                    .title = title(),
                                    .details = {labelled("PACIENTE:", name_)}});
              },
          .once = [this](ReportRun& run) { build(run); },
          .atExit = [this] { publishText(); }})
      .run();
}

std::string AnnualReport::title() const {
  return "Reporte Resultado Estudios Laboratorios comprendidos entre los periodos: " +
         format(first_, "@d14") + " y " + format(last_, "@d14");
}

void AnnualReport::build(ReportRun& run) {
  Transaction hold;
  if (failed(hold.begin({RepLabAnual}))) {
    beep();
    return run.fail("Error al loguear tabla para imprimir");
  }
  if (!readTable(run)) return;
  hold.rollBack();

  run.print(printedTable());
  textFailed_ = failed(rebuild(TempExcel, textLines()));
  if (textFailed_) reportFailure("Error al agregar registro en archivo de exportación a Excel");
}

bool AnnualReport::readTable(ReportRun& run) {
  const Filter range{"REP5:Periodo >= Loc:Desde and REP5:Periodo <= Loc:Hasta",
                     {{"Loc:Desde", first_}, {"Loc:Hasta", last_}}};
  const bool read = run.forEachRecord(RepLabAnual, &RepLabAnual.KeyPeriodo, range, [this] {
    if (REP5.Analisis == 1) periods_.push_back(format(REP5.Periodo, "@d14"));
    TableRow& row = rows_[REP5.Analisis];
    row.name = REP5.Estudio.str();
    row.cells.push_back(REP5.Resultado.str());
    return Code::Ok;
  });
  periods_.resize(kAnnualMonths);
  for (auto& [number, row] : rows_) row.cells.resize(kAnnualMonths);
  return read;
}

Band AnnualReport::printedTable() const {
  PrintedTable table{.columns = {{"ESTUDIO"}}, .fontSize = 7, .rowHeight = 5};
  // A column without a heading would stand under its neighbour's.
  for (const std::string& period : periods_) {
    table.columns.push_back({padRight(period, 1), 13.5, Align::Right});
  }
  Band band = table.heading();
  for (const auto& [number, row] : rows_) {
    std::vector<Printed> cells = {Printed(row.name).size(8)};
    for (const std::string& cell : row.cells) cells.push_back(trim(cell));
    band.add(table.row(cells));
  }
  return band;
}

std::vector<std::string> AnnualReport::textLines() const {
  std::string heading = "ESTUDIO;" + padRight(periods_.front(), 10);
  for (size_t i = 1; i < periods_.size(); ++i) heading += ";" + padRight(periods_[i], 8);
  std::vector<std::string> lines = {CEN.Nombre.str(),     "", title(), "",
                                    "PACIENTE: " + name_, "", heading, ""};
  for (const auto& [number, row] : rows_) {
    lines.push_back(padRight(row.name, kNameWidth));
    for (const std::string& cell : row.cells) lines.back() += ";" + padRight(cell, kResultWidth);
  }
  return lines;
}

void AnnualReport::publishText() const {
  constexpr char kFailure[] = "Error al generar archivo TXT de exportación a Excel ...";
  if (textFailed_) return message(kFailure);
  if (failed(copyFile(TempExcel.physicalName(), exchangePath(kAnnualFolder, kTextName)))) {
    return reportFailure(kFailure);
  }
  announceSpreadsheetText(kAnnualFolder, kTextName);
}

}  // namespace

void IMPRES55ANUAL(Date first, Date last, const char* name) {
  AnnualReport(first, last, name).run();
}

}  // namespace dialisis
