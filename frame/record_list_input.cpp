/*
 * Turns what the user does in a record list into moves of its page, and shows the result.
 * Scrolling keys, toolbar commands and the scroll bar are reduced to one set of BARRA_ commands
 * that scroll carries out; clicks, the wheel and typed characters have their own paths. An
 * incremental search gathers in locator_, which scrolling, clicking and the wheel clear so that
 * the next character starts a new one. After a scroll, a click or typing, restoreHotVariables
 * brings back the values saved with the current row.
 */
#include "frame/record_list.h"
#include "platform/data/spanish_order.h"

namespace dialisis {
namespace {

constexpr int kLongestLocator = 30;

// The toolbar command that scrolls as that key does; 0 for other keys.
int commandOf(KeyCode key) {
  switch (key) {
    case KeyCode::Up: return BARRA_ANTERIOR;
    case KeyCode::Down: return BARRA_SIGUIENTE;
    case KeyCode::PageUp: return BARRA_PAGINAANTERIOR;
    case KeyCode::PageDown: return BARRA_PAGINASIGUIENTE;
    case KeyCode::Home: return BARRA_PRIMERO;
    case KeyCode::End: return BARRA_ULTIMO;
    default: return 0;
  }
}

// Positions between the ends, such as 50, give 0, which scroll ignores without clearing the
// locator.
int commandOfThumb(int thumb) {
  return thumb <= 1 ? BARRA_PRIMERO : thumb == 100 ? BARRA_ULTIMO : 0;
}

}  // namespace

bool RecordList::handle(const Input& input) {
  switch (input.kind) {
    case Input::Key: return BRW_TECLA(input);
    case Input::Command: scroll(input.index); break;
    case Input::ScrollBar:
      scroll(input.key == KeyCode::None ? commandOfThumb(input.index) : commandOf(input.key));
      break;
    case Input::Wheel:
      locator_.clear();
      if (hasRows()) BRW_MOSTRAR(page_.slide(input.index));
      break;
    case Input::Resize: BRW_MOSTRAR(page_.resize(input.index)); break;
    case Input::Activate: reopenAt(CurrentRow); break;
    case Input::Returned: refresh(); break;
    default: return false;
  }
  return true;
}

void RecordList::scroll(int command) {
  if (!hasRows()) return;
  switch (command) {
    case BARRA_ANTERIOR: BRW_MOSTRAR(page_.BRW_UNAFILA(-1)); break;
    case BARRA_SIGUIENTE: BRW_MOSTRAR(page_.BRW_UNAFILA(+1)); break;
    case BARRA_PAGINAANTERIOR: BRW_MOSTRAR(page_.BRW_PAGINA(-1)); break;
    case BARRA_PAGINASIGUIENTE: BRW_MOSTRAR(page_.BRW_PAGINA(+1)); break;
    case BARRA_PRIMERO: BRW_MOSTRAR(page_.BRW_IRAEXTREMO(-1)); break;
    case BARRA_ULTIMO: BRW_MOSTRAR(page_.BRW_IRAEXTREMO(+1)); break;
    default: return;
  }
  locator_.clear();
  restoreHotVariables();
}

void RecordList::restoreHotVariables() {
  if (!hasRows()) return;
  // Values and variables are paired by index, so each row's hot values must be stored in the order
  // of knobs_.hot.
  for (size_t i = 0; i < knobs_.hot.size(); ++i) knobs_.hot[i].restore(page_.currentRow().hot[i]);
  if (knobs_.onHotRestored) knobs_.onHotRestored();
}

bool RecordList::BRW_TECLA(const Input& input) {
  if (const int command = commandOf(input.key)) {
    scroll(command);
  } else if (isClick(input.key)) {
    // A negative index chooses no row, yet the click counts as handled.
    if (input.index < 0 || !hasRows()) return true;
    page_.choose(input.index);
    locator_.clear();
    BRW_MOSTRAR(Code::Ok);
    restoreHotVariables();
    if (input.key == KeyCode::DoubleClick && knobs_.onDoubleClick && requireCurrent()) {
      knobs_.onDoubleClick();
    }
  } else if (input.key == KeyCode::Enter && knobs_.onDoubleClick && hasRows()) {
    // The row's own action must be within reach of the keyboard and a screen reader too.
    if (requireCurrent()) knobs_.onDoubleClick();
  } else if (input.key == KeyCode::Character || input.key == KeyCode::Backspace) {
    if (hasRows() && order()) typeIntoLocator(input);
  } else {
    return false;
  }
  return true;
}

void RecordList::typeIntoLocator(const Input& input) {
  const bool erases = input.key == KeyCode::Backspace;
  if (order()->locator == LOCALIZADOR_INCREMENTAL && !(erases && locator_.empty())) {
    const std::string typed = locator_ + input.text;
    // Backspace keeps one character fewer than the locator had, whatever text the key carries:
    // "GAR" becomes "GA". The condition above keeps an empty locator from asking for -1
    // characters. Otherwise a 31st character is cut off again.
    locator_ = left(typed, erases ? length(locator_) - 1 : kLongestLocator);
    seek(locator_);
  } else if (order()->locator == LOCALIZADOR_PASO && !erases && input.text != " ") {
    stepTo(input.text);
  }
  restoreHotVariables();
}

void RecordList::stepTo(const std::string& initial) {
  const auto currentBeginsWithIt = [&] {
    const std::string key = order()->key.parts.front().field.get().str();
    return sortKey(left(key, 1)) == sortKey(initial);
  };
  // The comparison looks at the key field itself and not at the row's cells, so the current record
  // is read again first.
  if (BRW_RELEERACTUAL() && currentBeginsWithIt()) {
    BRW_MOSTRAR(page_.BRW_UNAFILA(+1));
    if (currentBeginsWithIt()) return;
  }
  seek(initial);
}

void RecordList::seek(const std::string& typed) {
  const Ref field = order()->key.parts.front().field;
  const Number number = Number::parse(typed).value_or(0);
  if (field.isText()) {
    view_.seek({typed});
  } else if (field.type() == Ref::Type::Date) {
    const Date last(31, 12, 9999);
    // The upper limit is tested before the conversion because a locator of 30 digits fits no
    // 64-bit integer. Below, -5 becomes 0, as does text that is no number.
    view_.seek({number > last.number() ? last : Date(std::max(number, Number(0)).toInteger())});
  } else {
    view_.seek({number});
  }
  BRW_MOSTRAR(page_.BRW_LOCALIZAR());
}

}  // namespace dialisis
