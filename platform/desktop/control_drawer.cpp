#include "platform/desktop/control_drawer.h"

#include <QKeyEvent>
#include <QStyle>

#include "platform/desktop/plain_label.h"
#include "platform/desktop/texts.h"

namespace dialisis {
namespace {

// A shorter text keeps the room of the one before, so that no entry moves while it is being filled.
void setPrompt(QLabel& prompt, const QString& text) {
  if (prompt.text() == text) return;
  prompt.setMinimumWidth(prompt.sizeHint().width());
  prompt.setText(text);
}

}  // namespace

ControlDrawer::ControlDrawer(const ControlView& view, Send send, QWidget* widget, Labels labels)
    : view_(&view), send_(std::move(send)), widget_(widget) {
  if (widget->focusPolicy() != Qt::NoFocus) widget->setFocusPolicy(Qt::TabFocus);
  if (labels == WithPrompt && !view.prompt.empty()) {
    prompt_ = new PlainLabel;
    prompt_->setBuddy(widget);
    // Already now: a box that starts hidden is measured only once, before it is first drawn.
    prompt_->setText(qt(view.prompt).trimmed());
    if (view.kind == ControlKind::Entry) setRole(*prompt_, roleOf(view.style, ""));
  }
  if (!view.unit.empty()) {
    unit_ = new PlainLabel;
    setRole(*unit_, roleOf(view.unitStyle, "note"));
  }
}

void ControlDrawer::update(const ControlView& view, Focus focus) {
  view_ = &view;
  focus_ = focus;
  if (prompt_) setPrompt(*prompt_, qt(view.prompt).trimmed());
  if (unit_) unit_->setText(qt(view.unit).trimmed());
  // Each change is announced.
  if (const QString name = spokenName(); widget_->accessibleName() != name) {
    widget_->setAccessibleName(name);
  }
  setTip(*widget_, qt(view.tip));
  draw();
  // Which tab's page is seen is for its sheet to say.
  if (view.kind == ControlKind::Tab) return widget_->setEnabled(view.enabled);
  for (QWidget* part : std::initializer_list<QWidget*>{widget_, prompt_, unit_}) {
    if (!part) continue;
    part->setEnabled(view.enabled);
    part->setVisible(view.visible);
  }
}

QString ControlDrawer::spokenName() const { return qt(view().name); }

bool ControlDrawer::accessKey(const QKeyEvent& key) {
  return isAccessKey(key, view().prompt) && send({.kind = Input::Focus});
}

bool ControlDrawer::send(Input input) const {
  input.control = view().id;
  return send_(std::move(input));
}

// A picture gives every cell of a column the same number of decimals, and the digits of the font
// are of one width: right-aligned, the decimal separators line up.
Qt::Alignment alignmentOf(Align align) {
  if (align == Align::Left) return Qt::AlignLeft | Qt::AlignVCenter;
  return (align == Align::Centre ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
}

const char* roleOf(Style style, const char* otherwise) {
  switch (style) {
    case Style::Title: return "title";
    case Style::Heading: return "heading";
    case Style::Large: return "large";
    case Style::Bold: return "bold";
    case Style::LargeBold: return "largeBold";
    case Style::Note: return "note";
    case Style::Alert: return "alert";
    case Style::Red: return "red";
    case Style::Blue: return "blue";
    case Style::Green: return "green";
    case Style::Underlined: return "underlined";
    case Style::UnderlinedHeading: return "underlinedHeading";
    default: return otherwise;
  }
}

void setRole(QWidget& widget, const char* role) {
  if (widget.property("role").toString() == role) return;
  widget.setProperty("role", role);
  if (!widget.testAttribute(Qt::WA_WState_Polished)) return;
  widget.style()->polish(&widget);
  widget.update();
}

int arrowStep(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Left) return -1;
  return key.key() == Qt::Key_Down || key.key() == Qt::Key_Right;
}

}  // namespace dialisis
