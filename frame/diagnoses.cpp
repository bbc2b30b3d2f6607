#include "frame/diagnoses.h"

#include "frame/browse.h"
#include "frame/form.h"
#include "platform/dictionary/diagnoses.h"

namespace dialisis {
namespace {

void editNumberedText(const Key& key, const Control& code, const Control& text) {
  Form form({.file = key.file,
             .autoNumber = &key,
             .closeQuestion = AVISO_CONFIRMARCANCELAR,
             .keepsPlace = false});
  form.run(column({fields({code, text}), form.buttons()}));
}

}  // namespace

void BROWSEDIAGNOSTICOS() {
  Browse({.title = "DIAGNÓSTICOS",
          .file = Diagnosticos,
          .orders = {{Diagnosticos.KeyDiag, LOCALIZADOR_INCREMENTAL}},
          .columns = {{"Diagnóstico", DIA.DIAGNOSTICO, "@s100"}, {"Codigo", DIA.CODIGO, "@n_5"}},
          .form = UPDIAGNOSTICOS,
          .selects = true})
      .run();
}

void UPDIAGNOSTICOS() {
  editNumberedText(Diagnosticos.KeyCodigo, display("Codigo:", DIA.CODIGO, "@n_5b"),
                   entry("Diagnostico:", DIA.DIAGNOSTICO, "@s100").required());
}

void BROWSECAUSAS() {
  Browse({.title = "CAUSAS",
          .file = Causas,
          .orders = {{Causas.KeyCausa, LOCALIZADOR_PASO}},
          .columns = {{"Causa", CAU.CAUSA, "@s100"}},
          .form = UPCAUSA,
          .selects = true})
      .run();
}

void UPCAUSA() {
  editNumberedText(Causas.KeyCodigo, display("Codigo:", CAU.CODIGO, "@n_5"),
                   entry("Causa:", CAU.CAUSA, "@s100").required());
}

}  // namespace dialisis
