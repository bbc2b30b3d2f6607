/*
 * Reads the view behind a progress window and runs the report's step for its records. Opening the
 * window reads the first record; each timer tick then handles a burst, running the step on the
 * record already read before fetching the next. The end of the view, a read error or a failed run
 * leads to finish, while a cancellation goes through confirmCancel. Both settle pagesWanted_,
 * which read returns once the window has closed.
 */
#include "frame/report_reading.h"

#include <algorithm>

#include "frame/report_texts.h"

namespace dialisis {

ReportReading::ReportReading(const ReportKnobs& knobs, ReportRun& run, bool previewing)
    : knobs_(knobs),
      run_(run),
      previewing_(previewing),
      window_(previewing ? reportTexts.ProgWinTitlePrvw : reportTexts.ProgWinTitlePrnt),
      view_(knobs.file),
      percentageLine_(reportTexts.ProgWinPctText) {}

bool ReportReading::read() {
  const ReadAhead quickScan(knobs_.file);
  window_.onOpen = [this] {
    window_.setTimer(1);
    openView();
    REP_LEERSIGUIENTE();
  };
  window_.onTimer = [this] { readBurst(); };
  window_.onCloseRequest = [this] { return confirmCancel(); };
  const Control percentageLine = display(
      "", [this] { return percentageLine_; }, 40);
  const Control cancel = button("Cancel", [this] { window_.close(); }).icon(Icon::Cancel);
  window_.run(column({label(reportTexts.ProgWinUsrText).align(Align::Centre),
                      progress(percentage_).name("Avance"),
                      percentageLine.align(Align::Centre).visible(knobs_.showsPercentage),
                      row({stretch(), cancel, stretch()})}));
  return pagesWanted_;
}

void ReportReading::openView() {
  if (failed(view_.open(knobs_.order, knobs_.filter))) AVISOESTANDARNUMERO(AVISO_ERRORVISTA);
  // The total only moves the bar; whatever keeps it from being counted is met again on reading.
  if (knobs_.once || failed(view_.count(total_))) total_ = 0;
}

void ReportReading::readBurst() {
  // A view of 60 records takes bursts of 25, 25 and 10. The hasLeft test also keeps the step from
  // running when the view turned out empty.
  for (int record = 0; record < recordsPerBurst_ && !window_.hasLeft(); ++record) {
    (knobs_.once ? knobs_.once : knobs_.detail)(run_);
    if (knobs_.once || run_.failure()) return finish();
    REP_LEERSIGUIENTE();
  }
}

void ReportReading::REP_LEERSIGUIENTE() {
  const Code code = view_.next();
  // A value that reading changed ends the run with nothing printed, as a failed lookup does.
  if (!failed(code) && run_.checkStored(knobs_.file, recordsRead_ + 1)) return REP_PROGRESO();
  if (!failed(code)) return finish();
  if (code != Code::NoMoreRecords) {
    AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, knobs_.file.label());
    if (knobs_.onReadError) knobs_.onReadError();
  }
  finish();
}

void ReportReading::REP_PROGRESO() {
  ++recordsRead_;
  // The larger of the two keeps the result within 100 and the divisor above zero: 50 of 200 gives
  // 25, and an uncounted total of 0 gives 100 from the first record.
  percentage_ = recordsRead_ * 100 / std::max(total_, recordsRead_);
  percentageLine_ = formatPadded(percentage_, "@n3") + reportTexts.ProgWinPctText;
}

bool ReportReading::confirmCancel() {
  const ReportTexts& texts = reportTexts;
  if (message({texts.CancelAreYouSureText, texts.CancelAreYouSureTitle, MessageIcon::Question,
               BUTTON_YES | BUTTON_NO, BUTTON_NO}) != BUTTON_YES) {
    return false;
  }
  // If the user then chooses to go on, reading continues at one record per tick.
  recordsPerBurst_ = 1;
  // Returns with pagesWanted_ still false; for a direct printing, produce then sends the pages
  // already finished.
  if (!previewing_ || run_.document().pages.empty()) return true;
  const Button answer =
      message({texts.CancelPrvwPartialText, texts.CancelPrvwPartialTitle, MessageIcon::Question,
               BUTTON_YES | BUTTON_NO | BUTTON_IGNORE, BUTTON_NO});
  pagesWanted_ = answer == BUTTON_YES;
  return answer != BUTTON_IGNORE;
}

void ReportReading::finish() {
  // Also set after a read error, so the pages made up to then are delivered as a complete report.
  pagesWanted_ = true;
  window_.leave();
}

}  // namespace dialisis
