/*
 * Cuts laid-out bands into pages. print() starts a page when it has something to put there, places
 * as much of the band as fits, and ends the page when more remains; y_ tracks where the next part
 * goes. The last page stays open after print(), so endPage() must be called before the document is
 * taken, or that page will not be in it.
 */
#include "platform/printing/printer.h"

#include <algorithm>

namespace dialisis {
namespace {

constexpr double kMargin = 10;
// Of the page's body. Moving a longer band whole would leave too much of a page blank.
constexpr double kLongestKeptWhole = 0.25;
// Sums of the same heights differ in their last digits.
constexpr double kTolerance = 1e-6;

}  // namespace

std::string PageInfo::dateAndTime() const {
  return format(date, "@d17") + " " + format(time.hundredths, "@t1");
}

Printer::Printer(std::string title, Orientation orientation, PageBand header, PageBand footer)
    : document_{std::move(title), orientation},
      header_(std::move(header)),
      footer_(std::move(footer)),
      info_{.date = today(), .time = now()} {}

void Printer::print(const Band& band) {
  const BandLayout layout = layOut(band, bandWidth());
  const bool keptWhole = layout.height <= (bodyBottom_ - bodyTop_) * kLongestKeptWhole;
  if (keptWhole && y_ + layout.height > bodyBottom_) endPage();

  // `from` is how far down the band has been printed. With breaks every 5 mm in a long band of 100
  // mm and 42 mm left on the page, 0 to 40 goes here and the rest, from 40, on the next page.
  for (double from = 0; from < layout.height;) {
    if (!pageStarted_) startPage();
    const auto next = std::ranges::upper_bound(layout.breaks, from);
    auto beyond = std::ranges::upper_bound(layout.breaks, from + bodyBottom_ - y_);
    // What fits on no page must still go on one.
    if (beyond <= next && y_ == bodyTop_) beyond = next + 1;
    if (beyond > next) {
      place(layout, from, *(beyond - 1));
      from = *(beyond - 1);
    }
    if (from < layout.height) endPage();
  }
}

void Printer::endPage() {
  if (!pageStarted_) return;
  const BandLayout footer = layOutForPage(footer_);
  // The footer stands at the foot even when the body ends higher up.
  y_ = bodyBottom_;
  place(footer, 0, footer.height);
  document_.pages.push_back(std::move(page_));
  // A vector that was moved from has no promised content.
  page_.clear();
  pageStarted_ = false;
}

void Printer::startPage() {
  pageStarted_ = true;
  ++info_.number;
  const BandLayout header = layOutForPage(header_);
  y_ = kMargin;
  place(header, 0, header.height);
  bodyTop_ = y_;
  bodyBottom_ = document_.height() - kMargin - layOutForPage(footer_).height;
}

BandLayout Printer::layOutForPage(const PageBand& band) const {
  return band ? layOut(band(info_), bandWidth()) : BandLayout{};
}

double Printer::bandWidth() const { return document_.width() - 2 * kMargin; }

void Printer::place(const BandLayout& band, double from, double to) {
  for (const Mark& mark : band.marks) {
    const double top = std::max(mark.place.y, from);
    const double bottom = std::min(mark.place.bottom(), to);
    // This also drops marks wholly outside the part, for which the difference is negative.
    if (bottom - top < kTolerance) continue;
    page_.push_back(mark);
    page_.back().place = {kMargin + mark.place.x, y_ + top - from, mark.place.width, bottom - top};
  }
  y_ += to - from;
}

}  // namespace dialisis
