// What stands in one place of a band. A text too wide for its place shrinks a little, and when
// that is not enough it wraps; "\n" breaks the line.
//
//   "Paciente"    PAC.NOMBRE    {PAM5.KTV, "@n5.2"}    Cell(total, "@n_5").right().width(20)
//   labelled("Edad:", PAC.Edad, "@n_3b")
//   Cell("MI DOMICILIO ES ").thenBold(PAC.Domicilio).then(" DE LA LOCALIDAD DE ")
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "platform/printing/page.h"
#include "platform/values/picture.h"
#include "platform/windows/scene.h"

namespace dialisis {

// A stretch of text in one font. Size 0 stands for the band's.
struct TextSpan {
  std::string text;
  Font font{.size = 0};
};

struct CellContent {
  enum class Figure { None, Radio, ChosenRadio, Image, Signature };

  std::vector<TextSpan> spans;
  std::optional<Align> align;
  // Millimetres, plus so many shares of the room that the row has to spare.
  double width = 0;
  int shares = 1;
  bool shrinks = true;
  Figure figure = Figure::None;
  // The room above the text, which an image or a signature takes.
  double figureHeight = 0;
  std::string imagePath;
};

class Cell {
 public:
  Cell() = default;
  template <std::convertible_to<Value> Shown>
  Cell(const Shown& value, const Picture& picture = {}) {
    then(value, picture);
  }

  static Cell radio(std::string_view caption, bool chosen);
  // The picture file, `height` millimetres high, over its caption.
  static Cell image(std::string_view path, double height, std::string_view caption = {});
  // Room to sign and a line, over the caption.
  static Cell signature(std::string_view caption);

  // More text, straight after what is there.
  Cell& then(const Value& value, const Picture& picture = {});
  Cell& thenBold(const Value& value, const Picture& picture = {});

  // These three apply to the text given so far.
  Cell& bold();
  Cell& underlined();
  Cell& size(double points);

  Cell& right();
  Cell& centred();
  // In millimetres. Cells without a width share the rest of their row.
  Cell& width(double millimetres);

  const CellContent& content() const { return content_; }

 private:
  CellContent content_;
};

// The label, a blank, and the value in bold.
Cell labelled(std::string_view label, const Value& value, const Picture& picture = {});

}  // namespace dialisis
