/*
 * Lists the monthly dialysis records of one patient, edits them and prints the report of a chosen
 * month. BROWSEDATOSDIAL leaves the insurer, the affiliate number and the letter in Loc, and
 * UPDATOSDIALISIS copies them into each new record, so the list has to come first. Both look the
 * patient up to show the name in the heading.
 */
#include "clinical/dialysis_data.h"

#include "clinical/patient_list.h"
#include "frame/browse.h"
#include "frame/code_lookup.h"
#include "frame/form.h"
#include "frame/patients.h"
#include "platform/dictionary/dialysis.h"

namespace dialisis {
namespace {

// From the list to the form.
struct {
  int16_t DatMutual = 0;
  Decimal<15> DatNroAfiliado;
  Text<3> DatLetra;
} Loc;

// The lookup goes through the shared patient record, so calling this also changes what PAC holds.
std::string nameOf(const Identity& patient) {
  lookUpOrWarn(Pacientes.KeyMutualAfi, patient);
  return PAC.NOMBRE.str();
}

Control valueFields() {
  const char* const tip = "Se mide en mg%";
  // Hipotensiones stores 1 or 2, which leaves 0 for a question without an answer.
  return fields({entry("&Periodo:", DAT.PERIODO, "@d14b"),
                 options("Hipotensiones:", DAT.Hipotensiones, {{"SI", 1}, {"NO", 2}}).horizontal(),
                 entry("Hb:", DAT.Hemoglobina, "@n-10.2b").unit("%", Style::Bold),
                 entry("KT/ V:", DAT.KTV, "@n-10.2b").tip(tip),
                 entry("Ca:", DAT.Calcio, "@n-10.2b").unit("mg%", Style::Bold).tip(tip),
                 entry("p:", DAT.Fosforo, "@n-10.2b").unit("mg%", Style::Bold).tip(tip),
                 entry("Eritropoyetina (Dosis semanal):", DAT.Eritropoyetina, "@n-11.2b")
                     .width(10)
                     .unit("u.", Style::Bold)
                     .tip("Dosis semanal - unidades")});
}

}  // namespace

void BROWSEDATOSDIAL(int16_t insurer, double affiliate, const char* letter, int16_t centre) {
  Loc.DatMutual = insurer;
  Loc.DatNroAfiliado = affiliate;
  Loc.DatLetra = letter;
  const Identity patient = {Loc.DatMutual, Loc.DatNroAfiliado, Loc.DatLetra, centre};
  Browse browse(
      {.title = "Datos derivados de la Diálisis",
       .file = DatosDialisis,
       .files = {Pacientes},
       .orders = {{DatosDialisis.KeyPeriodo, LOCALIZADOR_INCREMENTAL}},
       .filter = ofPatient(DatosDialisis, patient),
       .columns = {{"Periodo", DAT.PERIODO, "@d14b"},
                   {"", DAT.CodigoMutual, "@n_5"},
                   Column("Nro Afiliado", DAT.NroAfiliado, "@n_17").aligned(Align::Decimal),
                   Column("Letra", DAT.Letra, "@s3").aligned(Align::Decimal),
                   Column("Nro Centro", DAT.CodigoCentro, "@n_5").aligned(Align::Left)},
       .form = UPDATOSDIALISIS});
  std::string name = nameOf(patient);
  const auto print = [&] {
    // DAT.PERIODO is read when the button is pressed, not when the window is built, so the report
    // follows the record that DAT holds by then. The text behind c_str() lasts until the call
    // returns.
    IMPINFDIALISIS(insurer, affiliate, Loc.DatLetra.str().c_str(), centre, DAT.PERIODO);
  };
  browse.run(column({patientHeading(name), browse.list.control().tip("Registros"),
                     browse.buttons({button("&Imprimir Informe", print).icon(Icon::Print)})}));
}

void UPDATOSDIALISIS() {
  // A new record starts on the first day of the current month, so one begun on 17 May gets 1 May.
  // The user can still change it.
  Form form({.file = DatosDialisis, .files = {Pacientes}, .prepareInsert = [] {
               DAT.PERIODO = today().firstOfMonth();
             }});
  // Still empty when the heading is built below, and filled in by onOpen once the record is known.
  // It must therefore live until run returns.
  std::string name;
  form.onOpen = [&] {
    // An existing record keeps its own identity. The centre is not in Loc: a new record takes it
    // from GLO.Cuenta.
    if (form.isInsert()) {
      DAT.CodigoMutual = Loc.DatMutual;
      DAT.NroAfiliado = Loc.DatNroAfiliado;
      DAT.Letra = Loc.DatLetra;
      DAT.CodigoCentro = GLO.Cuenta;
    }
    // Comes after the assignments above, since for a new record DAT has no patient before them.
    name = nameOf(identityOf(DAT));
  };
  form.run(column({patientHeading(name), separator(), valueFields(),
                   textBox("&Evolución Mensual:", DAT.EvolucionMensual).width(90).lines(10),
                   form.buttons()}));
}

}  // namespace dialisis
