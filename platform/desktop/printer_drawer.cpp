// Until pages can be drawn, the previewer closes at once and every job fails with its cause.
#include "platform/desktop/drawer.h"

namespace dialisis {
namespace {

class Refusal : public Drawer {
 public:
  explicit Refusal(Stage stage) : stage_(std::move(stage)) {}

  void setInnermost(bool) override {
    stage_.send({.kind = Input::Answer, .text = "Impresión no disponible"});
  }

 private:
  const Stage stage_;
};

}  // namespace

std::unique_ptr<Drawer> makeDrawer(const PreviewView&, Stage stage) {
  return std::make_unique<Refusal>(std::move(stage));
}

std::unique_ptr<Drawer> makeDrawer(const PrinterView&, Stage stage) {
  return std::make_unique<Refusal>(std::move(stage));
}

}  // namespace dialisis
