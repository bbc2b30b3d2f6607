// The report pattern: the preview question, a progress window that reads a view and can be
// cancelled, the notice of an empty report, and the previewer or the printer.
//
//   Report({.title = "Ordenes de prestación",
//           .files = {Centros, PAMIOPS},
//           .file = PAMIOPS,
//           .order = &PAMIOPS.KeyNombre,
//           .filter = {"PAM9:CUENTA = GLO:CUENTA"},
//           .header = [](const PageInfo&) { return pageHeading({...}).add(kOrders.heading()); },
//           .footer = [](const PageInfo& page) { return pageFooter(page.dateAndTime()); },
//           .detail = [](ReportRun& run) { run.print(kOrders.row({...})); }})
//       .run();
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "frame/file_use.h"
#include "platform/data/view.h"
#include "platform/printing/letterhead.h"
#include "platform/printing/printer.h"
#include "platform/printing/table.h"

namespace dialisis {

// What a report's own steps can do with the run.
class ReportRun : public Printer {
 public:
  using Printer::Printer;

  // Ends the run when the step returns: the user is shown `message`, nothing is previewed or
  // printed, atExit is left out and the response is RESP_CANCELADO. The first failure is the one
  // shown.
  void fail(std::string message);
  // Fails the run with the cause of the last error, met on reading that file.
  void failReading(const KeyedFile& file);
  // KeyedFile::lookUp, true when the record is there. A read error fails the run, since a blank in
  // its place would pass for the truth.
  // Also fails the run when the record holds in a field that the report takes a value that reading
  // it changed, as for the records of the view.
  bool lookUp(const Key& key, const std::vector<Value>& values);
  // Fails the run, naming `record` and the field, when the current record of `file` holds in one of
  // the fields that the report takes of it a value that reading it changed or cut. True when not.
  bool checkStored(const KeyedFile& file, int64_t record);
  // The pass of frame/pass.h over another file of the report, checking its records so. A failure
  // fails the run; true when there was none.
  bool forEachRecord(KeyedFile& file, const Key* order, const Filter& filter,
                     const std::function<Code()>& step);
  const std::optional<std::string>& failure() const { return failure_; }

  // ReportKnobs::taken.
  std::vector<Ref> taken;

 private:
  std::optional<std::string> failure_;
  // takenOf() for each file, worked out once for the run.
  std::map<const KeyedFile*, std::vector<Ref>> takenOf_;
};

enum class Preview { Ask, Always, Never };

struct ReportKnobs {
  using Step = std::function<void(ReportRun&)>;

  // Names the previewer's window, the print job and its PDF.
  std::string title;
  std::string previewTitle = "Vista Previa";
  std::string previewQuestion = "Desea Pre-Visualizar el reporte?";
  Preview preview = Preview::Ask;
  bool showsPercentage = true;

  // Opened in this order after the question; `file` is one of them.
  Files files;
  KeyedFile& file;
  // File order when there is none.
  const Key* order = nullptr;
  Filter filter;
  // The stored fields that the report prints or passes on, of any file, so that a value that
  // another program left in one of them and that reading changed is never printed as another
  // value: the run then fails, naming the record and the field. Of a file that it names no field
  // of, every field.
  std::vector<Ref> taken;
  Orientation orientation = Orientation::Portrait;

  // Before the question, with no file open.
  Step atEntry;
  // With the files open, before the view is read.
  Step prepare;
  PageBand header;
  PageBand footer;
  // One of these two: for each record of the view, or just once, at its first record. They may
  // read any file, the view's own too.
  Step detail;
  Step once;
  // After the warning of a read error, which ends the reading as if the view had no more.
  std::function<void()> onReadError;
  // When there are pages to preview, those of a cancelled run included.
  std::function<void()> beforePreview;
  // With the files closed, after every run that got past the question and did not fail.
  std::function<void()> atExit;
};

class Report {
 public:
  explicit Report(ReportKnobs knobs) : knobs_(std::move(knobs)) {}

  // The whole procedure, its frame included. Leaves RESP_COMPLETADO in GlobalResponse only when the
  // report was printed.
  void run() const;

 private:
  ReportKnobs knobs_;
};

}  // namespace dialisis
