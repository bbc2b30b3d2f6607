// A batch's pass over the records of a file.
#pragma once

#include <functional>

#include "platform/data/line_file.h"
#include "platform/data/view.h"

namespace dialisis {

using RecordStep = std::function<Code()>;

// Runs `step` with each record that passes the filter in the file's buffer, in file order when
// there is no key. Reads ahead and yields. Stops at the first failure, the step's or a read's, and
// gives it; the end of the records is no failure.
Code forEachRecord(KeyedFile& file, const Key* order, const Filter& filter, const RecordStep& step);
// The same with each line of an open file, from its first.
Code forEachLine(LineFile& file, const std::function<Code(std::string& line)>& step);

// KeyedFile::lookUp for a step: a record that is not there leaves the buffer clear and is no
// failure.
Code lookUpIfThere(const Key& key, const std::vector<Value>& values);

}  // namespace dialisis
