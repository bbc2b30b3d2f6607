// The frame of every procedure that has a window:
//
//   void WINEJEMPLO() {
//     Procedure window("Ejemplo", {Pacientes});
//     window.run(column({..., row({stretch(), window.exitButton()})}));
//   }
#pragma once

#include <string>

#include "frame/file_use.h"
#include "frame/questions.h"
#include "frame/warnings.h"
#include "platform/dictionary/globals.h"
#include "platform/windows/runtime.h"
#include "platform/windows/window.h"

namespace dialisis {

// Takes the caller's request and opens the files; when it goes, closes them and answers the caller.
class Procedure : public Window {
 public:
  explicit Procedure(std::string title, const Files& files = {});
  ~Procedure() { GlobalResponse = response; }

  const int32_t request;
  int32_t response = RESP_CANCELADO;
  FileUse files;

  // Asks to close, with the response as it stands.
  Control exitButton(std::string caption = "Salir");
  // Closes with RESP_COMPLETADO.
  void complete();

  // The abort step: rolls back, shows `text` as a plain message if there is one, beeps and closes
  // with RESP_CANCELADO. The running handler should return.
  void PROC_DESHACERYSALIR(std::string text = "");
  // The same, with a second message that gives the last error after `lead`.
  void PROC_ERRORTRANSACCION(std::string text = "", std::string lead = "Error Transacción: ");
};

// Calls a pick list. True when it has left the chosen record in its file's buffer.
bool pick(const Action& pickList);

// In dialog units, where the design gives them; 0 fits the window to its content that way.
struct WindowSize {
  int width = 0;
  int height = 0;
};

// A window without buttons, closed by any click, by Esc, or after `seconds` when that is not 0.
void showNotice(std::string title, const Control& content, int seconds = 0, WindowSize size = {});

}  // namespace dialisis
