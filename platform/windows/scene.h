// What is on the screen, as plain data. Procedures publish a new scene whenever they wait or yield;
// the desktop draws it and the tests' operator reads it. All texts are plain, never markup; "&"
// marks the access key in prompts and in the captions of buttons, checks and menu items.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dialisis {

enum class ControlKind {
  // Containers.
  Row,
  Column,
  // Its children are Rows, whose children are its cells. The prompts of a column of cells line up,
  // and so do their controls; a cell that is itself a Row shows the prompt of its first child.
  Grid,
  // A Column in a frame, under its caption.
  Group,
  // Its children are Tabs. Tabs without children make a bare strip, as above a list.
  Sheet,
  Tab,
  // Takes the spare room of its Row or Column; an empty cell in a Grid.
  Stretch,
  Separator,

  // Shown only.
  Label,
  Display,
  // Fixed texts in ruled cells, which wrap.
  Table,
  // `text` is the picture file's path; shown in proportion, blank when it cannot be read.
  Image,
  // `index` runs from 0 to 100.
  Progress,

  // Worked by the user.
  Entry,
  TextBox,
  Check,
  Options,
  DropList,
  Button,
  List,
};

enum class Icon {
  None,
  Accept,
  Cancel,
  Exit,
  Add,
  Change,
  Delete,
  Select,
  Search,
  Filter,
  Print,
  Export,
  Import,
  Calendar,
  Help,
  Folder,
  Run,
  // An arrow that points right.
  Forward,
  Marked,
};

enum class Style {
  Normal,
  Title,
  Heading,
  // Larger, in the normal weight and colour.
  Large,
  // Bold, in the normal size and colour.
  Bold,
  // Larger and bold, in the normal colour.
  LargeBold,
  // Smaller and muted.
  Note,
  // Large and red, of a label or a button.
  Alert,
  // Of a label, or of an entry's prompt; red also of a button.
  Red,
  Blue,
  Green,
  Underlined,
  // A heading that is underlined too.
  UnderlinedHeading,
  // A button without a frame, and the one of those that stands out: the calendar's days.
  Flat,
  Marked,
};

// Decimal is for a list column: it lines up the decimal separators of its cells, and stands a cell
// that has none at the right.
enum class Align { Left, Centre, Right, Decimal };

// Where a list's format places a heading in its room: at that side, so many dialog units in from
// it.
struct HeadingPlace {
  Align align = Align::Left;
  int indent = 0;
};

struct ColumnView {
  std::string heading;
  // Neighbouring columns of the same group stand under that common heading.
  std::string group;
  // The characters that it can hold. Long text columns share the room that there is.
  int width = 0;
  // In dialog units, where the list's format gives it: the column takes just that room, even if
  // its heading or its cells do not fit, and spare room stays after the last column.
  int units = 0;
  // Of the cells.
  Align align = Align::Left;
  // In dialog units from the side at which the cells stand, where the list's format gives it; they
  // keep at least the list's own padding.
  int indent = 0;
  // The heading stands at the left unless the format places it.
  std::optional<HeadingPlace> headingPlace;
  // Of the group's heading, given by its first column; centred over headed columns by default.
  std::optional<HeadingPlace> groupPlace;
  // Shows Icon::Marked in the cells that are not empty.
  bool icon = false;
};

struct ControlView {
  ControlKind kind = ControlKind::Label;
  // Unique in its window. A window's tree keeps its shape while it is open.
  int id = 0;
  // Left of the control; above a TextBox outside a Grid; the frame's title for Options outside one.
  std::string prompt;
  // A label's text, in which "\n" breaks the line; the caption of a button, check, group or tab.
  std::string caption;
  // Right of an entry or display.
  std::string unit;
  Style unitStyle = Style::Note;
  std::string tip;
  // For screen readers and tests: the prompt or caption without "&" and surrounding blanks.
  std::string name;

  // The value as shown, and as offered for editing while the control has the focus.
  std::string text;
  std::string editText;
  // A check's 0 or 1; the chosen option, item, tab or row, or a table's bold one, -1 for none; the
  // progress.
  int index = -1;
  // Of Options and DropList.
  std::vector<std::string> items;
  // Of List and Table. A Table's headings may all be empty.
  std::vector<ColumnView> columns;
  std::vector<std::vector<std::string>> rows;

  // The room wanted, in characters and lines; 0 for its natural size. A Label with a width wraps.
  int width = 0;
  int lines = 0;
  // In dialog units across, where the window's design gives it: the control takes just that room.
  int units = 0;
  // The most characters that can be typed; 0 for no limit.
  int maxLength = 0;
  // List: how many rows the procedure believes fit. It shows one page; the procedure scrolls it.
  int pageRows = 0;
  // List: 0 to 100, or -1 for no scroll bar.
  int thumb = -1;

  Align align = Align::Left;
  Style style = Style::Normal;
  Icon icon = Icon::None;
  // Options side by side.
  bool horizontal = false;
  // A label that tells how a run went: a screen reader says each new text of it as it appears.
  bool announced = false;
  // Both pass on to the children. Hidden at opening and shown later must not clip anything.
  bool visible = true;
  bool enabled = true;
  bool readOnly = false;

  std::vector<ControlView> children;
};

struct Place {
  int x = 0;
  int y = 0;
};

struct WindowView {
  std::string title;
  ControlView content;
  // The procedure owns the focus: the desktop puts it on this control, and never moves it itself.
  int focus = 0;
  // Rises each time the focus is placed, also on the same control, whose text is then offered anew
  // and selected.
  int focusSerial = 0;
  // Centred when there is none.
  std::optional<Place> place;
  // In dialog units, a quarter of the font's average character. What lies beyond is cut off; 0
  // for the width of the content.
  int width = 0;
  // In dialog units down, an eighth of the font's height; the same.
  int height = 0;
  // It wants clicks anywhere on it, and the keys that no control takes, as notices and the
  // calendar.
  bool takesClicks = false;
};

enum class MessageIcon { None, Information, Question, Exclamation };

// Answered with the index of a button.
struct MessageView {
  std::string title;
  // With "\n" between its lines.
  std::string text;
  MessageIcon icon = MessageIcon::None;
  std::vector<std::string> buttons;
  int defaultButton = 0;
  // The answer for Esc and the close box, which send Input::Key Escape and Input::Close; -1 when
  // they do nothing.
  int escapeButton = 0;
};

// At the mouse. Answered with the index of an item, or -1.
struct PopupView {
  struct Item {
    // "-" is a separator.
    std::string caption;
    bool enabled = true;
  };
  std::vector<Item> items;
};

// Chooses an existing file. Answered with its path as the text, empty when cancelled.
struct FileDialogView {
  struct Kind {
    std::string description;
    // Such as "*.txt;*.csv"; they match in any case.
    std::string patterns;
  };
  std::string title;
  std::string path;
  std::vector<Kind> kinds;
};

struct Document;

// The previewer. Answered with the number of copies to print, 0 when it is closed.
struct PreviewView {
  std::shared_ptr<const Document> document;
};

// The station's printer, which needs no user. Without a document it is only asked whether it makes
// copies by itself, and answers 1 or 0. A job is answered with 1 and, when it went to a PDF, that
// file's path as the text; or with 0 and the cause of its failure.
struct PrinterView {
  std::shared_ptr<const Document> document;
  int copies = 1;
};

using LayerContent =
    std::variant<WindowView, MessageView, PopupView, FileDialogView, PreviewView, PrinterView>;

struct Layer {
  // Never used twice in a process.
  int id = 0;
  // The same pointer for as long as nothing in it may have changed.
  std::shared_ptr<const LayerContent> content;
};

// The commands of the main program's frame toolbar.
enum : int32_t {
  BARRA_AGREGAR = 2000,
  BARRA_CAMBIAR,
  BARRA_BORRAR,
  BARRA_SELECCIONAR,
  BARRA_ULTIMO,
  BARRA_PRIMERO,
  BARRA_PAGINASIGUIENTE,
  BARRA_PAGINAANTERIOR,
  BARRA_SIGUIENTE,
  BARRA_ANTERIOR,
  BARRA_LOCALIZAR,
  BARRA_HISTORIA,
  BARRA_AYUDA,
};

struct Toolbar {
  struct Command {
    bool enabled = false;
    // The main program's own when empty.
    std::string tip;
  };
  std::array<Command, BARRA_AYUDA - BARRA_AGREGAR + 1> commands;

  Command& operator[](int command) { return commands.at(command - BARRA_AGREGAR); }
  const Command& operator[](int command) const { return commands.at(command - BARRA_AGREGAR); }
};

struct Scene {
  // From the outermost to the innermost, which alone takes input.
  std::vector<Layer> layers;
  // That of the innermost layer.
  Toolbar toolbar;
  // The serial of the last input that has been wholly dealt with.
  uint64_t handled = 0;
  // A procedure is at work and takes no input.
  bool busy = false;
  // Procedure threads that have not ended.
  int procedures = 0;
  // Beeps since the process started.
  int beeps = 0;
  // A close-down is under way; it ends when a window refuses to close.
  bool closingDown = false;
  // The application must show this text and end. Set once every procedure has left.
  std::optional<std::string> halted;
};

}  // namespace dialisis
