// The description of the semicolon-separated results file.
#include <span>

#include "frame/procedure.h"
#include "frame/report.h"
#include "incentive/imports.h"
#include "platform/dictionary/centres.h"

namespace dialisis {
namespace {

// How one of them words a field.
struct Wording {
  // May hold a line break, as that of field 14 does.
  const char* name;
  // Stands where a row gives a name alone, as for "Kt/v".
  const char* type = "Numérico";
};

// The window and the report word each field in their own way.
struct Description {
  // For shown(); it has no number, so there the order of the rows tells the field's place.
  Wording shown;
  // For printDescription(); its name begins with the field's place in the line.
  Wording printed;
};

// Fields 1 to 15, in the order in which a line carries them. The places are typed into the printed
// names, so a field put in or taken out means renumbering those after it, in kOthers too, and
// changing the total of 15 in the text of WINFORMATOARCHIVO().
constexpr Description kRequired[] = {
    {.shown = {"Codigo del Centro"}, .printed = {"1. Código del Centro"}},
    {.shown = {"Código Cobertura"}, .printed = {"2. Código de Cobertura"}},
    {.shown = {"Nro. Afiliado"}, .printed = {"3. Nro. de Afiliado"}},
    {.shown = {"Periodo", "MMAAAA  (6 dígitos)"},
     .printed = {"4. Periodo:", "MMAAAA       (6 dígitos)"}},
    {.shown = {"Fecha Informe", "DDMMAAAA (8 dígitos)"},
     .printed = {"5. Fecha del Informe:", "DDMMAAAA  (8 dígitos)"}},
    {.shown = {"Hemoglobina", "Numérico (Unidad de medida: g/dl)"},
     .printed = {"6. Hemoglobina:", "Numérico (g/dl)"}},
    {.shown = {"Fosfatemia", "Numérico (Unidad de medida: mg/dl)"},
     .printed = {"7. Fosfatemia:", "Numérico (mg/dl)"}},
    {.shown = {"Albúmina", "Numérico (Unidad de medida: g/dl)"},
     .printed = {"8. Albúmina", "Numérico (g/dl)"}},
    {.shown = {"Kt/v"}, .printed = {"9. Kt/v"}},
    {.shown = {"Hepatitis B", "AlfaNumérico (- ó +)"},
     .printed = {"10. Hepatitis B", "Alfanumérico (- ó +)"}},
    {.shown = {"Hepatitis C", "AlfaNumérico (- ó +)"},
     .printed = {"11. Hepatitis C", "Alfanumérico (- ó +)"}},
    {.shown = {"HIV", "AlfaNumérico (- ó +)"}, .printed = {"12. HIV", "Alfanumérico (- ó +)"}},
    {.shown =
         {"Acceso Vascular",
          "Numérico: 1. Fav Nativa\n2. Fav Protésica\n3. Cateter Transitorio\n4. Cateter Definitivo\n"
          "5. Cateter Peritoneal"},
     .printed =
         {"13. Acceso Vascular",
          "Numérico:  1. Fav Nativa\n2. Fav Protésica\n3. Cateter Transitorio\n4. Cateter Definitivo\n"
          "5. Cateter Peritoneal"}},
    {.shown = {"Fecha a partir de la cual la \nCobertura autoriza el Acceso Vascular",
               "DDMMAAAA (8 dígitos)"},
     .printed = {"14. Fecha a partir de la cual la \ncobertura autoriza el AV.:",
                 "DDMMAAAA (8 dígitos)"}},
    {.shown = {"Lista de Espera",
               "Numérico:   0. No Corresponde\n"
               "7. Proceso de Inscripción a lista de espera iniciado (Forulario C20)"},
     .printed = {"15. Lista de Espera ",
                 "Numérico: 0. No corresponde \n"
                 "7. Proceso de Inscripción a lista de espera iniciado (Formulario C20)"}},
};

// Fields 16 to 34. In the window they keep the default type; their units are on paper only, and
// `Anti Hbsag` has none there either.
constexpr Description kOthers[] = {
    {.shown = {"Hematocrito"}, .printed = {"16. Hematocrito", "Numérico (%)"}},
    {.shown = {"Calcemia"}, .printed = {"17. Calcemia", "Numérico (mg/dl)"}},
    {.shown = {"Peso Seco"}, .printed = {"18. Peso Seco", "Numérico (kg)"}},
    {.shown = {"Talla"}, .printed = {"19. Talla", "Numérico (cm)"}},
    {.shown = {"Urea Pre-Diálisis"}, .printed = {"20. Urea Pre-Diálisis", "Numérico (mg%)"}},
    {.shown = {"Urea Post-Diálisis"}, .printed = {"21. Urea Post-Diálisis", "Numérico (mg%)"}},
    {.shown = {"Tiempo Diálisis"}, .printed = {"22. Tiempo de Diálisis", "Numérico (hrs)"}},
    {.shown = {"Peso Pre-Diálisis"}, .printed = {"23. Peso Pre-Diálisis", "Numérico (kg)"}},
    {.shown = {"Peso Post-Diálisis"}, .printed = {"24. Peso Post-Diálisis", "Numérico (kg)"}},
    {.shown = {"Ferritina"}, .printed = {"25. Ferritina", "Numérico (ug/l)"}},
    {.shown = {"Parathormona"}, .printed = {"26. Parathormona", "Numérico (100pcg/dl)"}},
    {.shown = {"Colesterol Total"}, .printed = {"27. Colesterol Total", "Numérico (mg/dl)"}},
    {.shown = {"Ferremia"}, .printed = {"28. Ferremia", "Numérico (mg%)"}},
    {.shown = {"Urea Plasmática"}, .printed = {"29. Urea Plasmática", "Numérico (mg/dl)"}},
    {.shown = {"Urea Líquido Drenado"}, .printed = {"30. Urea Líquido Drenado", "Numérico (mg%)"}},
    {.shown = {"Volumen Drenado"}, .printed = {"31. Volumen Drenado", "Numérico (ml)"}},
    {.shown = {"Urea Urinaria"}, .printed = {"32. Urea Urinaria", "Numérico (mg%)"}},
    {.shown = {"Volumen Urinario"}, .printed = {"33. Volumen Urinario", "Numérico (ml)"}},
    {.shown = {"Anti Hbsag"}, .printed = {"34. Anti Hbsag"}},
};

// Paper takes it in two lines.
const std::string kExampleStart =
    "9999;27;15566677752100;072022;05072022;11.20;4.60;3.90;1.46;-;-;-;2;02012022;7;33;8.60;65;164;"
    "129;23;4;68.20;65.10;853.80;609;";
// Goes on at field 27: the 26 values above and these 8 make the 34 of both lists. The semicolon
// between 26 and 27 ends the first part, so the line break shown there is not part of a record.
// Read against the lists, 072022 is the period, 11.20 the haemoglobin, 02012022 the date of the
// vascular access and 187.10 `Anti Hbsag`.
const std::string kExampleEnd = "196;87.30;0;0;3000;0;3500;187.10";

// The codes of a list stand under the first of them.
std::string indented(std::string type) {
  const std::string margin(18, ' ');
  // The search goes on at end + 1, where the margin has just been put, so it passes over the
  // blanks to the next break and no break is treated twice. The first line keeps its place, and a
  // type without breaks comes back as it was.
  for (size_t end = type.find('\n'); end != type.npos; end = type.find('\n', end + 1)) {
    type.insert(end + 1, margin);
  }
  return type;
}

// The two widths are in dialog units.
Control shown(std::span<const Description> fields, int nameWidth, int typeWidth) {
  std::vector<std::vector<std::string>> rows;
  for (const Description& field : fields)
    rows.push_back({field.shown.name, indented(field.shown.type)});
  return table({{.units = nameWidth}, {.units = typeWidth}}, std::move(rows));
}

// Gathers the notice on separators, the 34 fields and the example in one band, printed at the end.
void printDescription(ReportRun& run) {
  // For the page's header.
  run.lookUp(Centros.KeyCodigo, {GLO.Cuenta});
  const PrintedTable table{.columns = {{.width = 72}, {}}};
  Band band;
  band.line(
          "Importante: Los campos deben estar separados por punto y coma (;)   //   Separador de "
          "decimales: Punto (.)")
      .section("Campos Obligatorios (orden y tipo de campo):");
  // The arrays hold 15 and 19 fields and so differ in type; as spans they can share one loop. The
  // first element names the span, and {kOthers} is converted to the same type.
  for (const auto fields : {std::span<const Description>(kRequired), {kOthers}}) {
    for (const Description& field : fields) {
      band.add(table.row({field.printed.name, indented(field.printed.type)}));
    }
  }
  run.print(band.section("EJEMPLO DE REGISTRO:").fontSize(9).line(kExampleStart).line(kExampleEnd));
}

}  // namespace

// Opens with the 15 fields that a line must carry and shows the other 19 on demand. Both lambdas
// hold `window` by reference, so the controls must not outlive this function.
void WINFORMATOARCHIVO() {
  // In dialog units: the fields that a line must carry, and with the others beside them. The
  // cells' widths put their texts at 3 and 142 units on the left part, whose line stands at 395,
  // and at 422 and 524 on the right; the window's margin takes the first few of each.
  constexpr int kNarrow = 399;
  constexpr int kWide = 571;
  // The rule under the fields runs to 299 units and "Otros Items" stands at 304. The window's
  // margin is about four units and the row's spacing three, so the rule is 296 long: it ends at
  // about 300 and the button stands at about 303.
  constexpr int kRule = 296;
  Procedure window("Formato Archivo Importación");
  window.width = kNarrow;
  const Control required = column(
      {label("Los registros del  archivo de importación deberá presentar el siguiente formato:\n"
             "1. Los campos deben estar separados por punto y coma (;)   //   Separador de "
             "decimales: Punto (.)"),
       label("2. Orden y tipo de campo  (Total campos: 15)").style(Style::UnderlinedHeading),
       shown(kRequired, 135, 253),
       row({separator().units(kRule),
            button("&Otros Items",
                   [&] { window.width = window.width == kNarrow ? kWide : kNarrow; })
                .icon(Icon::Forward)
                .style(Style::Bold)}),
       label("Ejemplo de Registro:\n" + kExampleStart + "\n" + kExampleEnd).style(Style::Note),
       row({button("&MUY IMPORTANTE !!!", WINMUYIMPORTANTE).style(Style::Alert), stretch(),
            button("&Imprimir", IMPFORMATOARCH).icon(Icon::Print).style(Style::Bold),
            window.exitButton().style(Style::Bold)})});
  // The width itself is the state: the button swaps 399 and 571, and this condition follows it.
  // Were the two constants equal, the button could no longer hide the list.
  const Control others = shown(kOthers, 102, 47).visibleWhen([&] { return window.width == kWide; });
  window.run(row({required, separator(), stretch(), others}));
}

void WINMUYIMPORTANTE() {
  // Fields are known by their place alone, which is why a gap inside a record is not allowed: with
  // 11.20 left out of the example, 4.60 would stand as field 6, that of the haemoglobin. The 0
  // stands where the notices of incentive/notices.cpp give their seconds.
  showNotice("",
             label("SOLO SE PUEDEN OMITIR CAMPOS AL FINAL DEL REGISTRO\n"
                   "Y EN CASO DE HACERLO FINALIZAR EL REGISTRO CON UN PUNTO Y COMA")
                 .style(Style::LargeBold)
                 .align(Align::Centre),
             0, {.width = 459, .height = 59});
}

void IMPFORMATOARCH() {
  const std::string title = "Formato Archivo importación Incentivos";
  // No step for the records is given: printDescription() prints the fields and the example, and
  // Centros is there for the centre whose name heads the page. The header holds `title` by
  // reference, so run() has to end within this function.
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
