#include <utility>

#include "platform/desktop/drawer.h"
#include "platform/desktop/station_printer.h"

namespace dialisis {
namespace {

// Shows nothing: it does the job as soon as its answer can be sent.
class PrinterDrawer : public Drawer {
 public:
  PrinterDrawer(PrinterView view, Stage stage) : view_(std::move(view)), stage_(std::move(stage)) {}

  void setInnermost(bool innermost) override {
    if (innermost && !std::exchange(answered_, true)) stage_.send(answerPrinterView(view_));
  }

 private:
  const PrinterView view_;
  const Stage stage_;
  bool answered_ = false;
};

}  // namespace

std::unique_ptr<Drawer> makeDrawer(const PrinterView& view, Stage stage) {
  return std::make_unique<PrinterDrawer>(view, std::move(stage));
}

}  // namespace dialisis
