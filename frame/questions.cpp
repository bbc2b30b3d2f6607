/*
 * Shows failures and yes-or-no questions in the program's message box. Both report functions end
 * any open transaction before the box appears, and confirm() maps yes and no onto whichever pair
 * of buttons the question asks for.
 */
#include "frame/questions.h"

#include <utility>

#include "platform/data/transaction.h"
#include "platform/windows/runtime.h"

namespace dialisis {

void reportFailure(std::string_view text) {
  rollBackOpenTransaction();
  message(std::string(text) + "|" + lastError().describe());
}

void reportForeignFailure(std::string_view notOfItsKind) {
  const Code cause = lastError().code;
  // Only these two causes speak of the content, so only they let the caller's text blame the file.
  if (cause == Code::InvalidFile || cause == Code::InvalidValue) return reportFailure(notOfItsKind);
  rollBackOpenTransaction();
  message(lastError().describe() + "|No se pudo leer el archivo especificado");
}

bool confirm(const Question& question) {
  beep();
  const Button yes = question.noFirst ? BUTTON_IGNORE : BUTTON_YES;
  const Button no = question.noFirst ? BUTTON_ABORT : BUTTON_NO;
  // The place between commas picks the button that a caption goes to. The default texts give
  // ",SI,NO", or ",,,NO,,SI" when the no comes first, which labels Abort and Ignore.
  const std::string captions = question.noFirst ? ",,," + question.no + ",," + question.yes
                                                : "," + question.yes + "," + question.no;
  return message({.text = question.text,
                  .title = question.title,
                  .icon = MessageIcon::Exclamation,
                  .buttons = yes | no,
                  .defaultButton = question.byDefault == BUTTON_YES ? yes : no,
                  .captions = captions}) == yes;
}

bool confirm(std::string text, std::string title, Button byDefault) {
  return confirm({.text = std::move(text), .title = std::move(title), .byDefault = byDefault});
}

}  // namespace dialisis
