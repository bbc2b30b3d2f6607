#pragma once

#include <gmock/gmock.h>

#include "platform/dictionary/globals.h"
#include "platform/values/date.h"
#include "tests/support/folder.h"
#include "tests/support/operator.h"
#include "tests/support/other_station.h"

namespace dialisis {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A station of centre 105 on an empty folder, on 15 March 2024.
class Station : public testing::Test {
 protected:
  Station() {
    GLO.Cuenta = 105;
    setClock(Date(15, 3, 2024));
  }

  DataFolder folder;
  OtherStation otherStation;
  Operator user;
};

}  // namespace dialisis
