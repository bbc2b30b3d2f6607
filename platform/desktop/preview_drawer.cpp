// The report previewer. Page Up, Page Down, Home and End turn the pages, the arrows scroll, "+" and
// "-" zoom, Ctrl+P prints and Esc closes. There is no default button: one Enter too many at the
// preview question must not print.
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "platform/desktop/child_window.h"
#include "platform/desktop/drawer.h"
#include "platform/desktop/icons.h"
#include "platform/desktop/pages_view.h"
#include "platform/desktop/texts.h"

namespace dialisis {
namespace {

// Must stay in ascending order, as stepZoom() searches it by halves.
constexpr int kPercentages[] = {50, 75, 100, 125, 150, 200, 300};
constexpr int kMostCopies = 99;

// Sets a bar of controls above the pages and answers with a number of copies, where 0 means
// closing without printing. The page buttons, the page number and the keys all go through
// showPage(), and pageChanged brings the bar up to date, also after scrolling.
class PreviewDrawer : public Drawer {
 public:
  PreviewDrawer(const PreviewView& view, Stage stage)
      : stage_(std::move(stage)),
        pages_(new PagesView(view.document)),
        window_(stage_.area, makeContent(), ChildWindow::Resizable) {
    window_.setTitle("Vista previa - " + qt(view.document->title));
    window_.onClose = [this] { answer(0); };
    window_.open();
  }

  void setInnermost(bool innermost) override {
    window_.setActive(innermost);
    // A control of this window that already has the focus keeps it.
    if (innermost && !window_.isAncestorOf(stage_.area->focusWidget())) pages_->setFocus();
  }

  bool key(const QKeyEvent& key) override {
    switch (key.key()) {
      case Qt::Key_PageUp: turn(-1); break;
      case Qt::Key_PageDown: turn(1); break;
      case Qt::Key_Home: pages_->showPage(0); break;
      // Overshoots on purpose: from the second of 5 pages it asks for index 6, and showPage()
      // stops at 4, the last.
      case Qt::Key_End: turn(pages_->pageCount()); break;
      case Qt::Key_Plus: stepZoom(1); break;
      case Qt::Key_Minus: stepZoom(-1); break;
      case Qt::Key_Escape: answer(0); break;
      case Qt::Key_Return:
      case Qt::Key_Enter: enter(); break;
      default: return shortcut(key);
    }
    return true;
  }

 private:
  // The caption marks its letter with "&"; shortcut() runs the action.
  struct AccessKey {
    std::string caption;
    std::function<void()> action;
  };

  QWidget* makeContent() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(bar_);
    bar_->setContentsMargins(12, 8, 12, 8);
    bar_->setSpacing(8);
    addPageControls();
    bar_->addStretch();
    addZoomControl();
    bar_->addStretch();
    copies_->setRange(1, kMostCopies);
    addField("C&opias:", copies_);
    addButton(" &Imprimir", "Imprimir (Ctrl+P)", [this] { print(); })->setIcon(iconOf(Icon::Print));
    addButton(" &Cerrar", "Cerrar sin imprimir (Esc)", [this] {
      answer(0);
    })->setIcon(iconOf(Icon::Exit));
    layout->addWidget(pages_);
    pages_->setAccessibleName("Páginas");
    return content;
  }

  void addPageControls() {
    auto* number = new QSpinBox;
    number->setRange(1, pages_->pageCount());
    number->setButtonSymbols(QSpinBox::NoButtons);
    number->setAlignment(Qt::AlignRight);
    number->setMinimumWidth(widthOf(5, *number));

    QPushButton* previous = addButton("&Anterior", "Página anterior (RePág)", [this] { turn(-1); });
    addField("&Página:", number);
    bar_->addWidget(new QLabel(QString("de %1").arg(pages_->pageCount())));
    QPushButton* next = addButton("&Siguiente", "Página siguiente (AvPág)", [this] { turn(1); });

    QObject::connect(number, &QSpinBox::valueChanged,
                     [this](int page) { pages_->showPage(page - 1); });
    pages_->pageChanged = [=, this] {
      // Without this, setting the number would call showPage(), and scrolling into a page would
      // jump to its top.
      const QSignalBlocker onlyShown(number);
      number->setValue(pages_->page() + 1);
      previous->setEnabled(pages_->page() > 0);
      next->setEnabled(pages_->page() + 1 < pages_->pageCount());
    };
  }

  void addZoomControl() {
    // The first item becomes the current one before the signal below is connected, so it must be
    // the zoom that PagesView starts with.
    zoom_->addItem("Ancho de página", PagesView::kPageWidth);
    zoom_->addItem("Página completa", PagesView::kWholePage);
    for (int percentage : kPercentages) zoom_->addItem(QString("%1 %").arg(percentage), percentage);
    zoom_->setToolTip("Acercar (+) o alejar (-)");
    addField("&Zoom:", zoom_);
    QObject::connect(zoom_, &QComboBox::currentIndexChanged,
                     [this] { pages_->setZoom(zoom_->currentData().toInt()); });
  }

  QPushButton* addButton(const std::string& caption, const char* tip,
                         const std::function<void()>& action) {
    auto* button = new QPushButton(qt(caption));
    // Not the blank that keeps the caption off its icon.
    button->setAccessibleName(qt(caption).remove('&').trimmed());
    button->setToolTip(tip);
    // The arrows stay with the pages after a click.
    button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button, &QPushButton::clicked, action);
    bar_->addWidget(button);
    accessKeys_.push_back({caption, action});
    return button;
  }

  void addField(const std::string& prompt, QWidget* field) {
    auto* label = new QLabel(qt(prompt));
    label->setBuddy(field);
    field->setAccessibleName(qt(prompt).remove('&'));
    bar_->addWidget(label);
    bar_->addWidget(field);
    // As if reached by Tab, so that a number field selects its content and typing replaces it.
    accessKeys_.push_back({prompt, [field] { field->setFocus(Qt::TabFocusReason); }});
  }

  bool shortcut(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Print)) {
      print();
      return true;
    }
    // If two captions marked the same letter, the one added first would win.
    const auto found = std::ranges::find_if(
        accessKeys_, [&](const AccessKey& each) { return isAccessKey(key, each.caption); });
    // A marked letter counts only with Alt and no other modifier.
    if (key.modifiers() != Qt::AltModifier || found == accessKeys_.end()) return false;
    found->action();
    return true;
  }

  // Enter presses the focused button, prints from the copies field, and from elsewhere only hands
  // the focus to the pages, so confirming a page number or a zoom does not print.
  void enter() {
    QWidget* focused = window_.focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(focused)) return button->click();
    focused == copies_ ? print() : pages_->setFocus();
  }

  void turn(int pages) { pages_->showPage(pages_->page() + pages); }

  // To the next larger or smaller percentage of the list.
  void stepZoom(int direction) {
    const int now = pages_->percentage();
    // At 110 both searches stop at 125: going up takes it, and going down takes the one before,
    // 100. At exactly 100 they give 125 and 75, so the present zoom is not chosen again.
    const int* step = direction > 0 ? std::ranges::upper_bound(kPercentages, now)
                                    : std::ranges::lower_bound(kPercentages, now);
    // Nothing lies beyond: at 300 or more there is no step up, and at 50 or less none down. Page
    // width may come to 340, from which a step down still gives 300.
    if (step == (direction > 0 ? std::end(kPercentages) : std::begin(kPercentages))) return;
    // Going through the list keeps it in step with the pages, as its signal calls setZoom(). The
    // percentage must be among its items.
    zoom_->setCurrentIndex(zoom_->findData(direction > 0 ? step[0] : step[-1]));
  }

  // The field's range starts at 1, so this never sends the 0 that means closing.
  void print() { answer(copies_->value()); }
  void answer(int copies) { stage_.send({.kind = Input::Answer, .index = copies}); }

  const Stage stage_;
  std::vector<AccessKey> accessKeys_;
  PagesView* pages_;
  QBoxLayout* bar_ = new QHBoxLayout;
  QComboBox* zoom_ = new QComboBox;
  QSpinBox* copies_ = new QSpinBox;
  // Must stay last: its initialiser runs makeContent(), which uses the pages, the bar, the fields
  // and the access keys declared above.
  ChildWindow window_;
};

}  // namespace

std::unique_ptr<Drawer> makeDrawer(const PreviewView& view, Stage stage) {
  return std::make_unique<PreviewDrawer>(view, std::move(stage));
}

}  // namespace dialisis
