/*
 * Builds the main window around the desktop that runs the procedures, and decides when it may
 * close. Menu entries and toolbar buttons send launches and commands to desktop_, which reports
 * back by calling follow with a Scene; follow then sets what is enabled and closes the window when
 * due. closing_ and failed_ carry the decisions of closeEvent and endWith over to follow, since
 * closing may have to wait until the procedures have ended.
 */
#include "host/main_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "platform/desktop/icons.h"
#include "platform/desktop/plain_label.h"
#include "platform/desktop/texts.h"
#include "platform/dictionary/globals.h"
#include "platform/windows/runtime.h"

namespace dialisis {
namespace {

// The number serves for the icon, for the command sent to the desktop and as the index into a
// scene's toolbar.
struct Command {
  int number;
  const char* name;
  bool startsGroup = false;
};

constexpr Command kCommands[] = {
    {BARRA_PRIMERO, "Primero"},     {BARRA_PAGINAANTERIOR, "Página anterior"},
    {BARRA_ANTERIOR, "Anterior"},   {BARRA_LOCALIZAR, "Localizar"},
    {BARRA_SIGUIENTE, "Siguiente"}, {BARRA_PAGINASIGUIENTE, "Página siguiente"},
    {BARRA_ULTIMO, "Último"},       {BARRA_SELECCIONAR, "Seleccionar", true},
    {BARRA_AGREGAR, "Agregar"},     {BARRA_CAMBIAR, "Cambiar"},
    {BARRA_BORRAR, "Borrar"},       {BARRA_HISTORIA, "Repetir el valor anterior", true},
    {BARRA_AYUDA, "Ayuda"},
};

}  // namespace

MainWindow::MainWindow(const Session& session)
    : desktop_([this](const Scene& scene) { follow(scene); }) {
  QGuiApplication::setApplicationDisplayName("Diálisis");
  setWindowIcon(programIcon());
  setContextMenuPolicy(Qt::NoContextMenu);
  // Named as its title bar reads, also while no window gives it a title.
  const auto nameAfterTitle = [this](const QString& title) {
    const QString program = QGuiApplication::applicationDisplayName();
    setAccessibleName(title.isEmpty() ? program : title + " — " + program);
  };
  connect(this, &QWidget::windowTitleChanged, this, nameAfterTitle);
  // Called once by hand, since the signal comes only when the title changes.
  nameAfterTitle(windowTitle());
  setCentralWidget(&desktop_);
  addMenus(session.menus);
  addToolbar();
  setMenuWidget(menuRow_);
  // After a problem only its message is started; the status labels and the first procedure are
  // left out.
  if (!session.problem.empty()) {
    endWith(session.problem);
    return;
  }
  addStatus(session.centre);
  if (session.first) desktop_.start(session.first);
}

void MainWindow::addMenus(const std::vector<Menu>& menus) {
  menuBar_->setAccessibleName("Menú principal");
  // Kept out of menus_, so follow does not disable it and the program can be left while procedures
  // run.
  menuBar_->addMenu("&Archivo")->addAction("&Salir", this, &QWidget::close);
  for (const Menu& menu : menus) {
    menus_.push_back(menuBar_->addMenu(qt(menu.title)));
    for (const Menu::Entry& entry : menu.entries) {
      // The action holds its own copy of launch, apart from the list passed in. The count is
      // checked again when the entry is chosen, so nothing starts beside a running procedure even
      // if the menu is still enabled.
      menus_.back()->addAction(qt(entry.caption), this, [this, launch = entry.launch] {
        if (currentScene()->procedures == 0) desktop_.start(launch);
      });
    }
  }
}

// In the menu's own row: a small screen has no height to spare. Not as the menu bar's corner, where
// a screen reader would not find it.
void MainWindow::addToolbar() {
  auto* toolbar = new QToolBar("Barra de herramientas");
  toolbar->setIconSize({16, 16});
  for (const Command& command : kCommands) {
    if (command.startsGroup) toolbar->addSeparator();
    // The lambda may keep a reference to command because it names an element of the static table,
    // which outlives the loop.
    QAction* action = toolbar->addAction(commandIcon(command.number), command.name, this,
                                         [this, &command] { desktop_.command(command.number); });
    // Stays off until a scene says that the command applies.
    action->setEnabled(false);
    commands_[command.number] = action;
  }
  menuRow_->setProperty("role", "menuRow");
  menuRow_->setAttribute(Qt::WA_StyledBackground);
  auto* layout = new QHBoxLayout(menuRow_);
  // Above the row's line.
  layout->setContentsMargins(0, 0, 0, 1);
  layout->setSpacing(0);
  layout->addWidget(menuBar_, 1);
  // As high as the menu bar, as it would be in its corner.
  toolbar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  layout->addWidget(toolbar);
}

void MainWindow::addStatus(const std::string& centre) {
  const auto labelled = [](const std::string& text) {
    auto* label = new PlainLabel;
    label->setText(qt(text));
    return label;
  };
  statusBar()->setAccessibleName("Barra de estado");
  statusBar()->setSizeGripEnabled(false);
  // However long the folder's name, it must not widen the window.
  statusBar()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  statusBar()->addWidget(labelled(centre), 1);
  statusBar()->addPermanentWidget(labelled("Datos: " + GLO.PathArchivos));
}

void MainWindow::follow(const Scene& scene) {
  for (QMenu* menu : menus_) menu->menuAction()->setEnabled(scene.procedures == 0);
  for (const auto& [number, action] : commands_) {
    action->setEnabled(scene.toolbar[number].enabled);
    const QString tip = qt(scene.toolbar[number].tip);
    action->setToolTip(plainTip(tip));
    // Without the tooltip's markup, which a screen reader would read out.
    for (QObject* shown : action->associatedObjects()) {
      if (auto* button = qobject_cast<QToolButton*>(shown)) setTip(*button, tip);
    }
  }
  // The procedures are stopped before endWith starts its message as a new one; with failed_ set, a
  // later scene without procedures closes the window.
  if (scene.halted) {
    stopProcedures();
    endWith(*scene.halted);
  } else if (scene.procedures == 0 && (closing_ || failed_)) {
    close();
  } else if (desktop_.settled() && !scene.closingDown) {
    // Procedures stayed open after a request to close, so the request is dropped; otherwise the
    // window would close by itself when the last of them ended later.
    closing_ = false;
  }
}

void MainWindow::endWith(const std::string& text) {
  failed_ = true;
  // The program itself ends, and says so under its own name.
  const std::string title = QGuiApplication::applicationDisplayName().toStdString();
  // The closure takes copies of both strings, as it may run after the caller's text is gone. An
  // empty text shows no message, but the window still closes once this procedure has ended.
  desktop_.start([text, title] {
    if (!text.empty()) {
      ask(MessageView{
          .title = title, .text = text, .icon = MessageIcon::Exclamation, .buttons = {"Aceptar"}});
    }
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (failed_ || currentScene()->procedures == 0) return event->accept();
  // Refused for now: closing_ remembers the wish, closeDown passes it to the desktop, and follow
  // closes the window once no procedure is left.
  event->ignore();
  closing_ = true;
  desktop_.closeDown();
}

}  // namespace dialisis
