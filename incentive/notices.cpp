/*
 * Shows the fixed notices of the incentive programme: how often results are due, their ranges, the
 * codes, and a warning for a positive serology. Each function builds its controls and hands them
 * to showNotice() with the seconds after which the notice closes by itself. No data is read or
 * stored: frequencies, limits and codes are plain text, so a change of the rules must be typed in
 * here too.
 */
#include "incentive/notices.h"

#include <iterator>

#include "frame/procedure.h"

namespace dialisis {
namespace {

// In seconds. The warning is two short lines, so it has the least.
constexpr int kAlertSeconds = 10;
constexpr int kRequirementsSeconds = 30;
// For the longest texts: WINLEER(), WINRANGOLABPAMI() and WINACLARAINCENTIVOS().
constexpr int kReadingSeconds = 60;

// One subject with its codes under it; the label of three blanks sets them in from the heading.
// `lines` is a single label, so its breaks are those of the text.
Control codes(std::string subject, std::string lines) {
  return column({heading(std::move(subject)), row({label("   "), label(std::move(lines))})});
}

// Takes a value of Serology as the index, so the texts must keep the order of that enumeration:
// kAntiHIV is 3 and gives the AntiHIV text. Place 0, which no enumerator has, is empty.
std::string alertText(uint8_t serologia) {
  constexpr const char* kTexts[] = {"", "El resultado ingresado de Hbsag es POSITIVO (+)",
                                    "El resultado ingresado de AntiVHC es POSITIVO (+)",
                                    "El resultado ingresado de AntiHIV es POSITIVO (+)",
                                    "El resultado ingresado de HCB es POSITIVO (+)"};
  // The parameter is a plain number, so one past the table is possible: 5 or more gives the empty
  // text instead of a read beyond the five entries.
  return serologia < std::size(kTexts) ? kTexts[serologia] : "";
}

}  // namespace

// One determination to a row. WINREQUERIMIENTOS2() carries on with the groups taken together, the
// serology and the vascular access.
void WINREQUERIMIENTOS() {
  showNotice(
      "",
      table({{.heading = "DETERMINACION", .width = 30}, {.heading = "FRECUENCIA", .width = 30}},
            {{"INTERNACIONES", "En cada informe"},
             {"HEMATOCRITO", "Mensual"},
             {"HEMOGLOBINA", "Mensual"},
             {"FERREMIA", "Semestral"},
             {"FERRITINA", "Semestral"},
             {"CALCEMIA", "Mensual"},
             {"FOSFATEMIA", "Mensual"},
             {"PARATHORMONA", "Semestral"},
             {"ALBUMINA", "Trimestral"},
             {"COLESTEROL", "Trimestral"},
             {"PESO O Y TALLA", "Mensual"}}),
      kRequirementsSeconds);
}

// The first three rows each group values that belong together. The five of the first are those
// that computeKtv() takes: it gives 0 when one of them is 0, and values of different dialyses
// would mix in its result. For 129 and 23 of urea, 4 hours, and 68.20 and 65.10 kg, it gives
// -ln(0.178 - 0.032) + 3.376 * 0.0455, about 2.08.
void WINREQUERIMIENTOS2() {
  // Given to table() by this notice alone in the file; its cells are the ones that hold several
  // lines.
  constexpr int kAddedRow = 5;
  showNotice(
      "",
      table(
          {{.heading = "DETERMINACION", .width = 48}, {.heading = "FRECUENCIA", .width = 56}},
          {{"UREA PRE Y POST DIALISIS\nTIEMPO DE DIALISIS\nPESO PRE Y POST DIALISIS",
            "Mensual. Todos de una misma diálisis de mitad de semana (para el Kt/V de hemodiálisis)"},
           {"UREA PLASMATICA\nUREA EN LIQUIDO DRENADO\nVOLUMEN DRENADO EN 24 HORAS",
            "Trimestral. De 24 horas de diálisis peritoneal (para el Kt/V de DPCA)"},
           {"UREA URINARIA\nVOLUMEN URINARIO EN 24 HORAS\n(diuresis residual, si el paciente orina)",
            ""},
           {"Anti HBsAg",
            "Trimestral con títulos menores de 10\nSemestral con títulos mayores de 10"},
           {"HBs Ag",
            "Trimestral en pacientes con títulos de Anti HBsAg menores de 10 o no respondedores"},
           {"ANTI VHE", "Anual"},
           {"Anti VHC", "Semestral"},
           {"Anti HIV", "Semestral"},
           {"ACCESO VASCULAR\n(FAV nativa, FAV protésica, catéter transitorio, catéter permanente, acceso peritoneal)",
            "Semestral, o de inmediato ante un cambio"}},
          kAddedRow),
      kRequirementsSeconds);
}

// The lines are broken by hand inside each heading, so a changed sentence needs its breaks set
// anew. The stretch before the thanks pushes them to the right.
void WINLEER() {
  showNotice(
      "",
      column(
          {heading(
               "Conforme lo detallado en los botones Requerimientos (parte 1 y Parte 2)\n"
               "existen análisis que son requeridos mensualmente, mientras que otros semestralmente.\n"
               "Según lo especificado por la cobertura, se deberá repetir el mismo informe que el periodo \n"
               "próximo pasado para quellos análisis de frecuencia semestral/trimestral, \n"
               " es decir que durante seis/tres meses se transferirá el mismo resultado."),
           separator(),
           heading(
               "El Nro. de Protocolo y los laboratorios: Kalemia / NA y Creatinina NO son requeridos \n"
               "s/Resolución 1029/9. Se incorporaron a los efectos de exportarlos a los laboratorios del\n"
               "módulo de facturación, evitando la duplicación de carga administrativa.\n"
               "Durante el proceso de transferencia el mismo especificará que laboratorios se transferiran, \n"
               "pudiendo el usuario desmarcar aquellos resultados que no desee actualizar."),
           row({stretch(), heading("MUCHAS GRACIAS")})}),
      kReadingSeconds);
}

// The 27 rows are split into tables of 14 and 13 that stand side by side. Both take the same
// `columns`, so their widths agree; it is not moved into the first, since the second still needs
// it.
void WINRANGOLABPAMI() {
  const std::vector<ColumnView> columns = {{.heading = "VALOR", .width = 30},
                                           {.heading = "UNIDAD", .width = 10},
                                           {.heading = "RANGO", .width = 8, .align = Align::Centre},
                                           {.heading = "FRECUENCIA", .width = 26}};
  const Control first =
      table(columns, {{"HEMATOCRITO", "%", "0-100", "MENSUAL (por módulo)"},
                      {"HEMOGLOBINA", "g/dl", "0-20", "MENSUAL (por módulo)"},
                      {"FERREMIA", "mg/dl", "0-100", "SEMESTRAL"},
                      {"FERRITINA", "ug/l", "0-2000", "SEMESTRAL"},
                      {"CALCEMIA", "mg/dl", "0-20", "MENSUAL (por módulo)"},
                      {"FOSFATEMIA", "mg/dl", "0 -20", "MENSUAL (por módulo)"},
                      {"PARATHORMONA", "100pcg/dl", "0 -5000", "SEMESTRAL"},
                      {"ALBUMINA", "g/dl", "0-10", "TRIMESTRAL"},
                      {"COLESTEROL TOTAL", "mg/100ml", "50-1000", "TRIMESTRAL"},
                      {"PESO SECO", "kg", "0-400", "MENSUAL (de una diálisis)"},
                      {"TALLA", "cm", "0-250", "MENSUAL (de una diálisis)"},
                      {"UREA PRE-DIALISIS", "mg%", "0-500", "MENSUAL (por módulo)"},
                      {"UREA POST-DIALISIS", "mg%", "0-500", "MENSUAL (por módulo)"},
                      {"TIEMPO DE DIALISIS", "horas", "0-20", "MENSUAL (de una diálisis)"}});
  const Control second =
      table(columns, {{"PESO PRE-DIALISIS", "kg", "0-400", "MENSUAL (de una diálisis)"},
                      {"PESO POST-DIALISIS", "kg", "0-400", "MENSUAL (de una diálisis)"},
                      {"UREA PLASMATICA", "mg%", "0-500", "TRIMESTRAL"},
                      {"UREA CON LIQUIDO DRENADO", "mg%", "0-500", "TRIMESTRAL"},
                      {"VOLUMEN DRENADO", "ml", "0-10000", "TRIMESTRAL"},
                      {"UREA URINARIA", "mg%", "0-500", "TRIMESTRAL"},
                      {"VOLUMEN URINARIO", "ml", "0-10000", "TRIMESTRAL"},
                      {"Anticuerpos", "", "0-1500", "SEMESTRAL"},
                      {"Antígenos (positivo / negativo)", "", "+ ó -", "SEMESTRAL"},
                      {"ANTI VHC (positivo / negativo)", "", "+ ó -", "SEMESTRAL"},
                      {"ANTI HIV (positivo / negativo)", "", "+ ó -", "SEMESTRAL"},
                      {"ANTI VHE (Positivo / negativo)", "", "\"+\" | \"-\"", "ANUAL"},
                      {"TIPO ACCESO VASCULAR", "", "", "SEMESTRAL"}});
  // The colours are those of dates, which this notice does not show; each label is written in the
  // colour that it names.
  showNotice(
      "",
      column({heading("Rango de resultados de Laboratorio según Cobertura Pami"),
              row({first, second}),
              row({label("Fechas en ROJO : Informes semestrales").style(Style::Red), stretch(),
                   label("Fechas en AZUL: Informes trimestrales").style(Style::Blue), stretch(),
                   label("Fechas en VERDE: Informe Anual").style(Style::Green)})}),
      kReadingSeconds);
}

// The limits leave no gap: 10 itself falls under 270302, and 2.7 and 5 both under 270304. The
// example of WINFORMATOARCHIVO(), with haemoglobin 11.20, phosphate 4.60 and albumin 3.90, reads
// as 270302, 270304 and 270307. Its Kt/v of 1.46 is 270309 in haemodialysis but 270310 in
// peritoneal dialysis, whose limit is 1.7.
void WINACLARAINCENTIVOS() {
  showNotice("",
             column({codes("Anemia:",
                           "270301: Hemoglobina < a 10 gr/dl.\n"
                           "270302: Hemoglobina >= 10 gr/dl."),
                     codes("Metabolismo Fosfocálcico:",
                           "270303: Fósforo plasmático < a 2.7 mg/dl\n"
                           "270304: Fósforo Plasmático entre 2.7 y 5 mg/dl.\n"
                           "270305: Fósforo plasmático > a 5 mg/dl."),
                     codes("Estado Nutricional:",
                           "270306: Albúmina en sangre < a 3.5 g/dl.\n"
                           "270307: Albúmina en sangre >= a 3.5 g/dl."),
                     codes("Adecuación Dialítica:",
                           "270308: Hemodiálisis Kt/v < a 1.2\n"
                           "270309: Hemodiálisis Kt/v >= a 1.2\n"
                           "270310: Diálisis Peritoneal Kt/v < a 1.7\n"
                           "270311: Diálisis Peritoneal Kt/v >= a 1.7"),
                     codes("HIV:",
                           "270312: HIV Positivo\n"
                           "270313: HIV Negativo"),
                     codes("Hepatitis:",
                           "270314: Hepatitis B (Hbsag) Positivo\n"
                           "270315: Hepatitis B (Hbsag) Negativo\n"
                           "270316: Hepatitis C (Hcb) Positivo\n"
                           "270317: Hepatitis C (Hcb) Negativo"),
                     codes("Lista de espera:",
                           "270318: Paciente Inscripto en lista de espera\n"
                           "270319: Paciente No apto definitivo para trasplante\n"
                           "270320: Paciente no apto transitorio para trasplante\n"
                           "270321: Proceso de Inscripci{on a lista de espera interrumpido\n"
                           "270322: Negativa del paciente al trasplante\n"
                           "270323: Contraindicaci{on del Centro De Diálisis para trasplante")}),
             kReadingSeconds);
}

// Appears with its heading even when alertText() has nothing for the number, so the caller decides
// whether a warning is due.
void WINALERTA(uint8_t serologia) {
  showNotice("",
             column({label("ATENCIÓN !!").style(Style::Alert).align(Align::Centre),
                     label(alertText(serologia)).style(Style::Title).align(Align::Centre)}),
             kAlertSeconds);
}

}  // namespace dialisis
