// The sub-folders of the data folder in which files are left for other programs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/line_file.h"

namespace dialisis {

// The whole path of a sub-folder, such as "PAMI", or of a file in it.
std::string exchangePath(std::string_view folder, std::string_view name = {});
// Makes the sub-folder when it is missing, and shows `failureText` when it cannot.
void makeExchangeFolder(std::string_view folder, std::string failureText);

// Makes those lines the whole content of an open work file.
Code rebuild(LineFile& workFile, const std::vector<std::string>& lines);
// Replaces `target` with the lines that `write` adds and flushes. A failure leaves the old target.
Code publish(std::string_view target, const std::function<Code(LineFile&)>& write);
// Rebuilds the work file and replaces `target` with the same lines. The target is not copied from
// the work file, which another station may be rebuilding too. A failure leaves the old target.
Code publish(LineFile& workFile, const std::vector<std::string>& lines, std::string_view target);
// Tells where a published semicolon-separated file is, and then how to open it in a spreadsheet.
void announceSpreadsheetText(std::string_view folder, const std::string& name);

}  // namespace dialisis
