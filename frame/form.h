// The form pattern: inserts, changes or deletes the record that its browse left in the file's
// buffer, which the controls edit directly. Read that same file only through a second handle.
#pragma once

#include "frame/procedure.h"
#include "platform/data/keyed_file.h"

namespace dialisis {

struct FormKnobs {
  // By default "Agregando Registro" or "Modificando Registro".
  std::string title;
  KeyedFile& file;
  // The other files that the procedure uses.
  Files files;
  bool changesOnly = false;
  // A unique key of one number: a new record takes the next and is added as the form opens.
  const Key* autoNumber = nullptr;
  // Gives a new record its defaults, which do not count as changes; those set in onOpen do.
  Action prepareInsert;
  // AVISO_GUARDARCAMBIOS, AVISO_CONFIRMARCANCELAR, or 0 to close without asking.
  int32_t closeQuestion = AVISO_GUARDARCAMBIOS;
  // It opens where the user last moved it.
  bool keepsPlace = true;
};

class Form : public Procedure {
 public:
  explicit Form(FormKnobs knobs);

  bool isInsert() const { return request == REQ_AGREGAR; }
  // The form's own checks, which "Aceptar" and the toolbar's save-and-move commands run before
  // accepting every field again; a move from a change that changed nothing runs neither. False
  // stays.
  Condition checks;
  // After the record was replaced by another station's, or a field was put back with Ctrl+'.
  Action onRecordReplaced;

  // "Aceptar" and "Cancelar", at the right, after `others` at the left.
  Control buttons(const Controls& others = {});
  // A delete, or a request that is not allowed, never shows the window.
  void run(const Control& content);

 private:
  bool UP_ABRIR();
  void warnOfMisfits();
  bool UP_AUTONUMERAR();
  void deleteRecord();
  bool isChanged() const;

  void accept();
  void saveAndMove(int command);
  void save();
  void saveInsert();
  void saveChange();
  void stay();

  bool UP_CONFIRMARCIERRE();
  void removeNumberedRecord();
  void UP_RECUPERARCAMPO();
  Toolbar UP_PREPARARBARRA() const;

  FormKnobs knobs_;
  KeyedFile& file_;
  RecordCopy copiaGuardada_;
  // The record that was added at opening.
  Position numbered_;
};

// Gives a field of the file's buffer the value that it had when the file's form last tried to save.
// False when `variable` is none of its fields.
bool restoreField(KeyedFile& file, Ref variable);
// Ctrl+' and its toolbar command, for a window in which the file's form has more fields edited.
void offerFieldRestore(Window& window, KeyedFile& file);

}  // namespace dialisis
