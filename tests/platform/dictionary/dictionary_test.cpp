/*
 * Checks the dictionary of keyed files against itself and against real tables. The tests go
 * through keyedFiles(), so a newly listed file is covered without being named here. One test
 * creates each table and reads a row back by its keys, and the others compare the field labels of
 * handles and tables that must agree.
 */
#include <gmock/gmock.h>

#include "platform/dictionary/billing_lines.h"
#include "platform/dictionary/invoices.h"
#include "platform/dictionary/patients.h"
#include "tests/support/folder.h"
#include "tests/support/other_station.h"

namespace dialisis {
namespace {

std::vector<std::string_view> labels(const KeyedFile& file) {
  std::vector<std::string_view> found;
  for (const Field& field : file.fields()) found.push_back(field.label);
  return found;
}

TEST(Dictionary, EveryFileTakesARowFromPlainSqlAndFindsItByEveryKey) {
  // Without this an empty list would let the loop pass with nothing tested.
  ASSERT_THAT(keyedFiles(), testing::Contains(&Pacientes));
  for (KeyedFile* file : keyedFiles()) {
    SCOPED_TRACE(file->label());
    // A second handle has no table of its own.
    if (file->label().starts_with("Alias")) continue;
    // A new folder for each file, so that the row inserted is the only one.
    DataFolder folder;
    ASSERT_EQ(file->create(), Code::Ok);
    OtherStation().run("INSERT INTO " + file->label() + " DEFAULT VALUES");
    ASSERT_EQ(file->open(), Code::Ok);
    file->start();
    EXPECT_EQ(file->next(), Code::Ok);
    for (const Key* key : file->keys()) {
      if (key->kind == Key::ForFilter) continue;
      // The row just read is still in the buffer, so each key looks for the values that the row
      // itself holds.
      EXPECT_EQ(file->get(*key), Code::Ok) << key->name();
    }
    file->close();
  }
}

TEST(Dictionary, SecondHandlesShareAFileButNotItsBuffer) {
  for (const KeyedFile* second : keyedFiles()) {
    if (!second->label().starts_with("Alias")) continue;
    SCOPED_TRACE(second->label());
    int firstHandles = 0;
    for (const KeyedFile* other : keyedFiles()) {
      if (other == second || other->physicalName() != second->physicalName()) continue;
      // Adds one for a handle that is no alias. Each physical file must have exactly one.
      firstHandles += !other->label().starts_with("Alias");
      EXPECT_EQ(labels(*other), labels(*second));
      EXPECT_FALSE(other->fields()[0].variable.sameVariable(second->fields()[0].variable));
    }
    EXPECT_EQ(firstHandles, 1);
  }
}

TEST(Dictionary, TheHistoryKeepsEveryBillingFieldButFourOfTheHeader) {
  EXPECT_EQ(labels(FacCue).size(), 43);
  EXPECT_EQ(labels(HFacCue), labels(FacCue));

  std::vector<std::string_view> header = labels(FactCab);
  ASSERT_EQ(header.size(), 39);
  // Drops the fields at positions 7 to 10, counted from zero. The 35 left must match the history
  // in order as well as in name.
  header.erase(header.begin() + 7, header.begin() + 11);
  EXPECT_EQ(labels(FactCabH), header);
}

}  // namespace
}  // namespace dialisis
