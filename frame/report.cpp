/*
 * Runs a report from the preview question to the printer, and holds the failure state that its
 * steps share. Report::run loads the texts, asks, and hands over to produce, which opens the
 * files, has ReportReading fill the run with pages and delivers them. Steps do not stop the run
 * themselves: they record a failure in ReportRun, and the code around them checks failure() before
 * going on. The message is shown once, at the end, in place of atExit.
 */
#include "frame/report.h"

#include "frame/pass.h"
#include "frame/procedure.h"
#include "frame/report_reading.h"
#include "frame/report_texts.h"
#include "platform/printing/print_job.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

// Whether to preview; nothing when the user cancels.
std::optional<bool> askToPreview(Preview preview) {
  if (preview != Preview::Ask) return preview == Preview::Always;
  const Button answer =
      message({reportTexts.AskPrvwDialogText, reportTexts.AskPrvwDialogTitle, MessageIcon::Question,
               BUTTON_YES | BUTTON_NO | BUTTON_CANCEL, BUTTON_YES});
  if (answer == BUTTON_CANCEL) return std::nullopt;
  return answer == BUTTON_YES;
}

void tellNothingCameOut(bool previewing) {
  const ReportTexts& texts = reportTexts;
  message({previewing ? texts.NothingToPrvwText : texts.NothingToPrntText,
           previewing ? texts.NothingToPrvwTitle : texts.NothingToPrntTitle,
           MessageIcon::Exclamation});
}

// True when the pages were printed.
bool deliver(const ReportKnobs& knobs, std::shared_ptr<const Document> document, bool previewing) {
  if (document->pages.empty()) {
    tellNothingCameOut(previewing);
    return false;
  }
  if (!previewing) return sendToPrinter(document);
  if (knobs.beforePreview) knobs.beforePreview();
  const int copies = PRINTPREVIEW(document);
  // Closing the preview with no copies asked for prints nothing and counts as not printed.
  return copies > 0 && sendToPrinter(document, copies);
}

// The part of the run that has the files open. True when the whole of what was wanted was printed.
bool produce(const ReportKnobs& knobs, ReportRun& run, bool previewing) {
  const FileUse files(knobs.files);
  if (knobs.prepare) knobs.prepare(run);
  if (run.failure()) return false;
  // The failure is checked before pagesWanted, because the reading also reports pages as wanted
  // when a failure ended it.
  const bool pagesWanted = ReportReading(knobs, run, previewing).read();
  if (run.failure()) return false;
  if (pagesWanted) {
    run.endPage();
    return deliver(knobs, std::make_shared<Document>(run.takeDocument()), previewing);
  }
  // Cancelling a direct printing stops it; it does not take back the pages already finished.
  if (!previewing && !run.document().pages.empty()) {
    // There is no endPage here, so the page in progress is left out. The result stays false even
    // if the finished pages are printed, and the response is not RESP_COMPLETADO.
    deliver(knobs, std::make_shared<Document>(run.takeDocument()), previewing);
  }
  return false;
}

void returnToFolder(const std::string& folder) {
  if (!samePath(currentFolder(), folder) && failed(setCurrentFolder(folder))) {
    reportFailure("No se pudo volver a la carpeta " + folder);
  }
}

}  // namespace

void ReportRun::fail(std::string message) {
  if (!failure_) failure_ = std::move(message);
}

void ReportRun::failReading(const KeyedFile& file) {
  fail("No se pudo leer el archivo " + file.label() + "|" + lastError().describe());
}

bool ReportRun::lookUp(const Key& key, const std::vector<Value>& values) {
  const Code code = key.file.lookUp(key, values);
  // A missing record is an ordinary answer: the result is false, but the run goes on.
  if (failed(code) && code != Code::RecordNotFound) failReading(key.file);
  // A record looked up is named by its place in its file, which is how sqlite3 finds it.
  return !failed(code) && checkStored(key.file, key.file.position().row);
}

bool ReportRun::checkStored(const KeyedFile& file, int64_t record) {
  auto own = takenOf_.find(&file);
  // The field list is worked out at the first check of each file and then kept, so a later change
  // to taken has no effect here on that file.
  if (own == takenOf_.end()) own = takenOf_.emplace(&file, takenOf(file, taken)).first;
  if (!failed(file.checkStored(own->second, record))) return true;
  fail(cannotRead(file));
  return false;
}

bool ReportRun::forEachRecord(KeyedFile& file, const Key* order, const Filter& filter,
                              const std::function<Code()>& step) {
  // The qualifier is needed because this member hides the free function of the same name.
  const Code code = dialisis::forEachRecord(file, order, filter, step, takenOf(file, taken));
  // For an invalid value the message itself is recorded first; failReading then changes nothing,
  // since fail keeps the first failure.
  if (code == Code::InvalidValue) fail(lastError().message);
  if (failed(code)) failReading(file);
  return !failed(code);
}

void Report::run() const {
  Procedure procedure(knobs_.title);
  // Must come before the question and the progress window, which both take their wording from
  // reportTexts.
  CARGATEXTOSREPORTE("CPCSRPTS.INI", "", knobs_.previewTitle, knobs_.previewQuestion);
  const std::string folder = currentFolder();
  ReportRun run(knobs_.title, knobs_.orientation, knobs_.header, knobs_.footer);
  run.taken = knobs_.taken;

  if (knobs_.atEntry) knobs_.atEntry(run);
  const std::optional<bool> previewing =
      run.failure() ? std::nullopt : askToPreview(knobs_.preview);
  if (previewing && produce(knobs_, run, *previewing)) procedure.response = RESP_COMPLETADO;

  if (run.failure()) {
    message(*run.failure());
  } else if (previewing && knobs_.atExit) {
    knobs_.atExit();
  }
  // Done last, on failure and cancellation too, since the steps may have changed the folder.
  returnToFolder(folder);
}

}  // namespace dialisis
