/*
 * Draws one-line entries and multi-line text boxes, and hands back what the user typed in them. In
 * both drawers draw() writes the procedure's text into the widget, and takeTyped() returns the
 * widget's text if the user has changed it since. The sign of a change is `edited_` in the one and
 * the document's modified flag in the other; while it is set and the focus is kept, draw() leaves
 * the text alone. A click on an editable field without the focus is sent as Input::Focus, so the
 * procedure decides about the move.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <utility>

#include "platform/desktop/control_drawer.h"
#include "platform/desktop/metrics.h"

namespace dialisis {
namespace {

// The read-only look is chosen by the style sheet when the widget is polished.
template <class Editor>
void setReadOnly(Editor& editor, bool readOnly) {
  if (editor.isReadOnly() == readOnly) return;
  editor.setReadOnly(readOnly);
  editor.style()->polish(&editor);
}

class Line : public QLineEdit {
 public:
  // A width of 0 means none was given, and 12 characters are taken.
  explicit Line(int characters) : characters_(characters ? characters : 12) {}

  QSize sizeHint() const override { return {fieldWidth(characters_, *this), kFieldHeight}; }
  QSize minimumSizeHint() const override {
    return {fieldWidth(std::min(characters_, kShortField), *this), kFieldHeight};
  }

 private:
  const int characters_;
};

class EntryDrawer : public DrawerOf<Line> {
 public:
  EntryDrawer(const ControlView& view, Send send)
      : DrawerOf(view, std::move(send), new Line(view.width)) {
    self.setAcceptDrops(false);
    self.installEventFilter(this);
    // textEdited, unlike textChanged, stays silent on setText(), so draw() does not mark its own
    // text as typed.
    connect(&self, &QLineEdit::textEdited, this, [this] { edited_ = true; });
  }

  KeyUse key(const QKeyEvent& key) override {
    const bool vertical = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
    return vertical ? KeyUse::Unused : KeyUse::ForWidget;
  }

  std::optional<std::string> takeTyped() override {
    // Taking the text clears the mark, so a second call returns nothing until more is typed. An
    // entry that the user emptied returns an empty string, not nothing.
    if (!std::exchange(edited_, false)) return {};
    return self.text().toStdString();
  }

 private:
  void draw() override {
    self.setAlignment(alignmentOf(view().align));
    setReadOnly(self, view().readOnly);
    if (focus() == Focus::Kept && edited_) return;
    // From here the procedure's text wins, and typing not yet taken is dropped.
    edited_ = false;
    const bool focused = focus() != Focus::Elsewhere;
    const QString text = qt(focused ? view().editText : view().text);
    // When the focus has just been placed, even an unchanged text goes on, to be selected anew.
    if (focus() != Focus::Placed && text == self.text()) return;
    // A stored text longer than its picture is offered whole.
    self.setMaxLength(view().maxLength ? std::max<int>(view().maxLength, text.size()) : 32767);
    // Comes after setMaxLength(), which would otherwise cut the text: with a maxLength of 5 and 8
    // characters stored, the limit becomes 8.
    self.setText(text);
    focused ? self.selectAll() : self.setCursorPosition(0);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    const bool focused = focus() != Focus::Elsewhere;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        // Stays set until the next press, so the whole drag that follows a focusing click is
        // swallowed.
        focusingClick_ = !focused;
        if (!focused && !view().readOnly) send({.kind = Input::Focus});
        return !focused;
      // The hand's tremor must not undo the selection that the focus brings.
      case QEvent::MouseMove: return focusingClick_;
      case QEvent::MouseButtonDblClick: send({.key = KeyCode::DoubleClick}); return !focused;
      // Nothing may be pasted into an entry that the procedure does not know to be edited.
      case QEvent::MouseButtonRelease:
      case QEvent::ContextMenu: return !focused;
      default: return false;
    }
  }

  bool edited_ = false;
  bool focusingClick_ = false;
};

class Box : public QPlainTextEdit {
 public:
  // Zero stands for "not given" here too: the longest field and 4 lines. Wider boxes are held to
  // 110 characters.
  explicit Box(const ControlView& view)
      : characters_(view.width ? std::min(view.width, 110) : kLongestField),
        lines_(view.lines ? view.lines : 4) {}

  QSize sizeHint() const override { return room(characters_, lines_); }
  QSize minimumSizeHint() const override {
    return room(std::min(characters_, kShortField), std::min(lines_, 2));
  }

 private:
  QSize room(int characters, int lines) const {
    return {widthOf(characters, *this) + 16, lines * fontMetrics().lineSpacing() + 14};
  }

  const int characters_;
  const int lines_;
};

class TextBoxDrawer : public DrawerOf<Box> {
 public:
  TextBoxDrawer(const ControlView& view, Send send)
      : DrawerOf(view, std::move(send), new Box(view)) {
    self.setAcceptDrops(false);
    // In a scroll area the mouse events go to the viewport, not to the widget itself.
    self.viewport()->installEventFilter(this);
    connect(&self, &QPlainTextEdit::textChanged, this, &TextBoxDrawer::keepWithinLength);
  }

  KeyUse key(const QKeyEvent&) override { return KeyUse::ForWidget; }

  std::optional<std::string> takeTyped() override {
    if (!self.document()->isModified()) return {};
    self.document()->setModified(false);
    return self.toPlainText().toStdString();
  }

 private:
  // Unlike an entry's, the text is not selected with the focus: one key would wipe out a long note.
  void draw() override {
    setReadOnly(self, view().readOnly);
    if (focus() == Focus::Kept && self.document()->isModified()) return;
    const QString text = qt(view().text);
    if (text != self.toPlainText()) {
      // Otherwise textChanged would run keepWithinLength() on the procedure's own text.
      const QSignalBlocker notTyped(self);
      self.setPlainText(text);
      caretPlaced_ = false;
    }
    self.document()->setModified(false);
    // The exchange comes last, so the caret counts as placed only once it is really moved. Later
    // draws then leave it where the user put it.
    if (focus() != Focus::Elsewhere && !view().readOnly && !std::exchange(caretPlaced_, true)) {
      self.moveCursor(QTextCursor::End);
    }
  }

  // Takes back the end of what was just typed or pasted, never the text that follows it.
  void keepWithinLength() {
    // A stored text longer than maxLength may keep its length, but not grow.
    const int limit = std::max<int>(view().maxLength, qt(view().text).size());
    // characterCount() includes the document's final paragraph separator, hence the 1.
    const int excess = self.document()->characterCount() - 1 - limit;
    if (view().maxLength == 0 || excess <= 0) return;
    QTextCursor cursor = self.textCursor();
    // The caret stands just after the insertion. With a limit of 10, pasting 5 characters at
    // position 2 of an 8-character text gives 13 and leaves the caret at 7: the excess of 3 is cut
    // from 4 to 7.
    cursor.setPosition(std::max(0, cursor.position() - excess), QTextCursor::KeepAnchor);
    // Joined to the typing, so that one undo takes back both.
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
    QApplication::beep();
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (focus() != Focus::Elsewhere) return false;
    if (event->type() == QEvent::MouseButtonPress && !view().readOnly) {
      // The press itself goes on to the widget and puts the caret under the mouse; draw() must not
      // then move it to the end.
      caretPlaced_ = true;
      send({.kind = Input::Focus});
    }
    return event->type() == QEvent::ContextMenu || event->type() == QEvent::MouseButtonRelease;
  }

  bool caretPlaced_ = false;
};

}  // namespace

DrawerPtr drawEntry(const ControlView& view, Send send) {
  return std::make_unique<EntryDrawer>(view, std::move(send));
}

DrawerPtr drawTextBox(const ControlView& view, Send send) {
  return std::make_unique<TextBoxDrawer>(view, std::move(send));
}

}  // namespace dialisis
