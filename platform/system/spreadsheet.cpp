#include "platform/system/spreadsheet.h"

#include <minizip/unzip.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <fstream>
#include <map>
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

// A layout workbook is a few kilobytes. No workbook that this program takes from outside comes near
// these, and inflating this much takes a fraction of a second, so a bomb is refused at once.
constexpr uint64_t kMostInflated = 64 << 20;
constexpr uint64_t kMostParts = 1000;
// The start tag of a workbook part, with its namespaces, lies within this.
constexpr size_t kWorkbookHead = 16 << 10;
constexpr std::string_view kWorkbookPart = "xl/workbook.xml";
constexpr std::string_view kWorkbookNamespaces[] = {
    "\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"",
    "\"http://purl.oclc.org/ooxml/spreadsheetml/main\""};

// Reads the current entry of the archive to its end, keeping its first bytes in `head` when asked.
// Its CRC is checked only when every byte that the directory promises came out: a damaged stream
// may end early, and that alone passes. Nothing is inflated beyond that promise.
bool readsWhole(unzFile archive, uint64_t size, std::string* head,
                const std::function<void()>& pace) {
  char block[1 << 14];
  uint64_t total = 0;
  int read;
  while ((read = unzReadCurrentFile(archive, block, sizeof block)) > 0 && (total += read) <= size) {
    if (head && head->size() < kWorkbookHead) head->append(block, read);
    if (pace) pace();
  }
  return unzCloseCurrentFile(archive) == UNZ_OK && read == 0 && total == size;
}

// Whether the document's first element is a workbook of the spreadsheet format.
bool isWorkbookPart(std::string_view xml) {
  if (xml.starts_with("\xEF\xBB\xBF")) xml.remove_prefix(3);
  for (;;) {
    xml.remove_prefix(std::min(xml.find_first_not_of(" \t\r\n"), xml.size()));
    const std::string_view end = xml.starts_with("<?")     ? "?>"
                                 : xml.starts_with("<!--") ? "-->"
                                                           : "";
    if (end.empty()) break;
    const size_t at = xml.find(end);
    if (at == xml.npos) return false;
    xml.remove_prefix(at + end.size());
  }
  const std::string_view tag = xml.substr(0, xml.find('>'));
  if (!tag.starts_with('<') || tag.size() == xml.size()) return false;
  std::string_view name = tag.substr(1, tag.find_first_of(" \t\r\n/") - 1);
  name.remove_prefix(name.find(':') + 1);
  return name == "workbook" && std::ranges::any_of(kWorkbookNamespaces, [&](std::string_view uri) {
           return tag.find(uri) != tag.npos;
         });
}

// Each entry of a workbook has data of its own. Those that share data are a bomb: a small archive
// that inflates without end. `ranges` maps the start of each entry's data to its end.
bool overlaps(std::map<uint64_t, uint64_t>& ranges, uint64_t start, uint64_t size) {
  const uint64_t end = start + size;
  if (size == 0) return false;
  const auto next = ranges.lower_bound(start);
  if (next != ranges.end() && next->first < end) return true;
  if (next != ranges.begin() && std::prev(next)->second > start) return true;
  ranges.emplace(start, end);
  return false;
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

Code checkWorkbook(std::string_view path, const std::function<void()>& pace) {
  const auto notOne = [] {
    return fail({Code::InvalidFile, "El archivo no es un libro de Excel (.xlsx)"});
  };
  const std::string resolved = resolvePath(path);
  const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen64(resolved.c_str()), unzClose);
  if (!archive) return std::ifstream(resolved) ? notOne() : failFromErrno();
  unz_global_info64 whole;
  if (unzGetGlobalInfo64(archive.get(), &whole) != UNZ_OK || whole.number_entry > kMostParts) {
    return notOne();
  }
  std::set<std::string> parts;
  std::map<uint64_t, uint64_t> ranges;
  uint64_t inflated = 0;
  std::string workbook;
  for (int at = unzGoToFirstFile(archive.get()); at != UNZ_END_OF_LIST_OF_FILE;
       at = unzGoToNextFile(archive.get())) {
    unz_file_info64 entry;
    if (at != UNZ_OK || parts.size() == kMostParts ||
        unzGetCurrentFileInfo64(archive.get(), &entry, nullptr, 0, nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
      return notOne();
    }
    // Taken by its length: a name may be of any, and the library ends it only when it has room.
    std::string name(entry.size_filename, '\0');
    if (unzGetCurrentFileInfo64(archive.get(), nullptr, name.data(), name.size(), nullptr, 0,
                                nullptr, 0) != UNZ_OK ||
        !parts.insert(name).second || entry.uncompressed_size > kMostInflated ||
        (inflated += entry.uncompressed_size) > kMostInflated ||
        unzOpenCurrentFile(archive.get()) != UNZ_OK) {
      return notOne();
    }
    const bool isWorkbook = name == kWorkbookPart;
    if (overlaps(ranges, unzGetCurrentFileZStreamPos64(archive.get()), entry.compressed_size) ||
        !readsWhole(archive.get(), entry.uncompressed_size, isWorkbook ? &workbook : nullptr,
                    pace)) {
      unzCloseCurrentFile(archive.get());
      return notOne();
    }
  }
  if (!parts.contains("[Content_Types].xml") || !isWorkbookPart(workbook)) return notOne();
  return succeed();
}

}  // namespace dialisis
