#pragma once

namespace dialisis {

// The name of SQLite's usual file system, with every write and sync asking diskWriteMustFail().
const char* faultVfs();

}  // namespace dialisis
