/*
 * Plays the person at the station: it finds controls by name in the current scene, sends input to
 * the front layer and reads back what is shown. Actions go through send(), which attaches any text
 * typed before and then waits in settle() until the procedures rest, so a test can look at the
 * result at once. Typed text waits in typed_ until the next input carries it along. An action that
 * cannot be done throws, which ends the test. Timers move just when the test advances them.
 */
#include "tests/support/operator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/values/text.h"

namespace dialisis {
namespace {

constexpr std::chrono::seconds kPatience{120};

// Ends the test: what follows an action that could not be done would only add noise.
[[noreturn]] void giveUp(const std::string& why) { throw std::runtime_error(why); }

// Drops the marks of shortcut letters and outer blanks, so "&Ver " is found as "Ver".
std::string plain(std::string text) {
  std::erase(text, '&');
  return std::string(trim(text));
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != text.npos;
}

std::string joined(const std::vector<std::string>& texts) {
  std::string line;
  // Compares addresses and not contents, so that a later text equal to the first still gets its
  // bar.
  for (const std::string& text : texts) line += (&text == &texts.front() ? "" : "|") + text;
  return line;
}

int indexOf(const std::vector<std::string>& captions, const std::string& wanted) {
  // Both sides go through plain(). Of equal captions the first wins.
  const auto found = std::ranges::find(captions, plain(wanted), plain);
  if (found == captions.end()) giveUp("No \"" + wanted + "\" among " + joined(captions));
  return found - captions.begin();
}

// Flattens the tree, parents before children. A hidden control takes its whole branch with it, and
// a disabled one disables all below it.
void collectVisible(ControlView control, bool enabled, std::vector<ControlView>& all) {
  if (!control.visible) return;
  control.enabled &= enabled;
  // Moved out first, so that the flat list does not carry a copy of each branch.
  std::vector<ControlView> children = std::exchange(control.children, {});
  if (control.kind == ControlKind::Sheet) {
    // The captions of a sheet become its items, which lets choose() pick a tab like any other
    // item. Then just the tab in front is followed further.
    for (const ControlView& tab : children) control.items.push_back(tab.caption);
    children = {children.at(control.index)};
  }
  all.push_back(control);
  for (ControlView& child : children) collectVisible(std::move(child), control.enabled, all);
}

bool isNamed(const ControlView& control, const std::string& name) {
  // Wording is not matched by name, so that a label cannot be taken for the control it describes.
  const bool isWording = control.kind == ControlKind::Label || control.kind == ControlKind::Group ||
                         control.kind == ControlKind::Tab;
  return !isWording && control.name == plain(name);
}

}  // namespace

Operator::Operator() { setTimers(Timers::Manual); }

Operator::~Operator() {
  // After a failure the test may have stopped halfway, and a message still open would only add a
  // second complaint. The procedures are stopped in either case.
  if (!testing::Test::HasFailure()) {
    EXPECT_EQ(message(), "") << "A message was left unanswered";
  }
  stopProcedures();
}

Operator& Operator::settle() {
  if (!waitUntilIdle(kPatience)) giveUp("The procedure does not come to rest");
  // An internal error halts the program without failing the test by itself, so it is turned into
  // an exception here.
  const std::optional<std::string> halted = currentScene()->halted;
  if (halted && halted->starts_with("Error interno")) giveUp(*halted);
  // A print job is answered by the simulated printer without the test asking. send() settles
  // again, so several jobs in a row are all answered.
  if (const auto job = innermost<PrinterView>()) return send(printer.answer(*job));
  return *this;
}

std::vector<ControlView> Operator::controls() const {
  const std::optional<WindowView> window = innermost<WindowView>();
  if (!window) giveUp(message().empty() ? "No window is in front" : "Unexpected: " + message());
  std::vector<ControlView> all;
  collectVisible(window->content, true, all);
  return all;
}

ControlView Operator::find(const std::string& name) const {
  // "Nombre:#2" means the second control of that name, counting from 1. What follows the last #
  // has to begin with a number, or stoi throws.
  const size_t hash = name.rfind('#');
  int nth = hash == name.npos ? 1 : std::stoi(name.substr(hash + 1));
  std::vector<std::string> names;
  for (const ControlView& control : controls()) {
    if (isNamed(control, name.substr(0, hash)) && --nth == 0) return control;
    if (!control.name.empty()) names.push_back(control.name);
  }
  // Lists the names that were there, which usually shows a misspelling at once.
  giveUp("No \"" + name + "\" in \"" + title() + "\", which shows " + joined(names));
}

ControlView Operator::findUsable(const std::string& name) const {
  const ControlView control = find(name);
  if (!control.enabled || control.readOnly) giveUp("\"" + name + "\" cannot be used");
  return control;
}

ControlView Operator::list(int number) const {
  for (const ControlView& control : controls()) {
    // Lists count from 0. The number goes down for lists alone, as the kind is tested first.
    if (control.kind == ControlKind::List && number-- == 0) return control;
  }
  giveUp("No such list in \"" + title() + "\"");
}

Operator& Operator::open(std::function<void()> procedure) {
  // A procedure left open by an earlier step would receive the input meant for the new one.
  if (!finished()) giveUp("\"" + title() + "\" is still open. " + message());
  startProcedure(std::move(procedure));
  return settle();
}

Operator& Operator::send(Input input) {
  // A message takes only its answer, Esc and its close box.
  const bool forMessage =
      input.kind == Input::Answer || input.kind == Input::Close || input.key == KeyCode::Escape;
  if (!forMessage && !message().empty()) giveUp("Unexpected: " + message());
  if (currentScene()->layers.empty()) giveUp("Nothing is open");
  // Addressed to the front layer as it is now, after the checks above have passed.
  input.layer = currentScene()->layers.back().id;
  // Taken out as it is sent, so the same text cannot go along with a second input.
  input.typed = std::exchange(typed_, std::nullopt);
  sendInput(std::move(input));
  return settle();
}

Operator& Operator::press(const std::string& button) {
  return send({.kind = Input::Press, .control = findUsable(button).id});
}

Operator& Operator::focus(const std::string& name) {
  return send({.kind = Input::Focus, .control = findUsable(name).id});
}

Operator& Operator::edit(const std::string& name, const std::string& text) {
  // Moving the focus sends off any text typed before, and may change the scene, so the control is
  // looked up again. The new text is merely kept: nothing is accepted until the next action.
  typed_ = {focus(name).find(name).id, text};
  return *this;
}

Operator& Operator::type(const std::string& name, const std::string& text) {
  // Tab leaves the entry, which is what makes the window accept or refuse the text.
  return edit(name, text).key(KeyCode::Tab);
}

Operator& Operator::tick(const std::string& check, bool ticked) {
  // The index is 1 to tick and 0 to untick, so repeating the call asks for the same state.
  return send({.kind = Input::Choose, .control = findUsable(check).id, .index = ticked});
}

Operator& Operator::choose(const std::string& name, const std::string& item) {
  const ControlView control = findUsable(name);
  return send(
      {.kind = Input::Choose, .control = control.id, .index = indexOf(control.items, item)});
}

// The sheet answers to the name "Solapas", and its items are the captions gathered by
// collectVisible().
Operator& Operator::showTab(const std::string& caption) { return choose("Solapas", caption); }
Operator& Operator::key(KeyCode key) { return send({.key = key}); }

Operator& Operator::keys(const std::string& characters) {
  // Goes by characters and not bytes, so "Ñu" is two keys. The procedure comes to rest after each
  // one.
  for (int i = 0; i < length(characters); ++i) {
    send({.key = KeyCode::Character, .text = std::string(slice(characters, i, 1))});
  }
  return *this;
}

Operator& Operator::click(const std::string& name, KeyCode button) {
  // Uses find() and not findUsable(), so a disabled or read-only control can be clicked too.
  return send({.control = find(name).id, .key = button});
}

Operator& Operator::clickRow(const std::string& text, KeyCode button, int number) {
  const std::vector<std::string> page = rows(number);
  const auto row = std::ranges::find_if(page, [&](auto& each) { return contains(each, text); });
  if (row == page.end()) giveUp("No row shows \"" + text + "\": " + testing::PrintToString(page));
  // The index counts from the first row on the shown page, not from the start of the data. The
  // first row containing the text is taken.
  return send({.control = list(number).id, .key = button, .index = int(row - page.begin())});
}

Operator& Operator::command(int toolbarCommand) {
  if (!currentScene()->toolbar[toolbarCommand].enabled) giveUp("That command is disabled");
  return send({.kind = Input::Command, .index = toolbarCommand});
}

Operator& Operator::close() { return send({.kind = Input::Close}); }

Operator& Operator::closeDown() {
  // The qualifier is needed: the plain name would call this method again without end. Text still
  // being typed is handed over, as send() is not used here.
  dialisis::closeDown(std::exchange(typed_, std::nullopt));
  return settle();
}

Operator& Operator::wait(int hundredths) {
  // Timers are manual, so this takes no real time beyond the work they set off.
  advanceTimers(hundredths);
  return settle();
}

Operator& Operator::answer(const std::string& text, const std::string& button) {
  const std::optional<MessageView> box = innermost<MessageView>();
  if (!box) giveUp("Expected the message \"" + text + "\", but \"" + title() + "\" is in front");
  // Part of the message is enough, so an empty text accepts whatever it says.
  if (!contains(message(), text)) giveUp("Expected \"" + text + "\", but it reads " + message());
  return send({.kind = Input::Answer,
               .index = button.empty() ? box->defaultButton : indexOf(box->buttons, button)});
}

Operator& Operator::dismiss(const std::string& text) { return answer(text, ""); }

Operator& Operator::chooseFromPopup(const std::string& item) {
  const std::optional<PopupView> menu = innermost<PopupView>();
  if (!menu) giveUp("No popup menu is open");
  std::vector<std::string> captions;
  // The "~" keeps a disabled item from matching its caption, while the failure still lists it.
  for (const auto& each : menu->items) captions.push_back((each.enabled ? "" : "~") + each.caption);
  return send({.kind = Input::Answer, .index = indexOf(captions, item)});
}

Operator& Operator::chooseFile(const std::string& path) {
  if (!innermost<FileDialogView>()) giveUp("No file dialog is open. " + message());
  return send({.kind = Input::Answer, .text = path});
}

Operator& Operator::printPreviewed(int copies) {
  // Called for its checks: it ends the test when no previewer is open and reports faults in the
  // layout.
  previewed();
  return send({.kind = Input::Answer, .index = copies});
}

// Zero copies is the answer that leaves the previewer without printing.
Operator& Operator::closePreview() { return printPreviewed(0); }

Document Operator::previewed() const {
  const std::optional<PreviewView> preview = innermost<PreviewView>();
  if (!preview) giveUp("No previewer is open. " + message());
  EXPECT_EQ(layoutFaults(*preview->document), "");
  return *preview->document;
}

std::string Operator::sees(const std::string& name) const {
  const ControlView control = find(name);
  // Checks and progress bars have no text to read, so their number is given: "1" for a ticked box.
  if (control.kind == ControlKind::Check || control.kind == ControlKind::Progress) {
    return std::to_string(control.index);
  }
  if (control.kind != ControlKind::Options) return control.text;
  // Gives the caption of the chosen option, or nothing while none is chosen.
  return control.index < 0 ? "" : plain(control.items[control.index]);
}

bool Operator::shows(const std::string& name) const {
  return std::ranges::any_of(controls(),
                             [&](const ControlView& control) { return isNamed(control, name); });
}

std::vector<std::string> Operator::outline() const {
  static const std::map<ControlKind, std::string> kinds = {
      {ControlKind::Group, "Group"},       {ControlKind::Separator, "Rule"},
      {ControlKind::Label, "Label"},       {ControlKind::Display, "Display"},
      {ControlKind::Progress, "Progress"}, {ControlKind::Entry, "Entry"},
      {ControlKind::Options, "Options"},   {ControlKind::Button, "Button"},
      {ControlKind::Table, "Table"},       {ControlKind::List, "List"}};
  static const std::map<Style, std::string> styles = {
      {Style::Title, "title"}, {Style::Heading, "heading"},      {Style::Large, "large"},
      {Style::Bold, "bold"},   {Style::LargeBold, "large bold"}, {Style::Alert, "alert"},
      {Style::Red, "red"},     {Style::Underlined, "underlined"}};
  std::vector<std::string> outline;
  for (const ControlView& control : controls()) {
    const auto kind = kinds.find(control.kind);
    // Kinds missing from the table, such as sheets and check boxes, are left out of the outline.
    if (kind == kinds.end()) continue;
    const std::string wording = plain(control.name.empty() ? control.caption : control.name);
    const auto style = styles.find(control.style);
    // A bold label "Total" becomes "Label Total [bold]"; a style missing from the table adds
    // nothing.
    outline.push_back(kind->second + (wording.empty() ? "" : " " + wording) +
                      (style == styles.end() ? "" : " [" + style->second + "]"));
  }
  return outline;
}

bool Operator::seesText(const std::string& text) const {
  return std::ranges::any_of(controls(), [&](const ControlView& control) {
    std::string shown = joined({control.prompt, control.caption, control.text, control.unit});
    // Cells are joined by bars and rows start on new lines, so a text can match across the cells
    // of a row: "A|B" finds two neighbours.
    for (const auto& row : control.rows) shown += "\n" + joined(row);
    return contains(shown, text);
  });
}

bool Operator::canUse(const std::string& name) const {
  return std::ranges::any_of(controls(), [&](const ControlView& control) {
    return isNamed(control, name) && control.enabled && !control.readOnly;
  });
}

std::string Operator::focused() const {
  for (const ControlView& control : controls()) {
    // controls() has already made sure of a window. A focus on something not shown falls through
    // to the empty name.
    if (control.id == innermost<WindowView>()->focus) return control.name;
  }
  return "";
}

std::vector<std::string> Operator::rows(int number) const {
  std::vector<std::string> page;
  for (const auto& row : list(number).rows) page.push_back(joined(row));
  return page;
}

std::string Operator::currentRow(int number) const {
  const ControlView shown = list(number);
  // A negative index means that no row is selected; otherwise it counts within the shown page.
  return shown.index < 0 ? "" : joined(shown.rows.at(shown.index));
}

std::string Operator::title() const {
  if (const auto window = innermost<WindowView>()) return window->title;
  // With neither a window nor a message this is the title of an empty view, so failure texts can
  // call it at any time.
  return innermost<MessageView>().value_or(MessageView{}).title;
}

std::string Operator::message() const {
  const std::optional<MessageView> box = innermost<MessageView>();
  if (!box) return "";
  // The bar is there even without a title, so an open box never gives empty text. send() and the
  // destructor rely on this to tell whether one is open.
  std::string text = box->title + "|" + box->text;
  std::ranges::replace(text, '\n', '|');
  return text;
}

}  // namespace dialisis
