/*
 * Lists the centre's declared discharges, narrows them to a period on request and prints a
 * period's declaration. Before printing, the records of the period are checked for a
 * contradiction, namely one saying that there were no discharges beside others that name a
 * patient. The check and the clean-up are two passes over the same filter, through passOverPeriod,
 * and printing goes ahead only when both have left the period consistent.
 */
#include "declarations/discharge_declaration.h"
#include "frame/batch.h"
#include "frame/browse.h"
#include "frame/pass.h"
#include "platform/dictionary/discharges.h"

namespace dialisis {
namespace {

constexpr char kNoDischargesNote[] =
    "Si Ud. NO posee bajas durante el periodo agregue de cualquier manera un registro, Ingrese "
    "SOLO el periodo y luego cliclee el botón ACEPTAR";
constexpr char kCorrectQuestion[] =
    "Un registro determina que NO EXISTEN BAJAS, pero poseeuno o más registro/s del mismo periodo "
    "con BAJAS específicas ....||Desea que el sistema corrija el inconveniente ?";

// The centre's records of that period, or of every period for the empty date.
Filter declaredIn(Date period) {
  // The period is bound to its name even when empty; what widens the filter to all periods is
  // leaving out the condition on it.
  Filter filter{"CTR5:Centro = GLO:Cuenta", {{"Loc:Periodo", period}}};
  if (!period.empty()) filter.text += " and CTR5:Periodo = Loc:Periodo";
  return filter;
}

// Says that the period had no discharges. A record that names a patient is a declared discharge,
// whatever else it lacks, and is never cleaned up.
bool namesNoPatient() { return CTR5.NROAFILIADO == 0; }

class DeclarationList {
 public:
  void run();

 private:
  void applyPeriod() { browse_.list.setFilter(declaredIn(periodo_)); }
  void showAll();
  void print();
  bool settleContradiction();
  bool passOverPeriod(std::string failureText, const RecordStep& step);

  // Declared before browse_, whose initialiser refers to it.
  Date periodo_;
  Browse browse_{{.title = "DECLARACIÓN JURADA DE BAJAS ",
                  .file = CtrolBajas,
                  .orders = {{CtrolBajas.KeyPeriodo, LOCALIZADOR_INCREMENTAL}},
                  .filter = declaredIn({}),
                  .columns = {{"Periodo", CTR5.Periodo, "@d14b"},
                              {"Fecha", CTR5.FECHA, "@d6b"},
                              {"Mutual", CTR5.CODIGOMUTUAL, "@n_4b"},
                              Column("Número", CTR5.NROAFILIADO, "@n_14b").under("Afiliado"),
                              Column("Nombre", CTR5.NOMBRE, "@s50").under("Afiliado"),
                              {"Motivo Egreso", CTR5.MOTEGRESONOMBRE, "@s100"}},
                  .hot = {periodo_},
                  .form = UPDJBAJAS}};
};

void DeclarationList::run() {
  browse_.run(column({row({entry("&Periodo:", periodo_, "@d14b"),
                           button("&Filtrar", [this] { applyPeriod(); }).icon(Icon::Filter),
                           button("Ver &Todos", [this] { showAll(); }), stretch()}),
                      browse_.list.control().tip("Registros"),
                      browse_.buttons({button("&Imprimir", [this] { print(); }).icon(Icon::Print)}),
                      separator(), heading("IMPORTANTE:"), label(kNoDischargesNote)}));
}

// Clearing the period and applying it again gives the filter of the centre alone, and empties the
// entry as well.
void DeclarationList::showAll() {
  periodo_ = {};
  applyPeriod();
}

void DeclarationList::print() {
  // What counts is the period in the entry, whether or not the list has been filtered by it.
  // Stopping here when it is empty also protects the clean-up, which would otherwise run over
  // every period of the centre.
  if (periodo_.empty()) {
    message("Especifique el periodo a imprimir...");
    return browse_[periodo_].focus();
  }
  if (settleContradiction()) IMPDECJB(periodo_);
}

// A declaration cannot both list discharges and say that there were none. False while it does.
bool DeclarationList::settleContradiction() {
  bool anyWithoutPatient = false;
  bool anyWithPatient = false;
  // The first pass only sets the two flags and changes no record, so the question can be asked
  // before anything is removed.
  const auto note = [&] {
    (namesNoPatient() ? anyWithoutPatient : anyWithPatient) = true;
    return Code::Ok;
  };
  if (!passOverPeriod("Error al efectuar control ... ABORTANDO", note)) return false;
  // With records of one kind, or with none at all, there is nothing to settle and printing may
  // proceed.
  if (!anyWithoutPatient || !anyWithPatient) return true;

  const auto cleanUp = [] { return namesNoPatient() ? CtrolBajas.remove() : Code::Ok; };
  // The order of the two conditions matters: the removing pass starts only after the user has
  // agreed. Declining, or a failure in that pass, returns false, and the declaration is not
  // printed.
  if (!confirm(kCorrectQuestion) ||
      !passOverPeriod("Error al eliminar registro ... ABORTANDO", cleanUp)) {
    return false;
  }
  // The list may still show the rows that were just removed.
  browse_.list.refresh();
  return true;
}

// Runs `step` on the records of the centre and of periodo_, as a batch over CtrolBajas. Both
// passes take their filter from here, so the clean-up covers the same period that was examined.
// `step` and `pass` are held by reference and are needed only until runBatch returns.
bool DeclarationList::passOverPeriod(std::string failureText, const RecordStep& step) {
  const auto pass = [&] {
    return forEachRecord(CtrolBajas, &CtrolBajas.KeyPeriodo, declaredIn(periodo_), step);
  };
  return runBatch(browse_, {.files = {CtrolBajas},
                            .cannotBegin = "Error al loguear tabla para efectuar control ...",
                            .steps = {{std::move(failureText), pass}}});
}

}  // namespace

void DECLARACIONBAJAS() { DeclarationList().run(); }

}  // namespace dialisis
