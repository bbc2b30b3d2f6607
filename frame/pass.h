// A batch's pass over the records of a file.
#pragma once

#include <functional>

#include "platform/data/line_file.h"
#include "platform/data/view.h"

namespace dialisis {

using RecordStep = std::function<Code()>;

// Runs `step` with each record that passes the filter in the file's buffer, in file order when
// there is no key. Reads ahead and yields. Stops at the first failure, the step's or a read's, and
// gives it; the end of the records is no failure. A record that holds in one of the fields
// `taken` a value that reading it changed, as another program may leave one, is a failure of the
// read: InvalidValue, cannotRead(), N counting the records passed.
Code forEachRecord(KeyedFile& file, const Key* order, const Filter& filter, const RecordStep& step,
                   const std::vector<Ref>& taken = {});
// The fields of `file` among `taken`, or every field of it when `taken` names none of them.
std::vector<Ref> takenOf(const KeyedFile& file, const std::vector<Ref>& taken);
// The fields of `handle`, a second handle of `file`, that stand where `taken` stand in `file`.
std::vector<Ref> sameFieldsIn(const KeyedFile& handle, const KeyedFile& file,
                              const std::vector<Ref>& taken);
// The failure of a read of `file` as a batch or a report tells it: the file, "|" and the cause,
// which for a value that reading changed is "Registro N, campo X: why".
std::string cannotRead(const KeyedFile& file);
// The same with each line of an open file, from its first.
Code forEachLine(LineFile& file, const std::function<Code(std::string& line)>& step);

// KeyedFile::lookUp for a step: a record that is not there leaves the buffer clear and is no
// failure. A record found is checked as forEachRecord() checks, N its place in the file.
Code lookUpIfThere(const Key& key, const std::vector<Value>& values,
                   const std::vector<Ref>& taken = {});

}  // namespace dialisis
