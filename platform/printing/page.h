// Finished pages, as plain data. Every length is in millimetres from the page's top left corner.
#pragma once

#include <string>
#include <vector>

namespace dialisis {

enum class Orientation { Portrait, Landscape };

// There is one typeface: Liberation Sans, or Arial, whose characters are just as wide.
struct Font {
  // In points.
  double size = 10;
  bool bold = false;
  bool underlined = false;

  bool operator==(const Font&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
};

struct Mark {
  enum class Kind {
    // One line, as wide as its place, standing on baseline().
    Text,
    // Its place filled with ink, or with a light tint.
    Rule,
    Shade,
    Radio,
    ChosenRadio,
    // The picture file `text`, centred and in proportion; blank when it cannot be read.
    Image,
  };

  Kind kind = Kind::Text;
  Rect place;
  std::string text;
  Font font;

  double baseline() const { return place.y + place.height * 0.78; }
};

// In the order of painting.
using Page = std::vector<Mark>;

// On A4.
struct Document {
  // Names the print job and its PDF.
  std::string title;
  Orientation orientation = Orientation::Portrait;
  std::vector<Page> pages;

  double width() const { return orientation == Orientation::Portrait ? 210 : 297; }
  double height() const { return orientation == Orientation::Portrait ? 297 : 210; }
};

}  // namespace dialisis
