/*
 * Shows Qt's file dialog as a plain widget inside a child window and answers the procedure with
 * the chosen path. Chooser sets the dialog up from the view, and FileDrawer puts it in its window
 * and listens for its end. Accepting, cancelling and closing the window all arrive at the dialog's
 * finished signal, which sends one Input::Answer; an empty text means that nothing was chosen.
 */
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

#include "platform/desktop/child_window.h"
#include "platform/desktop/drawer.h"
#include "platform/desktop/texts.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

QStringList filtersOf(const FileDialogView& view) {
  QStringList filters;
  for (const auto& kind : view.kinds) {
    // "*.*" means every file, also one without an extension.
    const QString patterns = qt(kind.patterns).replace("*.*", "*").replace(';', ' ');
    // Qt reads the patterns from the parentheses, so those already in the description are cut off
    // first: "Textos (*.txt)" with "*.txt;*.csv" becomes "Textos (*.txt *.csv)".
    filters << qt(kind.description).section('(', 0, 0).trimmed() + " (" + patterns + ")";
  }
  return filters;
}

class Chooser : public QFileDialog {
 public:
  explicit Chooser(const FileDialogView& view) {
    // Set first, because a native dialog could not be embedded or searched for its child widgets.
    // ReadOnly keeps the user from renaming or deleting files in it.
    setOptions(DontUseNativeDialog | ReadOnly);
    // A QDialog is a top-level window by default; this makes it an ordinary child.
    setWindowFlags(Qt::Widget);
    setSizeGripEnabled(false);
    setFileMode(ExistingFile);
    setViewMode(List);
    setLabelText(FileName, "&Nombre:");
    setLabelText(FileType, "Tipo:");
    if (!view.kinds.empty()) setNameFilters(filtersOf(view));
    const QFileInfo start(qt(resolvePath(view.path.empty() ? "." : view.path)));
    const QDir folder(start.isDir() ? start.filePath() : start.path());
    // A path to a file opens its folder, with the file selected if it exists. If the folder does
    // not exist, the current one is opened.
    setDirectory(folder.exists() ? folder : QDir::current());
    if (start.isFile()) selectFile(start.fileName());
    setSidebarUrls({QUrl("file:"), QUrl::fromLocalFile(QDir::homePath()),
                    QUrl::fromLocalFile(QDir::currentPath())});
    // Qt leaves its drop lists without their prompts, and a screen reader would name them by the
    // folder and the filter.
    for (const auto& [list, prompt] :
         {std::pair{"lookInCombo", LookIn}, {"fileTypeCombo", FileType}}) {
      // These are Qt's internal object names, so a list that is not found is passed over.
      if (auto* combo = findChild<QComboBox*>(list)) {
        combo->setAccessibleName(labelText(prompt).remove('&'));
      }
    }
    // Qt's Spanish wording of it has lost its first letter.
    if (auto* up = findChild<QWidget*>("toParentButton")) {
      up->setAccessibleDescription("Ir al directorio superior");
    }
  }

  QSize sizeHint() const override { return {760, 440}; }
};

class FileDrawer : public Drawer {
 public:
  FileDrawer(const FileDialogView& view, Stage stage)
      : stage_(std::move(stage)),
        chooser_(new Chooser(view)),
        window_(stage_.area, chooser_, ChildWindow::Resizable) {
    QObject::connect(chooser_, &QDialog::finished, [this](int result) {
      // value(0) gives an empty string if the list of files is empty.
      const QString path = result == QDialog::Accepted ? chooser_->selectedFiles().value(0) : "";
      stage_.send({.kind = Input::Answer, .text = QDir::toNativeSeparators(path).toStdString()});
    });
    window_.setTitle(qt(view.title));
    // Qt's dialog inside the window would otherwise be a dialog without a name.
    chooser_->setAccessibleName(qt(view.title).trimmed());
    // Rejecting emits finished, so closing the window is answered like a cancel.
    window_.onClose = [this] { chooser_->reject(); };
    window_.open();
  }

  void setInnermost(bool innermost) override {
    window_.setActive(innermost);
    // Runs after every scene: focus already inside the window stays where the user put it.
    if (innermost && !window_.isAncestorOf(stage_.area->focusWidget())) {
      chooser_->findChild<QLineEdit*>()->setFocus();
    }
  }

 private:
  const Stage stage_;
  // Declared before `window_`, whose initializer uses it.
  Chooser* chooser_;
  ChildWindow window_;
};

}  // namespace

std::unique_ptr<Drawer> makeDrawer(const FileDialogView& view, Stage stage) {
  return std::make_unique<FileDrawer>(view, std::move(stage));
}

}  // namespace dialisis
