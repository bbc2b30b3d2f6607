// Making, checking and mending the table in a connection's main database.
#pragma once

#include "platform/data/connection.h"
#include "platform/data/layout.h"

namespace dialisis {

// Changes nothing. InvalidFile unless the file is whole and has the table with just the layout's
// fields, or with other columns besides when `otherColumns`; KeysNeedRebuilding when only what
// serves the keys differs. A file of no bytes, whose creation has not finished, is FileNotFound.
Code inspect(Connection& connection, const Layout& layout, const std::string& path,
             bool otherColumns = false);

// Leaves a file that has any content as it is.
Code createTable(Connection& connection, const Layout& layout, const std::string& path);

// All or nothing. Every record keeps its id.
Code rebuildIndexes(Connection& connection, const Layout& layout, const std::string& path);

}  // namespace dialisis
