/*
 * Runs one report over a known table of causes and checks its pages, its printer jobs, its
 * messages and the response it leaves. The fixture holds the report's settings, which each test
 * alters before starting it; the report then asks whether to preview, walks the filtered view in
 * bursts, and ends in the previewer, at the printer or in a cancellation. Counters in the
 * callbacks record how many details ran and which closing steps were reached. With the timers
 * held, a test can stop the run between bursts to cancel it or break a file.
 */
#include "frame/report.h"

#include "platform/dictionary/diagnoses.h"
#include "platform/printing/print_job.h"
#include "platform/system/disk.h"
#include "tests/support/station.h"

namespace dialisis {
namespace {

using testing::SizeIs;

constexpr char kQuestion[] = "Vista Previa|Desea Pre-Visualizar el reporte?";
constexpr char kSure[] = "Question|Are you sure you want to CANCEL this Report?";
constexpr char kPartial[] = "Report Cancellation Requested!||Preview Report generated so far?";

// A list of the first 200 of 300 causes, 30 to a page.
class Reports : public Station {
 protected:
  // Codes run from 1 to 300 against the names: code 300 is "causa 001" and code 101 is "causa
  // 200". The filter CODIGO > 100 therefore keeps the names 001 to 200, which the name order reads
  // from the highest code down. The local FileUse ends with the constructor, before a test checks
  // that Causas is closed.
  Reports() {
    const FileUse use({Causas});
    otherStation.run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO Causas (CODIGO, CAUSA) SELECT i, printf('causa %03d', 301 - i) FROM n");
  }

  // Resets the counters, so that one test can start the report several times and read each run by
  // itself.
  Operator& start() {
    details = 0;
    steps.clear();
    return user.open([this] { Report(knobs).run(); });
  }
  // Answers the question, and stops after that many bursts.
  Operator& startHeld(const std::string& answer, int bursts) {
    // With timers held, a burst runs only when wait lets it. Two bursts are 50 of the 200 records,
    // the 25% that the progress window shows.
    setTimers(Timers::Held);
    start().answer(kQuestion, answer);
    while (bursts-- > 0) user.wait(1);
    return user;
  }
  // A run that has ended must also have let go of its file and set the response its caller reads.
  // The title and message are printed on failure to show which window was still open.
  void expectEnded(int32_t response) {
    EXPECT_TRUE(user.finished()) << user.title() << user.message();
    EXPECT_EQ(GlobalResponse, response);
    EXPECT_FALSE(Causas.isOpen());
  }

  // Counts the calls of the detail step, which also decides where pages end: after 30, 60, 90 and
  // so on.
  int details = 0;
  std::vector<std::string> steps;
  ReportKnobs knobs{
      .files = {Causas},
      .file = Causas,
      .order = &Causas.KeyCausa,
      .filter = {"CAU:CODIGO > 100"},
      .footer = [](const PageInfo& page) { return pageFooter(page.dateAndTime(), page.number); },
      .detail =
          [this](ReportRun& run) {
            run.print(Band().line(CAU.CAUSA));
            if (++details % 30 == 0) run.endPage();
          },
      .beforePreview = [this] { steps.push_back("beforePreview"); },
      .atExit = [this] { steps.push_back(Causas.isOpen() ? "atExit, open" : "atExit"); }};
};

TEST_F(Reports, PreviewShowsTheViewInOrderAndPrintsOnlyWhenAsked) {
  start().answer(kQuestion, "Yes");
  const std::vector<std::string> pages = user.previewedPages();
  // 200 lines at 30 to a page make six full pages and a seventh of 20.
  ASSERT_THAT(pages, SizeIs(7));
  EXPECT_THAT(pages.front(), testing::StartsWith("causa 001\ncausa 002\n"));
  EXPECT_THAT(pages.back(), testing::EndsWith("causa 200\n15/03/2024 00:00 7\n"));
  user.closePreview();
  EXPECT_THAT(user.printer.jobs, IsEmpty());
  EXPECT_THAT(steps, ElementsAre("beforePreview", "atExit"));
  expectEnded(RESP_CANCELADO);

  // Dismissing the question leads to the preview, just as "Yes" does. The response tells the two
  // runs apart: closing the previewer without printing counts as cancelled.
  start().dismiss(kQuestion).printPreviewed();
  EXPECT_EQ(user.printer.pages(), pages);
  expectEnded(RESP_COMPLETADO);
}

TEST_F(Reports, CopiesAreMadeByThePrinterOrElseFromThePages) {
  knobs.preview = Preview::Always;
  start().printPreviewed(3);
  user.printer.makesCopies = true;
  start().printPreviewed(3);
  ASSERT_THAT(user.printer.jobs, SizeIs(2));
  EXPECT_EQ(user.printer.jobs[0].copies, 1);
  // Without help from the printer, the three copies are 3 x 7 = 21 pages in one job. They come in
  // whole sets, so the page at index 7 is page one again.
  EXPECT_THAT(user.printer.jobs[0].document->pages, SizeIs(21));
  EXPECT_EQ(user.printer.pages()[7], user.printer.pages()[0]);
  EXPECT_EQ(user.printer.jobs[1].copies, 3);
  EXPECT_THAT(user.printer.jobs[1].document->pages, SizeIs(7));
}

TEST_F(Reports, DirectPrintingTellsWhereThePdfIsOrWhyItFailed) {
  user.printer.savesPdf = true;
  start().answer(kQuestion, "No").dismiss("se guardó en:|IMPRESOS/1.pdf");
  EXPECT_THAT(steps, ElementsAre("atExit"));
  expectEnded(RESP_COMPLETADO);

  user.printer.failure = "Sin papel";
  start().answer(kQuestion, "No").dismiss("No se pudo imprimir el reporte.||Sin papel");
  expectEnded(RESP_CANCELADO);
}

TEST_F(Reports, BatchTellsOfItsJobsOnce) {
  knobs.preview = Preview::Never;
  user.printer.savesPdf = true;
  user.open([this] {
    printAsBatch([this] {
      for (int i = 0; i < 3; ++i) Report(knobs).run();
    });
  });
  // One message stands for the three jobs and names only the first and last PDF. Printed singly,
  // each job would have its own message.
  user.dismiss("3 reportes, desde:|IMPRESOS/1.pdf|hasta:|IMPRESOS/3.pdf");
  expectEnded(RESP_COMPLETADO);
}

TEST_F(Reports, ClosingTheApplicationClosesThePreviewer) {
  start().dismiss(kQuestion).closeDown();
  EXPECT_THAT(user.printer.jobs, IsEmpty());
  expectEnded(RESP_CANCELADO);
}

TEST_F(Reports, CancelAtTheQuestionDoesNothing) {
  start().answer(kQuestion, "Cancel");
  // Not even atExit runs, unlike in a run cancelled after it has begun.
  EXPECT_THAT(steps, IsEmpty());
  expectEnded(RESP_CANCELADO);
}

TEST_F(Reports, NoRecordOrNoBandGivesTheNotice) {
  knobs.detail = [](ReportRun&) {};
  // The first filter matches no record. The empty one lets all 300 through, but the detail step
  // prints nothing, which must give the same notice.
  for (const char* filter : {"CAU:CODIGO = 0", ""}) {
    knobs.filter = {filter};
    start().answer(kQuestion, "Yes").dismiss("NOTE...|Nothing to Preview.");
    EXPECT_THAT(steps, ElementsAre("atExit"));
    expectEnded(RESP_CANCELADO);
    start().answer(kQuestion, "No").dismiss("NOTE...|Nothing to Print.");
    expectEnded(RESP_CANCELADO);
  }
}

TEST_F(Reports, ProgressCountsTheFilteredViewInBursts) {
  startHeld("Yes", 2);
  EXPECT_EQ(user.title(), "Generating Report");
  EXPECT_TRUE(user.seesText(" 25% Completed"));
  user.key(KeyCode::Escape).dismiss(kSure).wait(1);
  EXPECT_EQ(details, 75);
}

TEST_F(Reports, CancelledPreviewOffersOnlyFinishedPages) {
  // One burst is 25 records, short of a 30-line page, so nothing is offered and the run ends at
  // once. After two bursts page one is complete and the question about a partial preview comes up.
  startHeld("Yes", 1).press("Cancel").answer(kSure, "Yes");
  EXPECT_THAT(steps, ElementsAre("atExit"));
  expectEnded(RESP_CANCELADO);

  startHeld("Yes", 2).press("Cancel").answer(kSure, "Yes").dismiss(kPartial);
  expectEnded(RESP_CANCELADO);

  startHeld("Yes", 2).press("Cancel").answer(kSure, "Yes").answer(kPartial, "Ignore").wait(1);
  user.key(KeyCode::Escape).answer(kSure, "Yes").answer(kPartial, "Yes");
  // "Ignore" let the run go on before it was cancelled again. The second page stops at "causa
  // 051", 21 lines into its 30, and still has its footer.
  EXPECT_THAT(user.previewedPages(), ElementsAre(testing::_, HasSubstr("causa 051\n15/03")));
  user.printPreviewed();
  EXPECT_THAT(steps, ElementsAre("beforePreview", "atExit"));
  expectEnded(RESP_COMPLETADO);
}

TEST_F(Reports, CancelledDirectPrintingKeepsItsFinishedPages) {
  EXPECT_EQ(startHeld("No", 2).title(), "Printing Report");
  user.press("Cancel").answer(kSure, "Yes");
  // Two bursts make 50 lines, of which only the first 30 fill a page. That page is printed, yet
  // the response is still the cancelled one.
  EXPECT_THAT(user.printer.pages(), SizeIs(1));
  expectEnded(RESP_CANCELADO);
}

TEST_F(Reports, ViewAndReadFailuresAreWarnedOfAndTheRunGoesOn) {
  knobs.filter = {"CAU:NOEXISTE = 1"};
  startHeld("Yes", 0).dismiss("").wait(1);
  // Closing the file between bursts makes a later read fail. The 26 lines printed up to then still
  // reach the previewer.
  Causas.close();
  user.wait(1);
  EXPECT_THAT(user.message(), HasSubstr("Causas"));
  EXPECT_THAT(user.dismiss("").previewedPages(), ElementsAre(HasSubstr("causa 026\n15/03")));
}

TEST_F(Reports, AnyOwnStepCanFailTheRun) {
  knobs.preview = Preview::Never;
  for (ReportKnobs::Step* step : {&knobs.once, &knobs.prepare, &knobs.atEntry}) {
    *step = [this](ReportRun& run) {
      ++details;
      run.print(Band().line("a medias"));
      run.fail("Error al agregar");
    };
    // A step set in an earlier pass stays set, so later passes have several that would fail. The
    // count of 1 shows that the first failure ends the run, and the band already printed goes
    // nowhere.
    start().dismiss("Error al agregar");
    EXPECT_EQ(details, 1);
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_THAT(user.printer.jobs, IsEmpty());
    expectEnded(RESP_CANCELADO);
  }
}

TEST_F(Reports, AStoredValueThatReadingWouldChangeIsNeverPrinted) {
  // The 150th cause by name, five pages into the run, holds more than its field does.
  otherStation.run("UPDATE Causas SET CAUSA = CAUSA || printf('%.100c', 'x') WHERE CODIGO = 151");
  const std::string cause = ", campo CAUSA: tiene más de 100 caracteres";
  const struct {
    const char* answer;
    bool looksUp;
    // In the view by its place in the run, looked up by its place in the file.
    const char* record;
  } kCases[] = {
      {"Yes", false, "Registro 150"}, {"No", false, "Registro 150"}, {"Yes", true, "Registro 151"}};
  for (const auto& [answer, looksUp, record] : kCases) {
    SCOPED_TRACE(std::string(answer) + record);
    if (looksUp) knobs.prepare = [](ReportRun& run) { run.lookUp(Causas.KeyCodigo, {151}); };
    start()
        .answer(kQuestion, answer)
        .dismiss(std::string("No se pudo leer el archivo Causas|") + record + cause);
    // The faulty cause is the 150th of the view, so 149 details ran before it; with the lookup in
    // prepare, none did. Even direct printing sends no job, although full pages were ready.
    EXPECT_EQ(details, looksUp ? 0 : 149);
    EXPECT_THAT(user.printer.jobs, IsEmpty());
    EXPECT_THAT(steps, IsEmpty());
    expectEnded(RESP_CANCELADO);
  }

  // What the report does not take of a file does not stop it.
  knobs.taken = {CAU.CODIGO};
  // The lookup from the last case is still set, so both it and the view now meet the long name
  // without failing.
  start().answer(kQuestion, "No");
  EXPECT_EQ(details, 200);
  EXPECT_THAT(user.printer.jobs, SizeIs(1));
}

TEST_F(Reports, BodyPrintedOnceAndTheFolderIsSetBack) {
  knobs.once = [](ReportRun& run) { run.print(Band().line("cuerpo")); };
  knobs.beforePreview = [] { ASSERT_EQ(setCurrentFolder(".."), Code::Ok); };
  // The page holds the body and the footer but no cause: with this step set, the records are not
  // listed.
  EXPECT_THAT(start().dismiss(kQuestion).previewedPages(),
              ElementsAre("cuerpo\n15/03/2024 00:00 1\n"));
  user.closePreview();
  EXPECT_TRUE(samePath(currentFolder(), folder.path()));
}

TEST_F(Reports, SettingsFileReplacesTextsUpToTheirCapacity) {
  const std::string text(70, 'x');
  writeBytes("CPCSRPTS.INI", "[DISPLAY STRINGS 2.0]\r\nCancelAreYouSureText=" + text +
                                 "\r\nCancelPrvwPartialText=" + text + "\r\n");
  startHeld("Yes", 2).press("Cancel");
  // The first text is cut from 70 characters to 63, while the second is matched at its full
  // length.
  EXPECT_EQ(user.message(), "Question|" + text.substr(0, 63));
  user.answer("", "Yes").dismiss(text);

  knobs.previewTitle = "VISTA PREVIA";
  start().answer("VISTA PREVIA|", "Cancel");
}

}  // namespace
}  // namespace dialisis
