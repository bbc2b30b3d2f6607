/*
 * Fills the monthly report being edited with data from the same patient's report of the month
 * before. The dialog leaves its ticks in Loc, tickedFields turns them into a list of INF12 fields,
 * and that one list serves both to check the earlier record and to copy it. The earlier report is
 * read through the alias file, so INF12 keeps what the user has typed until the copying starts.
 */
#include "clinical/previous_month.h"

#include "clinical/laboratory.h"
#include "frame/pass.h"
#include "frame/procedure.h"
#include "platform/dictionary/medical_reports.h"

namespace dialisis {
namespace {

// From the dialog to the copy.
struct {
  bool ImpDatosGenerales = false;
  bool ImpLaboratorios = false;
  bool ImpBioquimico = false;
} Loc;

// In INF12.
std::vector<Ref> tickedFields() {
  std::vector<Ref> ticked;
  if (Loc.ImpDatosGenerales) {
    // This assigns the list instead of adding to it, so the group must stay first: placed after
    // the others, it would discard their fields.
    ticked = {INF12.CodigoDiagnostico, INF12.CodigoCausa,          INF12.FechaPrimeraHD,
              INF12.NroIncucai,        INF12.InformeMedico,        INF12.Medicacion,
              INF12.SesionesSemana,    INF12.DuracionSesion,       INF12.AccesoVascular,
              INF12.UbicacionAV,       INF12.NroAccesosVasculares, INF12.SesionesMes,
              INF12.Cronograma};
    for (const Serology& serology : kSerologies) ticked.push_back(serology.field);
  }
  if (Loc.ImpLaboratorios) {
    for (const LabValue& value : kLabValues) ticked.push_back(value.field);
  }
  if (Loc.ImpBioquimico) {
    ticked.insert(ticked.end(), {INF12.PathFirmaBioquimico, INF12.NombreBioquimico});
  }
  return ticked;
}

// The field is found in InfMedMen by identity and its value taken from the same position in the
// alias, which requires both files to list their fields in the same order. The other file's
// variable could not be matched directly, as it belongs to another buffer.
void copyFromAlias(Ref field) {
  const Fields& fields = InfMedMen.fields();
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].variable.sameVariable(field)) field.restore(AliasInfMedMen.fields()[i].variable);
  }
}

}  // namespace

void copyPreviousMonth() {
  if (INF12.NroAfiliado == 0 || INF12.Periodo.empty()) {
    return message(
        "Indique el paciente y el periodo sobre el cual desea agregar el nuevo informe ...muchas "
        "gracias");
  }
  // Going to the first of the month before stepping back avoids days that the earlier month lacks:
  // 31 March becomes 1 March and then 1 February. The key is looked up with this date, so it finds
  // reports stored under the first of their month.
  const Date previous = INF12.Periodo.firstOfMonth().plusMonths(-1);
  WINIMPINFMED();
  if (!confirm("Se importarán los datos indicados registrados durante el periodo:" +
                   format(previous, "@d14") + "||Está Ud. de acuerdo ?",
               "ATENCIÓN !!!")) {
    return;
  }
  const Code code = AliasInfMedMen.lookUp(
      AliasInfMedMen.KeyPerPaciente,
      {INF12.CodigoMutual, INF12.NroAfiliado, INF12.Letra, INF12.CodigoCentro, previous});
  if (code == Code::RecordNotFound) {
    message("No se halló registro alguno sobre periodo anterior ...");
  } else if (failed(code)) {
    AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, AliasInfMedMen.label());
  } else if (failed(
                 AliasInfMedMen.checkStored(sameFieldsIn(AliasInfMedMen, InfMedMen, tickedFields()),
                                            AliasInfMedMen.position().row))) {
    // A value that reading changed is not copied into the new month as another value.
    message(cannotRead(InfMedMen));
  } else {
    for (const Ref field : tickedFields()) copyFromAlias(field);
    message("PROCESO FINALIZADO, datos indicados importados... ");
  }
}

void WINIMPINFMED() {
  // The ticks start set on each opening, whatever was chosen the last time. The window has no
  // cancel button of its own; the user can still refuse at the question that copyPreviousMonth
  // asks next.
  Loc = {true, true, true};
  Procedure window("   Importación");
  window.run(column({heading("Ud. desea Importar:"),
                     check(" Datos Generales del Paciente", Loc.ImpDatosGenerales),
                     check(" Laboratorios ", Loc.ImpLaboratorios),
                     check(" Datos Bioquimico Firmante", Loc.ImpBioquimico),
                     row({stretch(), window.exitButton("&Continuar").icon(Icon::Run)})}));
}

}  // namespace dialisis
