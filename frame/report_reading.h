#pragma once

#include "frame/procedure.h"
#include "frame/report.h"

namespace dialisis {

// The middle of a report's run: the progress window, which reads the view in bursts and does the
// report's work for each record until the end, a failure or the user's cancellation.
class ReportReading {
 public:
  ReportReading(const ReportKnobs& knobs, ReportRun& run, bool previewing);

  // True when the user wants the pages: the view was read to its end, or they asked to preview
  // what there was when they cancelled.
  bool read();

 private:
  void openView();
  void readBurst();
  // Closes the window when there is no next record.
  void REP_LEERSIGUIENTE();
  void REP_PROGRESO();
  // The cancellation dialogue; true to stop.
  bool confirmCancel();
  void finish();

  const ReportKnobs& knobs_;
  ReportRun& run_;
  const bool previewing_;
  Window window_;
  View view_;
  int recordsPerBurst_ = 25;
  int64_t total_ = 0;
  int64_t recordsRead_ = 0;
  int32_t percentage_ = 0;
  std::string percentageLine_;
  bool pagesWanted_ = false;
};

}  // namespace dialisis
