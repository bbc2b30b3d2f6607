/*
 * Shows fixed help texts, reached from a menu of questions. DUDASYPROBLEMASPAMI() gives each
 * button one of the other exported procedures as its action, and each of those passes its lines to
 * showSteps(), which adds the exit button and runs the window. Nothing here reads or changes a
 * file, and the procedures share no state, so each notice can also be opened by itself.
 */
#include "orders_billing/pami_help.h"

#include "frame/procedure.h"

namespace dialisis {
namespace {

// The heading style of NUEVAOP, ERRORCARGAOP and CAMBIODEMODALIDAD. The other two notices make
// their headings from label() directly, so a change here does not reach them.
Control title(std::string text) { return label(std::move(text)).style(Style::LargeBold); }
// Stands out within a notice for different reasons: the caption of a button to look for, the case
// that a group of steps belongs to, or a warning.
Control red(std::string text) { return label(std::move(text)).style(Style::Red); }

// A line that continues the one before it.
Control more(const std::string& text) { return label("    " + text); }

// Takes the lines by value because it appends a row of its own before handing them to the window.
// The caption "Salir" applies unless the caller gives another, as NUEVAOP does with "Cerrar".
void showSteps(std::string windowTitle, Controls texts, std::string exitCaption = "Salir") {
  Procedure window(std::move(windowTitle));
  // The window has to exist before this row, since the exit button comes from it. The stretch
  // before the button takes up the spare width and keeps the button at the far end.
  texts.push_back(row({stretch(), window.exitButton(std::move(exitCaption))}));
  window.run(column(std::move(texts)));
}

}  // namespace

// Each caption is paired with its procedure by position in the call, so a new notice needs its own
// button here to be reachable from this menu. The caption that opens FACTURO1O2OPS is quoted word
// for word at the end of COMUNAVULNE; change the two together.
void DUDASYPROBLEMASPAMI() {
  Procedure window("Dudas y Problemas PAMI");
  window.run(column(
      {button("TENGO UNA NUEVA OP ... Que Hago?", NUEVAOP),
       button("ERROR AL VINCULAR OP con el Paciente", ERRORCARGAOP),
       button("El PACIENTE CAMBIA DE MODALIDAD DE DIALIZADO", CAMBIODEMODALIDAD),
       button("AL CAMBIAR DE MODALIDAD DE DIALIZADO, COMO SÉ SI DEBO FACTURAR CON LAS 2 OPS.",
              FACTURO1O2OPS),
       button("DEBO FACTURAR AL PACIENTE DURANTE EL MISMO PERIODO CON DOS OP COMO CRONICO",
              COMUNAVULNE),
       window.exitButton()}));
}

// Step 4 is a row of its own because one label has one style: the caption to look for is red while
// the words before it are not. The closing stretch keeps both pieces together at the start of the
// line.
void NUEVAOP() {
  showSteps(
      "Nueva OP",
      {title("NUEVA OP... Pasos a seguir..."),
       label("1. Me dirijo al menú: ARCHIVOS / ORDENES DE PRESTACIÓN PAMI Y Actualizo"),
       label(
           "2. Corroboro que la OP se encuentre en el listado Y que lo Nros. de OP coincidan con la OP electrónica."),
       label(
           "3. Me dirijo al Menú PACIENTES (Altas-Bajas y Modificaciones) o bien clicleo el botón PACIENTES en el Menú Principal"),
       row({label("4. Selecciono el registro del Paciente y clicleo el botón: "),
            red("ORDEN DE PRESTACIÓN DEL PACIENTE (PAMI/PNC - Vinculación"), stretch()}),
       label("5. Agrego la nueva OP . Si  está todo OK el sistema aceptará la carga de la misma")},
      "Cerrar");
}

// The steps narrow down the cause in order: first whether the order is in the list, then whether
// its affiliate number agrees with the patient's, and last which of the two numbers is right. Long
// sentences are cut by hand between label() and more(), so rewording one may mean moving its cut.
void ERRORCARGAOP() {
  showSteps(
      "Error al Vincular OP",
      {title("Al intentar vincular la OP el sistema no ACEPTA la vinculación, PASOS A SEGUIR:"),
       label(
           "1. Corroborar que la OP se encuentre dentro del listado de OPs. (Menú: Archivos/Ordenes de Prestación Pami)"),
       label("2. Si NO la vé registrada actualice..."),
       label(
           "3. Si está registrada controle que el NRO. DE AFILIADO de la OP COINCIDA con el registrado en el sistema."),
       label(
           "4. Si el NUMERO DE AFILIADO difiere del registrado en el sistema, verifique cual es el correcto.. Si el registrado"),
       more("en el sistema ES EL CORRECTO, comuniquese con CADRA para que rectifique el  nro. "),
       more(
           "Deje pasar un tiempo prudente hasta que CADRA rectifique y vuelva a actualizar las OPs.")});
}

// Two cases, each headed by a red line and parted by the separator. Steps A to G are for billing
// both modalities within one period, and their order matters: the discharge in A to C creates the
// second record that F works on. Below the separator is the case of a whole month under the new
// modality, where the proposal to bill both is declined.
void CAMBIODEMODALIDAD() {
  showSteps(
      "Cambio de Modalidad",
      {title("EL PACIENTE CAMBIA DE MODALIDAD, Pasos a seguir:"),
       red("1. Debo facturar al Paciente bajo las 2 modalidades dentro del mismo periodo (Por ej. HD y HDF)"),
       label("A. Doy de baja al Paciente por cambio de Modalidad a Hemodiafiltración"),
       label(
           "B. Tildo que el Paciente factura durante el periodo de Baja (significa que el paciente facturará en HD)"),
       more("Y especifico cual fue la fecha de la última diálisis en HF."),
       label(
           "C. Al cliclear el botón ACEPTAR el sistema preguntará si debo facturar al paciente bajo las 2 modalidades "),
       more("Respondo en forma positiva."),
       label("D. El sistema generará un nuevo registro del Paciente bajo la nueva modalidad (HDF)"),
       label(
           "E. Sobre el registro (DE BAJA) del Paciente en HF vinculo nuevamente la OP correspondiente y controlo el "),
       more("MODULO ESPECIAL DE FACTURACIÓN del Paciente"),
       label(
           "F. Sobre el nuevo registro del Paciente en HDF vinculo tambien la OP en HDF que me otorgaron y controlo"),
       more("el MODULO ESPECIAL DE FACTURACIÓN."),
       label(
           "G. Verifico las SESIONES indicadas sobre c/u de los registros del paciente. Si necesito modificarlas, clicleo el "),
       more("botón: Modificar Dirección / Sesiones prescirptas / Estado del Paciente ...."),
       separator(),
       red("SI DEBO FACTURAR AL PACIENTE DESDE EL 1ER. DIA DEL MES BAJO LA NUEVA MODALIDAD, solo doy de Baja"),
       more(
           "al Paciente por cambio de modalidad y NO ACEPTO la propuesta si dentro del mismo periodo debo facturar al mismo"),
       more("bajo las 2 modalidades. VINCULO la nueva OP en HDF y elimino la OP anterior en HD.")});
}

// The answer turns on one date: the one in the order's remarks or, failing that, its date of
// issue. The 1st of the month means the new modality alone; the 12th means the old one up to the
// 11th and the new one from then on.
void FACTURO1O2OPS() {
  showSteps(
      "Facturar con una OP o las Dos",
      {label(
           "EL PACIENTE CAMBIA DE MODALIDAD... LO FACTURO TODO EL MES BAJO LA NUEVA MODALIDAD O NO?")
           .style(Style::Large),
       label(
           "Para saber si debo facturar al paciente solo bajo la nueva modalidad de Dializado (HDF) o bien bajo las 2 modalidades"),
       more("debo controlar lo indicado en la OP que me entrega PAMI lo siguiente:"),
       label(
           "1. En OSERVACIONES ADICIONALES puede decir: Fecha a Facturar ... Si me indica 01/07/2026 .. DEBO FACTURAR "),
       more("AL PACIENTE SOLO BAJO LA NUEVA MODALIDAD durante el periodo JULIO 2026 .."),
       more(
           "Si la fecha indicada es otra, por ejemplo 12/07/2026 deberá facturar hasta el día 11/07/2026 bajo la modalidad "),
       more(
           "anterior (HF) y el resto de las diálisis deberá facturarlas bajo la nueva modalidad (HDF)"),
       label(
           "2. Si en OBSERVACIONES ADICIONALES NO TIENE FECHA ... Facturar bajo la nueva modalidad a partir "),
       more(
           "de la FECHA DE EMISIÓN de la nueva OP ... Si la Fecha de Emisión de la OP es a mediado del periodo a facturar"),
       more(
           "Debe facturar hasta el día anterior a esa fecha en la vieja modalidad y el resto del periodo bajo la nueva modalidad."),
       separator(), label("IMPORTANTE !!!!!!").style(Style::Alert),
       red("CONFORME LO EXPUESTO NO SIGNIFICA FEHACIENTEMENTE QUE PAMI ABONARÁ LAS DIALISIS CORRESPONDIENTES"),
       label("ANTE CUALQUIER DUDA CONSULTE CON SU ASOCIACIÓN !!!").style(Style::Underlined)});
}

// The discharge comes first because it creates the second record: the old order is then linked to
// the discharged record and the new order to the new one.
void COMUNAVULNE() {
  showSteps(
      "Común a Vulnerable",
      {label(
           "DEBO FACTURAR AL PACIENTE CON 2 OPS. DURANTE EL MISMO PERIODO POR CAMBIO DE VULNERABILIDAD"),
       label("Seguir los siguientes pasos:"),
       label(
           "1. En estos casos debo dar de baja al paciente bajo la opción de baja: Facturación 2 OP bajo el mismo periodo."),
       label("2. El sistema dará de baja al paciente generando un nuevo registro del mismo ..."),
       label(
           "3. Sobre el registro del Paciente de Baja vincular la OP histórica (por ej, como paciente común - NO vulnerable)"),
       label(
           "4. Sobre el nuevo registro del paciente vincular la nueva OP como paciente vulnerable."),
       separator(),
       label(
           "SI DEBE FACTURAR AL PACIENTE CON LAS 2 OPS O SOLO CON LA NUEVA OP, recurra al item de ayuda"),
       more("AL CAMBIAR DE MODALIDAD DE DIALIZADO, COMO SÉ SI DEBO FACTURAR CON LAS 2 OPS."),
       separator()});
}

}  // namespace dialisis
