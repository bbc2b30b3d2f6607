// Files of the tests' own, with every kind of field and key.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/data/transaction.h"
#include "platform/data/view.h"
#include "platform/system/faults.h"
#include "tests/support/folder.h"
#include "tests/support/other_station.h"

// A failed ASSERT_EQ returns from the enclosing function, so this works just in functions and
// lambdas that return void. Inside a helper it ends the helper, and the caller goes on.
#define ASSERT_OK(call) ASSERT_EQ(call, ::dialisis::Code::Ok) << ::dialisis::lastError().describe()

namespace dialisis {

#define SAMPLE_FIELDS(FIELD)  \
  FIELD(Codigo, int32_t)      \
  FIELD(Centro, int16_t)      \
  FIELD(Estado, uint8_t)      \
  FIELD(Nombre, Text<12>)     \
  FIELD(Clave, Text<8>)       \
  FIELD(Fecha, Date)          \
  FIELD(Valor, Decimal<5, 2>) \
  FIELD(Peso, double)         \
  FIELD(Nota, Memo<200>)
DECLARE_RECORD(SampleRecord, SAMPLE_FIELDS);

// Bases are built in the order listed, so the record's fields exist before KeyedFile receives them
// and before the keys below name them.
struct SampleFile : SampleRecord, KeyedFile {
  explicit SampleFile(FileNames names) : KeyedFile(std::move(names), SampleRecord::fields()) {}
  using KeyedFile::fields;

  // When add() fails, the values stay in the record, so the caller can simply call add() again.
  Code addNew(int code, std::string_view name = "") {
    clear();
    Codigo = code;
    Nombre = name;
    return add();
  }

  Key KeyCodigo{this, "KeyCodigo", Key::Unique, {Codigo}};
  Key KeyNombre{this, "KeyNombre", Key::Duplicates, {Nombre}};
  Key KeyClave{this, "KeyClave", Key::UniqueUnlessBlank, {Clave}};
  Key KeyMixta{this, "KeyMixta", Key::Duplicates, {Estado, descending(Fecha), Centro, Valor}};
  Key ByCentre{this, "ByCentre", Key::ForFilter, {Centro, Nombre}};
};

struct SampleFolder : testing::Test {
  // Disarms a disk fault that a test left pending, so that it cannot strike the next one.
  ~SampleFolder() override { failDiskWrite(0); }

  static void createAndOpen(File& file) {
    ASSERT_OK(file.create());
    ASSERT_OK(file.open());
  }

  // The codes of the records that `source` has left to give in that direction.
  template <class Source>
  std::vector<int> codes(Source& source, bool forward = true) {
    std::vector<int> found;
    Code code;
    // The limit stops a source that never ends; the code is then still a success and the check
    // below fails.
    while (!failed(code = forward ? source.next() : source.previous()) && found.size() < 10'000) {
      found.push_back(live.Codigo);
    }
    EXPECT_EQ(code, Code::NoMoreRecords) << lastError().describe();
    return found;
  }

  // Codes 1 to `count`, the other fields blank.
  void fillLive(int count) {
    // `count` must be at least 1, because the first SELECT yields 1 before the condition is
    // tested.
    other.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
              std::to_string(count) + ") INSERT INTO Vivos (Codigo) SELECT i FROM n");
  }

  // Built first and destroyed last, so the folder outlasts the handles. `live` and `alias` are two
  // handles on the same file, Vivos.
  DataFolder folder;
  OtherStation other;
  SampleFile live{{"Vivos", "VIV"}};
  SampleFile alias{{"AliasVivos", "ALV", "Vivos"}};
  SampleFile history{{"Historia", "HIS"}};
};

struct OpenSamples : SampleFolder {
  void SetUp() override {
    for (SampleFile* file : {&live, &alias, &history}) createAndOpen(*file);
  }
};

}  // namespace dialisis
