/*
 * Shows the application's numbered warnings and free-form questions as message boxes.
 * AVISOESTANDAR looks the number up in kWarnings, lets wordingOf swap the text in special cases,
 * fills the tags through fillIn, asks, and halts the application when the entry calls for it. The
 * error shown comes from savedError, which GUARDAERRORYDESHACE sets before rolling back and the
 * next warning empties, so that call has to come before the warning it is meant for. The confirm
 * functions and reportFailure build their own text and leave savedError alone.
 */
#include "frame/warnings.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/data/transaction.h"
#include "platform/windows/runtime.h"

namespace dialisis {
namespace {

constexpr MessageIcon kExclamation = MessageIcon::Exclamation;
constexpr MessageIcon kQuestion = MessageIcon::Question;
// Captions go by position, in the order OK, Yes, No, Abort, Retry, Ignore, Cancel, Help, and the &
// marks the shortcut letter. Keep all eight places: confirm counts on the same positions.
constexpr std::string_view kSpanishCaptions =
    "&Aceptar,&Si,&No,A&bortar,&Reintentar,&Ignorar,&Cancelar,A&yuda";
// Applied to the description of the error alone, not to the caller's texts.
constexpr int kLongestErrorText = 150;

// Entries are filled by position, so a field added anywhere but at the end shifts every entry. An
// entry that sets the icon or the buttons must give a haltText too, and "" there means that the
// application goes on.
struct Warning {
  int32_t number;
  const char* title;
  // {T1} and {T2} stand for the caller's texts, {E} for the error.
  std::string_view text;
  // With it the application ends, unless the answer is Yes.
  std::string_view haltText = "";
  MessageIcon icon = kExclamation;
  // Button flags joined with |, hence an int; defaultButton has to be one of them.
  int buttons = BUTTON_OK;
  Button defaultButton = BUTTON_OK;
};

// Searched by number, so the order of the entries is free, but of two with the same number only
// the first would be found. Each { in a text needs its }, because fillIn counts on it.
constexpr Warning kWarnings[] = {
    {AVISO_ARCHIVOINVALIDO, "Archivo Inválido",
     "Error: ({E}) accediendo {T1}. Pulse Aceptar para finalizar esta aplicación.",
     "¡Archivo Inválido!"},
    {AVISO_CLAVEINVALIDA, "Clave Inválida ", "{T1} clave inválida. ¿Desea reconstruir la clave?",
     "¡Clave Inválida!", kQuestion, BUTTON_YES | BUTTON_NO, BUTTON_YES},
    {AVISO_ERRORRECONSTRUCCION, "Error reconstruyendo clave",
     "Error: ({E}) reparando la clave para {T1}. Pulse Aceptar para finalizar esta aplicación.",
     "¡Error reconstruyendo clave!"},
    {AVISO_ERRORCREACION, "Error de creación de archivo",
     "Error: ({E}) creando {T1}. Pulse Aceptar para finalizar esta aplicación.",
     "¡Error en creación de archivo!"},
    {AVISO_ERRORAPERTURACREADO, "Error de creación de archivo",
     "Error: ({E}) abriendo archivo creado:{T1}. Pulse Aceptar para finalizar esta aplicación.",
     "¡Error en creación de archivo!"},
    {AVISO_PROCEDIMIENTONODEFINIDO, "Procedimiento no definido",
     "El procedimiento {T1} no ha sido definido."},
    {AVISO_LECTURAORDENADA, "",
     "Inhabilitado para leer registro ordenado.  Error: {E}. Insert Abortado"},
    {AVISO_RANGOMENOR, "Error de Rango", "El valor para {T1} debe  ser menor que {T2}."},
    {AVISO_RANGOMAYOR, "Error de Rango", "El valor para {T1} debe ser mayor que {T2}."},
    {AVISO_RANGOENTRE, "Error de Rango", "El valor para {T1} debe estar entre {T2}."},
    {AVISO_VALORNOENARCHIVO, "Error de contenido de campo",
     "El valor para {T1} debe estar en el archivo {T2}."},
    {AVISO_INTEGRIDADCAMBIO, "Referential Integrity Update Error",
     "Este registro está referenciado desde el archivo {T1}.  Linking field(s) have been restricted from change and have been reset to original values."},
    {AVISO_INTEGRIDADBORRADO, "Error de integridad referencial (Eliminación)",
     "Este registro está referenciado desde el archivo {T1}. Este registro no puede ser eliminado mientras  exista la referencia."},
    {AVISO_ERRORAGREGANDO, "Error Agregando registro",
     "Un error se ha experimentado durante la actualización  del registro.  Error: {E}."},
    {AVISO_ERRORACTUALIZACION, "Error en actualización",
     "Un error ({E}) ha sido experimientado mientras se trataba de actualizar el registro.  Probable Causa: {T1}."},
    {AVISO_REINTENTARGRABAR, "Error Actualizando registro",
     "Un error se ha experimientado mientras se modificaba este registro. ¿Desea intentar guardar el registro?",
     "", kExclamation, BUTTON_YES | BUTTON_NO | BUTTON_CANCEL, BUTTON_CANCEL},
    {AVISO_ERRORBORRADO, "Error borrando registro",
     "Un error ({E}) ha sido experimientado mientras se intentaba borrar el registro para el archivo {T1}."},
    {AVISO_REINTENTARBORRAR, "Error Actualizando registro",
     "Un error se ha experimientado mientras se borraba este registro. ¿Desea intentar guardar el registro?",
     "", kExclamation, BUTTON_YES | BUTTON_NO | BUTTON_CANCEL, BUTTON_CANCEL},
    {AVISO_AGREGARNOPERMITIDO, "Requerimiento inválido",
     "Este procedimiento es llamado para agregar un registro, sin embargo, este procedimiento no tiene permitido hacerlo.  Presione Aceptar para volver al procedimiento que lo llamó."},
    {AVISO_CAMBIARNOPERMITIDO, "Requerimiento inválido",
     "Este procedimiento es llamado para cambiar un registro, sin embargo, este procedimiento no tiene permitido hacerlo.  Presione Aceptar para volver al procedimiento que lo llamó."},
    {AVISO_BORRARNOPERMITIDO, "Requerimiento inválido",
     "Este procedimiento es llamado para borrar un registro, sin embargo, este procedimiento no tiene permitido hacerlo.  Presione Aceptar para volver al procedimiento que lo llamó."},
    {AVISO_CREACIONNOPERMITIDA, "Creación de archivo no permitida",
     "El acrhivo {T1}no ha sido encontrado, y la creación del mismo no está permitida.  Presione Aceptar para finalizar esta aplicación.",
     "¡Error en creación de archivo!"},
    {AVISO_CONFIRMARCANCELAR, "Cancelando actualización", "¿Está seguro que desea cancelar?", "",
     kQuestion, BUTTON_YES | BUTTON_NO, BUTTON_NO},
    {AVISO_CLAVEDUPLICADA, "Error de duplicación de clave",
     "Agregando este registro se produce una duplicación para la clave: {T1}"},
    {AVISO_ERRORAUTONUMERACION, "Error de Auto Incremento",
     "El intento de numeración automática de este registro ha fallado.  Error: {E}.", "",
     kExclamation, BUTTON_RETRY | BUTTON_CANCEL, BUTTON_CANCEL},
    {AVISO_ERRORCARGA, "Error en carga de archivo", "{T1} Error en carga de archivo.  Error: {E}."},
    {AVISO_DETENERCARGA, "Requerimiento de cancelación",
     "¿Está usted seguro que desea detener la carga {T1}?", "", kQuestion,
     BUTTON_OK | BUTTON_CANCEL, BUTTON_CANCEL},
    {AVISO_CARGAVACIA, "Error en carga de archivo.",
     "{T1} Error en carga de archivo.  El archivo está vacío."},
    {AVISO_LIMITEARCHIVO, "Error: Se encontró el inicio de archivo",
     "El inicio del archivo ha sido encontrado.  ¿Desea usted continuar desde el final del archivo?",
     "", kQuestion, BUTTON_YES | BUTTON_NO, BUTTON_YES},
    {AVISO_ERRORACCESO, "Error de acceso al archivo",
     "Archivo ({T1}) no puede ser abierto.  Error: {E}."},
    {AVISO_ERRORPROCESO, "Error en proceso DELETE",
     "Un error se ha experimientado mientras se intentaba borrar  un registro en el archivo {T2}. Error: {E}"},
    {AVISO_CONFIRMARBORRADO, "Confirmar borrado",
     "¿Está seguro que desea eliminar el registro seleccionado?", "", kQuestion,
     BUTTON_OK | BUTTON_CANCEL, BUTTON_CANCEL},
    {AVISO_GUARDARCAMBIOS, "Actualización cancelada",
     "¿Desea guardar los cambios en este registro?", "", kQuestion,
     BUTTON_YES | BUTTON_NO | BUTTON_CANCEL, BUTTON_NO},
    {AVISO_ERRORTRANSACCION, "Error en planeo de transación",
     "Error: ({E}) mientras se iniciaba la transacción en {T2}.  {T1} transación cancelada."},
    {AVISO_ERRORLECTURA, "Error en recuperación de registro",
     "Error: ({E}) mientras se intentaba acceder al registro del archivo {T1}.  Volviendo a la ventana previa."},
    {AVISO_ERRORVISTA, "Error abriendo vista",
     "Error: ({E}) mientras se intentaba abrir la vista actual. Filtros y Limite de Rangos ignorados."},
    {AVISO_REGISTROAGREGADO, "Regitro agregado",
     "Este registro ha sido agregado al archivo. |¿Desea usted agregar otro registro?", "",
     kQuestion, BUTTON_YES | BUTTON_NO, BUTTON_YES},
    {AVISO_CAMBIADOPOROTRAESTACION, "Registro no actualizado",
     "Este registro ha sido cambiado por otra estación. Esos cambios ahora son mostrados. Utilice Ctrl+' para recuperar sus cambios."},
};

// Holds one error at most: a later failure replaces one that no warning has shown yet. While it is
// empty, a warning uses lastError() instead.
std::optional<Error> savedError;

// Three warnings have a second wording.
Warning wordingOf(Warning warning, std::string_view text1, Code code) {
  // With Ok there is no error to describe, so it gets the same wording as a change by another
  // station. That wording has no tags, so neither the error nor the caller's cause appears.
  if (warning.number == AVISO_ERRORACTUALIZACION &&
      (code == Code::Ok || code == Code::ChangedByAnotherStation)) {
    warning.text = "Este registro ha sido cambiado por otra estación.";
  } else if (warning.number == AVISO_LIMITEARCHIVO && text1 == "Down") {
    // Here text1 is a direction and not a text to show: "Down" means that the end of the file was
    // met, anything else the start. Neither wording has a {T1}.
    warning.title = "Error: Se encontró el final de archivo";
    warning.text =
        "El final del archivo ha sido encontrado.  ¿Desea usted continuar desde el inicio del archivo?";
  } else if (warning.number == AVISO_ERRORPROCESO && text1 == "Put") {
    // Again text1 only selects, "Put" or else the delete wording of the table, which is why both
    // wordings name the file through {T2}.
    warning.title = "Error en proceso PUT.";
    warning.text =
        "Un error se ha experimientado mientras se intentaba hacer  cambios en el archivo {T2}. Error: {E}";
  }
  // The parameter is a copy, so the table keeps its own wording for the next call.
  return warning;
}

// Copies the text up to a tag, then the tag's value, and goes on after the }. Values go straight
// to the result and are not searched again, so a { in a caller's text is shown as it stands. For
// example "El valor para {T1} debe ser mayor que {T2}." with "Peso" and "0" gives "El valor para
// Peso debe ser mayor que 0."
std::string fillIn(std::string_view text, std::string_view text1, std::string_view text2,
                   std::string_view error) {
  std::string filled;
  for (size_t brace; (brace = text.find('{')) != text.npos;) {
    filled += text.substr(0, brace);
    text.remove_prefix(brace);
    // A tag that is neither {T1} nor {T2} gets the error, so a misspelt tag would show the error
    // as well.
    filled += clip(text.starts_with("{T1}") ? text1 : text.starts_with("{T2}") ? text2 : error);
    // This needs the closing brace: find would otherwise give npos, npos + 1 is 0, and the loop
    // would stay at the same { for ever.
    text.remove_prefix(text.find('}') + 1);
  }
  // What follows the last tag, or the whole text when it has none.
  return filled += text;
}

}  // namespace

int32_t AVISOESTANDAR(int32_t number, std::string_view text1, std::string_view text2) {
  // Taking the error out of savedError makes it serve a single warning. It is copied before the
  // beep and the box, so nothing they do can change what is reported.
  const Error error = std::exchange(savedError, std::nullopt).value_or(lastError());
  for (const Warning& listed : kWarnings) {
    if (listed.number != number) continue;
    // Clipped here for the comparisons with "Down" and "Put"; fillIn receives text1 as it came and
    // clips it itself.
    const Warning warning = wordingOf(listed, clip(text1), error.code);
    beep();
    const Button pressed = message(
        {.text = fillIn(warning.text, text1, text2, left(error.describe(), kLongestErrorText)),
         .title = warning.title,
         .icon = warning.icon,
         .buttons = warning.buttons,
         .defaultButton = warning.defaultButton,
         .captions = kSpanishCaptions});
    // An entry with a haltText and only an OK button ends the application whatever the user does,
    // since OK is not Yes. AVISO_CLAVEINVALIDA goes on when the user answers Yes to rebuilding the
    // key.
    if (!warning.haltText.empty() && pressed != BUTTON_YES) halt(std::string(warning.haltText));
    return pressed;
  }
  // Reached without a beep or a box, though a saved error has been used up by then.
  return 0;
}

// Nothing is put in place of {T2}, so a warning such as AVISO_RANGOMAYOR, which has both tags,
// needs the full form.
int32_t AVISOESTANDARTEXTO(int32_t number, std::string_view text1) {
  return AVISOESTANDAR(number, text1, "");
}

// For texts with neither {T1} nor {T2}, such as AVISO_GUARDARCAMBIOS; an {E} is still filled in.
int32_t AVISOESTANDARNUMERO(int32_t number) { return AVISOESTANDAR(number, "", ""); }

void GUARDAERRORYDESHACE() {
  // Saved before the rollback, so that nothing the rollback does to the last error can alter what
  // is kept. When the last operation did not fail, an error saved earlier stays in place.
  if (failed(lastError().code)) savedError = lastError();
  rollBackOpenTransaction();
}

void reportFailure(std::string_view text) {
  rollBackOpenTransaction();
  message(std::string(text) + "|" + lastError().describe());
}

bool confirm(const Question& question) {
  beep();
  // The buttons, the default and the result below all go by these two, so the choice of flags is
  // made only here. It must agree with the positions used in captions.
  const Button yes = question.noFirst ? BUTTON_IGNORE : BUTTON_YES;
  const Button no = question.noFirst ? BUTTON_ABORT : BUTTON_NO;
  // Each caption stands at its button's place in the order of kSpanishCaptions. Yes and No are
  // second and third, so "SI" and "NO" give ",SI,NO"; Abort and Ignore are fourth and sixth, so
  // with noFirst they give ",,,NO,,SI". The captions themselves should hold no comma, as it is the
  // separator.
  const std::string captions = question.noFirst ? ",,," + question.no + ",," + question.yes
                                                : "," + question.yes + "," + question.no;
  // A byDefault other than BUTTON_YES makes the no the default, and an answer other than the yes
  // button gives false.
  return message({.text = question.text,
                  .title = question.title,
                  .icon = kExclamation,
                  .buttons = yes | no,
                  .defaultButton = question.byDefault == BUTTON_YES ? yes : no,
                  .captions = captions}) == yes;
}

// noFirst keeps its default of false here, so a question that puts the no first needs the Question
// form.
bool confirm(std::string text, std::string title, Button byDefault) {
  return confirm({.text = std::move(text), .title = std::move(title), .byDefault = byDefault});
}

}  // namespace dialisis
