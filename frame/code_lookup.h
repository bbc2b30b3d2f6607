// A code entry with its lookup button and the name of what the code stands for.
#pragma once

#include <string>

#include "frame/procedure.h"
#include "platform/data/keyed_file.h"
#include "platform/dictionary/patients.h"

namespace dialisis {

// KeyedFile::lookUp for a window: true when the record is there. A read error shows its warning.
bool lookUpOrWarn(const Key& key, const std::vector<Value>& values);

// A table in which codes are looked up. The procedure must be using its file.
struct CodeTable {
  KeyedFile& file;
  // Both in the file's buffer.
  Ref code;
  Ref name;
  // Reads the record of that code into the buffer.
  std::function<Code(const Value& code)> find;
  Action pickList;
};

// By a key whose only part is the code.
CodeTable codeTable(const Key& key, Ref name, Action pickList);
CodeTable insurers();
CodeTable aliasInsurers();
CodeTable professionals();
// By affiliate number in the centre in use, through `Pacientes` or `AliasPacientes`.
CodeTable patients(PacientesFile& file, PacienteRecord& record, Action pickList);

struct LookupKnobs {
  std::string prompt;
  Ref code;
  Picture picture;
  std::string tip;
  CodeTable table;
  // Leaving the button's pick list without a choice sets the code to 0.
  bool cancelClears = true;
  // For a window whose tab order passes over the button: it hands the focus back to the entry.
  bool returnsFocus = false;
  // The room for the name, in characters.
  int nameWidth = 40;
  // After the user has changed the code: with its record in the table's buffer, or with the code 0
  // and that buffer clear.
  Action onChange;
};

// A typed code that the table lacks opens the pick list; without a choice the focus stays on it.
// Accepting the entry again, as a save does, finds out a record that has gone since it was shown.
class CodeLookup {
 public:
  explicit CodeLookup(LookupKnobs knobs);
  CodeLookup(const CodeLookup&) = delete;

  // The three in a row, which a grid takes as one cell.
  Control control() const { return row({entry, button, name}); }
  // Looks up the code as it stands, after the procedure has set it. Opens no pick list and does not
  // run onChange. False when the code is 0 or unknown, or when the file cannot be read, which the
  // user is told.
  bool show();
  // The same for a code whose record the procedure has just read into the table's buffer by other
  // means. Never for a record that was not found: its name would stand as if it were there.
  void show(std::string knownName);
  // Blanks the name. The code is looked up anew when its entry is next accepted.
  void forget();
  // Makes the entry read-only and hides the button.
  void lock();

  const Control entry;
  const Control button;
  // Hidden while no record is known for the code as it stands.
  const Control name;

 private:
  bool known() const;
  bool stillThere();
  void acceptTyped();
  void pickByButton();
  bool pickFromList();
  void takeRecord();

  LookupKnobs knobs_;
  // The name stands only while the code is the one that it was found for.
  Value foundCode_;
  std::string foundName_;
  Position foundAt_;
};

}  // namespace dialisis
