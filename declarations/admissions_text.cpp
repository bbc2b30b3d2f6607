/*
 * Produces a semicolon-separated text of the centre's patients admitted or discharged within a
 * range of dates, optionally for one insurer. The window's button calls generate, which empties
 * the work file, lets compose gather the lines in memory inside a batch, and publishes them only
 * when the whole pass has succeeded. Within the pass, each patient in PAC yields its lines through
 * addPatient and addLine, which read the insurer and the reason for discharge into their own
 * buffers.
 */
#include "declarations/admissions_text.h"

#include "declarations/discharges.h"
#include "frame/batch.h"
#include "frame/code_lookup.h"
#include "frame/exchange.h"
#include "frame/input_file.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/work_files.h"

namespace dialisis {
namespace {

constexpr char kFolder[] = "REPPACS";
constexpr char kFileName[] = "RepAltas-Bajas.txt";
// The order must match the lines: addLine writes the first five columns and its callers supply the
// last two as `outcome`. For a patient who has not left, that is the state alone, with no field
// for the reason.
constexpr char kColumns[] =
    "FECHA INGRESO;FECHA EGRESO;NRO.AFILIADO;AFILIADO;COBERTURA;ESTADO;MOTIVO DE EGRESO";
constexpr char kSpreadsheetSteps[] =
    "PARA CONVERTIR RepAltas-Bajas.txT en EXCEL"
    "|siga los siguientes pasos: "
    "|1. Abra Excel"
    "|2. Abra RepAltas-Bajas.txt"
    "|3. Para que EXCEL le muestre RepAltas-Bajas.txt"
    "|Seleccione la opción \"Todos los archivos (*.*)"
    "|4. Haga doble click sobre RepAltas-Bajas.txt"
    "|5. Se abrirá una ventana..especifique: \"Delimitados\""
    "|y  como origen: WINDOWS ANSI"
    "|6. Haga click sobre el botón siguiente"
    "|7. Chequee la opción \"Punto y Coma\""
    "|8. Cliclee el botón \"Finalizar\" "
    "|GUARDE EL ARCHIVO COMO EXCEL"
    "|LISTO";

using Lines = std::vector<std::string>;

// Of the patient in PAC. `outcome` is the fields from the state on.
Code addLine(Lines& lines, const std::string& dischargeDate, const std::string& outcome) {
  // The line is added before the result is returned. That does no harm after a failure, because
  // the batch then fails and generate leaves without publishing any line.
  const Code code = lookUpIfThere(Mutuales.KeyCodigoMutual, {PAC.CodigoMutual}, {MUT.NOMBRE});
  lines.push_back(format(PAC.FechaIngreso, "@d17") + ";" + dischargeDate + ";" +
                  PAC.NroAfiliado.str() + ";" + PAC.NOMBRE.str() + ";" + MUT.NOMBRE.str() + ";" +
                  outcome);
  return code;
}

// The patient's present state decides which of the two is listed.
Code addPatient(Lines& lines, const DateRange& range) {
  // Both ends of the range count: for 1 to 31 March, an admission on 31 March is listed and one on
  // 1 April adds nothing, which is still Ok. A discharged patient's admission is not looked at,
  // even when it falls within the range.
  if (PAC.Estado != kPacienteDeBaja) {
    const bool admitted = range.from <= PAC.FechaIngreso && PAC.FechaIngreso <= range.to;
    return admitted ? addLine(lines, " ", "DE ALTA") : Code::Ok;
  }
  // Each discharge passed adds its own line, so one patient may take up several. A failed reading
  // of the reason ends the function before a line is made.
  return forEachDischarge(
      range,
      [&] {
        const Code code = lookUpIfThere(MotivosEgresos.KeyCodigo, {EGR.MotivoEgreso}, {MOT.Motivo});
        if (failed(code)) return code;
        return addLine(lines, format(EGR.Fecha, "@d17"), "DE BAJA;" + MOT.Motivo.str());
      },
      {EGR.Fecha, EGR.MotivoEgreso});
}

// The insurer 0 stands for all.
Code compose(Lines& lines, const DateRange& range, int16_t insurer) {
  const Code code = lookUpIfThere(Centros.KeyCodigo, {GLO.Cuenta}, {CEN.Codigo, CEN.Nombre});
  if (failed(code)) return code;
  lines = {"CENTRO:  " + std::to_string(CEN.Codigo) + " - " + CEN.Nombre.str(), "", kColumns, ""};
  Filter patients{"PAC:CodigoCentro = GLO:Cuenta", {{"Loc:Cobertura", insurer}}};
  // The insurer's value is bound to its name in the filter in either case, but it restricts the
  // pass only once this condition is added. With 0 the text keeps to the centre alone.
  if (insurer != 0) patients.text += " and PAC:CodigoMutual = Loc:Cobertura";
  // Besides the identity fields, the pass is handed the state, name and admission date that
  // addPatient and addLine read. A further field used there should be added here.
  std::vector<Ref> taken = identityFields(PAC);
  taken.insert(taken.end(), {PAC.Estado, PAC.NOMBRE, PAC.FechaIngreso});
  return forEachRecord(
      Pacientes, &Pacientes.KeyNombre, patients, [&] { return addPatient(lines, range); }, taken);
}

// The steps depend on their order: the range is checked before anything is emptied, and the work
// file is renewed before the batch, so that a run does not mix with the rows of the one before.
// Leaving at any failure keeps the closing messages for a text that was really written.
void generate(Procedure& window, DateRange& range, int16_t insurer) {
  if (!range.check()) return;
  if (failed(renewWorkFile(window.files, AltasProfe))) {
    return reportFailure("Error al remover tabla de proceso ... abortando");
  }
  Lines lines;
  if (!runBatch(window, {.files = {Egresos, Pacientes, Mutuales, MotivosEgresos},
                         .cannotBegin = kCannotBeginProcess,
                         .steps = {{"No se pudieron leer las altas y bajas",
                                    [&] { return compose(lines, range, insurer); }}}})) {
    return;
  }
  if (failed(publish(AltasProfe, lines, exchangePath(kFolder, kFileName)))) {
    return reportFailure(std::string("No se pudo generar el archivo ") + kFileName);
  }
  message("PROCESO FINALIZADO");
  message("Dentro de: " + exchangePath(kFolder) + " puede hallar un |archivo de texto de nombre " +
          kFileName + " para convertir a EXCEL...");
  message(kSpreadsheetSteps);
}

Control notes() {
  return column(
      {label("Importante: SOLO se mostrarán las ALTAS Y BAJAS dentro de las fechas especificadas"),
       label("**Se tomará como fecha de ALTA la indicada como primera fecha en el CENTRO y como "
             "fecha de BAJA\nla indicada en el registro de la BAJA.")
           .style(Style::Note),
       label("**Si no indica COBERTURA alguna el proceso se realizará sobre TODOS los pacientes "
             "sin importar a que\ncobertura pertenecen.")
           .style(Style::Note)});
}

}  // namespace

void REPALTASYBAJASPTES() {
  Procedure window("Altas y Bajas de Pacientes", {AliasMutuales, AltasProfe, Centros, Egresos,
                                                  MotivosEgresos, Mutuales, Pacientes});
  DateRange range;
  // Zero, which compose takes as every insurer, is what remains when the user leaves the entry
  // alone.
  int16_t cobertura = 0;
  CodeLookup insurer(
      {.prompt = "&Cobertura:", .code = cobertura, .picture = "@n_4b", .table = aliasInsurers()});
  const Control buttons =
      row({stretch(),
           button("&Generar Excel", [&] { generate(window, range, cobertura); }).icon(Icon::Export),
           window.exitButton("    Salir")});
  // The folder is made on opening, before the button that publishes into it can be pressed.
  window.onOpen = [&] {
    window.setTabOrder({range.fromEntry, range.toEntry, insurer.entry, buttons});
    makeExchangeFolder(kFolder, "Error al crear carpeta REPORTES DE PACIENTES DE ALTAS Y BAJAS...");
  };
  window.run(column({label(kAskForDates),
                     fields({row({range.fromEntry, range.toEntry, stretch()}), insurer.control()}),
                     separator(), notes(), buttons}));
}

}  // namespace dialisis
