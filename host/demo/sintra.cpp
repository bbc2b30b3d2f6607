/*
 * Fills the three SINTRA tables in one batch, then writes the text files of cities and studies,
 * stopping at the first failure and returning its code.
 */
#include "platform/dictionary/sintra.h"

#include <span>

#include "host/demo/batch.h"
#include "host/demo/catalogue.h"
#include "host/demo/subjects.h"

namespace dialisis::demo {
namespace {

constexpr Entry kCities[] = {
    {1104, "BAHÍA BLANCA"},
    {1562, "CAÑADA DE GÓMEZ"},
    {1710, "CONCEPCIÓN DEL URUGUAY"},
    {1788, "CÓRDOBA"},
    {2931, "PARANÁ"},
    {3315, "RÍO CUARTO"},
    {3402, "ROSARIO"},
    {3577, "SAN NICOLÁS DE LOS ARROYOS"},
    {3690, "SANTA FE"},
    {4128, "VICTORIA"},
};
constexpr Entry kStudies[] = {
    {1, "HEMOGRAMA COMPLETO"},         {2, "SEROLOGÍA PARA HEPATITIS B"},
    {3, "SEROLOGÍA PARA HEPATITIS C"}, {4, "TIPIFICACIÓN HLA"},
    {5, "ECOGRAFÍA ABDOMINAL"},        {6, "ECOCARDIOGRAMA"},
    {7, "RADIOGRAFÍA DE TÓRAX"},
};

// Writes code, bar, name and semicolon for each entry, four entries to a line, so the seven
// studies make a line of four and one of three. A line is opened at indexes 0, 4 and 8, so back()
// has one to extend.
Code writeText(const LineFile& file, std::span<const Entry> entries) {
  constexpr int kEntriesPerLine = 4;
  std::vector<std::string> lines;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i % kEntriesPerLine == 0) lines.emplace_back();
    lines.back() += std::to_string(entries[i].code) + "|" + entries[i].name + ";";
  }
  return writeLines(file.physicalName(), lines);
}

}  // namespace

// The texts hold more than the tables, so that a rebuild has something to show.
Code writeSintraTables(const Clinic&) {
  Batch batch({CiudadesSintra, EstudioSintraTPS, ProvSintraTPS});
  // Three of the ten cities and two of the seven studies are left for the texts alone.
  batch.addEntries(CiudadesSintra, CIU3.CODIGO, CIU3.CIUDAD, std::span(kCities).first(7));
  batch.addEntries(EstudioSintraTPS, EST3.CODIGO, EST3.ESTUDIO, std::span(kStudies).first(5));
  batch.addEntries(ProvSintraTPS, PRO3.CODIGO, PRO3.PROVINCIA, kProvinces);
  if (const Code code = batch.commit(); failed(code)) return code;
  if (const Code code = writeText(CiudadSintra, kCities); failed(code)) return code;
  return writeText(EstudiosSintra, kStudies);
}

}  // namespace dialisis::demo
