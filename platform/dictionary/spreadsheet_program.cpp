/*
 * Defines the file that holds the spreadsheet program's path, with a unique key on Codigo to find
 * its record.
 */
#include "platform/dictionary/spreadsheet_program.h"

namespace dialisis {

PathExcelFile::PathExcelFile(FileNames names, PathExcelRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigo(this, "KeyCodigo", Key::Unique, {record.Codigo}) {}

PathExcelRecord PAT2;
PathExcelFile PathExcel({"PathExcel", "PAT2"}, PAT2);

}  // namespace dialisis
