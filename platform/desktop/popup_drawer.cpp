/*
 * Shows a menu at the pointer and answers with the index of the chosen item, or with -1 if it
 * closes without a choice. Both a choice and the hiding lead to answer(), where answered_ lets
 * only the first through.
 */
#include <QMenu>

#include "platform/desktop/drawer.h"
#include "platform/desktop/texts.h"

namespace dialisis {
namespace {

class PopupDrawer : public Drawer {
 public:
  PopupDrawer(const PopupView& view, Stage stage) : stage_(std::move(stage)), menu_(stage_.area) {
    for (size_t i = 0; i < view.items.size(); ++i) {
      // The index counts separators and disabled items too.
      QAction* item = menu_.addAction(qt(view.items[i].caption), [this, i] { answer(i); });
      item->setSeparator(view.items[i].caption == "-");
      item->setEnabled(view.items[i].enabled);
    }
    // The menu hides before it tells which item was chosen.
    QObject::connect(
        &menu_, &QMenu::aboutToHide, &menu_, [this] { answer(-1); }, Qt::QueuedConnection);
  }

  void setInnermost(bool innermost) override {
    if (!innermost || answered_ || menu_.isVisible()) return;
    // An empty menu has nothing to choose or hide, so it answers at once.
    menu_.isEmpty() ? answer(-1) : menu_.popup(QCursor::pos() + QPoint(2, 2));
  }

 private:
  void answer(int item) {
    if (!answered_) answered_ = stage_.send({.kind = Input::Answer, .index = item});
  }

  const Stage stage_;
  bool answered_ = false;
  QMenu menu_;
};

}  // namespace

std::unique_ptr<Drawer> makeDrawer(const PopupView& view, Stage stage) {
  return std::make_unique<PopupDrawer>(view, std::move(stage));
}

}  // namespace dialisis
