/*
 * Checks how bands of text are laid out on pages: shrinking, wrapping, page breaks, footers and
 * table columns. The helpers print one band and reduce a page to its texts. Where exact positions
 * do not matter, layoutFaults examines the whole document and returns an empty text if it finds
 * nothing wrong.
 */
#include "platform/printing/printer.h"

#include <gmock/gmock.h>

#include "platform/printing/letterhead.h"
#include "platform/printing/metrics.h"
#include "platform/printing/table.h"
#include "tests/support/printed_pages.h"

namespace dialisis {
namespace {

using testing::ElementsAre;

std::string numberedWords(int count) {
  std::string words;
  // Three words give "diálisis0 diálisis1 diálisis2". As no two are alike, a word lost, repeated
  // or out of order shows in a comparison.
  for (int i = 0; i < count; ++i) words += (i == 0 ? "diálisis" : " diálisis") + std::to_string(i);
  return words;
}

Document printed(const Band& band) {
  Printer printer("", Orientation::Portrait);
  printer.print(band);
  printer.endPage();
  return printer.takeDocument();
}

std::vector<std::string> textsOf(const Page& page) {
  std::vector<std::string> texts;
  for (const Mark& mark : page) {
    // Rules and images are left out, so the first and last texts of a page are its heading and
    // footer where it has them.
    if (mark.kind == Mark::Kind::Text) texts.push_back(mark.text);
  }
  return texts;
}

TEST(Printer, TextTooWideShrinksALittleAndThenWraps) {
  // The natural width is measured in the default font, whose size is 10, so that the cases below
  // are fractions of it.
  const double natural = textWidth("PEREZ JUAN", {});
  const auto inWidth = [](const char* text, double width) {
    return printed(Band().line(Printed(text).width(width))).pages.at(0);
  };
  EXPECT_EQ(inWidth("PEREZ JUAN", natural + 0.1).at(0).font.size, 10);
  // Nine tenths of the width give size 9. At seven tenths the text is not shrunk to 7 but broken
  // at the space.
  EXPECT_NEAR(inWidth("PEREZ JUAN", natural * 0.9).at(0).font.size, 9, 0.01);
  EXPECT_THAT(textsOf(inWidth("PEREZ JUAN", natural * 0.7)), ElementsAre("PEREZ", "JUAN"));
  EXPECT_THAT(textsOf(inWidth("15566677752100", 20)), ElementsAre("15566677752100"));
  // A word with no space is cut between letters. Each Ñ takes two bytes in UTF-8, so a cut by
  // bytes could split one.
  EXPECT_THAT(textsOf(inWidth("ÑÑÑÑÑ", 6)), ElementsAre("ÑÑ", "ÑÑ", "Ñ"));
  // The empty line disappears and the tab becomes a space.
  EXPECT_THAT(textsOf(inWidth("uno\r\n\r\ndos\ttres\n", 50)), ElementsAre("uno", "dos tres"));
}

TEST(Printer, LongTextFlowsOverPagesAndLosesNothing) {
  const std::string words = numberedWords(2000);
  const PrintedTable table{.columns = {{"Nro.", 20}, {"Observaciones"}},
                           .ruling = BandRow::Ruling::Around};
  // The same words go once as a paragraph and once as a table cell with a border, as both must
  // continue on the next page.
  for (const Band& band : {Band().paragraph(words), table.row({{}, words})}) {
    Printer printer(
        "", Orientation::Portrait, [](const PageInfo&) { return pageHeading({.title = "Título"}); },
        [](const PageInfo& page) { return pageFooter(page.number); });
    // The band of the loop is constant, so the closing line is added to a copy.
    printer.print(Band(band).line("FIN"));
    printer.endPage();

    ASSERT_GT(printer.document().pages.size(), 2u);
    EXPECT_EQ(layoutFaults(printer.document()), "");
    std::string body;
    int number = 0;
    for (const Page& page : printer.document().pages) {
      const std::vector<std::string> texts = textsOf(page);
      EXPECT_EQ(texts.front(), "Título");
      EXPECT_EQ(texts.back(), std::to_string(++number));
      // Leaves out the heading and the footer. Each remaining text gets a space behind it, which
      // makes the whole equal to the words and "FIN" with a space at the end.
      for (size_t i = 1; i + 1 < texts.size(); ++i) body += texts[i] + " ";
    }
    EXPECT_EQ(body, words + " FIN ");
  }
}

TEST(Printer, CrowdedRowsAreNeverPrintedOver) {
  const std::string words = numberedWords(12);
  const Document document =
      printed(Band()
                  .row({Printed(words).width(30), labelled("Hto.", words).width(30), words})
                  .row({Printed(words).width(150), Printed(words).width(150).right(), words})
                  .row({Printed::radio(words, true), Printed::image("firma.jpg", 20, words),
                        Printed::signature(words), Printed(std::string(300, 'W')).size(18)}));
  EXPECT_EQ(layoutFaults(document), "");
}

TEST(Printer, ShortBandsStayWholeAndTheFooterCountsWhatIsOnItsPage) {
  int printedSoFar = 0;
  // The footer reads the counter when it is called, by reference. The counter goes up only after
  // print returns, so a page closed because a band did not fit counts the bands before that one.
  Printer printer("", Orientation::Landscape, {},
                  [&](const PageInfo&) { return Band().line(printedSoFar); });
  for (; printedSoFar < 40; ++printedSoFar) printer.print(Band().line("a").line("b").line("c"));
  printer.endPage();
  // Nothing was printed since the last call, so this must add no page. One with only a footer
  // would fail the check of its first text.
  printer.endPage();

  ASSERT_EQ(printer.document().pages.size(), 4u);
  size_t lines = 0;
  for (const Page& page : printer.document().pages) {
    // The footer is one mark of the page, hence the one taken off. Each band has three lines:
    // after 30 lines the footer must say 10.
    lines += page.size() - 1;
    EXPECT_EQ(page.front().text, "a");
    EXPECT_EQ(page.back().text, std::to_string(lines / 3));
  }
}

TEST(Printer, SectionCaptionAndSignatureAreNotPartedFromTheirText) {
  // Each round moves the section down by one unit, so that the end of the page falls at a
  // different point of the caption, the paragraph and the signature.
  for (int room = 0; room < 60; ++room) {
    const Document document = printed(Band()
                                          .space(100)
                                          .line("inicio")
                                          .space(115 + room)
                                          .section("Evolución:")
                                          .paragraph("estable")
                                          .line(Printed::signature("Firma\nDirector")));
    EXPECT_EQ(layoutFaults(document), "");
    for (const Page& page : document.pages) {
      EXPECT_NE(textsOf(page).back(), "Evolución:");
      EXPECT_NE(textsOf(page).back(), "Firma");
      // The line to sign on must not be left at the foot of a page with the name on the next.
      EXPECT_NE(page.back().kind, Mark::Kind::Rule);
    }
  }
}

TEST(PrintedTable, RowsStandUnderTheirHeadings) {
  const PrintedTable table{
      .columns = {{"Paciente", 30, Align::Right}, {}, {"OP", 25, Align::Right}}};
  const Document document = printed(table.heading().add(table.row({27, "PEREZ", {1.5, "@n6.2"}})));
  const auto placeOf = [&](std::string_view text) {
    // The text must be on the first page, as the result of the search is used directly.
    return std::ranges::find(document.pages.at(0), text, &Mark::text)->place;
  };
  ASSERT_THAT(pageTexts(document), ElementsAre("Paciente OP\n27 PEREZ 1.50\n"));
  // Both stand in a right-aligned column and so share their right edge. For the same reason
  // "Paciente", the longer text, starts to the left of "27".
  EXPECT_NEAR(placeOf("1.50").right(), placeOf("OP").right(), 0.01);
  EXPECT_LT(placeOf("Paciente").x, placeOf("27").x);
}

}  // namespace
}  // namespace dialisis
