/*
 * Bills each month of the clinic, with one invoice for each centre, insurer and presentation that
 * had patients under treatment. The patients are grouped first, then each group's lines are added
 * and summed, and the sum goes into the header. Recent months go to the live files and earlier
 * ones to the history, through the same two functions. All of it is committed as one batch.
 */
#include "platform/dictionary/invoices.h"

#include <algorithm>
#include <map>

#include "host/demo/batch.h"
#include "host/demo/subjects.h"
#include "platform/dictionary/billing_lines.h"
#include "platform/values/picture.h"

namespace dialisis::demo {
namespace {

// Older invoices have been moved into the history.
constexpr int kLiveMonths = 6;
constexpr uint8_t kOriginal = 1;
constexpr int16_t kLastComplementary = 20;
constexpr int16_t kAllPresentations = 22;

// The key of the groups. Its members are compared in the order declared, so within a month the
// invoices are numbered by centre, then insurer, then presentation.
struct Addressee {
  int16_t centre, insurer;
  uint8_t presentation;
  auto operator<=>(const Addressee&) const = default;
};

// Borrows the patient list from the map being looped over, so it must not outlive that loop's
// turn.
struct Invoice {
  int32_t code;
  Date month;
  Addressee to;
  const std::vector<const Patient*>& patients;
  // Of one session; a month of peritoneal dialysis is billed as thirteen.
  Number fee;
};

Number addLines(Batch& batch, KeyedFile& file, LineaFacturaRecord& line, const Invoice& invoice) {
  const bool acute = invoice.to.presentation == kPresentacionAgudos;
  Number total;
  for (const Patient* patient : invoice.patients) {
    line.Codigo = invoice.code;
    line.Centro = patient->CodigoCentro;
    line.CodigoMutual = patient->CodigoMutual;
    line.CODIGOAFILIADO = patient->NroAfiliado;
    line.Letra = patient->Letra;
    line.NOMBRE = patient->NOMBRE;
    line.Presentacion = invoice.to.presentation;
    line.Periodo = billedPeriod(invoice.month);
    line.SESIONES = patient->sessionsIn(invoice.month).size();
    line.TipoDialisis = acute ? 1 : patient->TipoDialisis;
    line.TipoLinea = acute;
    // Peritoneal patients pay for 13 sessions whatever the count: a fee of 6,250.50 makes
    // 81,256.50.
    const Number amount = invoice.fee * (patient->peritoneal() ? 13 : line.SESIONES);
    line.IMPORTE = amount.toDouble();
    total = total + amount;
    batch.add(file);
  }
  return total;
}

void addHeader(Batch& batch, KeyedFile& file, auto& header, const Invoice& invoice, Number total) {
  header.Centro = invoice.to.centre;
  header.Codigo = invoice.code;
  // Centre 12 and code 7 give 0012-00000007.
  header.NROCOMPROBANTE = format(invoice.to.centre, "@n04") + "-" + format(invoice.code, "@n08");
  header.FechaEmision = dayOf(invoice.month.plusMonths(1), 3);
  header.Periodo = invoice.month;
  header.Cobertura = invoice.to.insurer;
  header.TipoComprobante = 2;
  header.Presentacion = invoice.to.presentation;
  header.TOTALCAPITAS = invoice.patients.size();
  header.TOTAL = total.toDouble();
  batch.add(file);
}

// A group exists only once a patient falls into it, so no invoice is without lines.
std::map<Addressee, std::vector<const Patient*>> patientsToBill(const Clinic& clinic, Date month) {
  std::map<Addressee, std::vector<const Patient*>> groups;
  clinic.forEachTreatment({month}, [&](const Patient& patient, Date) {
    const uint8_t presentation = patient.Cronico ? kOriginal : kPresentacionAgudos;
    groups[{patient.CodigoCentro, patient.CodigoMutual, presentation}].push_back(&patient);
  });
  return groups;
}

void addPresentations(Batch& batch) {
  const auto add = [&](int16_t number, const std::string& name) {
    COM1.NUMERO = number;
    COM1.NOMBRE = name;
    batch.add(Complementos);
  };
  add(kOriginal, "Presentación original");
  // The names run one behind the numbers: 2 is "Complementaria 1" and 20 is "Complementaria 19".
  for (int16_t number = kOriginal + 1; number <= kLastComplementary; ++number) {
    add(number, "Complementaria " + std::to_string(number - 1));
  }
  add(kAllPresentations, "Z - Todos");
}

}  // namespace

Code writeInvoices(const Clinic& clinic) {
  Batch batch({FactCab, FacCue, FactCabH, HFacCue, Complementos});
  addPresentations(batch);
  // Half the months, rounded up, but six at most: 24 months keep 6 live, 5 keep 3, and a single
  // month stays live.
  const int liveMonths = std::min<int>(kLiveMonths, (clinic.months.size() + 1) / 2);
  const Date firstLive = clinic.lastMonths(liveMonths).front();
  // Runs on across history and live months, so no code is used twice.
  int32_t code = 0;
  Number fee = 6'250.50;
  for (const Date month : clinic.months) {
    for (const auto& [addressee, patients] : patientsToBill(clinic, month)) {
      const Invoice invoice = {++code, month, addressee, patients, fee};
      if (month >= firstLive) {
        // The lines are added while the header's arguments are worked out, since the header needs
        // their total.
        addHeader(batch, FactCab, FAC, invoice, addLines(batch, FacCue, FAC1, invoice));
      } else {
        addHeader(batch, FactCabH, FAC5, invoice, addLines(batch, HFacCue, FAC14, invoice));
      }
    }
    // The fee rises after each month, so the third is billed at 6,321.00 a session.
    fee = fee + 35.25;
  }
  return batch.commit();
}

}  // namespace dialisis::demo
