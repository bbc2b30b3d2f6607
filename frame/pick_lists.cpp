/*
 * Shows a list of one master table from which the user selects a record. Each procedure hands a
 * key and its columns to pickFrom, which builds a Browse and runs it. Nothing is returned: the
 * request and the answer travel through GlobalRequest and GlobalResponse, which is why callers go
 * through pick().
 */
#include "frame/pick_lists.h"

#include "frame/browse.h"
#include "frame/patients.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/professionals.h"

namespace dialisis {
namespace {

// The file comes from the key, so the two cannot disagree. The columns must read the buffer of
// that same file.
void pickFrom(std::string title, const Key& order, std::vector<Column> columns) {
  Browse({.title = std::move(title),
          .file = order.file,
          .orders = {{order, LOCALIZADOR_INCREMENTAL}},
          .columns = std::move(columns),
          .selects = true})
      .run();
}

// `insurer` has to be the buffer of `file`, as its fields are what the columns show for each row.
void pickInsurer(MutualesFile& file, MutualRecord& insurer) {
  pickFrom("Coberturas", file.KeyNombre,
           {{"Nombre", insurer.NOMBRE, "@s100"}, {"Código", insurer.CodigoMutual, "@n_5"}});
}

}  // namespace

void ABMMUTUALES() { pickInsurer(Mutuales, MUT); }
void SELECTALIASMUTUALES() { pickInsurer(AliasMutuales, ALI1); }

void MOTIVOSEGRESOS() {
  pickFrom("Motivos de egreso", MotivosEgresos.KeyCodigo,
           {{"Código", MOT.Codigo, "@n_5"}, {"Motivo", MOT.Motivo, "@s40"}});
}

void PROFESIONALES() {
  pickFrom("Profesionales", Profesionales.KeyNombre,
           {{"Nombre", PRO1.Nombre, "@s50"}, {"Código", PRO1.CodigoInterno, "@n_10"}});
}

void CENTROS() {
  pickFrom("Centros", Centros.KeyNombre,
           {{"Nombre", CEN.Nombre, "@s60"}, {"Código", CEN.Codigo, "@n_5"}});
}

void SELECTALIASPACIENTES() {
  pickFrom("Pacientes", AliasPacientes.KeyNombre,
           {{"Nombre", APA.NOMBRE, "@s50"},
            {"Nro Afiliado", APA.NroAfiliado, "@n_15"},
            {"Cobertura", APA.CodigoMutual, "@n_5"},
            {"Centro", APA.CodigoCentro, "@n_5"},
            {"Estado", [] { return stateText(APA); }, "@s7"}});
}

}  // namespace dialisis
