/*
 * Sets the locale, Qt's translations, the style, the palette, the font and the style sheet for the
 * whole application. The palette and the sheet take their colours from the same constants in
 * namespace colour, the sheet through $names that styleSheet() replaces, so a colour changed there
 * reaches both. applyTheme() needs an existing QApplication, since it works through qApp.
 */
#include "platform/desktop/theme.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

#include "platform/desktop/flat_style.h"

namespace dialisis {
namespace {

// A [role=...] selector matches the widget's property by its exact text, so a role spelled
// differently in the code gets no style and no warning. The focus rules take from the padding what
// they add to the border: a button goes from 1 pixel of border and 4 by 11 of padding to 2 and 3
// by 10, so neither its size nor its text moves. Among rules of equal weight the later one wins,
// which is why :pressed and :disabled stand after :hover and :focus. Each $name used here needs an
// entry in styleSheet().
constexpr char kStyleSheet[] = R"(
QToolTip { color: $text; background: white; border: 1px solid $border; padding: 3px; }
QMenuBar { background: white; border-bottom: 1px solid $line; }
QWidget[role=menuRow] { background: white; border-bottom: 1px solid $line; }
QWidget[role=menuRow] QMenuBar { border: none; }
QMenuBar::item { padding: 8px 10px; background: transparent; }
QMenuBar::item:selected { background: $tint; color: $text; }
QMenu { background: white; border: 1px solid $border; padding: 4px 0; }
QMenu::item { padding: 5px 24px 5px 18px; }
QMenu::item:selected { background: $tint; color: $text; }
QMenu::item:disabled, QMenuBar::item:disabled { color: $disabled; }
QMenu::separator { height: 1px; background: $line; margin: 4px 0; }
QToolBar { border: none; padding: 0 4px; spacing: 1px; }
QToolBar::separator { width: 1px; background: $line; margin: 5px 4px; }
QStatusBar { background: white; border-top: 1px solid $line; }
QStatusBar::item { border: none; }
QStatusBar QLabel { color: $muted; padding: 0 6px; }

QLabel[role=title] { font-size: 16px; font-weight: bold; color: $accent; }
QLabel[role=heading] { font-weight: bold; color: $accent; }
QLabel[role=large] { font-size: 16px; }
QLabel[role=bold] { font-weight: bold; }
QLabel[role=largeBold] { font-size: 16px; font-weight: bold; }
QLabel[role=note] { font-size: 12px; color: $muted; }
QLabel[role=alert] { font-size: 20px; font-weight: bold; color: $danger; }
QLabel[role=red] { color: $danger; }
QLabel[role=blue] { color: $blue; }
QLabel[role=green] { color: $good; }
QLabel[role=underlined] { text-decoration: underline; }
QLabel[role=underlinedHeading] { font-weight: bold; color: $accent; text-decoration: underline; }
QLabel[role=display] { background: $shade; border-radius: 3px; }
QLabel[role=cell] { background: white; }
QLabel[role=cellBold] { background: white; font-weight: bold; }
QLabel[role=cellHeading] { background: $shade; font-weight: bold; }
QLabel:disabled { color: $disabled; }
QWidget[role=rule] { background: $line; }
QWidget[role=page] { border: 1px solid $line; border-top: none; }
QGroupBox { border: 1px solid $line; border-radius: 4px; font-weight: bold; }
QGroupBox[role=titled] { margin-top: 8px; padding-top: 4px; }
QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 3px; color: $accent; }

QLineEdit, QPlainTextEdit { background: white; border: 1px solid $border; border-radius: 3px;
                            padding: 1px 2px; }
QLineEdit:focus, QPlainTextEdit:focus { border: 2px solid $accent; padding: 0 1px; }
QLineEdit[readOnly=true], QPlainTextEdit[readOnly=true] { background: $window; color: $muted; }
QLineEdit:disabled, QPlainTextEdit:disabled { background: $window; border-color: $line; }

QPushButton { background: white; border: 1px solid $border; border-radius: 4px; outline: none;
              padding: 4px 11px; }
QPushButton[role=red] { color: $danger; font-weight: bold; }
QPushButton[role=alert] { color: $danger; font-weight: bold; font-size: 16px; }
QPushButton[role=bold] { font-weight: bold; }
QPushButton:hover { background: $tint; }
QPushButton:focus { border: 2px solid $accent; padding: 3px 10px; background: $tint; }
QPushButton:pressed { background: $line; }
QPushButton:disabled { background: $window; border-color: $line; color: $disabled; }
QPushButton[role=tool], QPushButton[role=flat], QPushButton[role=marked] { padding: 0; }
QPushButton[role=flat]:!focus { border-color: transparent; }
QPushButton[role=flat]:!hover { background: transparent; }
QPushButton[role=marked] { background: $accent; color: white; font-weight: bold; }
QToolButton { border: none; border-radius: 3px; padding: 3px; }
QToolButton:hover, QToolButton:checked { background: $tint; }
QToolButton[role=title]:hover { background: rgba(255, 255, 255, 50); }

QTabBar { outline: none; }
QTabBar::tab { padding: 5px 10px; color: $muted; border-bottom: 2px solid transparent;
               border-top-left-radius: 4px; border-top-right-radius: 4px; }
QTabBar::tab:hover { background: $shade; }
QTabBar::tab:selected { color: $accent; background: white; border-bottom-color: $accent; }
QTabBar::tab:selected:focus { color: white; background: $accent; }
QTabBar::tab:disabled { color: $disabled; }
QProgressBar { border: none; border-radius: 4px; background: $line; }
QProgressBar::chunk { border-radius: 4px; background: $accent; }
QTableView { border: 1px solid $border; outline: none; selection-color: $text;
             selection-background-color: $tint; }
QTableView:focus { border-color: $accent; selection-color: white;
                   selection-background-color: $accent; }
)";

// Qt style sheets have no variables, so the names are replaced as plain text before Qt sees the
// sheet.
QString styleSheet() {
  using namespace colour;
  // The names are replaced in this order wherever their letters occur, so no name may begin with
  // an earlier one: a "$lineDark" after "$line" would come out as a colour followed by "Dark".
  const std::pair<const char*, QColor> names[] = {
      {"$accent", kAccent},     {"$tint", kAccentTint}, {"$text", kText},   {"$muted", kMuted},
      {"$disabled", kDisabled}, {"$window", kWindow},   {"$shade", kShade}, {"$line", kLine},
      {"$border", kBorder},     {"$danger", kDanger},   {"$good", kGood},   {"$blue", kBlue}};
  QString sheet = kStyleSheet;
  // name() gives the form "#rrggbb"; kAccent, for one, becomes "#17628f".
  for (const auto& [name, value] : names) sheet.replace(name, value.name());
  return sheet;
}

QPalette palette() {
  // This constructor takes the button and the window colour and derives the others from them; the
  // calls below replace those that must be exact.
  QPalette palette(colour::kWindow, colour::kWindow);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, colour::kText);
    // Has to follow the call above, which sets the role for all states and would otherwise
    // overwrite the disabled colour.
    palette.setColor(QPalette::Disabled, role, colour::kDisabled);
  }
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, colour::kWindow);
  // Selected text in the entry fields takes its colours from here, while the sheet gives
  // QTableView its own.
  palette.setColor(QPalette::Highlight, colour::kAccent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  // Qt would otherwise show placeholders in a paler form of the text colour.
  palette.setColor(QPalette::PlaceholderText, colour::kText);
  return palette;
}

}  // namespace

void applyTheme() {
  // Widgets and QLocale objects made from now on take this locale, whatever the system's own is.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
  // installTranslator() does not take ownership, so qApp is made the parent and the translator
  // lives as long as the application.
  auto* translator = new QTranslator(qApp);
  // A missing translation is no failure: Qt's own texts then stay in English.
  if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  // The application takes ownership of the style.
  QApplication::setStyle(new FlatStyle);
  QApplication::setPalette(palette());
  QFont font(QStringList{"Liberation Sans", "Arial"});
  // In pixels, like the font sizes of the sheet, so that both keep their proportions at any screen
  // resolution.
  font.setPixelSize(13);
  QApplication::setFont(font);
  // Set on the application, so it also reaches windows that are opened later.
  qApp->setStyleSheet(styleSheet());
}

}  // namespace dialisis
