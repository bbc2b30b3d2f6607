#pragma once

#include "platform/system/error.h"

namespace dialisis {

// Puts lastError() back as it was when this object was made, for the tidying that follows a
// failure.
class KeptError {
 public:
  KeptError() = default;
  KeptError(const KeptError&) = delete;
  ~KeptError() { static_cast<void>(failed(error_.code) ? fail(error_) : succeed()); }

 private:
  const Error error_ = lastError();
};

}  // namespace dialisis
