/*
 * Gives tests a station whose Diagnosticos file they fill with numbered texts and read back by
 * code.
 */
#pragma once

#include "frame/diagnoses.h"
#include "platform/dictionary/diagnoses.h"
#include "tests/support/station.h"

namespace dialisis {

class Diagnoses : public Station {
 protected:
  // Codes run on from one call to the next. Texts go between quotes as they are, so they cannot
  // hold an apostrophe.
  void seed(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      otherStation.run("INSERT INTO Diagnosticos (CODIGO, DIAGNOSTICO) VALUES (" +
                       std::to_string(++code_) + ", '" + text + "')");
    }
  }

  std::vector<std::string> stored() {
    return otherStation.rows("SELECT CODIGO, DIAGNOSTICO FROM Diagnosticos ORDER BY CODIGO");
  }

  void showRows(int rows) {
    user.send({.kind = Input::Resize, .control = user.list().id, .index = rows});
  }

 private:
  int code_ = 0;
};

}  // namespace dialisis
