// The description of the semicolon-separated results file.
#include <span>

#include "frame/procedure.h"
#include "frame/report.h"
#include "incentive/imports.h"
#include "platform/dictionary/centres.h"

namespace dialisis {
namespace {

// The window and the report word each field in their own way.
struct Description {
  const char* shownName;
  const char* printedName;
  const char* printedType = "Numérico";
  const char* shownType = "Numérico";
};

constexpr Description kRequired[] = {
    {"Codigo del Centro", "1. Código del Centro"},
    {"Código Cobertura", "2. Código de Cobertura"},
    {"Nro. Afiliado", "3. Nro. de Afiliado"},
    {"Periodo", "4. Periodo:", "MMAAAA       (6 dígitos)", "MMAAAA  (6 dígitos)"},
    {"Fecha Informe", "5. Fecha del Informe:", "DDMMAAAA  (8 dígitos)", "DDMMAAAA (8 dígitos)"},
    {"Hemoglobina", "6. Hemoglobina:", "Numérico (g/dl)", "Numérico (Unidad de medida: g/dl)"},
    {"Fosfatemia", "7. Fosfatemia:", "Numérico (mg/dl)", "Numérico (Unidad de medida: mg/dl)"},
    {"Albúmina", "8. Albúmina", "Numérico (g/dl)", "Numérico (Unidad de medida: g/dl)"},
    {"Kt/v", "9. Kt/v"},
    {"Hepatitis B", "10. Hepatitis B", "Alfanumérico (- ó +)", "AlfaNumérico (- ó +)"},
    {"Hepatitis C", "11. Hepatitis C", "Alfanumérico (- ó +)", "AlfaNumérico (- ó +)"},
    {"HIV", "12. HIV", "Alfanumérico (- ó +)", "AlfaNumérico (- ó +)"},
    {"Acceso Vascular", "13. Acceso Vascular",
     "Numérico:  1. Fav Nativa\n2. Fav Protésica\n3. Cateter Transitorio\n4. Cateter Definitivo\n"
     "5. Cateter Peritoneal",
     "Numérico: 1. Fav Nativa\n2. Fav Protésica\n3. Cateter Transitorio\n4. Cateter Definitivo\n"
     "5. Cateter Peritoneal"},
    {"Fecha a partir de la cual la \nCobertura autoriza el Acceso Vascular",
     "14. Fecha a partir de la cual la \ncobertura autoriza el AV.:", "DDMMAAAA (8 dígitos)",
     "DDMMAAAA (8 dígitos)"},
    {"Lista de Espera", "15. Lista de Espera ",
     "Numérico: 0. No corresponde \n"
     "7. Proceso de Inscripción a lista de espera iniciado (Formulario C20)",
     "Numérico:   0. No Corresponde\n"
     "7. Proceso de Inscripción a lista de espera iniciado (Forulario C20)"},
};

constexpr Description kOthers[] = {
    {"Hematocrito", "16. Hematocrito", "Numérico (%)"},
    {"Calcemia", "17. Calcemia", "Numérico (mg/dl)"},
    {"Peso Seco", "18. Peso Seco", "Numérico (kg)"},
    {"Talla", "19. Talla", "Numérico (cm)"},
    {"Urea Pre-Diálisis", "20. Urea Pre-Diálisis", "Numérico (mg%)"},
    {"Urea Post-Diálisis", "21. Urea Post-Diálisis", "Numérico (mg%)"},
    {"Tiempo Diálisis", "22. Tiempo de Diálisis", "Numérico (hrs)"},
    {"Peso Pre-Diálisis", "23. Peso Pre-Diálisis", "Numérico (kg)"},
    {"Peso Post-Diálisis", "24. Peso Post-Diálisis", "Numérico (kg)"},
    {"Ferritina", "25. Ferritina", "Numérico (ug/l)"},
    {"Parathormona", "26. Parathormona", "Numérico (100pcg/dl)"},
    {"Colesterol Total", "27. Colesterol Total", "Numérico (mg/dl)"},
    {"Ferremia", "28. Ferremia", "Numérico (mg%)"},
    {"Urea Plasmática", "29. Urea Plasmática", "Numérico (mg/dl)"},
    {"Urea Líquido Drenado", "30. Urea Líquido Drenado", "Numérico (mg%)"},
    {"Volumen Drenado", "31. Volumen Drenado", "Numérico (ml)"},
    {"Urea Urinaria", "32. Urea Urinaria", "Numérico (mg%)"},
    {"Volumen Urinario", "33. Volumen Urinario", "Numérico (ml)"},
    {"Anti Hbsag", "34. Anti Hbsag"},
};

// Paper takes it in two lines.
const std::string kExampleStart =
    "9999;27;15566677752100;072022;05072022;11.20;4.60;3.90;1.46;-;-;-;2;02012022;7;33;8.60;65;164;"
    "129;23;4;68.20;65.10;853.80;609;";
const std::string kExampleEnd = "196;87.30;0;0;3000;0;3500;187.10";

// The codes of a list stand under the first of them.
std::string indented(std::string type) {
  const std::string margin(18, ' ');
  for (size_t end = type.find('\n'); end != type.npos; end = type.find('\n', end + 1)) {
    type.insert(end + 1, margin);
  }
  return type;
}

// The two widths are in characters.
Control shown(std::span<const Description> fields, int nameWidth, int typeWidth) {
  std::vector<std::vector<std::string>> rows;
  for (const Description& field : fields)
    rows.push_back({field.shownName, indented(field.shownType)});
  return table({{.width = nameWidth}, {.width = typeWidth}}, std::move(rows));
}

void printDescription(ReportRun& run) {
  // For the page's header.
  run.lookUp(Centros.KeyCodigo, {GLO.Cuenta});
  const PrintedTable table{.columns = {{.width = 72}, {}}};
  Band band;
  band.line(
          "Importante: Los campos deben estar separados por punto y coma (;)   //   Separador de "
          "decimales: Punto (.)")
      .section("Campos Obligatorios (orden y tipo de campo):");
  for (const auto fields : {std::span<const Description>(kRequired), {kOthers}}) {
    for (const Description& field : fields) {
      band.add(table.row({field.printedName, indented(field.printedType)}));
    }
  }
  run.print(band.section("EJEMPLO DE REGISTRO:").fontSize(9).line(kExampleStart).line(kExampleEnd));
}

}  // namespace

void WINFORMATOARCHIVO() {
  // In dialog units: the fields that a line must carry, and with the others beside them.
  constexpr int kNarrow = 399;
  constexpr int kWide = 571;
  Procedure window("Formato Archivo Importación");
  window.width = kNarrow;
  const Control required = column(
      {label("Los registros del  archivo de importación deberá presentar el siguiente formato:\n"
             "1. Los campos deben estar separados por punto y coma (;)   //   Separador de "
             "decimales: Punto (.)"),
       label("2. Orden y tipo de campo  (Total campos: 15)").style(Style::UnderlinedHeading),
       shown(kRequired, 34, 64),
       grid({{separator(), button("&Otros Items",
                                  [&] { window.width = window.width == kNarrow ? kWide : kNarrow; })
                               .icon(Icon::Forward)}}),
       label("Ejemplo de Registro:\n" + kExampleStart + "\n" + kExampleEnd).style(Style::Note),
       row({button("&MUY IMPORTANTE !!!", WINMUYIMPORTANTE).style(Style::Red), stretch(),
            button("&Imprimir", IMPFORMATOARCH).icon(Icon::Print), window.exitButton()})});
  const Control others = shown(kOthers, 30, 14).visibleWhen([&] { return window.width == kWide; });
  window.run(row({required, separator(), others}));
}

void WINMUYIMPORTANTE() {
  showNotice("", heading("SOLO SE PUEDEN OMITIR CAMPOS AL FINAL DEL REGISTRO\n"
                         "Y EN CASO DE HACERLO FINALIZAR EL REGISTRO CON UN PUNTO Y COMA")
                     .align(Align::Centre));
}

void IMPFORMATOARCH() {
  const std::string title = "Formato Archivo importación Incentivos";
  Report({.title = title,
          .files = {Centros},
          .file = Centros,
          .header =
              [&](const PageInfo&) {
                return pageHeading({.name = CEN.Nombre, .title = Printed(title).underlined()});
              },
          .once = printDescription})
      .run();
}

}  // namespace dialisis
