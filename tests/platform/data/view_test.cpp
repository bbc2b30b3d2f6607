/*
 * Compares what a view delivers with what SQLite answers to an equivalent query on the same 60
 * records. The fixture fills the file with values derived from the code, and select() yields the
 * expected codes, which the tests set against those that codes() collects from the view. They
 * cover the meaning of filters, filters that cannot be read, and positions and seeks in both
 * directions. A view reads into the record of `live`, so the same handle supplies the codes and,
 * after a look-up, the starting position.
 */
#include <algorithm>
#include <optional>
#include <ranges>

#include "tests/platform/data/sample.h"

namespace dialisis {
namespace {

using testing::ElementsAre;

struct Views : OpenSamples {
  // Few distinct values, so that every key has long runs of equals.
  void SetUp() override {
    OpenSamples::SetUp();
    fillLive(60);
    // Code 7, for example, gets Centro 1, Estado 0, the name D'Elia, the date 2024-04-01, Valor
    // 1.1 and a blank Nota. Codes that 11 divides have a blank date.
    other.run(R"(UPDATE Vivos SET Centro = Codigo % 3, Estado = Codigo % 7 % 3,
        Nombre = CASE Codigo % 5 WHEN 0 THEN 'Ana' WHEN 1 THEN 'ANA' WHEN 2 THEN 'D''Elia'
                 WHEN 3 THEN 'Zoe' ELSE '' END,
        Fecha = iif(Codigo % 11 = 0, '', '2024-0' || (1 + Codigo % 4) || '-01'),
        Valor = Codigo % 2 * 1.1, Nota = iif(Codigo < 5, 'Sí', ''))");
  }

  std::vector<int> select(const std::string& where, const std::string& order) {
    std::vector<int> found;
    // The row id settles ties, which makes the expected order complete; the view must settle them
    // in the same way.
    for (const std::string& code :
         other.rows("SELECT Codigo FROM Vivos WHERE " + where + " ORDER BY " + order + ", rowid")) {
      found.push_back(std::stoi(code));
    }
    return found;
  }

  View view{live};
};

TEST_F(Views, FiltersMeanWhatTheirSqlMeans) {
  static int32_t account = 2;
  bindGlobal("GLO:Prueba", account);
  history.Codigo = 17;
  // Each filter stands beside the SQL condition that must pass the same records. The pairs pin
  // down that names ignore case, that a field alone means not blank or not zero, that `and` binds
  // tighter than `or`, and that text is compared without regard to case, accents or trailing
  // blanks: 'si' finds the Nota 'Sí' of codes 1 to 4. HIS:Codigo is taken from the record in
  // memory, here 17. A bound text with quotes in it is just a value, which no name equals.
  const std::pair<const char*, const char*> cases[] = {
      {"  ", "1"},
      {"(viv:centro =  GLO:PRUEBA   AND VIV:Estado)", "Centro = 2 AND Estado <> 0"},
      {"VIV:Codigo = HIS:Codigo", "Codigo = 17"},
      {"VIV:Centro=1 or VIV:Centro=2 and not VIV:Fecha", "Centro = 1 OR Centro = 2 AND Fecha = ''"},
      {"not (VIV:Centro = 1 and VIV:Nombre)", "NOT (Centro = 1 AND Nombre <> '')"},
      {"VIV:Nombre = 'd''elía  ' or VIV:Nota = 'si'", "Nombre = 'D''Elia' OR Codigo < 5"},
      {"VIV:Nombre = Loc:Ataque", "0"},
      {"VIV:Fecha >= Loc:Desde and 1.1 = VIV:Valor", "Fecha >= '2024-03-01' AND Valor = 1.1"},
      {"VIV:Fecha = 0", "Fecha = ''"},
      {"VIV:Centro < VIV:Estado and VIV:Valor > -0.5", "Centro < Estado"},
      {"VIV:Centro = 1 and VIV:Centro = 2", "0"},
      {"Loc:Cero = 0 and Loc:Desde and VIV:Codigo <= 3 and VIV:Codigo <> 2", "Codigo IN (1, 3)"},
  };
  for (const auto& [text, where] : cases) {
    SCOPED_TRACE(text);
    ASSERT_OK(view.open(
        &live.KeyNombre,
        {text, {{"Loc:Desde", Date(1, 3, 2024)}, {"LOC:CERO", 0}, {"Loc:Ataque", "' OR ''='"}}}));
    const std::vector<int> expected = select(where, "upper(Nombre)");
    EXPECT_EQ(codes(view), expected);
    // Starts at a count that cannot occur, so a call that leaves it alone is noticed.
    int64_t records = -1;
    ASSERT_OK(view.count(records));
    EXPECT_EQ(records, std::ssize(expected));
  }
}

TEST_F(Views, InvalidFilterLeavesTheOrderUnfiltered) {
  const std::string invalid[] = {"VIV:Nada = 1",
                                 "VIV:Centro =",
                                 "VIV:Centro = 1 and",
                                 "(VIV:Centro = 1",
                                 "VIV:Centro = 1)",
                                 "VIV:Nombre = 'Ana",
                                 "VIV:Centro = 'uno'",
                                 "VIV:Centro = 1; DROP",
                                 "VIV:Centro = - ",
                                 "VIV:Centro 1",
                                 std::string(500, '(') + "1" + std::string(500, ')')};
  for (const std::string& text : invalid) {
    // The view is usable after the error: it gives all the records in the order of the key, as the
    // next check shows.
    EXPECT_EQ(view.open(&live.KeyNombre, {text}), Code::InvalidFilter) << text;
    EXPECT_EQ(codes(view), select("1", "upper(Nombre)"));
  }
}

// From every record of the file, whether the filter passes it or not.
TEST_F(Views, ReadingGoesOnRightlyFromAnyPositionInEveryOrder) {
  // With no key the view follows the row ids. The SQL must mirror each key, including the
  // descending date of KeyMixta.
  const std::pair<const Key*, const char*> orders[] = {
      {nullptr, "rowid"},
      {&live.KeyCodigo, "Codigo"},
      {&live.KeyNombre, "upper(Nombre)"},
      {&live.KeyMixta, "Estado, Fecha DESC, Centro, Valor"}};
  const std::pair<const char*, const char*> filters[] = {
      {"", "1"},
      {"VIV:Centro = 1", "Centro = 1"},
      {"VIV:Codigo = 30", "Codigo = 30"},
      {"VIV:Nombre = 'ana' and VIV:Centro = 0", "upper(Nombre) = 'ANA' AND Centro = 0"},
      {"VIV:Estado = 1 and VIV:Fecha = '2024-02-01'", "Estado = 1 AND Fecha = '2024-02-01'"}};
  for (const auto& [key, orderSql] : orders) {
    const std::vector<int> all = select("1", orderSql);
    for (const auto& [filter, where] : filters) {
      SCOPED_TRACE(std::string(orderSql) + " / " + filter);
      const std::vector<int> passing = select(where, orderSql);
      // The codes of a stretch of the order that pass the filter, in that same order. It takes
      // iterators so that reverse ranges work too.
      const auto among = [&](auto first, auto last) {
        std::vector<int> found;
        std::copy_if(first, last, std::back_inserter(found),
                     [&](int code) { return std::ranges::count(passing, code) > 0; });
        return found;
      };
      ASSERT_OK(view.open(key, {filter}));
      for (int i = 0; i < std::ssize(all); ++i) {
        std::optional<ReadAhead> ahead;
        // Two positions in three are tried with blocks of 3 records, the others without reading
        // ahead.
        if (i % 3 > 0) ahead.emplace(live, 3);
        // The look-up ignores the view's filter, so the position may belong to a record that the
        // view would skip.
        ASSERT_OK(live.lookUp(live.KeyCodigo, {all[i]}));
        const Position position = view.position();
        view.seekAt(position);
        // seekAt() includes the record itself and seekPast() leaves it out, in both directions.
        // For i = 2, reading back gives elements 2, 1, 0 after seekAt() and 1, 0 after seekPast().
        // At i = 0 the last range is empty.
        ASSERT_EQ(codes(view), among(all.begin() + i, all.end()));
        view.seekPast(position);
        ASSERT_EQ(codes(view), among(all.begin() + i + 1, all.end()));
        view.seekAt(position);
        ASSERT_EQ(codes(view, false), among(all.rend() - i - 1, all.rend()));
        view.seekPast(position);
        ASSERT_EQ(codes(view, false), among(all.rend() - i, all.rend()));
      }
    }
  }
}

TEST_F(Views, SeekSplitsTheOrderAtLeadingValues) {
  const std::string order = "Estado, Fecha DESC, Centro, Valor";
  // Dates descend, so those up to 15 February come after the split, the blank ones included. No
  // record has that very date, since all fall on the first of a month: the seek lands between
  // records.
  const std::string from = "(Estado > 1 OR Estado = 1 AND Fecha <= '2024-02-15')";
  ASSERT_OK(view.open(&live.KeyMixta));
  view.seek({1, Date(15, 2, 2024)});
  EXPECT_EQ(codes(view), select(from, order));

  // Reading forward used up the first seek. Going back from the same point must give exactly the
  // remaining records.
  view.seek({1, Date(15, 2, 2024)});
  std::vector<int> before = codes(view, false);
  std::ranges::reverse(before);
  EXPECT_EQ(before, select("NOT " + from, order));
}

TEST_F(Views, TurnsRoundAndSurvivesTheLossOfItsRecord) {
  const ReadAhead ahead(live);
  ASSERT_OK(view.open(&live.KeyCodigo, {"VIV:Codigo <= 4"}));
  EXPECT_THAT(codes(view), ElementsAre(1, 2, 3, 4));
  // Having run off the end, the view turns round and begins with the last record, 4, without
  // skipping or repeating any.
  EXPECT_THAT(codes(view, false), ElementsAre(4, 3, 2, 1));
  ASSERT_OK(view.next());
  ASSERT_OK(view.next());
  const Position second = view.position();
  ASSERT_OK(view.previous());
  EXPECT_EQ(live.Codigo, 1);

  other.run("DELETE FROM Vivos WHERE Codigo = 2");
  // The record of this position no longer exists, so reading must resume with the one that would
  // have followed it, 3.
  view.seekAt(second);
  EXPECT_THAT(codes(view), ElementsAre(3, 4));
}

}  // namespace
}  // namespace dialisis
