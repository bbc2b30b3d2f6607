#include "frame/questions.h"

#include <utility>

#include "platform/data/transaction.h"
#include "platform/windows/runtime.h"

namespace dialisis {

void reportFailure(std::string_view text) {
  rollBackOpenTransaction();
  message(std::string(text) + "|" + lastError().describe());
}

bool confirm(const Question& question) {
  beep();
  const std::string captions = "," + question.yes + "," + question.no;
  return message({.text = question.text,
                  .title = question.title,
                  .icon = MessageIcon::Exclamation,
                  .buttons = BUTTON_YES | BUTTON_NO,
                  .defaultButton = question.byDefault,
                  .captions = captions}) == BUTTON_YES;
}

bool confirm(std::string text, std::string title, Button byDefault) {
  return confirm({.text = std::move(text), .title = std::move(title), .byDefault = byDefault});
}

}  // namespace dialisis
