/*
 * Carries the call protocol between windows. A Procedure takes GlobalRequest when it is made and
 * writes its response to GlobalResponse when it is destroyed, starting from RESP_CANCELADO, so
 * only a way out that sets RESP_COMPLETADO counts as done. The abort steps roll back before they
 * show anything.
 */
#include "frame/procedure.h"

#include <utility>

#include "platform/data/transaction.h"

namespace dialisis {

Procedure::Procedure(std::string title, const Files& files)
    : Window(std::move(title)), request(std::exchange(GlobalRequest, 0)), files(files) {
  GlobalResponse = 0;
}

Control Procedure::exitButton(std::string caption) {
  return button(std::move(caption), [this] { close(); }).icon(Icon::Exit);
}

void Procedure::complete() {
  response = RESP_COMPLETADO;
  leave();
}

void Procedure::PROC_DESHACERYSALIR(std::string text) {
  // Before the message, so that no other station waits for the user to read it.
  rollBackOpenTransaction();
  if (!text.empty()) message(std::move(text));
  beep();
  response = RESP_CANCELADO;
  leave();
}

void Procedure::PROC_ERRORTRANSACCION(std::string text, std::string lead) {
  // Kept before the rollback and the first message, so that neither can change the cause shown at
  // the end.
  const std::string cause = lastError().message;
  rollBackOpenTransaction();
  if (!text.empty()) message(std::move(text));
  PROC_DESHACERYSALIR(lead + cause);
}

bool pick(const Action& pickList) {
  GlobalRequest = REQ_SELECCIONAR;
  pickList();
  // The pick list's Procedure must be gone by now, since its destructor writes this.
  return GlobalResponse == RESP_COMPLETADO;
}

void showNotice(std::string title, const Control& content, int seconds, WindowSize size) {
  Procedure window(std::move(title));
  window.width = size.width;
  window.height = size.height;
  window.takesClicks = true;
  // The timer counts hundredths of a second: 5 seconds give 500.
  window.onOpen = [&] { window.setTimer(seconds * 100); };
  window.onTimer = [&] { window.close(); };
  window.onKey = [&](const Input& input) {
    if (isClick(input.key)) window.close();
    return isClick(input.key);
  };
  window.run(content);
}

}  // namespace dialisis
