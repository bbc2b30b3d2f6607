// A cell: what stands in one place of a band. A text too wide for it shrinks a little, and when
// that is not enough it wraps; "\n" breaks the line.
//
//   "Paciente"    PAC.NOMBRE    {PAM5.KTV, "@n5.2"}    Printed(total, "@n_5").right().width(20)
//   labelled("Edad:", PAC.Edad, "@n_3b")
//   Printed("MI DOMICILIO ES ").thenBold(PAC.Domicilio).then(" DE LA LOCALIDAD DE ")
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

class Printed {
 public:
  Printed() = default;
  template <std::convertible_to<Value> Shown>
  Printed(const Shown& value, const Picture& picture = {}) {
    then(value, picture);
  }

  static Printed radio(std::string_view caption, bool chosen);
  // The picture file, `height` millimetres high, over its caption.
  static Printed image(std::string_view path, double height, std::string_view caption = {});
  // Room to sign and a line, over the caption.
  static Printed signature(std::string_view caption);

  // More text, straight after what is there.
  Printed& then(const Value& value, const Picture& picture = {});
  Printed& thenBold(const Value& value, const Picture& picture = {});

  // These three apply to the text given so far.
  Printed& bold();
  Printed& underlined();
  Printed& size(double points);

  Printed& right();
  Printed& centred();
  // In millimetres. Cells without a width share the rest of their row.
  Printed& width(double millimetres);

  const CellContent& content() const { return content_; }

 private:
  CellContent content_;
};

// The label, a blank, and the value in bold.
Printed labelled(std::string_view label, const Value& value, const Picture& picture = {});

}  // namespace dialisis
