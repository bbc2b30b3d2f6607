/*
 * Shows every standard warning once per variant and compares it with a catalogue of what the user
 * should read. For each row the test sets the last error, calls the warning by number with its two
 * texts, and inspects the box on the screen before pressing its default button. What follows
 * depends on the row: either the warning returns the code of that button, or the application halts
 * with the text given. The error travels through the state shared by the last file operation, not
 * as an argument, so it has to be set before the call.
 */
#include "frame/warnings.h"

#include "platform/system/error.h"
#include "tests/support/station.h"

namespace dialisis {
namespace {

using Warnings = Station;

// Warnings that quote the error show its last two values, the text first and the number in
// brackets: "Disco lleno (28)". "Sistema" does not appear in them.
const Error kDiskFull{Code::FileSystem, "Sistema", 28, "Disco lleno"};
// Longer than the 150 characters a warning quotes. With " (28)" added the error has 205, so the
// expected text holds 150 times "x" and then the full stop, with the number cut off too.
const std::string kLongCause(200, 'x');

// One expected box. The defaults describe the commonest one, an exclamation with a single
// "&Aceptar" that returns BUTTON_OK and lets the application go on, so a row names just what
// differs. Designated initialisers must follow the order of declaration, so a field moved here has
// to be moved in the rows as well.
struct Shown {
  // Not unique: 14, 15, 29 and 31 have several rows, because their wording depends on the error or
  // on the texts passed.
  int32_t number;
  // Compared exactly, including the trailing blank of number 2 and the empty title of number 7.
  std::string title;
  // Also compared exactly, so double blanks, spelling and the words left in English are part of
  // what is checked. A correction in the warnings needs the same change here.
  std::string text;
  MessageIcon icon = MessageIcon::Exclamation;
  // The captions from first to last, put together by joined. The ampersand stands before the
  // letter that serves as the button's access key.
  std::string buttons = "&Aceptar";
  // The caption of the default button, and the code that pressing it gives.
  std::string byDefault = "&Aceptar";
  // Compared only in rows without a halt text.
  int32_t answer = BUTTON_OK;
  // After the default button, when the application ends.
  std::string halt = "";
  // The blanks at the end check trimming: the expected texts have "PROVLAB." with nothing before
  // the full stop. Some warnings choose their wording by this text, and case counts: for number 29
  // "Down" reports the end of the file and "down" its beginning.
  std::string text1 = "PROVLAB  ";
  // Trimmed like the first text. It is the limit in numbers 8 to 10 and the file in number 11; 31
  // and 34 take the file name from here, so their rows pass "PROVLAB " instead.
  std::string text2 = "27 ";
  // The last error in force when the warning is called. An empty Error means that the last
  // operation succeeded; number 15 then says that another station changed the record, just as it
  // does for ChangedByAnotherStation.
  Error error = kDiskFull;
};

constexpr MessageIcon kQuestion = MessageIcon::Question;
// Shared by rows with different defaults: number 23, which asks about cancelling, stands on "&No",
// while 2, 29 and 37 stand on "&Si".
constexpr char kYesNo[] = "&Si,&No";
// Again the default differs: 16 and 18 stand on "&Cancelar", number 33 on "&No".
constexpr char kYesNoCancel[] = "&Si,&No,&Cancelar";
// Both warnings that use it, 27 and 32, stand on "&Cancelar", so Enter alone neither stops a load
// nor deletes a record.
constexpr char kOkCancel[] = "&Aceptar,&Cancelar";

// Every case, as the user reads it: the error is "Disco lleno (28)", the texts "PROVLAB" and "27".
const Shown kCatalogue[] = {
    {.number = 1,
     .title = "Archivo Inválido",
     .text =
         "Error: (Disco lleno (28)) accediendo PROVLAB. Pulse Aceptar para finalizar esta aplicación.",
     .halt = "¡Archivo Inválido!"},
    {.number = 2,
     .title = "Clave Inválida ",
     .text = "PROVLAB clave inválida. ¿Desea reconstruir la clave?",
     .icon = kQuestion,
     .buttons = kYesNo,
     .byDefault = "&Si",
     .answer = BUTTON_YES},
    {.number = 3,
     .title = "Error reconstruyendo clave",
     .text =
         "Error: (Disco lleno (28)) reparando la clave para PROVLAB. Pulse Aceptar para finalizar esta "
         "aplicación.",
     .halt = "¡Error reconstruyendo clave!"},
    {.number = 4,
     .title = "Error de creación de archivo",
     .text =
         "Error: (Disco lleno (28)) creando PROVLAB. Pulse Aceptar para finalizar esta aplicación.",
     .halt = "¡Error en creación de archivo!"},
    {.number = 5,
     .title = "Error de creación de archivo",
     .text =
         "Error: (Disco lleno (28)) abriendo archivo creado:PROVLAB. Pulse Aceptar para finalizar esta "
         "aplicación.",
     .halt = "¡Error en creación de archivo!"},
    {.number = 6,
     .title = "Procedimiento no definido",
     .text = "El procedimiento PROVLAB no ha sido definido."},
    {.number = 7,
     .title = "",
     .text = "Inhabilitado para leer registro ordenado.  Error: Disco lleno (28). Insert Abortado"},
    {.number = 8,
     .title = "Error de Rango",
     .text = "El valor para PROVLAB debe  ser menor que 27."},
    {.number = 9,
     .title = "Error de Rango",
     .text = "El valor para PROVLAB debe ser mayor que 27."},
    {.number = 10, .title = "Error de Rango", .text = "El valor para PROVLAB debe estar entre 27."},
    {.number = 11,
     .title = "Error de contenido de campo",
     .text = "El valor para PROVLAB debe estar en el archivo 27."},
    {.number = 12,
     .title = "Referential Integrity Update Error",
     .text =
         "Este registro está referenciado desde el archivo PROVLAB.  Linking field(s) have been "
         "restricted from change and have been reset to original values."},
    {.number = 13,
     .title = "Error de integridad referencial (Eliminación)",
     .text = "Este registro está referenciado desde el archivo PROVLAB. Este registro no puede ser "
             "eliminado mientras  exista la referencia."},
    {.number = 14,
     .title = "Error Agregando registro",
     .text =
         "Un error se ha experimentado durante la actualización  del registro.  Error: Disco lleno "
         "(28)."},
    // The error is cut at 150 characters.
    {.number = 14,
     .title = "Error Agregando registro",
     .text = "Un error se ha experimentado durante la actualización  del registro.  Error: " +
             std::string(150, 'x') + ".",
     .error = {Code::FileSystem, "", 28, kLongCause}},
    {.number = 15,
     .title = "Error en actualización",
     .text =
         "Un error (Disco lleno (28)) ha sido experimientado mientras se trataba de actualizar el "
         "registro.  Probable Causa: PROVLAB."},
    {.number = 15,
     .title = "Error en actualización",
     .text = "Este registro ha sido cambiado por otra estación.",
     .error = {Code::ChangedByAnotherStation}},
    {.number = 15,
     .title = "Error en actualización",
     .text = "Este registro ha sido cambiado por otra estación.",
     .error = {}},
    {.number = 16,
     .title = "Error Actualizando registro",
     .text =
         "Un error se ha experimientado mientras se modificaba este registro. ¿Desea intentar guardar "
         "el registro?",
     .buttons = kYesNoCancel,
     .byDefault = "&Cancelar",
     .answer = BUTTON_CANCEL},
    {.number = 17,
     .title = "Error borrando registro",
     .text =
         "Un error (Disco lleno (28)) ha sido experimientado mientras se intentaba borrar el registro "
         "para el archivo PROVLAB."},
    {.number = 18,
     .title = "Error Actualizando registro",
     .text =
         "Un error se ha experimientado mientras se borraba este registro. ¿Desea intentar guardar el "
         "registro?",
     .buttons = kYesNoCancel,
     .byDefault = "&Cancelar",
     .answer = BUTTON_CANCEL},
    {.number = 19,
     .title = "Requerimiento inválido",
     .text =
         "Este procedimiento es llamado para agregar un registro, sin embargo, este procedimiento no "
         "tiene permitido hacerlo.  Presione Aceptar para volver al procedimiento que lo llamó."},
    {.number = 20,
     .title = "Requerimiento inválido",
     .text =
         "Este procedimiento es llamado para cambiar un registro, sin embargo, este procedimiento no "
         "tiene permitido hacerlo.  Presione Aceptar para volver al procedimiento que lo llamó."},
    {.number = 21,
     .title = "Requerimiento inválido",
     .text =
         "Este procedimiento es llamado para borrar un registro, sin embargo, este procedimiento no "
         "tiene permitido hacerlo.  Presione Aceptar para volver al procedimiento que lo llamó."},
    {.number = 22,
     .title = "Creación de archivo no permitida",
     .text =
         "El acrhivo PROVLABno ha sido encontrado, y la creación del mismo no está permitida.  Presione "
         "Aceptar para finalizar esta aplicación.",
     .halt = "¡Error en creación de archivo!"},
    {.number = 23,
     .title = "Cancelando actualización",
     .text = "¿Está seguro que desea cancelar?",
     .icon = kQuestion,
     .buttons = kYesNo,
     .byDefault = "&No",
     .answer = BUTTON_NO},
    {.number = 24,
     .title = "Error de duplicación de clave",
     .text = "Agregando este registro se produce una duplicación para la clave: PROVLAB"},
    {.number = 25,
     .title = "Error de Auto Incremento",
     .text =
         "El intento de numeración automática de este registro ha fallado.  Error: Disco lleno (28).",
     .buttons = "&Reintentar,&Cancelar",
     .byDefault = "&Cancelar",
     .answer = BUTTON_CANCEL},
    {.number = 26,
     .title = "Error en carga de archivo",
     .text = "PROVLAB Error en carga de archivo.  Error: Disco lleno (28)."},
    {.number = 27,
     .title = "Requerimiento de cancelación",
     .text = "¿Está usted seguro que desea detener la carga PROVLAB?",
     .icon = kQuestion,
     .buttons = kOkCancel,
     .byDefault = "&Cancelar",
     .answer = BUTTON_CANCEL},
    {.number = 28,
     .title = "Error en carga de archivo.",
     .text = "PROVLAB Error en carga de archivo.  El archivo está vacío."},
    {.number = 29,
     .title = "Error: Se encontró el final de archivo",
     .text = "El final del archivo ha sido encontrado.  ¿Desea usted continuar desde el inicio del "
             "archivo?",
     .icon = kQuestion,
     .buttons = kYesNo,
     .byDefault = "&Si",
     .answer = BUTTON_YES,
     .text1 = "Down"},
    {.number = 29,
     .title = "Error: Se encontró el inicio de archivo",
     .text = "El inicio del archivo ha sido encontrado.  ¿Desea usted continuar desde el final del "
             "archivo?",
     .icon = kQuestion,
     .buttons = kYesNo,
     .byDefault = "&Si",
     .answer = BUTTON_YES,
     .text1 = "down"},
    {.number = 30,
     .title = "Error de acceso al archivo",
     .text = "Archivo (PROVLAB) no puede ser abierto.  Error: Disco lleno (28)."},
    {.number = 31,
     .title = "Error en proceso PUT.",
     .text =
         "Un error se ha experimientado mientras se intentaba hacer  cambios en el archivo PROVLAB. "
         "Error: Disco lleno (28)",
     .text1 = "Put",
     .text2 = "PROVLAB "},
    {.number = 31,
     .title = "Error en proceso DELETE",
     .text =
         "Un error se ha experimientado mientras se intentaba borrar  un registro en el archivo "
         "PROVLAB. Error: Disco lleno (28)",
     .text1 = "",
     .text2 = "PROVLAB "},
    {.number = 32,
     .title = "Confirmar borrado",
     .text = "¿Está seguro que desea eliminar el registro seleccionado?",
     .icon = kQuestion,
     .buttons = kOkCancel,
     .byDefault = "&Cancelar",
     .answer = BUTTON_CANCEL},
    {.number = 33,
     .title = "Actualización cancelada",
     .text = "¿Desea guardar los cambios en este registro?",
     .icon = kQuestion,
     .buttons = kYesNoCancel,
     .byDefault = "&No",
     .answer = BUTTON_NO},
    {.number = 34,
     .title = "Error en planeo de transación",
     .text =
         "Error: (Disco lleno (28)) mientras se iniciaba la transacción en PROVLAB.  Update transación "
         "cancelada.",
     .text1 = "Update",
     .text2 = "PROVLAB "},
    {.number = 35,
     .title = "Error en recuperación de registro",
     .text =
         "Error: (Disco lleno (28)) mientras se intentaba acceder al registro del archivo PROVLAB.  "
         "Volviendo a la ventana previa."},
    {.number = 36,
     .title = "Error abriendo vista",
     .text =
         "Error: (Disco lleno (28)) mientras se intentaba abrir la vista actual. Filtros y Limite de "
         "Rangos ignorados."},
    {.number = 37,
     .title = "Regitro agregado",
     .text = "Este registro ha sido agregado al archivo. \n¿Desea usted agregar otro registro?",
     .icon = kQuestion,
     .buttons = kYesNo,
     .byDefault = "&Si",
     .answer = BUTTON_YES},
    {.number = 38,
     .title = "Registro no actualizado",
     .text =
         "Este registro ha sido cambiado por otra estación. Esos cambios ahora son mostrados. Utilice "
         "Ctrl+' para recuperar sus cambios."},
};

// Puts a comma before each caption once there is text already, so {"&Si", "&No"} becomes "&Si,&No"
// and no captions give an empty string. The whole set of buttons and its order are then checked in
// one comparison.
std::string joined(const std::vector<std::string>& captions) {
  std::string text;
  for (const std::string& caption : captions) text += (text.empty() ? "" : ",") + caption;
  return text;
}

TEST_F(Warnings, EachCaseShowsItsOwnTitleTextIconAndButtons) {
  for (const Shown& expected : kCatalogue) {
    // Adds the first text to the number, since the two rows of 29 and the two of 31 differ in it.
    SCOPED_TRACE(testing::Message() << "warning " << expected.number << " " << expected.text1);
    // Written by the procedure when the box closes, so the box has to be answered before this pass
    // ends.
    int32_t pressed = 0;
    user.open([&] {
      // Sets or clears the last error first, because the warning reads it from there. The rows
      // with an empty Error go through succeed; without that, the error of the row before would
      // show in their text.
      static_cast<void>(expected.error.code == Code::Ok ? succeed() : fail(expected.error));
      pressed = AVISOESTANDAR(expected.number, expected.text1, expected.text2);
    });
    const std::optional<MessageView> shown = user.innermost<MessageView>();
    // Stops here if no box is open, as everything below reads from it.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, expected.title);
    EXPECT_EQ(shown->text, expected.text);
    EXPECT_EQ(shown->icon, expected.icon);
    EXPECT_EQ(joined(shown->buttons), expected.buttons);
    // Checked before the next line uses the number as an index. std::ssize gives a signed size for
    // the comparison.
    ASSERT_LT(shown->defaultButton, std::ssize(shown->buttons));
    EXPECT_EQ(shown->buttons[shown->defaultButton], expected.byDefault);

    // Presses by position instead of by caption, so that the button answered is the one the box
    // itself marks as default.
    user.send({.kind = Input::Answer, .index = shown->defaultButton});
    EXPECT_TRUE(user.finished());
    // Rows with a halt text, such as 1 and 22, are judged by the text left in the scene; what the
    // call returned is not looked at.
    if (expected.halt.empty()) {
      EXPECT_FALSE(currentScene()->halted);
      EXPECT_EQ(pressed, expected.answer);
    } else {
      EXPECT_EQ(currentScene()->halted, expected.halt);
    }
    // Clears the scene, halted or not, so that the next row opens on a fresh one.
    stopProcedures();
  }
}

}  // namespace
}  // namespace dialisis
