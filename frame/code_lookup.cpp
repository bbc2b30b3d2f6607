#include "frame/code_lookup.h"

#include "frame/patients.h"
#include "frame/pick_lists.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/professionals.h"

namespace dialisis {

bool lookUpOrWarn(const Key& key, const std::vector<Value>& values) {
  const Code code = key.file.lookUp(key, values);
  if (failed(code) && code != Code::RecordNotFound) {
    AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, key.file.label());
  }
  return !failed(code);
}

CodeTable codeTable(const Key& key, Ref name, Action pickList) {
  return {key.file, key.parts.front().field, name,
          [&key](const Value& code) { return key.file.lookUp(key, {code}); }, std::move(pickList)};
}

CodeTable insurers() { return codeTable(Mutuales.KeyCodigoMutual, MUT.NOMBRE, ABMMUTUALES); }

CodeTable aliasInsurers() {
  return codeTable(AliasMutuales.KeyCodigoMutual, ALI1.NOMBRE, SELECTALIASMUTUALES);
}

CodeTable professionals() {
  return codeTable(Profesionales.KeyCodigoInterno, PRO1.Nombre, PROFESIONALES);
}

CodeTable patients(PacientesFile& file, PacienteRecord& record, Action pickList) {
  return {file, record.NroAfiliado, record.NOMBRE,
          [&file](const Value& number) { return findByAffiliate(file, number); },
          std::move(pickList)};
}

CodeLookup::CodeLookup(LookupKnobs knobs)
    : entry(dialisis::entry(knobs.prompt, knobs.code, knobs.picture).tip(knobs.tip)),
      button(dialisis::button("", [this] { pickByButton(); }).icon(Icon::Search)),
      name(display(
               "", [this] { return known() ? foundName_ : ""; }, knobs.nameWidth)
               .visibleWhen([this] { return known(); })),
      knobs_(std::move(knobs)) {
  // What the prompt names, without the colon that leads to the entry.
  std::string prompt(trim(knobs_.prompt));
  std::erase(prompt, '&');
  if (prompt.ends_with(':')) prompt.pop_back();
  entry.onAccept([this] { acceptTyped(); });
  button.name("Buscar " + prompt).tip("Buscar " + prompt);
  name.name("Nombre " + prompt);
}

bool CodeLookup::show() {
  forget();
  if (knobs_.code.empty()) return false;
  if (const Code code = knobs_.table.find(knobs_.code); failed(code)) {
    if (code != Code::RecordNotFound) {
      AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, knobs_.table.file.label());
    }
    return false;
  }
  show(knobs_.table.name.get().str());
  return true;
}

void CodeLookup::show(std::string knownName) {
  foundCode_ = knobs_.code;
  foundName_ = std::move(knownName);
  foundAt_ = knobs_.table.file.position();
}

bool CodeLookup::known() const { return !knobs_.code.empty() && knobs_.code.get() == foundCode_; }

void CodeLookup::forget() {
  foundCode_ = {};
  foundName_.clear();
  foundAt_ = {};
}

// The record that the name was found for may have gone, or taken another code, since.
bool CodeLookup::stillThere() {
  if (foundAt_.empty()) return true;
  return !failed(knobs_.table.file.reread(foundAt_)) && knobs_.table.code.get() == foundCode_;
}

void CodeLookup::lock() {
  entry.readOnly();
  button.visible(false);
}

void CodeLookup::acceptTyped() {
  // Saving accepts every entry again, which must not reopen the list for a number that two
  // patients share; but a record that is no longer there is looked for again.
  if (known() && stillThere()) return;
  if (knobs_.code.empty() || show()) return takeRecord();
  // A file that cannot be read has been named by show(), and its list would not be read either.
  if (lastError().code == Code::RecordNotFound && pickFromList()) return takeRecord();
  entry.focus();
}

void CodeLookup::pickByButton() {
  if (knobs_.returnsFocus) entry.focus();
  if (!pickFromList()) {
    if (!knobs_.cancelClears) return;
    knobs_.code.clear();
  }
  takeRecord();
}

bool CodeLookup::pickFromList() {
  if (!knobs_.table.code.set(knobs_.code)) knobs_.table.code.clear();
  return pick(knobs_.table.pickList) && knobs_.code.set(knobs_.table.code);
}

void CodeLookup::takeRecord() {
  if (knobs_.code.empty()) knobs_.table.file.clear();
  show(knobs_.table.name.get().str());
  if (knobs_.onChange) knobs_.onChange();
}

}  // namespace dialisis
