#include "platform/system/spreadsheet.h"

#include <minizip/unzip.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <set>

#include "platform/system/disk.h"
#include "platform/system/faults.h"

namespace dialisis {
namespace {

constexpr lxw_row_t kHeadingRow = 1;
constexpr lxw_color_t kHeadingTint = 0xE8E8E8;
// In characters.
constexpr int kColumnMargin = 3;

std::string numberFormat(const Picture& picture) {
  if (picture.kind == Picture::Kind::Date) return "dd/mm/yyyy";
  if (picture.kind != Picture::Kind::Number) return "@";
  if (picture.zeroFilled) return std::string(picture.width, '0');
  const std::string whole = picture.grouped ? "#,##0" : "0";
  return picture.places == 0 ? whole : whole + "." + std::string(picture.places, '0');
}

lxw_format* addFormat(lxw_workbook* book, double fontSize) {
  lxw_format* format = workbook_add_format(book);
  format_set_font_name(format, "Arial");
  format_set_font_size(format, fontSize);
  return format;
}

lxw_error writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Value& value,
                    lxw_format* format) {
  // Spreadsheets have no days before 1900, and disagree on its first two months.
  static const Date kDayZero(30, 12, 1899), kFirstDay(1, 3, 1900);
  const Date* date = std::get_if<Date>(&value.content());
  if (date && *date >= kFirstDay) {
    return worksheet_write_number(sheet, row, column, *date - kDayZero, format);
  }
  if (date || std::holds_alternative<std::string>(value.content())) {
    // A text that another program stored may be in its own code page, which would spoil the
    // workbook's XML.
    return worksheet_write_string(sheet, row, column, validUtf8(value.str()).c_str(), format);
  }
  return worksheet_write_number(sheet, row, column, value.number().toDouble(), format);
}

lxw_error writeColumn(lxw_workbook* book, lxw_worksheet* sheet, const Spreadsheet& spreadsheet,
                      lxw_col_t index) {
  const auto& [heading, picture] = spreadsheet.columns[index];
  lxw_format* headingFormat = addFormat(book, 8);
  format_set_bold(headingFormat);
  format_set_bg_color(headingFormat, kHeadingTint);
  if (picture.kind != Picture::Kind::Text) format_set_align(headingFormat, LXW_ALIGN_RIGHT);
  lxw_format* cellFormat = addFormat(book, 8);
  format_set_num_format(cellFormat, numberFormat(picture).c_str());

  const int width = std::max(length(heading), picture.width) + kColumnMargin;
  lxw_error error = worksheet_set_column(sheet, index, index, width, nullptr);
  lxw_row_t row = kHeadingRow;
  if (!error) error = writeCell(sheet, row, index, heading, headingFormat);
  for (const std::vector<Value>& values : spreadsheet.rows) {
    if (!error) error = writeCell(sheet, ++row, index, values[index], cellFormat);
  }
  return error;
}

lxw_error writeSheet(lxw_workbook* book, const Spreadsheet& spreadsheet) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Datos");
  if (!sheet) return LXW_ERROR_MEMORY_MALLOC_FAILED;
  worksheet_freeze_panes(sheet, kHeadingRow + 1, 0);
  lxw_error error = writeCell(sheet, 0, 0, spreadsheet.title, addFormat(book, 16));
  for (lxw_col_t column = 0; column < spreadsheet.columns.size() && !error; ++column) {
    error = writeColumn(book, sheet, spreadsheet, column);
  }
  return error;
}

// Reads the current entry of the archive to its end. Its CRC is checked only when every byte that
// the directory promises came out: a damaged stream may end early, and that alone passes.
bool readsWhole(unzFile archive, uint64_t size) {
  if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
  char block[1 << 14];
  uint64_t total = 0;
  int read;
  while ((read = unzReadCurrentFile(archive, block, sizeof block)) > 0) total += read;
  return unzCloseCurrentFile(archive) == UNZ_OK && read == 0 && total == size;
}

lxw_error writeBook(const Spreadsheet& spreadsheet, const std::string& path) {
  if (diskWriteMustFail()) return LXW_ERROR_ZIP_FILE_OPERATION;
  lxw_workbook* book = workbook_new(path.c_str());
  if (!book) return LXW_ERROR_MEMORY_MALLOC_FAILED;
  const lxw_error filling = writeSheet(book, spreadsheet);
  // Closing is what writes the file, and the only way to free the book.
  const lxw_error closing = workbook_close(book);
  return filling ? filling : closing;
}

}  // namespace

Code EcRptExport(const Spreadsheet& spreadsheet, std::string_view path) {
  return replaceFile(path, [&](const std::string& fresh) {
    const lxw_error error = writeBook(spreadsheet, fresh);
    return error ? failBecause("No se pudo escribir en el disco", error) : succeed();
  });
}

Code checkWorkbook(std::string_view path) {
  const auto notOne = [] {
    return fail({Code::InvalidFile, "El archivo no es un libro de Excel (.xlsx)"});
  };
  const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen64(resolvePath(path).c_str()),
                                                        unzClose);
  if (!archive) return notOne();
  std::set<std::string> parts;
  for (int at = unzGoToFirstFile(archive.get()); at != UNZ_END_OF_LIST_OF_FILE;
       at = unzGoToNextFile(archive.get())) {
    char name[256];
    unz_file_info64 entry;
    if (at != UNZ_OK ||
        unzGetCurrentFileInfo64(archive.get(), &entry, name, sizeof name, nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        !readsWhole(archive.get(), entry.uncompressed_size)) {
      return notOne();
    }
    parts.insert(name);
  }
  if (!parts.contains("[Content_Types].xml") || !parts.contains("xl/workbook.xml")) return notOne();
  return succeed();
}

}  // namespace dialisis
