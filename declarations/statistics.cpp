#include "declarations/statistics.h"

#include <span>

#include "declarations/indicator_lines.h"
#include "frame/code_lookup.h"
#include "platform/dictionary/billing_lines.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/insurers.h"

namespace dialisis {
namespace {

constexpr int kFigureWidth = 8;

class StatisticsWindow {
 public:
  void run();

 private:
  CodeTable insurerTable();
  Control figure(std::string label, Number Indicators::*figure, Picture picture,
                 std::string suffix = "");
  Controls figuresAboveZero(std::span<const IndicatorLine> lines, Picture picture,
                            std::string suffix = "");
  Control results();

  void open();
  void namePeriods();
  void compute();
  void print();

  Procedure window_{"Estadísticas", {AliasMutuales, Egresos, FacCue, PROVLAB, Pacientes}};
  IndicatorScope scope_{.insurer = Decimal<7>(kPami),
                        .period = today().firstOfMonth().plusMonths(-1)};
  // Of the last run; the entries may have changed since.
  bool computed_ = false;
  Decimal<7> computedInsurer_;
  Indicators results_{.EstDesde = scope_.period, .EstHasta = scope_.period};

  const Control ticks_ =
      column({check("Los Procesos se realizan sobre pacientes CRÓNICOS", scope_.onlyChronic),
              check("Incluir SOLO pacientes con mas de 3 meses de antiguedad en el centro",
                    scope_.onlySenior)});
  CodeLookup insurer_{{.prompt = "Cobertura:",
                       .code = scope_.insurer,
                       .picture = "@n_5b",
                       .table = insurerTable(),
                       .cancelClears = false}};
  const Control period_ = entry("Periodo:", scope_.period, "@d14b");
  const Control compute_ =
      button(
          "Indicador de Mortalidad / Accesos Vasculares / Hemoglobina / Albúmina / FC 20 / Ktv "
          "/ Hematocrito (Indicadores Analíticos) / Serología",
          [this] { compute(); })
          .icon(Icon::Run);
  const Control chronic_ = figure("", &Indicators::EstCronicos, {});
  const Control deaths_ = figure("", &Indicators::EstDecesos, {});
};

// The window answers its caller as its last pick list did.
CodeTable StatisticsWindow::insurerTable() {
  CodeTable table = aliasInsurers();
  table.pickList = [this, list = table.pickList] {
    list();
    window_.response = GlobalResponse;
  };
  return table;
}

Control StatisticsWindow::figure(std::string label, Number Indicators::*figure, Picture picture,
                                 std::string suffix) {
  const auto text = [=, this] { return format(results_.*figure, picture) + suffix; };
  return display(std::move(label), text, kFigureWidth).align(Align::Right);
}

Controls StatisticsWindow::figuresAboveZero(std::span<const IndicatorLine> lines, Picture picture,
                                            std::string suffix) {
  Controls figures;
  for (const IndicatorLine& line : lines) {
    figures.push_back(figure(line.shown, line.figure, picture, suffix).visibleWhen([this, &line] {
      return results_.*line.figure > 0;
    }));
  }
  return figures;
}

Control StatisticsWindow::results() {
  const Control mortality =
      fields({chronic_, deaths_,
              figure("Indicador de mortalidad.......:   ", &Indicators::EstMortalidad, "@n_6.2",
                     " %")})
          .visibleWhen([this] { return results_.EstCronicos > 0; });

  Controls counts = figuresAboveZero(kAccessLines, {});
  counts.insert(counts.begin(),
                figure(kLaboratoryTotalLine.shown, kLaboratoryTotalLine.figure, {}));
  const Controls percentages = figuresAboveZero(kPercentageLines, "@n6.2", " %");

  Controls serology;
  for (const IndicatorLine& line : kSerologyLines) {
    serology.push_back(figure(line.shown, line.figure, "@n_6"));
  }
  const auto titres = serology.begin() + std::ssize(serology) / 2;

  return column({mortality, separator(), row({fields(counts), stretch(), fields(percentages)}),
                 separator(), heading("SEROLOGIA"),
                 row({fields({serology.begin(), titres}), stretch(),
                      fields({titres, serology.end()})})})
      .visibleWhen([this] { return computed_; });
}

void StatisticsWindow::run() {
  const Control advice = label(
      "IMPORTANTE: Se recomienda realizar los procesos sobre los periodos con facturación emitida "
      "...");
  const Control printButton =
      button("&Imprimir", [this] { print(); }).icon(Icon::Print).visibleWhen([this] {
        return computed_;
      });
  // Before the window is laid out, so that these two labels get their room.
  namePeriods();
  window_.onOpen = [this] { open(); };
  window_.run(column({row({advice.width(50), stretch(), ticks_}),
                      row({insurer_.control(), period_}), separator(), compute_, results(),
                      row({stretch(), printButton, window_.exitButton()})}));
}

void StatisticsWindow::open() {
  window_.setTabOrder({ticks_, insurer_.entry, insurer_.button, compute_, period_});
  if (insurer_.show()) return;
  message("Error al localizar Cobertura ..... Abortando");
  window_.leave();
}

void StatisticsWindow::namePeriods() {
  const std::string last = format(results_.EstHasta, "@d14") + "........:   ";
  chronic_.prompt("Total Pacientes en tratamiento CRÓNICO durante el periodo: " + last);
  deaths_.prompt("Total Decesos entre los periodos: " + format(results_.EstDesde, "@d14") + " y " +
                 last);
}

void StatisticsWindow::compute() {
  if (scope_.period.empty()) {
    message("Por favor especifique hasta que periodo desea realizar el proceso... muchas gracias ");
    return period_.focus();
  }
  computed_ = !failed(computeIndicators(scope_, results_));
  if (!computed_) return reportFailure("No se pudieron calcular los indicadores");
  computedInsurer_ = scope_.insurer;
  namePeriods();
  if (results_.EstCronicos == 0) {
    message("NO SE HALLARON REGISTROS DE FACTURACIÓN SOBRE EL PERIODO QUE DESEA PROCESAR !!!! ");
  }
  if (results_.EstConLaboratorio == 0) {
    message(
        "NO SE HALLARON REGISTROS CON INFORMES DE LABORATORIO SOBRE EL PERIODO QUE DESEA PROCESAR "
        "!!!! ");
  }
}

void StatisticsWindow::print() {
  indicatorsToPrint = results_;
  IMPESTADISTICAS1(computedInsurer_.toDouble());
}

}  // namespace

void WININFOESTADISTICOS() { StatisticsWindow().run(); }

}  // namespace dialisis
