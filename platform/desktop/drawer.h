// One drawer for each kind of layer. A new alternative of LayerContent needs a Drawer and an
// overload of makeDrawer, and nothing else.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/windows/input.h"
#include "platform/windows/scene.h"

class QKeyEvent;
class QWidget;

namespace dialisis {

// Where a layer is drawn, and its way back to the procedure.
struct Stage {
  QWidget* area = nullptr;
  // Fills in Input::layer. False, and nothing is sent, unless the layer is the innermost.
  std::function<bool(Input)> send;
};

// Lives as long as its layer, and takes its widgets with it.
class Drawer {
 public:
  virtual ~Drawer() = default;

  // The content may have changed since it was last drawn.
  virtual void update(const LayerContent&) {}
  // After every scene. The innermost layer takes the focus; the others take no input.
  virtual void setInnermost(bool innermost) = 0;
  // A key pressed while the layer is the innermost; false passes it on to the focused widget. Qt's
  // own shortcuts never fire in a layer, since they would overtake the keys typed ahead.
  virtual bool key(const QKeyEvent&) { return false; }
  // What the user has typed and the procedure has not seen; it counts as seen from now on.
  virtual std::optional<Input::Typed> takeTyped() { return {}; }
};

// The view lasts only until the drawer's next update.
std::unique_ptr<Drawer> makeDrawer(const WindowView& view, Stage stage);
std::unique_ptr<Drawer> makeDrawer(const MessageView& view, Stage stage);
std::unique_ptr<Drawer> makeDrawer(const PopupView& view, Stage stage);
std::unique_ptr<Drawer> makeDrawer(const FileDialogView& view, Stage stage);
std::unique_ptr<Drawer> makeDrawer(const PreviewView& view, Stage stage);
std::unique_ptr<Drawer> makeDrawer(const PrinterView& view, Stage stage);

}  // namespace dialisis
