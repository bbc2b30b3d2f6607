/*
 * Runs the form for one patient's results of one month, with the controls bound to PAM5. run()
 * installs the handlers before the form starts: opening sets defaults or locks the identity,
 * accepting goes through the checks with `loaded_`, and a replaced record has its names looked up
 * again. Patient, name and insurer belong together: takePatient sets them from PAC and notes the
 * number in `knownAffiliate_`, against which the import from the month before tests the number on
 * screen.
 */
#include "frame/code_lookup.h"
#include "frame/form.h"
#include "incentive/accept_checks.h"
#include "incentive/ktv.h"
#include "incentive/locals.h"
#include "incentive/notices.h"
#include "incentive/patient_picker.h"
#include "incentive/previous_month.h"
#include "incentive/results.h"
#include "incentive/results_form_fields.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/incentive_companions.h"
#include "platform/dictionary/other_programs.h"
#include "platform/dictionary/professionals.h"

namespace dialisis {
namespace {

// Members are initialised in the order they are declared, and the order matters: `ktvAutomatico_`
// and the table of `patient_` both ask `form_` whether this is an insert, so `form_` must stay
// ahead of them.
class ResultsForm {
 public:
  void run();

 private:
  Control content();
  void open();
  void setTabOrder();
  void lockIdentity();

  CodeTable patientsOfInsurer();
  void takePatient();
  void showLookups();
  void importPreviousMonth();

  Form form_{{.file = PROVLAB,
              .files = {AliasPROVLAB, Centros, ControlPos55, PROVLAB0814, Pacientes, Profesionales},
              .closeQuestion = AVISO_CONFIRMARCANCELAR}};
  LoadedSerologies loaded_;
  // Starts ticked for a new record only, so opening an existing one does not by itself put a
  // computed KT/V over the stored value.
  bool ktvAutomatico_ = form_.isInsert();
  // The affiliate number that the record's name and insurer belong to.
  Number knownAffiliate_ = PAM5.NROAFILIADO;
  CodeLookup patient_{{.prompt = "Afilia&do:",
                       .code = PAM5.NROAFILIADO,
                       .picture = "@n_14b",
                       .table = patientsOfInsurer(),
                       .returnsFocus = true,
                       .onChange = [this] { takePatient(); }}};
  CodeLookup biochemist_{{.prompt = "Bioquimico:",
                          .code = PAM5.Bioquimico,
                          .picture = "@n_10b",
                          .tip = "Codigo de Centro + Autonumerado",
                          .table = professionals(),
                          .returnsFocus = true,
                          .nameWidth = 24}};
  const Control heading_ =
      row({heading("TRANSMISIÓN INFORMACIÓN RESOLUCIÓN I.N.S.S.J.P NRO. 1029/9"), stretch(),
           button("&Importar Datos Tri/Semestrales", [this] { importPreviousMonth(); })
               .icon(Icon::Import),
           button("&Rangos de Resultados ", WINRANGOLABPAMI).icon(Icon::Help)});
  const Control monthly_ = monthlyResults();
  // The tick is read each time the callback runs, not when the controls are built. While it is
  // off, PAM5.KTV is left as entered.
  const Control haemodialysis_ = haemodialysisResults([this] {
    if (ktvAutomatico_) PAM5.KTV = computeKtv(PAM5);
  });
  const Control dated_ = datedResults();
  const Control buttons_ = form_.buttons();
};

void ResultsForm::run() {
  form_.onOpen = [this] { open(); };
  form_.checks = [this] { return passesAcceptChecks(form_, loaded_); };
  form_.onRecordReplaced = [this] { showLookups(); };
  form_.run(content());
}

// The groups are placed from members because setTabOrder has to name the same controls again.
Control ResultsForm::content() {
  const Control identity =
      row({entry("&Periodo:", PAM5.Periodo, "@d14b").tip("Periodo de la Dialisis"),
           entry("&Fecha del Informe:", PAM5.FECHA, "@d6b")
               .tip("Corresponde con alguna fecha de diálisis del Paciente)"),
           patient_.control()});
  const Control left = column(
      {group("HD y DPCA", {monthly_}),
       group("Solo HD", {label("Datos requeridos para el cálculo del KT/V").style(Style::Note),
                         haemodialysis_, check("Cálculo Automático &KT/V", ktvAutomatico_)})});
  const Control right = column({group("Datos  para exportación a Labs. Facturación",
                                      {billingResults(biochemist_.control())}),
                                waitingList()});
  return column({heading_, identity, row({left, dated_, right}), vascularAccess(), buttons_});
}

// Enter leads through every value to "Aceptar", with no button or tick on the way: down each
// column in turn, then along the vascular access under them. The period, which seldom changes,
// comes last of all, and so just before the report's date.
void ResultsForm::setTabOrder() {
  // PAM5.Periodo is not in the list, which is what leaves it behind the listed controls.
  form_.setTabOrder({form_[PAM5.FECHA], patient_.entry, monthly_, haemodialysis_, dated_,
                     form_[PAM5.NroProtocolo], form_[PAM5.Kalemia], form_[PAM5.Sodio],
                     form_[PAM5.Creatinina], biochemist_.entry, form_[PAM5.ListaEspera],
                     form_[PAM5.TipoAccesoVascular], form_[PAM5.FechaAccesoVascular], buttons_,
                     biochemist_.button, form_[ktvAutomatico_], patient_.button, heading_});
}

// The centre is set for new and existing records alike, but the period is proposed only for a new
// one; an existing record has its identity locked instead. With a period present the cursor starts
// at the patient.
void ResultsForm::open() {
  setTabOrder();
  PAM5.CodigoCentro = GLO.Cuenta;
  if (form_.isInsert()) {
    PAM5.Periodo = Loc.UltimoPeriodo;
  } else {
    lockIdentity();
  }
  patient_.show();
  biochemist_.show();
  if (!PAM5.Periodo.empty()) patient_.entry.focus();
}

// Patient, period and report date say whose results these are and of when. Changing them under
// results already filled in would give those results to someone else or to another month.
void ResultsForm::lockIdentity() {
  patient_.lock();
  form_[PAM5.Periodo].readOnly();
  form_[PAM5.FECHA].readOnly();
}

// A patient whose number has a letter is found only through the picker.
CodeTable ResultsForm::patientsOfInsurer() {
  // A new record has no insurer until a patient is taken, so the list's choice is used; an
  // existing one is searched under its own. `find` holds the number by value because it is used
  // after this function has returned.
  const int16_t insurer = form_.isInsert() ? Loc.CoberturaElegida : PAM5.CodigoMutual;
  const auto find = [insurer](const Value& number) {
    return Pacientes.lookUp(Pacientes.KeyMutualAfi, {insurer, number, "", GLO.Cuenta});
  };
  return {Pacientes, PAC.NroAfiliado, PAC.NOMBRE, find, SELPTEINC};
}

// PAC must hold the matched patient when this runs. The number is noted together with the name and
// insurer so that a later mismatch can be noticed.
void ResultsForm::takePatient() {
  knownAffiliate_ = PAM5.NROAFILIADO;
  PAM5.NOMBREPAC = PAC.NOMBRE;
  PAM5.CodigoMutual = PAC.CodigoMutual;
}

void ResultsForm::showLookups() {
  // An unchanged number needs no second lookup. If a changed one is not found, `knownAffiliate_`
  // keeps the old number, and the import then asks for the patient.
  if (PAM5.NROAFILIADO != knownAffiliate_ && patient_.show()) takePatient();
  biochemist_.show();
}

// Asks for what is still lacking, one thing at a time, and puts the cursor there. The confirmation
// comes last, so it is not asked for an import that could not go ahead.
void ResultsForm::importPreviousMonth() {
  const auto askFor = [this](Ref field, std::string text) {
    message(std::move(text));
    form_[field].focus();
  };
  // A number that was never matched to a patient must not be locked in.
  if (PAM5.NROAFILIADO == 0 || PAM5.NROAFILIADO != knownAffiliate_) {
    return askFor(PAM5.NROAFILIADO, "Ingrese Paciente..");
  }
  // The month to read from is worked out from this period, so it cannot be empty.
  if (PAM5.Periodo.empty()) return askFor(PAM5.Periodo, "Especifique Periodo...");
  if (PAM5.FECHA.empty()) return askFor(PAM5.FECHA, "Especifique Fecha del Informe..");
  if (!checkReportDate() || !confirmCarryOver()) return;

  const Code code = carryOverPreviousMonth();
  if (code == Code::RecordNotFound) {
    // There is no return here: after the message the identity is locked and entry goes on, just as
    // after a successful import. The two failures below return and leave the identity open.
    message("NO SE HALLÓ REGISTRO ALGUNO DEL PACIENTE DEL PERIODO INDICADO");
  } else if (code == Code::InvalidValue) {
    return message(lastError().message);
  } else if (failed(code)) {
    AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, PROVLAB.label());
    return;
  } else {
    // Everything but HCB goes back to its default, so the accept checks no longer work from the
    // other values held before the import.
    loaded_ = {.HCB = loaded_.HCB};
  }
  lockIdentity();
  form_.focusFirst();
}

}  // namespace

void UPINC() { ResultsForm().run(); }

}  // namespace dialisis
