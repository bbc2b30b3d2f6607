#include "incentive/accept_checks.h"

#include <algorithm>
#include <span>

#include "incentive/locals.h"
#include "incentive/notices.h"
#include "incentive/positive_counts.h"

namespace dialisis {
namespace {

// Both ends pass, and so does 0, which stands for a result not entered.
struct Limit {
  DecimalValue& field;
  Number highest;
  const char* text;
  std::optional<Number> lowest;

  bool holds() const { return field == 0 || (field <= highest && (!lowest || field >= *lowest)); }
};

const Limit kResultLimits[] = {
    {PAM5.Hemoglobina, 20, "El valor Máximo para la hemoglobina es 20"},
    {PAM5.Ferremia, 100, "El valor Máximo para la Ferremia es 100"},
    {PAM5.Ferritina, 2000, "El Valor Máximo para la Ferretina es 2000"},
    {PAM5.Calcemia, 20, "El valor Máximo para la Calcemia es 20"},
    {PAM5.Fosfatemia, 20, "El valor máximo para la Fosfatemia es 20"},
    {PAM5.Parathormona, 5000, "El valor máximo para la Parathormona es 5000"},
    {PAM5.Albumina, 10, "El valor máximo para la Albumina es 10"},
    {PAM5.Colesterol, 1000, "El rango para el colesterol oscila entre 50 y 1000", 50},
    {PAM5.PesoSeco, 400, "El valor del peso seco no debe exceder los 400 kgs."},
    {PAM5.Talla, 250, "La Talla no debe exceder los 250 cms."},
    {PAM5.UreaPre, 500, "La Urea Pre No puede exceder los 500 mg%"},
    {PAM5.UreaPost, 500, "La Urea Post No puede exceder los 500 mg%"},
    {PAM5.TiempoDialisis, 20, "El tiempo de Diálisis no debe exceder las 20 hrs."},
    {PAM5.PesoPre, 400, "El peso pre diálisis supera los 400 kg."},
    {PAM5.PesoPost, 400, "El peso Post diálisis supera los 400 kg."},
    {PAM5.UreaPlasmatica, 500, "La urea plasmática no debe exceder los 500 mg%"},
    {PAM5.UreaLiqDrenado, 500, "La Urea Líquido Drenado no debe exceder los 500 mg%"},
    {PAM5.VolumenDrenado, 10000, "El volumen drenado no debe exceder los 10000 ml"},
    {PAM5.UreaUrinaria, 500, "El valor de la Urea Urinaria supera los 500 mg%"},
    {PAM5.VolumenUrinario, 10000, "El volumen urinario no puede superar los 10000 ml"},
};

const Limit kTitreLimit[] = {{PAM5.AntiHbsag, 1500, "El resultado de HbSAG no puede superar 1500"}};

const Limit kBillingLimits[] = {
    {PAM5.Kalemia, 10, "El rango de resultado de Kalemia oscila entre 1 y 10", 1},
    {PAM5.Sodio, 160, "El rango de resultado de NA oscila entre 110 y 160", 110},
    {PAM5.Creatinina, 25, "El rango de resultado de la Creatinina oscila entre 0.10 y 25", 0.10},
};

bool isSign(const TextValue& serology) { return serology == "+" || serology == "-"; }

bool keepsPositive() {
  return confirm({.text = "Ud. desea:", .yes = "CONTINUAR", .no = "CORREGIR"});
}

// One pass. Each step is false when it stops the pass.
class Checks {
 public:
  Checks(Form& form, const LoadedSerologies& loaded) : form_(form), loaded_(loaded) {}

  bool pass() {
    return checkReportDate() && requiredFields() && waitingList() && within(kResultLimits) &&
           serologies() && within(kBillingLimits);
  }

 private:
  bool requiredFields() {
    if (!require(!PAM5.FechaAccesoVascular.empty(), PAM5.FechaAccesoVascular,
                 "Ingrese la fecha de autorización del Acceso Vascular ... muchas gracias ")) {
      return false;
    }
    PAM5.Periodo = PAM5.Periodo.firstOfMonth();
    return require(PAM5.TipoAccesoVascular != 0, PAM5.TipoAccesoVascular,
                   "Por favor indique el Tipo de Acceso Vascular para el paciente...") &&
           require(isSign(PAM5.Hbsag), PAM5.Hbsag,
                   "El Resultado de AntiHbsag(Hepatitis B) debe ser - ó +, muchas gracias") &&
           require(isSign(PAM5.AntiHIV), PAM5.AntiHIV,
                   "El Resultado de AntiHIV debe ser - ó +, muchas gracias");
  }

  bool waitingList() {
    return PAM5.ListaEspera == kInscripcionIniciada ||
           confirm(
               "NO ha indicado si el paciente posee iniciado el proceso de Inscripción a Lista de Espera ||Está Ud. de acuerdo?") ||
           stopAt(PAM5.ListaEspera);
  }

  bool within(std::span<const Limit> limits) {
    return std::ranges::all_of(limits, [this](const Limit& limit) {
      return require(limit.holds(), limit.field, limit.text);
    });
  }

  bool serologies() {
    return serology(kHbsag, PAM5.Hbsag, loaded_.Hbsag) && within(kTitreLimit) &&
           require(PAM5.AntiVHC.empty() || isSign(PAM5.AntiVHC), PAM5.AntiVHC,
                   "El valor de AntiVHC debe ser + ó -") &&
           serology(kAntiVHC, PAM5.AntiVHC, loaded_.AntiVHC) &&
           serology(kAntiHIV, PAM5.AntiHIV, loaded_.AntiHIV) && hepatitisC();
  }

  bool serology(Serology which, TextValue& result, const TextValue& loaded) {
    if (result != "+") return true;
    WINALERTA(which);
    if (result != loaded && !countPositive(form_, which)) return false;
    return keepsPositive() || stopAt(result);
  }

  // It has no entry: only the import of the previous month can set it.
  bool hepatitisC() {
    if (PAM5.HCB != "+") return true;
    WINALERTA(kHCB);
    return loaded_.HCB == "+" || keepsPositive();
  }

  bool require(bool holds, Ref field, std::string text) {
    if (holds) return true;
    message(std::move(text));
    return stopAt(field);
  }

  bool stopAt(Ref field) {
    form_[field].focus();
    return false;
  }

  Form& form_;
  const LoadedSerologies& loaded_;
};

}  // namespace

bool checkReportDate() {
  if (PAM5.FECHA.firstOfMonth() == PAM5.Periodo.firstOfMonth()) return true;
  message("La fecha del informe no corresponde con el periodo ingresado");
  return false;
}

bool passesAcceptChecks(Form& form, const LoadedSerologies& loaded) {
  if (!Checks(form, loaded).pass()) return false;
  Loc.UltimoPeriodo = PAM5.Periodo;
  return true;
}

}  // namespace dialisis
