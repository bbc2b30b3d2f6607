/*
 * Builds the month's spreadsheet from a table that pairs a heading with a PAM5 field and a
 * picture. The constructor turns the table into columns and into the list of fields taken, addRow
 * appends the current record in the same order, and write exports the whole. The vascular access
 * stands outside the table because its cell is a text and not the stored code. The first record
 * that fails its check stops the collecting, and write then shows that error in place of
 * exporting.
 */
#include "incentive/period_sheet.h"

#include "frame/exchange.h"

namespace dialisis {
namespace {

// `field` refers to the variable in PAM5, so the one table serves every record: addRow reads
// through it whatever PAM5 holds at that moment.
struct FieldColumn {
  const char* heading;
  Ref field;
  const char* picture;
};

// The order here is the order of the columns. The report reads only the fields that taken() lists,
// so a field that the page prints must not be dropped from this table.
const FieldColumn kFieldColumns[] = {
    {"Nro. Afiliado", PAM5.NROAFILIADO, "@n014"},
    {"Paciente", PAM5.NOMBREPAC, "@s30"},
    {"Hematocrito", PAM5.Hematocrito, "@n_3"},
    {"Hemoglobina", PAM5.Hemoglobina, "@n5.2"},
    {"Calcemia", PAM5.Calcemia, "@n6.2"},
    {"Peso Seco", PAM5.PesoSeco, "@n6.2"},
    {"Talla", PAM5.Talla, "@n6.2"},
    {"Urea Pre-Diálisis ", PAM5.UreaPre, "@n6.2"},
    {"Urea Post Diálisis ", PAM5.UreaPost, "@n6.2"},
    {"Peso Pre-Diálisis", PAM5.PesoPre, "@n6.2"},
    {"Peso Post-Diálisis", PAM5.PesoPost, "@n6.2"},
    {"Tiempo de Dializado", PAM5.TiempoDialisis, "@n5.2"},
    {"Fosfatemia", PAM5.Fosfatemia, "@n6.2"},
    {"Ferritina", PAM5.Ferritina, "@n_4"},
    {"Fecha Ferritina", PAM5.FechaFerritina, "@d6"},
    {"Parathormona", PAM5.Parathormona, "@n4"},
    {"Fecha Parathormona", PAM5.FechaParathormona, "@d6"},
    {"Albumina", PAM5.Albumina, "@n6.2"},
    {"Fecha Albumina", PAM5.FechaAlbumina, "@d6"},
    {"Colesterol", PAM5.Colesterol, "@n7.2"},
    {"Fecha Colesterol", PAM5.FechaColesterol, "@d6"},
    {"Ferremia", PAM5.Ferremia, "@n_3"},
    {"Fecha Ferremia", PAM5.FechaFerremia, "@d6"},
    {"Urea Plasmática", PAM5.UreaPlasmatica, "@n6.2"},
    {"Fecha Urea Plasmática", PAM5.FechaUreaPlasmatica, "@d6"},
    {"Urea Liq. Drenado", PAM5.UreaLiqDrenado, "@n6.2"},
    {"Fecha Urea Liq.Drenado", PAM5.FechaUreaLiqDrenado, "@d6"},
    {"Volumen Drenado", PAM5.VolumenDrenado, "@n6"},
    {"Fecha Vol.Dreando", PAM5.FechaVolumenDrenado, "@d6"},
    {"Urea Urinaria", PAM5.UreaUrinaria, "@n6.2"},
    {"Fecha Urea Urinaria", PAM5.FechaUreaUrinaria, "@d6"},
    {"KTV", PAM5.KTV, "@n5.2"},
    {"Volumen Urinario", PAM5.VolumenUrinario, "@n6"},
    {"Fecha Vol.Urinario", PAM5.FechaVolumenUrinario, "@d6"},
    {"Hbsag", PAM5.Hbsag, "@s1"},
    {"Fecha Hbsag", PAM5.FechaHbsag, "@d6"},
    {"AntiHbsag", PAM5.AntiHbsag, "@n4"},
    {"Fecha AntiHbsag", PAM5.FechaAntiHbsag, "@d6"},
    {"AntiVHC", PAM5.AntiVHC, "@s1"},
    {"Fecha AntiVHC", PAM5.FechaAntiVHC, "@d6"},
    {"AntiHIV", PAM5.AntiHIV, "@s1"},
    {"Fecha AntiHIV", PAM5.FechaAntiHIV, "@d6"},
};

}  // namespace

PeriodSheet::PeriodSheet() {
  for (const FieldColumn& column : kFieldColumns) {
    sheet_.columns.push_back({column.heading, column.picture});
    taken_.push_back(column.field);
  }
  // Added after the table's columns, so addRow has to push its text last as well.
  sheet_.columns.push_back({"Tipo Acceso Vascular", "@s25"});
  // The code itself is taken, since accessText() reads it and the check of stored values must
  // cover it.
  taken_.push_back(PAM5.TipoAccesoVascular);
}

void PeriodSheet::addRow() {
  // Once a record is refused the sheet will not be exported, so later ones are skipped and the
  // first error is the one kept.
  if (refused_) return;
  // The number passed is that of the row about to be added, counted from 1: with four rows in the
  // sheet it is 5. Checking before the row is created means that a refused record leaves no
  // partial row.
  if (failed(PROVLAB.checkStored(taken_, std::ssize(sheet_.rows) + 1))) {
    refused_ = lastError();
    return;
  }
  std::vector<Value>& row = sheet_.rows.emplace_back();
  for (const FieldColumn& column : kFieldColumns) row.push_back(column.field);
  row.push_back(accessText());
}

void PeriodSheet::write(const Month& month, std::string title) {
  sheet_.title = std::move(title);
  // With insurer 5 and a period in March 2024 the file is Inc532024.xlsx; the month is not padded
  // with a zero.
  const std::string path = exchangePath("Pami", "Inc" + std::to_string(month.cobertura) +
                                                    std::to_string(month.periodo.month()) +
                                                    std::to_string(month.periodo.year()) + ".xlsx");
  // Raising the kept error again makes it the current one, so the report of the failure below
  // speaks of the refused record.
  const Code code = refused_ ? fail(*refused_) : EcRptExport(sheet_, path);
  if (failed(code)) reportFailure("Error al generar la planilla " + path);
}

// Any code other than the five named gives the default text, so the result is never null. The
// texts are literals and stay valid after PAM5 moves on.
const char* accessText() {
  switch (PAM5.TipoAccesoVascular) {
    case kFavNativa: return "FAV NATIVA";
    case kFavProtesica: return "FAV PROTESICA";
    case kCateterTransitorio: return "CATETER TRANSITORIO";
    case kCateterDefinitivo: return "CATETER DEFINITIVO";
    case kAccesoPeritoneal: return "ACCESO PERITONEAL";
    default: return "NO ESPECIFICADO";
  }
}

}  // namespace dialisis
