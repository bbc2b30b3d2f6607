#include "incentive/browse.h"

#include "frame/browse.h"
#include "frame/centre.h"
#include "frame/code_lookup.h"
#include "frame/exchange.h"
#include "incentive/locals.h"
#include "incentive/notices.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/incentive_companions.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/insurers.h"

namespace dialisis {
namespace {

const Filter kWholeCentre{"PAM5:CodigoCentro = Glo:Cuenta"};

// The processes work on the two entries as they stand, not on the filter in force.
class IncentiveList {
 public:
  void run();

 private:
  ListKnobs knobs();
  Control content();
  Control taskButtons();
  void open();

  // Each is false, after showing `text`, while its entry is empty. The second also moves the period
  // to the first day of its month.
  bool requireInsurer(std::string text);
  bool requirePeriod(std::string text);

  void filter();
  void showAll();

  Date periodo_;
  int16_t codCobertura_ = kPami;
  int32_t total_ = 0;
  Browse window_{knobs()};
  CodeLookup insurer_{
      {.prompt = "C&obertura:", .code = codCobertura_, .picture = "@n_8b", .table = insurers()}};
};

ListKnobs IncentiveList::knobs() {
  return {.title = "DIÁLISIS - Integración de datos",
          .file = PROVLAB,
          .files = {Centros, Mutuales, PacLab, TEMPRLAB},
          .orders = {{PROVLAB.KeyPaciente, LOCALIZADOR_INCREMENTAL, "Orden: Paciente"},
                     {PROVLAB.KeyPeriodo, LOCALIZADOR_INCREMENTAL, "Orden: Periodo"}},
          .filter = kWholeCentre,
          .columns = {{"Cobertura", PAM5.CodigoMutual, "@n_4"},
                      {"Periodo", PAM5.Periodo, "@d14"},
                      {"Fecha", PAM5.FECHA, "@d6b"},
                      Column("", PAM5.NROAFILIADO, "@n_14").under("Paciente"),
                      Column("", PAM5.NOMBREPAC, "@s50").under("Paciente")},
          .hot = {periodo_, codCobertura_},
          .total = &total_,
          .remove = "&Borrado Individual"};
}

Control IncentiveList::content() {
  const Control period =
      entry("&Periodo:", periodo_, "@d14b").onAccept([this] { Loc.UltimoPeriodo = periodo_; });
  return column({row({period, insurer_.control(), stretch(),
                      button("&Filtrar", [this] { filter(); }).icon(Icon::Filter),
                      button("&Ver Todos", [this] { showAll(); })}),
                 row({window_.listWithTabs(), taskButtons()}),
                 window_.buttons({display("Total registros:", total_, "@n_5")})});
}

Control IncentiveList::taskButtons() {
  return column({
      // The reports and the import of results go here.
      stretch(),
      button("Req. (Parte &1)", WINREQUERIMIENTOS).icon(Icon::Help),
      button("Req. (Parte &2)", WINREQUERIMIENTOS2).icon(Icon::Help),
      button("&LEER !!", WINLEER).icon(Icon::Help),
  });
}

void IncentiveList::run() {
  if (failed(readCentre())) return message("Error al localizar datos del centro ... ABORTANDO");
  window_.onOpen = [this] { open(); };
  window_.run(content());
}

void IncentiveList::open() {
  Loc.UltimoPeriodo = {};
  makeExchangeFolder("PAMI", "Error al crear carpeta PAMI DE EXPORTACIÓN...");
  makeExchangeFolder(
      "COBVS",
      "Error al crear carpeta COBVS DE EXPORTACIÓN de Integración de datos Coberturas Varias...");
  insurer_.show();
}

bool IncentiveList::requireInsurer(std::string text) {
  if (codCobertura_ != 0) return true;
  message(std::move(text));
  insurer_.entry.focus();
  return false;
}

bool IncentiveList::requirePeriod(std::string text) {
  periodo_ = periodo_.firstOfMonth();
  if (!periodo_.empty()) return true;
  message(std::move(text));
  window_[periodo_].focus();
  return false;
}

void IncentiveList::filter() {
  if (!requirePeriod("Ingrese Periodo ...") || !requireInsurer("Ingrese Cobertura...")) return;
  window_.list.setFilter({kWholeCentre.text + " and PAM5:CodigoMutual = Loc:CodCobertura" +
                              " and PAM5:Periodo = Loc:Periodo",
                          {{"Loc:CodCobertura", codCobertura_}, {"Loc:Periodo", periodo_}}});
}

void IncentiveList::showAll() {
  periodo_ = {};
  codCobertura_ = 0;
  window_.list.setFilter(kWholeCentre);
}

}  // namespace

void BROWSEINC() { IncentiveList().run(); }

}  // namespace dialisis
