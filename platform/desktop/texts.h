// The procedures' texts as the widgets need them.
#pragma once

#include <QString>
#include <string>

class QKeyEvent;
class QWidget;

namespace dialisis {

inline QString qt(const std::string& text) { return QString::fromStdString(text); }

// Qt guesses whether a tooltip is markup; this one is shown as it stands.
QString plainTip(const QString& text);
// Shows it as a plain tooltip, and gives it to a screen reader as the description without the
// markup that would be read out.
void setTip(QWidget& widget, const QString& text);

// Whether the key is the letter that "&" marks in `caption`, whatever the modifiers.
bool isAccessKey(const QKeyEvent& key, const std::string& caption);

// The room that so many digits take in the widget's font.
int widthOf(int characters, const QWidget& widget);

}  // namespace dialisis
