/*
 * Invents the patients of the demonstration and tells who was treated in which month. The
 * constructor fills months first, since populate reads them, and then admits the patients centre
 * by centre, numbering them on across both. treatedIn is the one rule for who counts in a month,
 * and both forEachTreatment and pamiPatients go through it. Months are passed as their first day,
 * which its comparisons rely on.
 */
#include "host/demo/clinic.h"

#include <algorithm>

#include "host/demo/catalogue.h"
#include "host/demo/person.h"
#include "platform/dictionary/insurers.h"

namespace dialisis::demo {
namespace {

// One place in so many has changed hands within the last kTurnoverMonths.
constexpr int kPlacesPerDischarge = 5;
constexpr int kTurnoverMonths = 14;
// Places in kDischargeReasons, counted from 1 and used in rotation.
constexpr int16_t kReasons[] = {7, 1, kChangeOfCentre, 3, 8, 2, 9};

constexpr const char* kEvolutions[] = {
    "Paciente estable, con buena tolerancia al tratamiento. Continúa igual esquema.",
    "Sin intercurrencias en el mes. Acceso en buen estado, sin signos de infección.",
    "Tendencia a la sobrecarga hídrica. Se refuerzan las pautas de dieta y de líquidos.",
    "Refiere calambres ocasionales. Se reevaluará el peso seco.",
    "Cuadro respiratorio alto, resuelto en forma ambulatoria.",
    "Se ajusta la dosis de quelantes del fósforo. Control el mes próximo.",
};

void discharge(Patient& patient, Date month, int turn) {
  patient.Estado = kPacienteDeBaja;
  // Days 2 to 6, or today when that is earlier.
  patient.discharge = dayOf(month, 2 + turn % 5);
  patient.dischargeReason = kReasons[turn % std::size(kReasons)];
}

// An authorisation takes two months, and only after the first does a patient count as chronic.
void admitRecently(Patient& patient, int monthsAgo) {
  if (monthsAgo < 2) patient.CodigoAlta = "";
  if (monthsAgo < 1) patient.Cronico = 0;
}

// Gives each place a long-standing patient and, at places 1, 6, 11 and so on, discharges that one
// and admits another.
void populate(Clinic& clinic, int16_t centre, int places) {
  std::vector<Patient>& patients = clinic.patients;
  const auto admit = [&](Date date) -> Patient& {
    return patients.emplace_back(inventPatient(patients.size() + 1, centre, date));
  };
  const Date longAgo =
      std::min(clinic.months.front(), clinic.currentMonth().plusMonths(-kTurnoverMonths));
  for (int place = 0; place < places; ++place) {
    Patient& first = admit(longAgo - Dice{centre, place}.between(40, 1800));
    if (place % kPlacesPerDischarge != 1) continue;
    const int turn = place / kPlacesPerDischarge;
    // Steps of 5 over 14 months give 0, 5, 10, 1, 6 and so on, reaching each month once before
    // repeating, because 5 and 14 share no factor.
    const int monthsAgo = turn * 5 % kTurnoverMonths;
    const Date month = clinic.currentMonth().plusMonths(-monthsAgo);
    // Must come before the next admit, which can make the vector grow and leave first dangling.
    // treatedIn leaves out the month of discharge and the newcomer starts on its first day, so the
    // place is neither empty nor counted twice.
    discharge(first, month, turn);
    admitRecently(admit(month), monthsAgo);
  }
}

}  // namespace

bool Patient::treatedIn(Date month) const {
  return FechaIngreso <= month && (discharge.empty() || month < discharge.firstOfMonth());
}

int Patient::practice() const {
  return TipoDialisis == kHemodialisis ? 270204 : TipoDialisis == kDialisisDpca ? 270205 : 270206;
}

const char* Patient::evolutionIn(Date month) const {
  return dice(Subject::Evolution, month).pick(kEvolutions);
}

std::vector<Date> Patient::sessionsIn(Date month) const {
  std::vector<Date> sessions;
  if (peritoneal()) return sessions;
  const Date last = std::min(month.lastOfMonth(), today());
  for (Date day = month; day <= last; day = day + 1) {
    // Odd serials come on weekdays 1, 3 and 5, even ones on 2, 4 and 6.
    if (day.weekday() != 0 && day.weekday() % 2 == serial % 2) sessions.push_back(day);
  }
  return sessions;
}

Dice Patient::dice(Subject subject, Date month) const {
  return {static_cast<int>(subject), serial, month.number()};
}

Clinic::Clinic(int places, int monthCount) {
  const Date current = today().firstOfMonth();
  // monthCount must be at least 1. With 3, ago runs 2, 1, 0, so the current month ends up last,
  // where currentMonth() looks for it.
  for (int ago = monthCount - 1; ago >= 0; --ago) months.push_back(current.plusMonths(-ago));
  populate(*this, kMainCentre, places);
  // A quarter of the main centre's places, kept within 1 and 12: 20 give 5, and 100 give 12.
  populate(*this, kSmallCentre, std::clamp(places / 4, 1, 12));
}

std::vector<Date> Clinic::lastMonths(int count) const {
  return {months.end() - std::min<size_t>(count, months.size()), months.end()};
}

void Clinic::forEachTreatment(const std::vector<Date>& period,
                              const std::function<void(const Patient&, Date)>& visit) const {
  for (const Date month : period) {
    for (const Patient& patient : patients) {
      if (patient.treatedIn(month)) visit(patient, month);
    }
  }
}

std::vector<const Patient*> Clinic::pamiPatients(Date month) const {
  std::vector<const Patient*> found;
  for (const Patient& patient : patients) {
    if (patient.CodigoCentro == kMainCentre && patient.CodigoMutual == kPami &&
        patient.treatedIn(month)) {
      // Points into patients, so the result holds only while that vector is not changed.
      found.push_back(&patient);
    }
  }
  return found;
}

// day counts from 1 and should exist in the month, since a larger one runs on into the next.
Date dayOf(Date month, int day) { return std::min(month + (day - 1), today()); }

}  // namespace dialisis::demo
