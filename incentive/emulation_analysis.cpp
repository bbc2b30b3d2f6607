/*
 * Tallies the lines of a pre-emulation file and words the result as a report. `take` judges each
 * line as it comes and only updates counters and the header; `lines` turns these into text and
 * changes nothing, so it tells of the lines taken until then. Row order ties the parts together:
 * the index of a row in `kCountLines` is also its place in `counts_` and its offset among the
 * count lines of the report.
 */
#include "incentive/emulation_analysis.h"

#include <algorithm>
#include <vector>

#include "platform/values/picture.h"

namespace dialisis {
namespace {

using Codes = std::vector<std::string_view>;

struct Count {
  Codes codes;
  const char* description;
  // When it is not its only code.
  const char* codeText = nullptr;
};

// `sum` uses the row found for a code without checking it, so each code in `kBase` and
// `kIndicatorLines` needs a row here. Codes in one row share one count: 270210, 270211 and 270212
// all add to the same number. Another row needs a higher `kCounts`.
const std::array<Count, EmulationAnalysis::kCounts> kCountLines = {{
    {{"270204"}, " - Pacientes HD Pre-Emulados"},
    {{"270205"}, " - Pacientes DPCA Pre-Emulados"},
    {{"270206"}, " - Pacientes DPA Pre-Emulados"},
    {{"270208"}, " por Mantenimiento fístula"},
    {{"270209"}, " por Tratamiento Dial.por Cateter Peritoneal"},
    {{"270210", "270211", "270212"}, " por AV Definitivo (SOLO AL INGRESO)", "270210/11/12"},
    {{"270207"}, " - Pacientes Hemodiafiltración Pre-Emulados"},
    {{"270230"}, " - PRESTACIONES AGUDAS Pre-Emulados"},
    {{"270231"}, " - PRESTACIONES AGUDAS-INTERNADOS Pre-Emulados"},
    {{"270232"}, " - PRESTACIONES CRÓNICAS-INTERNADOS Pre-Emulados"},
    {{"270240"}, " - Pacientes EN TRÁNSITO Pre-Emulados"},
    {{"270220"}, " - Ptes. TRASLADOS EN AMBULANCIA (Kms.Excedentes)"},
    {{"270222"}, " - Ptes. TRASLADOS NO AMBULANCIA (Kms.Excedentes)"},
    {{"270301"}, " - HEMOGLOBINA < 10 GR/DL"},
    {{"270302"}, " - HEMOGLOBINA >= 10 GR/DL"},
    {{"270306"}, " - ALBUMINA < 3.5 GR/DL"},
    {{"270307"}, " - ALBUMINA >= 3.5 GR/DL"},
    {{"270325"}, " - PROCESO DE INSCRIPCIÓN A LISTA DE ESPERA INICIADO"},
}};

// One for each patient on dialysis: what the indicators are percentages of.
const Codes kBase = {"270204", "270205", "270206", "270207"};

// `goal` is a percentage, and reaching it exactly is enough.
struct Indicator {
  const char* text;
  Codes codes;
  int goal;
};

const std::array<Indicator, EmulationAnalysis::kIndicators> kIndicatorLines = {{
    {"PORCENTAJE DE PACIENTES CON ALBUMINA >= 3.5 GR/DL: ", {"270307"}, 70},
    {"PORCENTAJE DE PACIENTES CON HEMOGLOBINA >= 10 GR/DL: ", {"270302"}, 70},
    {"PORCENTAJE DE PACIENTES CON MANTENIMIENTO DE ACCESO VASCULAR DEFINITIVO: ",
     {"270208", "270209"},
     65},
    {"PORCENTAJE DE PACIENTES EN PROCESO DE INSCRIPCIÓN A LISTA DE ESPERA INICIADO: ",
     {"270325"},
     50},
}};
constexpr int kGoalsNeeded = 3;

// The number of rows when no row counts it.
size_t rowOf(std::string_view code) {
  const auto counts = [&](const Count& row) { return std::ranges::count(row.codes, code) > 0; };
  return std::ranges::find_if(kCountLines, counts) - kCountLines.begin();
}

// Counted from 1; blanks stand for those that the line lacks.
std::string characters(std::string_view line, int first, int last) {
  return padRight(slice(line, first - 1, last - first + 1), last - first + 1);
}

std::string headerText(std::string_view line) {
  // The name ends at the first ';'. With none, `find` gives `npos` and `substr` keeps all 68
  // characters, whose trailing blanks are then clipped.
  const std::string name = characters(line, 33, 100);
  return "CENTRO: " + characters(line, 1, 13) + " //  " +
         std::string(clip(name.substr(0, name.find(';')))) +
         " // Fecha Presentación: " + characters(line, 16, 25) +
         " // Periodo Presentación: " + characters(line, 27, 31);
}

}  // namespace

void EmulationAnalysis::take(std::string_view line) {
  line = clip(line);
  // The header is the third line, or the second when "CABECERA" comes that early.
  if (line == "CABECERA") ++headerCounter_;
  // With "CABECERA" on the first line the counter goes from 0 to 1 and then to 2, so the second
  // line finds it at 2. It only grows, so at most one line becomes the header.
  if (headerCounter_++ == 2) header_ = clip(headerText(line));

  if (line == "AFILIADO") amongAffiliates_ = true;
  if (line == "PRESTACIONES") amongAffiliates_ = false;
  // The flag is settled first, so the "AFILIADO" line is counted and the "PRESTACIONES" line is
  // not: a marker, three patients and the closing line make 4, from which `lines` takes 1.
  if (amongAffiliates_) ++affiliateLines_;

  // Characters 7 to 12 are looked up on every line, whatever its section. A code without a row
  // gives the size of the table and is dropped.
  if (const size_t row = rowOf(slice(line, 7, 6)); row < counts_.size()) ++counts_[row];
}

// Adds the whole row of each code, so a list must not name two codes of the same row, or that row
// counts twice.
int64_t EmulationAnalysis::sum(const Codes& codes) const {
  int64_t total = 0;
  for (const std::string_view code : codes) total += counts_[rowOf(code)];
  return total;
}

EmulationAnalysis::Lines EmulationAnalysis::lines() const {
  Lines lines{header_};
  if (affiliateLines_ > 0) {
    lines[1] = "Total Pacientes Pre-Emulados : " + std::to_string(affiliateLines_ - 1);
  }
  for (int row = 0; row < kCounts; ++row) {
    const auto& [codes, description, codeText] = kCountLines[row];
    if (counts_[row] == 0) continue;
    lines[kFirstCountLine + row] = "Total Código: " + std::string(codeText ? codeText : codes[0]) +
                                   description + " : " + std::to_string(counts_[row]);
  }

  int goalsMet = 0;
  for (int row = 0; row < kIndicators; ++row) {
    const auto& [text, codes, goal] = kIndicatorLines[row];
    // A base of 0 gives 0.
    const Number percentage = Number(sum(codes) * 100) / sum(kBase);
    // 45 of 60 patients give 4500 / 60 = 75, which meets a goal of 70. With a base of 0 no goal is
    // met, and the verdict is negative.
    goalsMet += percentage >= goal;
    lines[kFirstIndicatorLine + row] = text + formatPadded(percentage, "@n_7`2") + " %";
  }
  lines.back() = goalsMet >= kGoalsNeeded ? "PROBABILIDADES DE COBRAR INCENTIVOS: POSITIVO"
                                          : "PROBABILIDADES DE COBRAR INCENTIVOS: NEGATIVO";
  return lines;
}

}  // namespace dialisis
