// Where the spreadsheet program is installed.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

// The one record has the code 1.
#define PATH_EXCEL_FIELDS(FIELD) \
  FIELD(Codigo, uint8_t)         \
  FIELD(Path, Text<150>)
DECLARE_RECORD(PathExcelRecord, PATH_EXCEL_FIELDS);

struct PathExcelFile : KeyedFile {
  PathExcelFile(FileNames names, PathExcelRecord& record);
  Key KeyCodigo;
};
extern PathExcelRecord PAT2;
extern PathExcelFile PathExcel;

}  // namespace dialisis
