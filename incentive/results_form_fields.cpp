/*
 * Builds the blocks of entries with which the results form edits the record in the PAM5 buffer.
 * Small local builders fix the look of each kind of entry, and the public functions arrange those
 * entries into columns, rows or groups. The entries are bound to PAM5 itself, which is the only
 * state they share, and nothing here reads or saves a record. The ranges are texts in the tips: no
 * limit is set on an entry here.
 */
#include "incentive/results_form_fields.h"

#include "platform/dictionary/incentives.h"

namespace dialisis {
namespace {

// The colours that the notice of ranges explains.
constexpr Style kHalfYearly = Style::Red;
// Both colours are plain `Style` values, so swapping them in a row still compiles and shows only
// as a wrong colour on that date.
constexpr Style kQuarterly = Style::Blue;

// The strings come by value and are moved on, so a caller can pass one constant text several
// times, as billingResults() does. The unit may be empty: Anti Hbsag has none.
Control result(std::string prompt, Ref field, const Picture& picture, std::string unit,
               std::string tip) {
  return entry(std::move(prompt), field, picture).unit(std::move(unit)).tip(std::move(tip));
}

// One centred character, with "+ / -" where other results show their unit. Its three fields,
// Hbsag, AntiVHC and AntiHIV, are those that the semicolon import checks with isSerologyResult(),
// so a change of accepted signs concerns both places.
Control serology(std::string prompt, Ref field, std::string tip) {
  return result(std::move(prompt), field, "@s1", "+ / -", std::move(tip)).align(Align::Centre);
}

// `frequency` colours the date alone, not the result beside it. Nothing here fills in the date
// when the result changes.
Control dated(std::string prompt, Ref field, Style frequency) {
  return entry(std::move(prompt), field, "@d6b").style(frequency);
}

}  // namespace

Control monthlyResults() {
  return fields({
      result("&Hematocrito:", PAM5.Hematocrito, "@n6.2", "%", "Unidad de Medida % - Rango 0/100"),
      result("Hemoglobina:", PAM5.Hemoglobina, "@n5.2", "g/dl",
             "Unidad de Medida: g/dl -  Rango 0-20"),
      result("Calcemia:", PAM5.Calcemia, "@n5.2", "mg/dl", "Unidad de Medida mg/dl   rango 0/20"),
      result("Fosfatemia:", PAM5.Fosfatemia, "@n5.2", "mg/dl",
             "Unidad de Medida: mg/dl  ...rango 0-15"),
      result("Peso Seco:", PAM5.PesoSeco, "@n6.2", "Kg.", "Unidad de Medida:  Kg - rango 0-400"),
      result("Talla:", PAM5.Talla, "@n3", "cm.", "Unidad de Medida: cm - rango: 0-250"),
  });
}

Control haemodialysisResults(const Action& onChange) {
  Controls cells = {
      result("Urea Pre-Diálisis:", PAM5.UreaPre, "@n6.2", "mg%",
             "Urea Pre-Diálisis ---Unidad de Medida: mg%  -rango 0-500"),
      result("Urea Post Diálisis:", PAM5.UreaPost, "@n6.2", "mg%",
             "Urea Post Diálisis -  Unidad de Medida: mg/% --- rango 0-500"),
      result("Tiempo Dialisis:", PAM5.TiempoDialisis, "@n5.2", "hrs.",
             "Unidad de Medida: Horas / rango 0-20"),
      result("Peso Pre Diálisis:", PAM5.PesoPre, "@n6.2", "Kg.",
             "Unidad de Medida: Kg ... Rango 0-400"),
      result("Peso Post Diálisis:", PAM5.PesoPost, "@n6.2", "Kg.",
             "Unidad de Medida: Kg ... Rango 0-400"),
  };
  // Relies on Control being a handle: onAccept() is called on a const element and its result is
  // dropped, so the handler has to reach the control that the element stands for.
  for (const Control& cell : cells) cell.onAccept(onChange);
  // Added after the loop, so accepting a Kt/V typed by hand does not run `onChange`. Above the
  // loop it would become a sixth trigger.
  cells.push_back(entry("KT/V:", PAM5.KTV, "@n10.2").width(6).tip("KTV"));
  return fields(cells);
}

// A row with an analysis pairs the result with its own date, whose colour tells how often it is
// repeated: Ferritina's is red, half-yearly, and Albumina's is blue, quarterly. A new analysis
// needs both cells in one row, or the two columns lose their pairing.
Control datedResults() {
  return grid({
      {result("F&erritina:", PAM5.Ferritina, "@n8.2", "ug/l",
              "Unidad de Medida: ug/l.    rango 0-2000"),
       dated("Ferritina Fecha:", PAM5.FechaFerritina, kHalfYearly)},
      {result("Parathormona:", PAM5.Parathormona, "@n8.2", "100pcg/dl",
              "Unidad de Medida:  100pcg/dl    Rango 0-3000"),
       dated("Parathormona Fecha:", PAM5.FechaParathormona, kHalfYearly)},
      {result("Albumina:", PAM5.Albumina, "@n5.2", "g/dl", "Unidad de Medida: g/dl  -  rango 0-10"),
       dated("Albumina Fecha:", PAM5.FechaAlbumina, kQuarterly)},
      {result("Colesterol Total:", PAM5.Colesterol, "@n8.2", "mg/dl",
              "Unidad de Medida: mg/dl  - rango 50-1000"),
       dated("Colesterol Fecha:", PAM5.FechaColesterol, kQuarterly)},
      {result("Ferremia:", PAM5.Ferremia, "@n6.2", "mg/dl",
              "Unidad de Medida: mg/dl  - rango 0-100"),
       dated("Ferremia Fecha:", PAM5.FechaFerremia, kHalfYearly)},
      {separator()},
      {result("Urea Plas&matica:", PAM5.UreaPlasmatica, "@n6.2", "mg%",
              "Unidad de medida: mg%  ---rango 0-500"),
       dated("Urea Plas Fecha:", PAM5.FechaUreaPlasmatica, kQuarterly)},
      {result("Urea Liq Drenado:", PAM5.UreaLiqDrenado, "@n6.2", "mg%",
              "Unidad de Medida: mg%  --- Rango 0-100"),
       dated("Urea LD Fecha:", PAM5.FechaUreaLiqDrenado, kQuarterly)
           .tip("Fecha  Urea Líquido Drenado")},
      {result("Volumen Drenado:", PAM5.VolumenDrenado, "@n9.2", "ml.",
              "Unidad de Medida: ml    --- rango 0-10000"),
       dated("Vol. Drenado Fecha:", PAM5.FechaVolumenDrenado, kQuarterly)
           .tip("Fecha Volumen Drenado")},
      {result("Urea Urinaria:", PAM5.UreaUrinaria, "@n6.2", "mg%",
              "Unidad de Medida: mg% --- rango:  0/500"),
       dated("Urea Urinaria Fecha:", PAM5.FechaUreaUrinaria, kQuarterly)},
      {result("Volumen Urinario:", PAM5.VolumenUrinario, "@n9.2", "ml",
              "Unidad de Medida: ml  --- Rango: 0/10000"),
       dated("Vol Urinario Fecha:", PAM5.FechaVolumenUrinario, kQuarterly)
           .tip("Fecha Volumen Urinario")},
      {separator()},
      {serology("Hep. B(Hb&sag):", PAM5.Hbsag, "Rango:  + / -"),
       dated("Fecha Hbsag:", PAM5.FechaHbsag, kHalfYearly).tip("Corresponde a la fecha del Anti")},
      {result("Anti Hbsag:", PAM5.AntiHbsag, "@n8.2", "", "Rango 0-1500"),
       dated("Fecha Anti Hbsag:", PAM5.FechaAntiHbsag, kHalfYearly)},
      {serology("Hep.C(Anti VHC):", PAM5.AntiVHC, "Rango:  +/-"),
       dated("Anti VHC Fecha:", PAM5.FechaAntiVHC, kHalfYearly)},
      {serology("Anti HIV:", PAM5.AntiHIV, "Rango +/-"),
       dated("Anti HIV Fecha:", PAM5.FechaAntiHIV, kHalfYearly)},
  });
}

Control billingResults(const Control& biochemist) {
  const std::string tip = "Se usa solamentepara actualizar laboratorios de Facturación";
  return fields({
      entry("&Nro Protocolo:", PAM5.NroProtocolo, "@n_10b"),
      result("Kalemia:", PAM5.Kalemia, "@n5.2b", "mEq/l", tip),
      result("NA:", PAM5.Sodio, "@n6.2b", "mEq/l", tip),
      result("Creatinina:", PAM5.Creatinina, "@n6.2b", "mg/dl", tip),
      biochemist,
  });
}

// The number stored is the constant beside each text, not its position, so reordering the texts
// leaves stored records valid. A new type must also fit the range check of the semicolon import,
// which runs from kFavNativa to kAccesoPeritoneal.
Control vascularAccess() {
  const Control type = options("Tipo Acceso &Vascular:", PAM5.TipoAccesoVascular,
                               {{" FAV NATIVA", kFavNativa},
                                {" FAV PROTESICA", kFavProtesica},
                                {" CATETER TRANSITORIO", kCateterTransitorio},
                                {" CATETER DEFINITIVO (PERMANENTE)", kCateterDefinitivo},
                                {" ACCESO PERITONEAL", kAccesoPeritoneal}});
  const Control date = entry(
      "Fecha a partir de la cual la cobertura autoriza el AV:", PAM5.FechaAccesoVascular, "@d6b");
  return group("Tipo Acceso Vascular",
               {fields({type.horizontal(), date.tip("Fecha Modificación Acceso Vascular")})});
}

// The number beside each text is what is stored: "No corresponde" stands last and stores 0. All
// eight can be chosen here, whereas checkCodes() in the semicolon import takes only 0 and
// kInscripcionIniciada. A record entered by hand can therefore hold 3, while a line of the file
// with 3 is refused.
Control waitingList() {
  return group(
      "LISTA DE ESPERA",
      {options("&LISTA DE ESPERA:", PAM5.ListaEspera,
               {{" Inscripto en Lista de Espera  *", 1},
                {" No apto definitivo para trasplante *", 2},
                {"No apto transitorio para trasplante *", 3},
                {"Proceso de inscripción a Lista de espera interrumpido *", 4},
                {"Negativa del Paciente a trasplantarse *", 5},
                {"Contraindicado del Centro Dialítico para trasplante *", 6},
                {"Proceso de Inscripción a Lista de Espera Iniciado (Formulario C20 - cod. 270325)",
                 kInscripcionIniciada},
                {"No corresponde", 0}})});
}

}  // namespace dialisis
