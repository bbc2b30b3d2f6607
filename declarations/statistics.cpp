/*
 * Runs the window that computes the quality indicators of one insurer for one period, shows them
 * and passes them on for printing. The entries and ticks write straight into scope_, compute()
 * fills results_ from it, and the displays read results_ through lambdas, so no figure has to be
 * copied to the screen. computed_ decides whether the results and the print button can be seen.
 * The printed report takes the figures from the shared LocIndicadores and the insurer as an
 * argument.
 */
#include "declarations/statistics.h"

#include "declarations/indicator_lines.h"
#include "declarations/locals.h"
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
  Control figureAboveZero(IndicatorLine line, Picture picture, std::string suffix = "");
  Control results();

  void open();
  void namePeriods();
  void compute();
  void print();

  Procedure window_{"Estadísticas", {AliasMutuales, Egresos, FacCue, PROVLAB, Pacientes}};
  // Declared before results_, ticks_, insurer_ and period_, whose initialisers read it or bind to
  // its fields. The period starts at the first day of last month: on 15 March that is 1 February.
  IndicatorScope scope_{.insurer = Decimal<7>(kPami),
                        .period = today().firstOfMonth().plusMonths(-1)};
  // Of the last run; the entries may have changed since.
  bool computed_ = false;
  // The insurer that the figures in results_ belong to. It is set only after a successful run, and
  // print() passes it in place of whatever the entry holds by then.
  Decimal<7> computedInsurer_;
  // Both dates start at the proposed period, so that namePeriods() has something to put in the
  // labels before the first run.
  Indicators results_{.EstDesde = scope_.period, .EstHasta = scope_.period};

  const Control ticks_ =
      column({check("Los Procesos se realizan sobre pacientes CRÓNICOS", scope_.onlyChronic),
              check("Incluir SOLO pacientes con mas de 3 meses de antiguedad en el centro",
                    scope_.onlySenior)});
  CodeLookup insurer_{{.prompt = "&Cobertura:",
                       .code = scope_.insurer,
                       .picture = "@n_5b",
                       .table = insurerTable(),
                       .cancelClears = false}};
  const Control period_ = entry("&Periodo:", scope_.period, "@d14b");
  const Control compute_ =
      button(
          "Indicador de &Mortalidad / Accesos Vasculares / Hemoglobina / Albúmina / FC 20 / Ktv "
          "/ Hematocrito (Indicadores Analíticos) / Serología",
          [this] { compute(); })
          .icon(Icon::Run);
  // These two are members with an empty label because their prompts name dates that change with
  // each run; namePeriods() fills them in. The other figures have fixed labels and are made in
  // results().
  const Control chronic_ = figure("", &Indicators::EstCronicos, {});
  const Control deaths_ = figure("", &Indicators::EstDecesos, {});
};

// The window answers its caller as its last pick list did.
CodeTable StatisticsWindow::insurerTable() {
  CodeTable table = aliasInsurers();
  // Captures a copy of the table's own pick list, since this lambda takes its place. It is built
  // while insurer_ is still being initialised, so it may touch insurer_ only when it is called,
  // not here.
  table.pickList = [this, list = table.pickList] {
    list();
    window_.response = GlobalResponse;
    // Any answer but a completed pick puts the user back in the entry.
    if (GlobalResponse != RESP_COMPLETADO) insurer_.entry.focus();
  };
  return table;
}

Control StatisticsWindow::figure(std::string label, Number Indicators::*figure, Picture picture,
                                 std::string suffix) {
  // The member pointer is followed each time the text is asked for, so a new run shows without
  // rebuilding the control. The picture and the suffix are captured by value because the
  // parameters are gone by then.
  const auto text = [=, this] { return format(results_.*figure, picture) + suffix; };
  return display(std::move(label), text, kFigureWidth).align(Align::Right);
}

Control StatisticsWindow::figureAboveZero(IndicatorLine line, Picture picture, std::string suffix) {
  // Tested against results_ at each showing, so a line that was zero in one run can appear after
  // the next.
  return figure(line.shown, line.figure, picture, suffix).visibleWhen([this, line] {
    return results_.*line.figure > 0;
  });
}

// One grid, so that the figures of its three groups line up.
Control StatisticsWindow::results() {
  std::vector<Controls> rows;
  const Control mortality =
      figure("Indicador de mortalidad.......:   ", &Indicators::EstMortalidad, "@n_6.2", " %");
  // The three mortality lines appear or vanish together: without chronic patients in the period
  // none of them is shown.
  for (const Control& cell : {chronic_, deaths_, mortality}) {
    rows.push_back({cell.visibleWhen([this] { return results_.EstCronicos > 0; })});
  }

  rows.push_back({separator()});
  rows.push_back({figure(kLaboratoryTotalLine.shown, kLaboratoryTotalLine.figure, {})});
  // The two lists are paired by index, each count beside its percentage, so they must be equally
  // long and in the same order.
  static_assert(std::size(kAccessLines) == std::size(kPercentageLines));
  for (size_t i = 0; i < std::size(kAccessLines); ++i) {
    rows.push_back({figureAboveZero(kAccessLines[i], {}),
                    figureAboveZero(kPercentageLines[i], "@n6.2", " %")});
  }

  rows.push_back({separator()});
  rows.push_back({heading("SEROLOGIA")});
  const size_t half = std::size(kSerologyLines) / 2;
  for (size_t i = 0; i < half; ++i) {
    const IndicatorLine& positives = kSerologyLines[i];
    const IndicatorLine& titres = kSerologyLines[half + i];
    rows.push_back({figure(positives.shown, positives.figure, "@n_6"),
                    figure(titres.shown, titres.figure, "@n_6")});
  }
  return grid(rows).visibleWhen([this] { return computed_; });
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
  window_.run(
      column({row({advice.width(50), stretch(), ticks_}), row({insurer_.control(), period_}),
              separator(), row({stretch(), compute_, stretch()}), separator(), results(),
              row({stretch(), printButton, window_.exitButton()})}));
}

void StatisticsWindow::open() {
  window_.setTabOrder({ticks_, insurer_.entry, insurer_.button, compute_, period_});
  // An insurer that cannot be shown at the start closes the window, after a message.
  if (insurer_.show()) return;
  message("Error al localizar Cobertura ..... Abortando");
  window_.leave();
}

void StatisticsWindow::namePeriods() {
  // The dates come from results_, not from scope_, so the labels go on naming the period of the
  // figures shown while the user edits the entry.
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
  // Takes the outcome of this run, so a failure also hides the figures and the print button of the
  // run before.
  computed_ = !failed(computeIndicators(scope_, results_));
  if (!computed_) return reportFailure("No se pudieron calcular los indicadores");
  computedInsurer_ = scope_.insurer;
  namePeriods();
  // Finding nothing is no failure: computed_ stays true and printing stays possible. This test and
  // the next are independent, so the user may get both messages.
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
  // Must come before the call, since the report reads its figures from LocIndicadores.
  LocIndicadores = results_;
  IMPESTADISTICAS1(computedInsurer_.toDouble());
}

}  // namespace

void WININFOESTADISTICOS() { StatisticsWindow().run(); }

}  // namespace dialisis
