/*
 * Turns the buttons, keys, popup choices and toolbar commands of a list window into calls of the
 * file's form or the pick of a record. Whatever the input, the action is a press of one of the
 * four buttons made in the constructor. edit() talks to the form through the globals
 * GlobalRequest, GlobalResponse and VCRRequest, and may call it several times in a row. select()
 * ends the window with the current record.
 */
#include "frame/browse.h"

#include <utility>

namespace dialisis {

// The base class reads knobs before list takes them over by move, so from there on the settings
// must be read through list.knobs(). The buttons do so, which requires list to be declared before
// them.
Browse::Browse(ListKnobs knobs)
    : Procedure(knobs.title, including(knobs.file, knobs.files)),
      list(*this, std::move(knobs)),
      insertButton(editButton(list.knobs().insert, REQ_AGREGAR).icon(Icon::Add)),
      changeButton(editButton(list.knobs().change, REQ_CAMBIAR).icon(Icon::Change)),
      deleteButton(editButton(list.knobs().remove, REQ_BORRAR).icon(Icon::Delete)),
      selectButton(
          button("&Seleccionar", [this] { select(); }).icon(Icon::Select).visible(isPickList())) {
  list.control().onInput([this](const Input& input) { return handleListInput(input); });
  beforeButton = [this] { list.BRW_RELEERACTUAL(); };
  toolbar = [this] { return BRW_PREPARARBARRA(); };
}

Control Browse::listWithTabs() const {
  if (list.knobs().orders.size() < 2) return list.control();
  return column({list.orderTabs(), list.control()});
}

Control Browse::buttons(const Controls& others, std::string exitCaption) {
  const ListKnobs& knobs = list.knobs();
  Controls all;
  // A button is left out when the file has no form or when its caption is empty.
  if (knobs.form && !knobs.insert.empty()) all.push_back(insertButton);
  if (knobs.form && !knobs.change.empty()) all.push_back(changeButton);
  if (knobs.form && !knobs.remove.empty()) all.push_back(deleteButton);
  all.push_back(stretch());
  all.insert(all.end(), others.begin(), others.end());
  if (isPickList()) all.push_back(selectButton);
  all.push_back(exitButton(std::move(exitCaption)));
  return row(std::move(all));
}

void Browse::run(const Control& content) {
  // The caller's onOpen is moved into the lambda that replaces it, so it must be set before run().
  // It is skipped when starting the list has already made the window leave.
  onOpen = [this, own = std::move(onOpen)] {
    list.start(isPickList());
    list.control().focus();
    if (own && !hasLeft()) own();
  };
  Procedure::run(content);
}

Control Browse::editButton(const std::string& caption, int32_t formRequest) {
  // Inserting works on an empty list; changing and deleting need a row.
  return button(caption, [=, this] { edit(formRequest); }).enabledWhen([=, this] {
    return formRequest == REQ_AGREGAR || list.hasRows();
  });
}

// False ends edit() without calling the form: the current record could not be had, or beforeInsert
// refused. The buffer is cleared after beforeInsert, so the form starts from a blank record.
bool Browse::prepareRecord(int32_t formRequest) {
  if (formRequest != REQ_AGREGAR) return list.requireCurrent();
  if (list.knobs().beforeInsert && !list.knobs().beforeInsert()) return false;
  list.knobs().file.clear();
  return true;
}

// Calls the form, and again for each record that its toolbar commands lead to.
void Browse::edit(int32_t formRequest) {
  while (!hasLeft() && prepareRecord(formRequest)) {
    GlobalRequest = formRequest;
    // Set to 0 first, so that a form which asks for no move ends the loop after one round.
    VCRRequest = 0;
    list.knobs().form();
    const int32_t move = std::exchange(VCRRequest, 0);
    // After a completed insert or change the list goes to the record saved. After a deletion, or a
    // form that was not completed, there may be no such record, so the page is just read again.
    if (GlobalResponse == RESP_COMPLETADO && formRequest != REQ_BORRAR) {
      list.locateRecord();
    } else {
      list.refresh();
    }
    list.control().focus();
    if (move == 0) return;
    // From a change form, a move to the next record scrolls the list and opens the form again on
    // the row reached. A request to add switches to inserting, and from then on each further move
    // opens another blank record without scrolling.
    if (move == BARRA_AGREGAR) formRequest = REQ_AGREGAR;
    if (formRequest != REQ_AGREGAR) list.scroll(move);
  }
}

void Browse::select() {
  // On an empty list this completes without reading a record; otherwise the current one must still
  // be there.
  if (!list.hasRows() || list.requireCurrent()) complete();
}

bool Browse::handleListInput(const Input& input) {
  // A click goes to the list first, so that the row under it is current before a button or the
  // popup acts on it. That may already close the window, hence the test that follows.
  if (input.kind == Input::Key && isClick(input.key)) list.handle(input);
  if (hasLeft()) return true;
  if (const Control* button = buttonFor(input)) {
    button->press();
  } else if (input.key == KeyCode::RightClick) {
    showPopup();
  } else if (!isClick(input.key)) {
    // Clicks are kept out of this branch because the list has had them above.
    return list.handle(input);
  }
  return true;
}

const Control* Browse::buttonFor(const Input& input) const {
  if (input.kind == Input::Command) {
    // Must stay in the order of the command numbers, from BARRA_AGREGAR to BARRA_SELECCIONAR,
    // since the command's distance from the first is the index. Higher commands get no button.
    const Control* buttons[] = {&insertButton, &changeButton, &deleteButton, &selectButton};
    return input.index <= BARRA_SELECCIONAR ? buttons[input.index - BARRA_AGREGAR] : nullptr;
  }
  const Control* usual = isPickList() ? &selectButton : &changeButton;
  // A list with its own onDoubleClick opens no row by double click, nor by Enter.
  const bool opensRow = list.hasRows() && usual->isUsable() && !list.knobs().onDoubleClick;
  switch (input.key) {
    case KeyCode::Insert: return &insertButton;
    case KeyCode::Delete: return &deleteButton;
    case KeyCode::CtrlEnter: return &changeButton;
    case KeyCode::Enter: return opensRow ? usual : nullptr;
    case KeyCode::DoubleClick: return opensRow && input.index >= 0 ? usual : nullptr;
    default: return nullptr;
  }
}

void Browse::showPopup() {
  const ListKnobs& knobs = list.knobs();
  std::string items;
  Controls buttons;
  // Adds the item and its button together, so that item n of the menu is buttons[n - 1]. If only
  // changing and deleting have captions, choice 1 presses changeButton. The "~" greys an item,
  // which still keeps its number.
  const auto offer = [&](const Control& button, const std::string& caption, bool enabled) {
    if (caption.empty()) return;
    items += (items.empty() ? "" : "|") + std::string(enabled ? "" : "~") + caption;
    buttons.push_back(button);
  };
  if (knobs.form) {
    offer(insertButton, knobs.insert, true);
    offer(changeButton, knobs.change, list.hasRows());
    offer(deleteButton, knobs.remove, list.hasRows());
    if (knobs.selects) items += "|-";
  }
  if (knobs.selects) offer(selectButton, "&Seleccionar", isPickList() && list.hasRows());
  if (buttons.empty()) return;
  // 0 means that nothing was chosen.
  if (const int chosen = popup(items)) buttons[chosen - 1].press();
}

// Asks the buttons themselves what is usable, so the toolbar agrees with the window.
Toolbar Browse::BRW_PREPARARBARRA() const {
  Toolbar bar;
  bar[BARRA_AGREGAR] = {insertButton.isUsable(), "Insert a new Record"};
  bar[BARRA_CAMBIAR] = {changeButton.isUsable()};
  bar[BARRA_BORRAR] = {deleteButton.isUsable()};
  bar[BARRA_SELECCIONAR] = {selectButton.isUsable()};
  bar[BARRA_ULTIMO] = {true, "Go to the Last Page"};
  bar[BARRA_PRIMERO] = {true, "Go to the First Page"};
  bar[BARRA_PAGINASIGUIENTE] = {true, "Go to the Next Page"};
  bar[BARRA_PAGINAANTERIOR] = {true, "Go to the Prior Page"};
  bar[BARRA_SIGUIENTE] = {true, "Go to the Next Record"};
  bar[BARRA_ANTERIOR] = {true, "Go to the Prior Record"};
  bar[BARRA_LOCALIZAR] = {true};
  bar[BARRA_AYUDA] = {bool(help)};
  return bar;
}

}  // namespace dialisis
