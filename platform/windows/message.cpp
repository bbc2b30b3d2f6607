/*
 * Asks the user something in a box, a menu or a file dialog and gives back the answer. Each
 * question is unpacked from its compact strings into a view and handed to ask(), which holds the
 * procedure until the answer comes. The index or text of the answer is then translated back into
 * the caller's terms. The title and text of a message are first cut to a size that can be shown.
 */
#include "platform/windows/message.h"

#include <algorithm>
#include <vector>

#include "platform/values/text.h"
#include "platform/windows/runtime.h"

namespace dialisis {
namespace {

// The slots follow the bits of Button: slot n belongs to the value 1 << n, so Cancel, 64, is slot
// 6.
constexpr std::string_view kDefaultCaptions = "OK,&Yes,&No,&Abort,&Retry,&Ignore,Cancel,&Help";

// Empty pieces are kept, because their position counts: ",SI,NO" gives "", "SI" and "NO". An empty
// text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

// A message may quote a value from a file, which can be of any size: beyond these it is no longer
// read, and the box would outgrow the screen and hide its buttons. A word has room for the 150
// characters to which the standard warnings cut an error, with the brackets or stop around it.
constexpr int kLongestWord = 160;
constexpr int kLongestLine = 600;
constexpr int kMostLines = 20;
constexpr int kLongestText = 1000;
constexpr std::string_view kCut = "...";

// The dots come on top of the limit, so a cut text is three characters longer than `longest`.
std::string cut(std::string_view text, int longest) {
  if (length(text) <= longest) return std::string(text);
  return std::string(left(text, longest)) + std::string(kCut);
}

// Words are cut first, then lines, then the whole. Runs of blanks survive, since they are split
// into empty words and joined again.
std::string readable(std::string_view text) {
  const std::vector<std::string> lines = split(text, '\n');
  std::string shown;
  for (size_t i = 0; i < lines.size(); ++i) {
    // This is reached at the twenty-first line, so a text of exactly twenty lines keeps them all.
    if (i == kMostLines) {
      shown += "\n" + std::string(kCut);
      break;
    }
    std::string line;
    const std::vector<std::string> words = split(lines[i], ' ');
    for (size_t j = 0; j < words.size(); ++j) line += (j ? " " : "") + cut(words[j], kLongestWord);
    shown += (i ? "\n" : "") + cut(line, kLongestLine);
  }
  return cut(shown, kLongestText);
}

}  // namespace

Button message(const Message& box) {
  MessageView view{.title = cut(box.title, kLongestWord), .text = box.text, .icon = box.icon};
  // Done before readable(), so that these breaks count as lines there.
  std::ranges::replace(view.text, '|', '\n');
  view.text = readable(view.text);

  const std::vector<std::string> defaults = split(kDefaultCaptions, ',');
  std::vector<std::string> captions = split(box.captions, ',');
  // Captions that were not given become empty and fall back to the defaults below.
  captions.resize(defaults.size());
  std::vector<Button> buttons;
  // Yes and No together are 6, which takes slots 1 and 2 and leaves `buttons` as {2, 4}.
  for (int slot = 0; (1 << slot) <= BUTTON_CANCEL; ++slot) {
    if (!(box.buttons & (1 << slot))) continue;
    buttons.push_back(Button(1 << slot));
    view.buttons.push_back(captions[slot].empty() ? defaults[slot] : captions[slot]);
  }

  // The view knows a button by its place among those shown, not by its value.
  const auto placeOf = [&](Button button, int otherwise) {
    const auto found = std::ranges::find(buttons, button);
    return found == buttons.end() ? otherwise : int(found - buttons.begin());
  };
  view.defaultButton = placeOf(box.defaultButton, 0);
  // Yes and No without Cancel give -1, and ask() then goes on waiting when Escape is pressed.
  view.escapeButton = placeOf(BUTTON_CANCEL, buttons.size() == 1 ? 0 : -1);

  return buttons.at(ask(std::move(view)).index);
}

void message(std::string text) { message(Message{.text = std::move(text)}); }

int popup(std::string_view items) {
  PopupView view;
  for (const std::string& item : split(items, '|')) {
    // The flag is also the number of characters to drop: 1 takes off the "~", 0 keeps the caption
    // whole.
    const bool disabled = item.starts_with('~');
    view.items.push_back({item.substr(disabled), !disabled});
  }
  // The answer counts lines from 0 and this result does not: in "A|-|B", choosing B answers 2, and
  // A and B are counted, giving 2. An answer of -1 leaves an empty range and gives 0.
  const int chosen = ask(view).index;
  return std::count_if(view.items.begin(), view.items.begin() + (chosen + 1),
                       [](const PopupView::Item& item) { return item.caption != "-"; });
}

std::optional<std::string> chooseFile(std::string title, std::string path, std::string_view kinds) {
  FileDialogView view{.title = std::move(title), .path = std::move(path)};
  const std::vector<std::string> pieces = split(kinds, '|');
  // A last description without a pattern is left out.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2)
    view.kinds.push_back({pieces[i], pieces[i + 1]});
  std::string chosen = ask(std::move(view)).text;
  if (chosen.empty()) return std::nullopt;
  return chosen;
}

}  // namespace dialisis
