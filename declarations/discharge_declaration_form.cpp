/*
 * The form for one declared discharge, or for a period declared to have had none. The record in
 * CTR5 keeps copies of the patient's name and of the reason's text, so the form renews them from
 * PAC and MOT when a record is replaced and again before saving. Some reasons demand an additional
 * text, whose prompt, visibility and check all come from one table through wantedDetail. Saving
 * passes through readyToSave, where any refusal returns false.
 */
#include <algorithm>

#include "declarations/discharge_declaration.h"
#include "frame/code_lookup.h"
#include "frame/form.h"
#include "frame/pick_lists.h"
#include "platform/dictionary/discharges.h"

namespace dialisis {
namespace {

constexpr char kNoDischargesQuestion[] =
    "Al NO especificar Paciente ni Motivo de Egreso, se generará un registro determinando que "
    "durante el periodo ingresado NO SE HAN PRODUCIDO BAJAS||Está Ud. de acuerdo ?";
constexpr char kDateOutsideQuestion[] =
    "La fecha de baja NO está enmarcada dentro de periodo de baja especificado ....||ESTÁ UD. DE "
    "ACUERDO ?";

// The additional text that a reason asks for.
struct Detail {
  // Compared with CTR5.MotivoEgreso to find the entry that applies.
  int16_t reason;
  const char* prompt;
  const char* whenBlank;
};

// The entry in DeclarationForm takes its first prompt from the third row, as the longest.
// Reordering the rows or adding a longer prompt means changing that index.
constexpr Detail kDetails[] = {
    {14, "Centro Destino:",
     "Especifique el Código y Nombre del Centro destino, o bien indique: CENTRO DESTINO "
     "DESCONOCIDO"},
    {15, "Nueva Cobertura:", "Especifique el Nombre de la Nueva Cobertura"},
    {16, "Nuevo Número de Afiliado:", "Especifique el Nuevo Nro. de Afiliado"},
};

// Reason 15 gives the second row. Reason 3, or none chosen, gives null, which the callers read as
// no additional text being wanted.
const Detail* wantedDetail() {
  const Detail* detail = std::ranges::find(kDetails, CTR5.MotivoEgreso, &Detail::reason);
  return detail == std::end(kDetails) ? nullptr : detail;
}

bool readDeclaredPatient() {
  return lookUpOrWarn(Pacientes.KeyMutualAfi,
                      {CTR5.CODIGOMUTUAL, CTR5.NROAFILIADO, CTR5.Letra, CTR5.Centro});
}

// The centre is not copied, since the form itself sets it to the one in use. Insurer and letter
// are needed, as readDeclaredPatient looks the number up with them.
void takePatient() {
  CTR5.CODIGOMUTUAL = PAC.CodigoMutual;
  CTR5.NOMBRE = PAC.NOMBRE;
  CTR5.Letra = PAC.Letra;
}

// Gives the record the text that stands for a period without discharges, and clears a date that
// would contradict it. Refusing the question leaves the record as it was and stops the saving.
bool declareNoDischarges() {
  if (!confirm(kNoDischargesQuestion, "ATENCIÓN")) return false;
  CTR5.FECHA = {};
  CTR5.MOTEGRESONOMBRE = "SIN BAJAS DURANTE EL PERIODO";
  return true;
}

class DeclarationForm {
 public:
  void run();

 private:
  Control layout();
  void showRecord();
  void refreshCopies();
  void composeReason();
  bool readyToSave();
  bool check();
  bool checkDetail();
  bool refuse(std::string text, Ref field);

  Form form_{{
      .file = CtrolBajas,
      .files = {MotivosEgresos, Pacientes},
      .prepareInsert = [] { CTR5.Centro = GLO.Cuenta; },
  }};
  CodeLookup patient_{{.prompt = "Afiliado:",
                       .code = CTR5.NROAFILIADO,
                       .picture = "@n_14b",
                       .table = patients(Pacientes, PAC, SELPTEDJB),
                       .onChange = takePatient}};
  CodeLookup reason_{{.prompt = "Motivo Egreso:",
                      .code = CTR5.MotivoEgreso,
                      .picture = "@n2b",
                      .table = codeTable(MotivosEgresos.KeyCodigo, MOT.Motivo, MOTIVOSEGRESOS),
                      .onChange = [this] { composeReason(); }}};
  // It starts with the longest of its prompts, so that the window leaves room for any.
  const Control detail_ =
      entry(kDetails[2].prompt, CTR5.DetalleEgreso, "@s50").onAccept([this] { composeReason(); });
};

void DeclarationForm::run() {
  form_.onOpen = [this] { showRecord(); };
  form_.onRecordReplaced = [this] { refreshCopies(); };
  form_.checks = [this] { return readyToSave(); };
  form_.run(layout());
}

Control DeclarationForm::layout() {
  const auto hasReasonText = [] { return !CTR5.MOTEGRESONOMBRE.empty(); };
  return column(
      {label("DECLARACIÓN JURADA").style(Style::Title),
       fields(
           {entry("Periodo:", CTR5.Periodo, "@d14b").tip("Periodo de la Baja"),
            entry("Fecha:", CTR5.FECHA, "@d6b").tip("Fecha de Baja"), patient_.control(),
            reason_.control(), detail_.visibleWhen([] { return wantedDetail() != nullptr; }),
            display("MOTIVO EGRESO:", CTR5.MOTEGRESONOMBRE, "@s100").visibleWhen(hasReasonText)}),
       form_.buttons()});
}

// Apart from the centre, this only shows what is stored: the copied name and reason text stay as
// they were declared. Renewing them is left to refreshCopies.
void DeclarationForm::showRecord() {
  CTR5.Centro = GLO.Cuenta;
  // A patient who is no longer found as declared shows no name, and saving looks the number up
  // again.
  if (readDeclaredPatient()) patient_.show(PAC.NOMBRE.str());
  reason_.show();
  if (const Detail* detail = wantedDetail()) detail_.prompt(detail->prompt);
}

// The texts that the record keeps of its patient and its reason.
void DeclarationForm::refreshCopies() {
  if (readDeclaredPatient()) {
    takePatient();
    patient_.show(PAC.NOMBRE.str());
  } else {
    patient_.forget();
  }
  composeReason();
}

void DeclarationForm::composeReason() {
  if (const Detail* detail = wantedDetail()) {
    detail_.prompt(detail->prompt);
  } else {
    // Hidden, it would still be printed in the declaration.
    CTR5.DetalleEgreso = "";
  }
  // The text is left alone when the reason cannot be shown. That matters on saving, where
  // refreshCopies runs after check and must not wipe the text that declareNoDischarges has just
  // set.
  if (!reason_.show()) return;
  const std::string& detail = CTR5.DetalleEgreso.str();
  // A reason "TRASLADO" with the detail "CENTRO NORTE" gives "TRASLADO - CENTRO NORTE"; with a
  // blank detail it gives just "TRASLADO".
  CTR5.MOTEGRESONOMBRE = MOT.Motivo.str() + (detail.empty() ? "" : " - " + detail);
}

bool DeclarationForm::readyToSave() {
  if (!check()) return false;
  refreshCopies();
  // Accepting an unknown reason again opens the list, where one that needs a text may be picked.
  return form_.acceptAll() && checkDetail();
}

bool DeclarationForm::check() {
  if (CTR5.Periodo.empty()) return refuse("Especifique el Periodo ...", CTR5.Periodo);
  // A period typed as 20 May is kept as 1 May. The comparison with the discharge date relies on
  // this: 31 May also goes back to 1 May and passes, while 2 June brings up the question.
  CTR5.Periodo = CTR5.Periodo.firstOfMonth();
  if (!checkDetail()) return false;
  // Only when both are missing is it a declaration of no discharges. With a patient but no reason,
  // the last line of this function refuses.
  if (CTR5.NROAFILIADO == 0 && CTR5.MotivoEgreso == 0) return declareNoDischarges();
  if (CTR5.FECHA.firstOfMonth() != CTR5.Periodo && !confirm(kDateOutsideQuestion)) return false;
  return CTR5.MotivoEgreso != 0 || refuse("Especifique el MOTIVO DE EGRESO...", CTR5.MotivoEgreso);
}

bool DeclarationForm::checkDetail() {
  const Detail* detail = wantedDetail();
  return !detail || !CTR5.DetalleEgreso.empty() || refuse(detail->whenBlank, CTR5.DetalleEgreso);
}

// Its result is false in every case, so that a check can end with `return refuse(...)` or join it
// to a condition with `||`.
bool DeclarationForm::refuse(std::string text, Ref field) {
  message(std::move(text));
  form_[field].focus();
  return false;
}

}  // namespace

void UPDJBAJAS() { DeclarationForm().run(); }

}  // namespace dialisis
