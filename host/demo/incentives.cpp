/*
 * Writes the monthly results of the treated patients, a control record for each month with the
 * main centre's positives, and a sample export file of an earlier month. Both writers take their
 * values from resultsOf into PAM5, and the export then carries them over to PAM51.
 */
#include <algorithm>

#include "host/demo/batch.h"
#include "host/demo/catalogue.h"
#include "host/demo/results.h"
#include "host/demo/subjects.h"
#include "platform/dictionary/incentive_companions.h"
#include "platform/system/disk.h"
#include "platform/values/picture.h"

namespace dialisis::demo {
namespace {

void countPositives(const IncRecord& results) {
  CON6.HbsagAgregados += results.Hbsag == "+";
  CON6.AntiVHCAgregados += results.AntiVHC == "+";
  CON6.AntiHIVAgregados += results.AntiHIV == "+";
}

}  // namespace

Code writeIncentives(const Clinic& clinic) {
  Batch batch({PROVLAB, ControlPos55});
  const std::vector<const Patient*> awaiting = awaitingResults(clinic);
  for (const Date month : clinic.months) {
    clinic.forEachTreatment({month}, [&](const Patient& patient, Date) {
      // Patients still awaiting results are left out of the current month alone. They are found by
      // address, so both lists must point to the same Patient objects.
      if (month == clinic.currentMonth() && std::ranges::count(awaiting, &patient) > 0) return;
      PAM5 = resultsOf(patient, month);
      if (patient.CodigoCentro == kMainCentre) countPositives(PAM5);
      batch.add(PROVLAB);
    });
    // Written after the month's patients, when the counts are complete.
    CON6.Periodo = month;
    CON6.Asociacion = kAssociation;
    CON6.Centro = kMainCentre;
    batch.add(ControlPos55);
  }
  return batch.commit();
}

// It is of the month before the oldest one kept, so none of its records exists.
Code writeSentExportSample(const Clinic& clinic) {
  const Date month = clinic.months.front().plusMonths(-1);
  Batch batch({TEMPRLAB});
  const FieldCopier exported(PAM5.fields(), PAM51.fields());
  for (const Patient* patient : clinic.pamiPatients(month)) {
    PAM5 = resultsOf(*patient, month);
    exported.copy();
    batch.add(TEMPRLAB);
  }
  // The records must be committed before the table's file is copied.
  if (const Code code = batch.commit(); failed(code)) return code;
  // March 2024 gives the centre's code followed by 0324.INC.
  const std::string name = std::to_string(kMainCentre) + format(month.month(), "@n02") +
                           format(month.year() % 100, "@n02") + ".INC";
  return TEMPRLAB.copyTo(joinPath(kSamples, name));
}

}  // namespace dialisis::demo
