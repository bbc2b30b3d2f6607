// What the patient pick lists and the forms that name a patient have in common.
#pragma once

#include <string>
#include <vector>

#include "frame/record_list.h"
#include "platform/dictionary/patients.h"

namespace dialisis {

std::string stateText(const PacienteRecord& patient);

// Reads the one patient of the centre in use who has that affiliate number. RecordNotFound when
// there is none, or several.
Code findByAffiliate(PacientesFile& file, const Value& number);

// The records of `file` that are that patient's.
Filter ofPatient(const KeyedFile& file, const Identity& patient);

// The columns of a list of `Pacientes`, from the insurer to the state, as text and as a number, in
// the widths of the discharge declaration's pick list.
std::vector<Column> patientColumns();
// A pick list of `Pacientes` by name, in those columns, for PatientTicks to narrow. It leaves the
// choice in PAC.
ListKnobs patientPickList();

// The two ticks that narrow a list of patients, both on at first, and the filter that they make.
class PatientTicks {
 public:
  // `insurer`, when given, limits the list to the insurer that it holds; it must outlive this.
  explicit PatientTicks(RecordList& list, const int16_t* insurer = nullptr);
  PatientTicks(const PatientTicks&) = delete;

  // Once used, its caption is "Solo de Alta" or "Todos".
  const Control active;
  const Control authorised;

  // The patients of the centre in use that the ticks and the insurer let through.
  Filter filter() const;
  // Call it when the insurer has changed.
  void apply() { list_.setFilter(filter()); }

 private:
  RecordList& list_;
  const int16_t* insurer_;
  bool altaBaja_ = true;
  bool autorizados_ = true;
};

}  // namespace dialisis
