/*
 * Prepares texts for the widgets: tooltips, access keys read from captions, and widths counted in
 * digits.
 */
#include "platform/desktop/texts.h"

#include <QKeyEvent>
#include <QWidget>

namespace dialisis {

QString plainTip(const QString& text) {
  if (text.trimmed().isEmpty()) return {};
  return "<p style='white-space:pre'>" + text.trimmed().toHtmlEscaped() + "</p>";
}

void setTip(QWidget& widget, const QString& text) {
  widget.setToolTip(plainTip(text));
  // Each change is announced.
  if (widget.accessibleDescription() != text.trimmed()) {
    widget.setAccessibleDescription(text.trimmed());
  }
}

bool isAccessKey(const QKeyEvent& key, const std::string& caption) {
  // A doubled "&" stands for the character itself, so it goes before the mark is looked for.
  const QString marked = qt(caption).remove("&&");
  const qsizetype letter = marked.indexOf('&') + 1;
  // Without a mark indexOf() gives -1 and letter is 0; an "&" at the very end has no letter after
  // it. Both give false.
  return letter > 0 && letter < marked.size() && marked[letter].toUpper().unicode() == key.key();
}

int widthOf(int characters, const QWidget& widget) {
  return widget.fontMetrics().horizontalAdvance(QString(characters, '0'));
}

}  // namespace dialisis
