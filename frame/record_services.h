// How a form changes and deletes the current record of its file: in a one-file transaction, with
// every failure already shown to the user when the service returns.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

enum class [[nodiscard]] Outcome{
    Done = 0,
    // Nothing was written, and the buffer still holds the user's values.
    Failed = 1,
    // Nothing was written, and the buffer now holds the other station's record, watched again.
    ChangedByAnotherStation = 2,
};

Outcome ACTUALIZA(KeyedFile& file);
Outcome BORRA(KeyedFile& file);

}  // namespace dialisis
