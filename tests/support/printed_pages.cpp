/*
 * Turns the marks of a document's pages into plain text and finds layout faults by comparing their
 * rectangles. TestPrinter uses the same text for the jobs it has accepted, and answers each
 * request of the program as a printer would.
 */
#include "tests/support/printed_pages.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace dialisis {
namespace {

constexpr double kMargin = 10;
constexpr double kTolerance = 0.01;

std::string textOf(const Page& page) {
  // Marks share a line when their y rounds to the same tenth: 11.96 and 12.04 both give 120. The
  // map's order puts the lines from the top down; within a line the marks keep the page's order.
  std::map<long, std::vector<const Mark*>> lines;
  for (const Mark& mark : page) {
    if (mark.kind == Mark::Kind::Text) lines[std::lround(mark.place.y * 10)].push_back(&mark);
  }
  std::string text;
  for (const auto& [y, marks] : lines) {
    const Mark* before = nullptr;
    for (const Mark* mark : marks) {
      // Pieces that touch are joined without a blank, so a word printed in parts reads whole.
      if (before && mark->place.x > before->place.right() + kTolerance) text += ' ';
      text += mark->text;
      before = mark;
    }
    text += '\n';
  }
  return text;
}

// They must overlap by more than the tolerance in both directions, so cells that merely share an
// edge do not count.
bool overlap(const Rect& a, const Rect& b) {
  return std::min(a.right(), b.right()) - std::max(a.x, b.x) > kTolerance &&
         std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > kTolerance;
}

// `a` lies under `b`, and the order matters: text over a shade is allowed, a shade over text is
// not. Rules may cross.
bool mayOverlap(const Mark& a, const Mark& b) {
  return a.kind == Mark::Kind::Shade || (a.kind == Mark::Kind::Rule && b.kind == Mark::Kind::Rule);
}

// The smallest of the four distances to the paper's edges decides: 9.995 passes, 9.98 does not.
bool withinMargins(const Rect& place, const Document& document) {
  return std::min({place.x, place.y, document.width() - place.right(),
                   document.height() - place.bottom()}) > kMargin - kTolerance;
}

}  // namespace

std::vector<std::string> pageTexts(const Document& document) {
  std::vector<std::string> texts;
  for (const Page& page : document.pages) texts.push_back(textOf(page));
  return texts;
}

std::string layoutFaults(const Document& document) {
  std::string faults;
  for (const Page& page : document.pages) {
    for (auto mark = page.begin(); mark != page.end(); ++mark) {
      if (!withinMargins(mark->place, document)) faults += "'" + mark->text + "' is outside\n";
      // Compares a mark with those before it only, so each pair is examined once, with the earlier
      // one as the lower.
      for (auto under = page.begin(); under != mark; ++under) {
        if (overlap(under->place, mark->place) && !mayOverlap(*under, *mark)) {
          faults += "'" + mark->text + "' is over '" + under->text + "'\n";
        }
      }
    }
  }
  return faults;
}

std::vector<std::string> TestPrinter::pages() const {
  std::vector<std::string> texts;
  for (const PrinterView& job : jobs) {
    for (const Page& page : job.document->pages) texts.push_back(textOf(page));
  }
  return texts;
}

Input TestPrinter::answer(const PrinterView& view) {
  // A view without a document is not a job and is not recorded.
  if (!view.document) return {.kind = Input::Answer, .index = makesCopies};
  if (!failure.empty()) return {.kind = Input::Answer, .index = 0, .text = failure};
  jobs.push_back(view);
  // The job is already in the list, so the first one is number 1.
  const std::string path = "IMPRESOS/" + std::to_string(jobs.size()) + ".pdf";
  return {.kind = Input::Answer, .index = 1, .text = savesPdf ? path : ""};
}

}  // namespace dialisis
