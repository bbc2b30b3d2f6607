// A query that sorts, or seeks by less than the whole place, still gives the right records, but
// makes every pass quadratic.
#include <algorithm>

#include "platform/data/file_state.h"
#include "tests/platform/data/sample.h"

namespace dialisis {
namespace {

struct Plans : SampleFolder {
  // `pinned` fields of the filter and then `columns` of the order lead the index that serves.
  static void expectSeeks(KeyedFile& file, const Key* order, const std::string& filter, int pinned,
                          int columns) {
    KeyedFile::State& state = file.state();
    Condition condition;
    ASSERT_OK(compile({filter}, file, condition));
    Plan plan(*state.layout(), state.indexOf(order), condition);
    for (int depth = 0; depth <= columns; ++depth) {
      for (const bool forward : {true, false}) {
        const std::string sql = plan.selectSql(forward, depth, false);
        Query steps = state.store->table().query("EXPLAIN QUERY PLAN " + sql);
        ASSERT_OK(steps.next());
        EXPECT_EQ(std::ranges::count(steps.text(3), '?'), pinned + depth) << sql;
        EXPECT_EQ(steps.next(), Code::NoMoreRecords) << sql;
      }
    }
  }
};

TEST_F(Plans, EveryKeyOfEveryFileIsReadBySeeks) {
  for (KeyedFile* file : keyedFiles()) {
    createAndOpen(*file);
    expectSeeks(*file, nullptr, "", 0, 1);
    for (const Key* key : file->keys()) {
      expectSeeks(*file, key, "", 0, std::ssize(key->parts) + (key->kind != Key::Unique));
    }
    file->close();
  }
}

TEST_F(Plans, FilteredFieldsThatLeadAnIndexAreSoughtToo) {
  createAndOpen(live);
  expectSeeks(live, &live.KeyNombre, "VIV:Estado and (VIV:Centro = 1 and VIV:Valor = 2)", 1, 2);
  expectSeeks(live, &live.KeyNombre, "VIV:Centro = 1 or VIV:Centro = 2", 0, 2);
  expectSeeks(live, nullptr, "VIV:Nombre = 'Ana' and VIV:Centro = 1", 2, 1);
  expectSeeks(live, &live.KeyMixta, "VIV:Estado = 1 and VIV:Centro = 1", 1, 4);
}

}  // namespace
}  // namespace dialisis
