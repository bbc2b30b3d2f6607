#include "frame/form.h"

#include <map>

#include "frame/pass.h"
#include "frame/record_services.h"

namespace dialisis {
namespace {

constexpr int kNumberingAttempts = 3;

// What a form keeps from one call to the next.
struct Memory {
  // The record at the last attempt to save it.
  RecordCopy copiaHistoria;
  std::optional<Place> place;
};
std::map<const KeyedFile*, Memory> memories;

bool restoreFocusedField(Window& window, KeyedFile& file) {
  const Ref variable = window.focusedVariable();
  if (!restoreField(file, variable)) return false;
  window[variable].focus();
  return true;
}

}  // namespace

Form::Form(FormKnobs knobs)
    : Procedure(knobs.title, including(knobs.file, knobs.files)),
      knobs_(std::move(knobs)),
      file_(knobs_.file),
      copiaGuardada_(copyOf(file_.fields())) {
  if (title.empty()) title = isInsert() ? "Agregando Registro" : "Modificando Registro";
  place = memories[&file_].place;
  if (knobs_.keepsPlace) onMove = [this] { memories[&file_].place = place; };
  onCloseRequest = [this] { return UP_CONFIRMARCIERRE(); };
  toolbar = [this] { return UP_PREPARARBARRA(); };
  onCommand = [this](int command) {
    command == BARRA_HISTORIA ? UP_RECUPERARCAMPO() : saveAndMove(command);
  };
  onKey = [this](const Input& input) {
    if (input.key == KeyCode::CtrlApostrophe) UP_RECUPERARCAMPO();
    return input.key == KeyCode::CtrlApostrophe;
  };
}

Control Form::buttons(const Controls& others) {
  Controls all = others;
  all.push_back(stretch());
  all.push_back(button("&Aceptar", [this] { accept(); }).icon(Icon::Accept));
  all.push_back(exitButton("&Cancelar").icon(Icon::Cancel));
  return row(std::move(all));
}

void Form::run(const Control& content) {
  if (!UP_ABRIR()) return;
  Procedure::run(content);
  if (response != RESP_COMPLETADO && !numbered_.empty()) removeNumberedRecord();
}

bool Form::UP_ABRIR() {
  if (knobs_.changesOnly && (isInsert() || request == REQ_BORRAR)) {
    AVISOESTANDARNUMERO(isInsert() ? AVISO_AGREGARNOPERMITIDO : AVISO_BORRARNOPERMITIDO);
    return false;
  }
  if (request == REQ_BORRAR) {
    deleteRecord();
    return false;
  }
  if (!isInsert()) {
    warnOfMisfits();
    return true;
  }
  if (knobs_.autoNumber && !UP_AUTONUMERAR()) return false;
  if (knobs_.prepareInsert) knobs_.prepareInsert();
  copiaGuardada_ = copyOf(file_.fields());
  return true;
}

// A value that another program stored and that its field cannot hold shows as another one, 0 for
// a word in a number: the user must know that what the form shows is not what the file holds.
void Form::warnOfMisfits() {
  if (file_.checkStored(takenOf(file_, {}), file_.position().row) == Code::InvalidValue) {
    message(cannotRead(file_) + "|El formulario no muestra lo que el archivo guarda en ese campo");
  }
}

bool Form::UP_AUTONUMERAR() {
  const Ref number = knobs_.autoNumber->parts.front().field;
  do {
    // Another station may take the same number between the read and the add.
    for (int attempt = 0; attempt < kNumberingAttempts; ++attempt) {
      file_.start(*knobs_.autoNumber);
      const Code code = file_.previous();
      if (failed(code) && code != Code::NoMoreRecords) {
        AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, file_.label());
        return false;
      }
      const Number highest = failed(code) ? 0 : number.get().number();
      restore(file_.fields(), copiaGuardada_);
      if (failed(number.set(highest + 1) ? file_.add() : fail(Code::InvalidValue))) continue;
      numbered_ = file_.position();
      return true;
    }
  } while (AVISOESTANDARNUMERO(AVISO_ERRORAUTONUMERACION) == BUTTON_RETRY);
  return false;
}

void Form::deleteRecord() {
  if (AVISOESTANDARNUMERO(AVISO_CONFIRMARBORRADO) != BUTTON_OK) return;
  while (BORRA(file_) != Outcome::Done) {
    if (AVISOESTANDARNUMERO(AVISO_REINTENTARBORRAR) != BUTTON_YES) return;
  }
  response = RESP_COMPLETADO;
}

bool Form::isChanged() const { return copyOf(file_.fields()) != copiaGuardada_; }

void Form::accept() {
  if ((!checks || checks()) && !hasLeft() && acceptAll()) return save();
  VCRRequest = 0;
}

// Saves as "Aceptar" does, so that nothing that it would refuse is written by moving on. A record
// that the user left as it was goes straight to the saving step, which writes nothing: a value
// that it was stored with (by an import, or by another program) must not keep the user from
// moving on.
void Form::saveAndMove(int command) {
  VCRRequest = command;
  if (!isInsert() && !isChanged()) return save();
  accept();
}

void Form::save() {
  memories[&file_].copiaHistoria = copyOf(file_.fields());
  isInsert() ? saveInsert() : saveChange();
}

void Form::saveInsert() {
  const Code code = numbered_.empty() ? file_.add() : file_.put();
  if (!failed(code)) return complete();
  for (const Key* key : file_.keys()) {
    if (code != Code::DuplicateKey || !file_.duplicates(*key)) continue;
    AVISOESTANDARTEXTO(AVISO_CLAVEDUPLICADA, key->name());
    return stay();
  }
  AVISOESTANDARNUMERO(AVISO_ERRORAGREGANDO);
  stay();
}

void Form::saveChange() {
  if (!isChanged()) return VCRRequest == 0 ? complete() : leave();
  for (;;) {
    const Outcome outcome = ACTUALIZA(file_);
    if (outcome == Outcome::Done) return complete();
    if (outcome == Outcome::ChangedByAnotherStation) {
      copiaGuardada_ = copyOf(file_.fields());
      if (onRecordReplaced) onRecordReplaced();
      return stay();
    }
    const int32_t answer = AVISOESTANDARNUMERO(AVISO_REINTENTARGRABAR);
    if (answer != BUTTON_YES) return answer == BUTTON_NO ? leave() : stay();
  }
}

void Form::stay() {
  VCRRequest = 0;
  focusFirst();
}

bool Form::UP_CONFIRMARCIERRE() {
  VCRRequest = 0;
  if (knobs_.closeQuestion == 0 || !isChanged()) return true;
  const int32_t answer = AVISOESTANDARNUMERO(knobs_.closeQuestion);
  const bool offersToSave = knobs_.closeQuestion == AVISO_GUARDARCAMBIOS;
  if (answer == (offersToSave ? BUTTON_NO : BUTTON_YES)) return true;
  answer == BUTTON_YES ? accept() : focusFirst();
  return hasLeft();
}

// Unless another station has found it and filled it in meanwhile.
void Form::removeNumberedRecord() {
  Code code = file_.watch(numbered_);
  if (!failed(code) && !isChanged()) code = file_.remove();
  if (failed(code) && code != Code::RecordNotFound) {
    AVISOESTANDARTEXTO(AVISO_ERRORBORRADO, file_.label());
  }
}

void Form::UP_RECUPERARCAMPO() {
  if (restoreFocusedField(*this, file_) && onRecordReplaced) onRecordReplaced();
}

Toolbar Form::UP_PREPARARBARRA() const {
  Toolbar bar;
  bar[BARRA_HISTORIA] = {true};
  if (isInsert()) {
    bar[BARRA_AGREGAR] = bar[BARRA_SIGUIENTE] = {true, "Save record and add another"};
    return bar;
  }
  // Saving and adding another would only be refused once the record was saved.
  if (!knobs_.changesOnly) bar[BARRA_AGREGAR] = {true, "Save this record and add a new one"};
  bar[BARRA_ULTIMO] = {true, "Save changes and go to last record"};
  bar[BARRA_PRIMERO] = {true, "Save changes and go to first record"};
  bar[BARRA_PAGINASIGUIENTE] = {true, "Save changes and page down to record"};
  bar[BARRA_PAGINAANTERIOR] = {true, "Save changes and page up to record"};
  bar[BARRA_SIGUIENTE] = {true, "Save changes and go to next record"};
  bar[BARRA_ANTERIOR] = {true, "Save changes and go to previous record"};
  return bar;
}

bool restoreField(KeyedFile& file, Ref variable) {
  const RecordCopy& history = memories[&file].copiaHistoria;
  const Fields& fields = file.fields();
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!variable.sameVariable(fields[i].variable)) continue;
    history.empty() ? variable.clear() : variable.restore(history[i]);
    return true;
  }
  return false;
}

void offerFieldRestore(Window& window, KeyedFile& file) {
  window.toolbar = [] {
    Toolbar bar;
    bar[BARRA_HISTORIA] = {true};
    return bar;
  };
  window.onCommand = [&](int) { restoreFocusedField(window, file); };
  window.onKey = [&](const Input& input) {
    return input.key == KeyCode::CtrlApostrophe && restoreFocusedField(window, file);
  };
}

}  // namespace dialisis
