// Sets bands one under another on pages, between each page's header and footer.
#pragma once

#include <functional>

#include "platform/printing/layout.h"
#include "platform/values/date.h"

namespace dialisis {

// What a header or footer may tell of its page.
struct PageInfo {
  int number = 0;
  // When the printing began.
  Date date;
  Time time;

  // "dd/mm/yyyy hh:mm".
  std::string dateAndTime() const;
};

using PageBand = std::function<Band(const PageInfo&)>;

class Printer {
 public:
  // Either band may be missing. The header is built when the first band reaches its page. The
  // footer is built then too, to know its height, and again when the page ends: a count that it
  // shows must be raised after printing what it counts.
  Printer(std::string title, Orientation orientation, PageBand header = {}, PageBand footer = {});

  // A short band that does not fit goes whole to the next page; a long one breaks between lines.
  void print(const Band& band);
  // Does nothing when nothing has been printed on the page.
  void endPage();

  // The pages that have ended.
  const Document& document() const { return document_; }
  Document takeDocument() { return std::move(document_); }

 private:
  void startPage();
  BandLayout layOutForPage(const PageBand& band) const;
  double bandWidth() const;
  // Puts the part of the band between those heights at y_, and moves on.
  void place(const BandLayout& band, double from, double to);

  Document document_;
  PageBand header_;
  PageBand footer_;
  PageInfo info_;
  Page page_;
  bool pageStarted_ = false;
  double bodyTop_ = 0;
  double bodyBottom_ = 0;
  double y_ = 0;
};

}  // namespace dialisis
