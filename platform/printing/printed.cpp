/*
 * Fills in the CellContent of a Printed, which the layout later turns into marks. Text gathers as
 * spans through then(), while bold(), underlined() and size() go over the spans present at that
 * moment, so the order of calls matters: text added after bold() is not bold. An image or a
 * signature reserves room above its caption, whereas a radio button leaves figureHeight at 0 and
 * stands beside it.
 */
#include "platform/printing/printed.h"

#include "platform/system/disk.h"

namespace dialisis {
namespace {

constexpr double kRoomToSign = 18;

}  // namespace

Printed Printed::radio(std::string_view caption, bool chosen) {
  Printed cell(caption);
  cell.content_.figure = chosen ? CellContent::Figure::ChosenRadio : CellContent::Figure::Radio;
  return cell;
}

Printed Printed::image(std::string_view path, double height, std::string_view caption) {
  Printed cell(caption);
  cell.content_.figure = CellContent::Figure::Image;
  cell.content_.figureHeight = height;
  // A blank path leaves imagePath empty, yet the height stays reserved.
  if (!trim(path).empty()) cell.content_.imagePath = resolvePath(trim(path));
  return cell.centred();
}

Printed Printed::signature(std::string_view caption) {
  Printed cell(caption);
  cell.content_.figure = CellContent::Figure::Signature;
  cell.content_.figureHeight = kRoomToSign;
  return cell.centred();
}

Printed& Printed::then(const Value& value, const Picture& picture) {
  // A text without a picture keeps its trailing blanks, which part it from what follows.
  const auto* text = std::get_if<std::string>(&value.content());
  const bool verbatim = text && picture.kind == Picture::Kind::Plain;
  content_.spans.push_back({verbatim ? *text : format(value, picture)});
  return *this;
}

Printed& Printed::thenBold(const Value& value, const Picture& picture) {
  then(value, picture);
  // then() adds exactly one span, even for an empty value, so the last one is the new one.
  content_.spans.back().font.bold = true;
  return *this;
}

Printed& Printed::bold() {
  for (TextSpan& span : content_.spans) span.font.bold = true;
  return *this;
}

Printed& Printed::underlined() {
  for (TextSpan& span : content_.spans) span.font.underlined = true;
  return *this;
}

Printed& Printed::size(double points) {
  for (TextSpan& span : content_.spans) span.font.size = points;
  return *this;
}

Printed& Printed::right() {
  content_.align = Align::Right;
  return *this;
}

Printed& Printed::centred() {
  content_.align = Align::Centre;
  return *this;
}

Printed& Printed::width(double millimetres) {
  content_.width = millimetres;
  // Otherwise the cell would take a share of the spare room on top of its width.
  content_.shares = 0;
  return *this;
}

Printed labelled(std::string_view label, const Value& value, const Picture& picture) {
  return Printed(clip(label)).then(" ").thenBold(value, picture);
}

}  // namespace dialisis
