/*
 * Writes the patients with their companion records, the service orders of two insurers and a
 * sample file of evolutions. Each writer loops over the clinic's patients, fills the shared
 * records and commits one batch at the end. The patients themselves are already invented; here
 * their data are only laid out in the tables.
 */
#include "host/demo/batch.h"
#include "host/demo/catalogue.h"
#include "host/demo/subjects.h"
#include "platform/dictionary/histories.h"
#include "platform/dictionary/incentive_companions.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/service_orders.h"
#include "platform/dictionary/transport.h"
#include "platform/system/disk.h"
#include "platform/values/picture.h"

namespace dialisis::demo {

Code writePatients(const Clinic& clinic) {
  Batch batch({Pacientes, PacModul, PacLab, HClinicas});
  for (const Patient& patient : clinic.patients) {
    PAC = patient;
    batch.add(Pacientes);

    // The same call marks the three companion records, which ties them to the patient just added.
    patient.identify(PAC3);
    PAC3.Kilometros = patient.kilometres;
    batch.add(PacModul);

    // The results are left for the update from a month's records to bring.
    patient.identify(PAC1);
    PAC1.FechaInforme = patient.FechaIngreso;
    PAC1.Peso = patient.dryWeight.toDouble();
    PAC1.Talla = patient.height;
    batch.add(PacLab);

    patient.identify(HCL);
    HCL.Informe =
        format(patient.FechaIngreso, "@d6") +
        ": Ingresa al plan de diálisis. Etiología: " + kEtiologies[patient.CodigoEtiologia - 1] +
        ".";
    batch.add(HClinicas);
  }
  return batch.commit();
}

Code writeServiceOrders(const Clinic& clinic) {
  Batch batch({PAMIOPS});
  for (const Patient& patient : clinic.patients) {
    // Orders exist for these two insurers alone, and then just for active patients with an
    // authorisation.
    const bool ordered = patient.CodigoMutual == kPami || patient.CodigoMutual == kIncluirSalud;
    if (!ordered || patient.Estado != kPacienteDeAlta || patient.CodigoAlta.empty()) continue;
    // Steps of 37 keep the numbers distinct: serial 2 gets 9,902,400,074. The sum is too big for
    // 32 bits.
    PAM9.OP = 9'902'400'000 + patient.serial * 37;
    PAM9.NROAFILIADO = patient.NroAfiliado;
    PAM9.PACIENTE = patient.NOMBRE;
    // From 1 to 25 days before the current month's date; serial 30 gives 6.
    PAM9.FECHAEMISION = clinic.currentMonth() - (1 + patient.serial % 25);
    PAM9.CODIGO = patient.practice();
    PAM9.CODIGO2 = patient.travelsFar() ? 270222 : 0;
    PAM9.CODPRESTADOR = 68'000 + patient.CodigoCentro;
    PAM9.USUARIO = "AUDITORIA";
    PAM9.CUENTA = patient.CodigoCentro;
    batch.add(PAMIOPS);
  }
  return batch.commit();
}

Code writeEvolutionSample(const Clinic& clinic) {
  Batch batch({HISTORIAEXP});
  for (const Patient* patient : clinic.pamiPatients(clinic.currentMonth())) {
    HIS2.Periodo = clinic.currentMonth();
    HIS2.Nombre = patient->NOMBRE;
    HIS2.CodigoCentro = patient->CodigoCentro;
    // PAMI numbers have fourteen digits, which a double still holds exactly.
    HIS2.NroAfiliado = patient->NroAfiliado.toDouble();
    HIS2.CodigoMutual = patient->CodigoMutual;
    HIS2.Evolucion =
        "\n" + format(HIS2.Periodo, "@d14") + ": " + patient->evolutionIn(HIS2.Periodo);
    batch.add(HISTORIAEXP);
  }
  // The file is copied only once the batch has been written.
  if (const Code code = batch.commit(); failed(code)) return code;
  return HISTORIAEXP.copyTo(joinPath(kSamples, "evolucion.tps"));
}

}  // namespace dialisis::demo
