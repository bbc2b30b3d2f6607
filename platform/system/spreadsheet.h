// Workbooks in the .xlsx format.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/error.h"
#include "platform/values/picture.h"

namespace dialisis {

// One sheet: the title, the headings on the second row, and then the rows.
struct Spreadsheet {
  struct Column {
    std::string heading;
    // Says only how the cells look: they hold their whole value.
    Picture picture;
  };

  std::string title;
  std::vector<Column> columns;
  // Each has a value for every column.
  std::vector<std::vector<Value>> rows;
};

// Numbers go as numbers, dates as dates and texts as texts, never as formulas. An empty date or
// text leaves its cell empty. Any failure leaves the old file at `path` whole. The library prints
// its numbers through the C locale, whose LC_NUMERIC must be "C".
Code EcRptExport(const Spreadsheet& spreadsheet, std::string_view path);

// Succeeds when the file opens as a workbook: a zip archive that holds the parts of one, each of
// its entries whole and of its own, the main part a workbook. InvalidFile otherwise, and at once
// for an archive that would inflate far beyond any workbook's size. `pace` is called as it reads.
Code checkWorkbook(std::string_view path, const std::function<void()>& pace = {});

}  // namespace dialisis
