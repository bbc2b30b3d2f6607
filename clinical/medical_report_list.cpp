/*
 * Browses the monthly medical reports, with a filter by month and patient, the form that edits
 * them and a button that prints the current one. Search holds both the typed values and the
 * condition that uses them, and each apply passes the two to the list together. The entries and
 * callbacks refer to that one object, which must therefore live until browse.run returns.
 */
#include "clinical/medical_reports.h"
#include "clinical/patient_list.h"
#include "frame/browse.h"
#include "frame/code_lookup.h"
#include "frame/pick_lists.h"
#include "platform/dictionary/medical_reports.h"

namespace dialisis {
namespace {

// "Filtrar" decides which of the two entries count. Those that do then apply as they are typed.
struct Search {
  Date periodo;
  Decimal<15> codPaciente;
  // Fixed when "Filtrar" is pressed. A patient typed after filtering by month alone has no effect
  // until it is pressed again, while a new month applies at once.
  std::string condition;

  void useFilledEntries() {
    // A condition that is always true lets each part begin with " and ", whichever of them are
    // present. A month alone gives "1=1 and INF12:Periodo = Loc:Periodo".
    condition = "1=1";
    if (!periodo.empty()) condition += " and INF12:Periodo = Loc:Periodo";
    if (codPaciente != 0) condition += " and INF12:NroAfiliado = Loc:CodPaciente";
  }
  Filter filter() const {
    // Both values are bound even when the condition names only one or neither.
    return {condition, {{"Loc:Periodo", periodo}, {"Loc:CodPaciente", codPaciente}}};
  }
};

void printCurrent() {
  // The five values identify one report: the patient's whole identity and the month. They come
  // from INF12, the buffer that the list's columns read too.
  IMPINFMEDPACIENTE(INF12.CodigoMutual, INF12.NroAfiliado.toDouble(), INF12.Letra.str().c_str(),
                    INF12.CodigoCentro, INF12.Periodo);
}

}  // namespace

void BROWINFMEDMENSUAL() {
  Browse browse(
      {.title = "Vista",
       .file = InfMedMen,
       .files = {AliasPacientes, Mutuales},
       .orders = {{InfMedMen.KeyPeriodo, LOCALIZADOR_PASO}},
       .columns = withInsurer({Column("Periodo", INF12.Periodo, "@d14").aligned(Align::Decimal),
                               {"Nro Afiliado", INF12.NroAfiliado, "@n_15"},
                               {"Nombre Paciente", INF12.NOMBREPAC, "@s50"}},
                              INF12.CodigoMutual, Mutuales, MUT),
       .form = UPINFMEDMEN});
  Search search;
  const auto apply = [&] { browse.list.setFilter(search.filter()); };
  const auto filter = [&] {
    search.useFilledEntries();
    apply();
  };
  const auto showAll = [&] {
    // Empties the entries together with the condition, so that what is shown agrees with the
    // unfiltered list.
    search = {};
    apply();
  };
  const Control period = entry("&Periodo:", search.periodo, "@d14b").onAccept(apply);
  CodeLookup patient({.prompt = "Afiliado:",
                      .code = search.codPaciente,
                      .picture = "@n_17b",
                      .table = patients(AliasPacientes, APA, SELECTALIASPACIENTES),
                      .nameWidth = 50,
                      .onChange = apply});
  browse.onOpen = [&] { period.focus(); };
  browse.run(
      column({row({period, patient.control(), stretch(),
                   button("&Filtrar", filter).icon(Icon::Filter), button("&Ver Todos", showAll)}),
              browse.list.control(),
              browse.buttons({button("&Imprimir", printCurrent).icon(Icon::Print)})}));
}

}  // namespace dialisis
