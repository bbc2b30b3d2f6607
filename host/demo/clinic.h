// The fictional patients, from whom the records of every file are derived.
#pragma once

#include <functional>
#include <vector>

#include "host/demo/dice.h"
#include "platform/dictionary/patients.h"

namespace dialisis::demo {

// Seeds that keep the throws of one subject from repeating those of another.
enum class Subject {
  Person,
  Constitution,
  Results,
  Evolution,
  Report,
  Dialysis,
  Sessions,
  Nutrition
};

struct Patient : PacienteRecord {
  // From 1, over all centres.
  int serial = 0;
  Date discharge;
  int16_t dischargeReason = 0;
  Number dryWeight;
  int height = 0;
  // As PAM5.TipoAccesoVascular.
  uint8_t access = 0;
  Number kilometres;

  bool treatedIn(Date month) const;
  bool peritoneal() const { return TipoDialisis != kHemodialisis; }
  bool travelsFar() const { return kilometres > 30; }
  // PAMI's code for the patient's treatment.
  int practice() const;
  // The doctor's note.
  const char* evolutionIn(Date month) const;
  // Three a week on alternate days; none for a peritoneal patient.
  std::vector<Date> sessionsIn(Date month) const;
  Dice dice(Subject subject, Date month = {}) const;

  template <class Record>
  void identify(Record& record) const {
    record.CodigoMutual = CodigoMutual;
    record.NroAfiliado = NroAfiliado;
    record.Letra = Letra;
    record.CodigoCentro = CodigoCentro;
  }
};

// The main centre treats exactly `places` patients in each month: whoever leaves is replaced.
struct Clinic {
  Clinic(int places, int monthCount);

  Date currentMonth() const { return months.back(); }
  // The last `count` months, or all when there are fewer.
  std::vector<Date> lastMonths(int count) const;
  // Month by month, for every patient of any centre who is treated in it.
  void forEachTreatment(const std::vector<Date>& period,
                        const std::function<void(const Patient&, Date month)>& visit) const;
  // PAMI's patients at the main centre.
  std::vector<const Patient*> pamiPatients(Date month) const;

  // First days, oldest first, up to the current month.
  std::vector<Date> months;
  std::vector<Patient> patients;
};

// That day of the month, or today when it has not come yet.
Date dayOf(Date month, int day);

}  // namespace dialisis::demo
