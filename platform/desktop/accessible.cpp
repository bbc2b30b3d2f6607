#include "platform/desktop/accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

#include "platform/desktop/child_window.h"
#include "platform/desktop/pages_view.h"
#include "platform/desktop/plain_label.h"

namespace dialisis {
namespace {

// A framed window is a dialog named by its title; a message is an alert that carries its text.
// Without a title, a window is named by what it says first, and a message by its text, which is
// then not said again as its description.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(ChildWindow* window) : QAccessibleWidget(window) {}

  QAccessible::Role role() const override {
    return childWindow().isAlert() ? QAccessible::AlertMessage : QAccessible::Dialog;
  }

  QString text(QAccessible::Text kind) const override {
    const bool titled = !childWindow().title().isEmpty();
    if (kind == QAccessible::Name) {
      if (titled) return childWindow().title();
      return childWindow().isAlert() ? widget()->accessibleDescription()
                                     : childWindow().spokenName();
    }
    if (kind == QAccessible::Description) {
      return titled ? widget()->accessibleDescription() : QString();
    }
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = childWindow().blocksOthers();
    return state;
  }

 private:
  const ChildWindow& childWindow() const { return *static_cast<const ChildWindow*>(widget()); }
};

// Named by its prompt, its choice as its value, and its items under it. Qt's own names it by its
// choice.
class DropListAccessible : public QAccessibleWidget {
 public:
  explicit DropListAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return prompt();
    if (kind == QAccessible::Value) return combo().currentText();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = combo().view()->isVisible();
    return state;
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(combo().view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == combo().view() ? 0 : -1;
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) return combo().showPopup();
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox& combo() const { return *static_cast<QComboBox*>(widget()); }

  // The name given, or else the label that leads to it, as Qt's own dialogs have it.
  QString prompt() const {
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    const QWidget* around = widget()->parentWidget();
    if (!around) return {};
    for (const QLabel* label : around->findChildren<QLabel*>()) {
      if (label->buddy() == widget()) return QString(label->text()).remove('&');
    }
    return {};
  }
};

// A text that is read and not typed in.
class ReadOnlyText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  ReadOnlyText(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return widget()->accessibleName();
    // Not the tooltip, which only repeats the text.
    if (kind == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    return state;
  }

  QString text(int start, int end) const override { return shown().mid(start, end - start); }
  int characterCount() const override { return shown().size(); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 protected:
  virtual QString shown() const = 0;
};

// A field that shows a value: read as a read-only text, its name first and then its value.
class DisplayAccessible : public ReadOnlyText {
 public:
  explicit DisplayAccessible(Readout* readout) : ReadOnlyText(readout, QAccessible::EditableText) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? shown() : ReadOnlyText::text(kind);
  }

 private:
  QString shown() const override { return static_cast<const QLabel*>(widget())->text(); }
};

// The previewer's pages, which are pictures to Qt: the texts of the page in sight.
class PagesAccessible : public ReadOnlyText {
 public:
  explicit PagesAccessible(PagesView* pages) : ReadOnlyText(pages, QAccessible::Document) {}

 private:
  QString shown() const override { return static_cast<const PagesView*>(widget())->pageText(); }
};

// What a run came to: a notification, which a reader speaks as it appears.
class StatusAccessible : public QAccessibleWidget {
 public:
  explicit StatusAccessible(StatusLabel* label)
      : QAccessibleWidget(label, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return widget()->accessibleName();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* describe(const QString&, QObject* object) {
  if (auto* status = dynamic_cast<StatusLabel*>(object)) return new StatusAccessible(status);
  if (auto* window = dynamic_cast<ChildWindow*>(object)) return new WindowAccessible(window);
  if (auto* readout = dynamic_cast<Readout*>(object)) return new DisplayAccessible(readout);
  if (auto* pages = dynamic_cast<PagesView*>(object)) return new PagesAccessible(pages);
  // One that is typed in keeps Qt's own, which reads what is typed.
  if (auto* combo = qobject_cast<QComboBox*>(object); combo && !combo->isEditable()) {
    return new DropListAccessible(combo);
  }
  return nullptr;
}

}  // namespace

// Qt forgets its factories with the application, and keeps each only once.
void describeToScreenReaders() { QAccessible::installFactory(&describe); }

}  // namespace dialisis
