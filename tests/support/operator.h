#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/runtime.h"
#include "tests/support/printed_pages.h"

namespace dialisis {

// Works the procedures' windows as a person does, by the texts on the screen. Each action returns
// when every procedure is waiting, and the test may then read and write their files and variables.
// Acting on what is not there fails the test, and so does a message that it did not expect.
//
// A control is named by its prompt or caption, without "&" and the blanks around it; "Fecha:#2" is
// the second of that name. A list is number 0 unless another is given.
class Operator {
 public:
  Operator();
  ~Operator();

  Operator& open(std::function<void()> procedure);

  Operator& press(const std::string& button);
  // Replaces the text of an entry or text box, and leaves it with Tab.
  Operator& type(const std::string& name, const std::string& text);
  // The same without leaving it: the text goes with the next action.
  Operator& edit(const std::string& name, const std::string& text);
  Operator& focus(const std::string& name);
  Operator& tick(const std::string& check, bool ticked = true);
  // An item of options or of a drop list.
  Operator& choose(const std::string& name, const std::string& item);
  Operator& showTab(const std::string& caption);
  Operator& key(KeyCode key);
  // Types each character, as into a list's locator.
  Operator& keys(const std::string& characters);
  Operator& click(const std::string& name, KeyCode button = KeyCode::LeftClick);
  // The first row on the page that contains `text`.
  Operator& clickRow(const std::string& text, KeyCode button = KeyCode::LeftClick, int list = 0);
  Operator& command(int toolbarCommand);
  Operator& close();
  Operator& closeDown();
  // Any other input, for the innermost layer.
  Operator& send(Input input);
  // Lets that many hundredths of a second pass for the windows' timers.
  Operator& wait(int hundredths);

  // Expects a message whose title or text contains `text`, with "|" between its lines.
  Operator& answer(const std::string& text, const std::string& button);
  // The same with its default button.
  Operator& dismiss(const std::string& text);
  Operator& chooseFromPopup(const std::string& item);
  // In the file dialog; the empty path cancels it.
  Operator& chooseFile(const std::string& path);
  // In the previewer.
  Operator& printPreviewed(int copies = 1);
  Operator& closePreview();

  // The text of an entry or display, the chosen item, or a check's "1" or "0".
  std::string sees(const std::string& name) const;
  // Whether a control of that name is visible in the innermost window.
  bool shows(const std::string& name) const;
  // Whether any visible text of the innermost window contains `text`.
  bool seesText(const std::string& text) const;
  // Shown and enabled, and not read-only.
  bool canUse(const std::string& name) const;
  std::string focused() const;
  // The page, with "|" between a row's cells.
  std::vector<std::string> rows(int list = 0) const;
  std::string currentRow(int list = 0) const;
  ControlView list(int number = 0) const;
  // The visible controls of the innermost window in the order of the layout, each container before
  // what it holds, as its kind, its wording and some styles: "Group LISTA DE ESPERA", "Rule",
  // "Label ACUÑA, Ana [bold]".
  std::vector<std::string> outline() const;
  // Of the innermost window or message; empty when nothing is open.
  std::string title() const;
  // Its title, "|" and its text; empty when there is none.
  std::string message() const;
  // What the previewer shows. Anything outside the margins or printed over fails the test.
  Document previewed() const;
  std::vector<std::string> previewedPages() const { return pageTexts(previewed()); }
  bool finished() const { return currentScene()->procedures == 0; }
  int beeps() const { return currentScene()->beeps; }

  // The innermost layer, when it is of that kind.
  template <class View>
  std::optional<View> innermost() const {
    const auto scene = currentScene();
    const View* view =
        scene->layers.empty() ? nullptr : std::get_if<View>(scene->layers.back().content.get());
    return view ? std::optional<View>(*view) : std::nullopt;
  }

  // Answers every print job by itself.
  TestPrinter printer;

 private:
  // The visible controls of the innermost window, which must be the innermost layer.
  std::vector<ControlView> controls() const;
  ControlView find(const std::string& name) const;
  ControlView findUsable(const std::string& name) const;
  Operator& settle();

  std::optional<Input::Typed> typed_;
};

}  // namespace dialisis
