/*
 * Defines the tables of laboratory values and serologies and the window that edits them. Each row
 * ties a field of INF12 to its texts, and the window makes one control per row by walking the
 * tables. WINLABORATORIOS divides both tables by position among three columns, so the order of the
 * rows decides where a control stands. The controls write straight into INF12, and nothing here
 * saves the record.
 */
#include "clinical/laboratory.h"

#include <span>

#include "frame/form.h"
#include "platform/dictionary/medical_reports.h"

namespace dialisis {

// Each row gives field, unit, prompt, picture and tip for the window, then label and picture for
// paper. The two pictures are separate, so a change to one leaves the other as it is. The printed
// report sets the rows in three equal columns read downwards: the first runs from Hematocrito to
// VelSedimentacion, the second from UreaPre to Albumina. The number of rows must therefore stay a
// multiple of three, and it is repeated in the declaration of the array.
const std::array<LabValue, 36> kLabValues = {{
    {INF12.Hematocrito, "%", "Hto:", "@n6.2b", "Porcentaje", "Hto:", "@n6.2b"},
    {INF12.Hemoglobina, "g/dl", "Hb:", "@n5.2b", "g/dl", "Hb:", "@n5.2b"},
    {INF12.GlobulosRojos, "", "Globulos Rojos:", "@n11b", "", "G.Rojos:", "@n_11b"},
    {INF12.GlobulosBlancos, "", "Globulos Blancos:", "@n11b", "", "G.Blancos:", "@n_11b"},
    {INF12.Neutrofilos, "%", "Neutrófilos:", "@n6.2b", "", "Neutrófilos:", "@n6.2b"},
    {INF12.Eosinofilos, "%", "Eosinofilos:", "@n6.2b", "", "Eosinófilos:", "@n6.2b"},
    {INF12.Basofilos, "%", "Basófilos:", "@n6.2b", "", "Basófilos:", "@n6.2b"},
    {INF12.Linfocitos, "%", "Linfocitos:", "@n6.2b", "", "Linfocitos:", "@n6.2b"},
    {INF12.Monocitos, "%", "Monocitos:", "@n6.2b", "", "Monocitos:", "@n6.2b"},
    {INF12.Reticulocitos, "%", "Reticulocitos:", "@n6.2b", "", "Reticulocitos:", "@n6.2b"},
    {INF12.Plaquetas, "mc/L", "Plaquetas:", "@n12.2b", "", "Plaquetas:", "@n10.2"},
    {INF12.VelSedimentacion, "mm/h", "VSG:", "@n6.2b", "Velocidad de sedimentación globular",
     "VSG:", "@n6.2"},
    {INF12.UreaPre, "mg%", "Urea Pre:", "@n_4b", "mg%", "Urea Pre.:", "@n_4b"},
    {INF12.UreaPost, "mg%", "Urea Post:", "@n_4b", "mg%", "Urea Post.:", "@n_4b"},
    {INF12.Creatinina, "mg/dl", "Creatinina:", "@n6.2b", "mg/dl", "Creatinina:", "@n6.2b"},
    {INF12.Sodio, "mEq/l", "Sodio:", "@n8.2b", "mEq/l", "Sodio:", "@n6.2b"},
    {INF12.Potasio, "mEq/l", "Potasio:", "@n5.2b", "mEq/l", "Potasio:", "@n5.2b"},
    {INF12.Cloro, "mEq/l", "Cloro:", "@n8.2b", "mEq/l", "Cloro:", "@n5.2b"},
    {INF12.Calcio, "mg/dl", "Calcio:", "@n5.2b", "mg/dl", "Calcio:", "@n5.2b"},
    {INF12.Fosforo, "mg/dl", "Fósforo:", "@n5.2b", "mg/dl", "Fósforo:", "@n5.2b"},
    {INF12.FosfatasaAlcalina, "Ul/L", "Fosfatasa Alcalina:", "@n8.2b", "UI/L",
     "F.Alcalina:", "@n6.2b"},
    {INF12.KPTT, "seg.", "KPTT:", "@n9.2b", "segundos", "KPTT:", "@n6.2b"},
    {INF12.ProteinasTotales, "g/dl", "Proteínas totales:", "@n6.2b", "Proteinas Totales",
     "Prot.Totales:", "@n6.2b"},
    {INF12.Albumina, "g/dl", "Albumina:", "@n6.2b", "gr/dl", "Albúmina:", "@n6.2b"},
    {INF12.Glucemia, "mg/dl", "Glucemia:", "@n8.2b", "mg/dl", "Glucemia:", "@n6.2b"},
    {INF12.GOT, "U/l", "GOT:", "@n5.2b", "U/L", "GOT:", "@n5.2b"},
    {INF12.GPT, "U/l", "GPT:", "@n5.2b", "U/L", "GPT:", "@n5.2b"},
    {INF12.BilirrubinaTotal, "mg/dl", "Bilirrubina Total:", "@n5.2b", "mg/dl",
     "Bilirrubina Total:", "@n5.2b"},
    {INF12.BilirrubinaDirecta, "mg/dl", "Bilirrubina Directa:", "@n5.2b", "mg/dl",
     "Bilirrubina Directa:", "@n5.2b"},
    {INF12.Colesterol, "mg/dl", "Colesterol:", "@n8.2b", "mg/dl", "Colesterol:", "@n6.2b"},
    {INF12.AcidoUrico, "mg/dl", "Acido Urico:", "@n5.2b", "mg/dl", "Acido Úrico:", "@n5.2b"},
    {INF12.PTH, "pg/ml", "PTH:", "@n6.2b", "pg/mL", "PTH:", "@n6.2b"},
    {INF12.Ferremia, "ug/dl", "Ferremia:", "@n8.2b", "ug/dl", "Ferremia:", "@n6.2b"},
    {INF12.Transferrina, "mg/dl", "Transferrina:", "@n8.2b", "uf/dl", "Transferrina:", "@n6.2b"},
    {INF12.PorcSaturacion, "%", "% Saturacion:", "@n6.2b", "% de Saturación",
     "% Saturación:", "@n6.2b"},
    {INF12.Ferritina, "ng/ml", "Ferritina:", "@n8.2b", "ng/mL", "Ferritina:", "@n6.2b"},
}};

// A row without results of its own takes the default words of Serology; HIV replaces them. The
// words must stay in the order of the codes 1, 2 and 3. As with the values, the printed report
// needs a multiple of three rows.
const std::array<Serology, 9> kSerologies = {{
    {INF12.HbsAg, "Hbs Ag", "HbsAg:"},
    {INF12.HbsAc, "Hbs Ac", "HbsAc:"},
    {INF12.Anticore, "Anticore", "Anticore:"},
    {INF12.HVC, "HVC", "HVC:"},
    {INF12.HIV, "HIV", "HIV:", {"Positivo", "Negativo", "Desconocido"}},
    {INF12.CMV, "CMV", "CMV:"},
    {INF12.Chagas, "Chagas", "Chagas:"},
    {INF12.VDRL, "VDRL", "VDRL:"},
    {INF12.Huddleson, "Huddleson", "Huddleson:"},
}};

namespace {

// The widest picture, that of the platelets, is shown whole.
constexpr int kEntryWidth = 12;
// Counted from the top of kLabValues: rows 1 to 21, as far as FosfatasaAlcalina, stand at the
// left, and the other 15, from KPTT on, in the middle. A row inserted among the first 21 pushes
// the last of them into the middle column.
constexpr size_t kValuesAtLeft = 21;
// HbsAg and HbsAc go beneath the middle values; the remaining seven fill the right column.
constexpr size_t kSerologiesUnderValues = 2;

// Takes a span so that both parts of the table can be shown by the same code without being copied.
// Each entry edits the field of its row directly.
Control valueEntries(std::span<const LabValue> values) {
  Controls entries;
  for (const LabValue& value : values) {
    entries.push_back(entry(value.prompt, value.field, value.picture)
                          .unit(value.unit)
                          .tip(value.tip)
                          .width(kEntryWidth));
  }
  return fields(entries);
}

// Offers the words of each row under the codes 1, 2 and 3, the same numbering by which
// Serology::result() finds them again for paper.
Control serologyOptions(std::span<const Serology> serologies) {
  Controls all;
  for (const Serology& serology : serologies) {
    // The three names bind to the three elements of results, so a fourth word would not compile
    // here until it had a name and a code. A field still at 0 matches none of the codes offered,
    // although result() gives it as unknown.
    const auto& [reactive, notReactive, unknown] = serology.results;
    all.push_back(
        options(serology.prompt, serology.field, {{reactive, 1}, {notReactive, 2}, {unknown, 3}})
            .horizontal());
  }
  return column(all);
}

}  // namespace

void WINLABORATORIOS() {
  Procedure window("LABORATORIOS", {InfMedMen});
  // The form's warning of another station's change sends the user to Ctrl+' for these too.
  offerFieldRestore(window, InfMedMen);
  const std::span values(kLabValues);
  const std::span serologies(kSerologies);
  // first() and subspan() are given the same count, here and for the serologies, so each row
  // appears exactly once: indices 0 to 20 at the left, 21 to 35 in the middle.
  const Control left = valueEntries(values.first(kValuesAtLeft));
  const Control middle = column({valueEntries(values.subspan(kValuesAtLeft)), stretch(),
                                 serologyOptions(serologies.first(kSerologiesUnderValues))});
  // The stretch pushes the closing button to the bottom of the column, and the one inside the row
  // pushes it to the right.
  const Control right = column({serologyOptions(serologies.subspan(kSerologiesUnderValues)),
                                stretch(), row({stretch(), window.exitButton("&Cerrar")})});
  window.run(row({left, separator(), middle, separator(), right}));
}

}  // namespace dialisis
