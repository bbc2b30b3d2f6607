/*
 * Runs the demonstration program inside a temporary data folder and judges it by what it leaves
 * there, through SQL, raw bytes and hashes. The fixture gives each test its own folder, which
 * relative paths start from, and an SQL connection to read the files. The tests pass the program a
 * folder, alone or with a number of patients and a number of months, and check its exit status
 * before looking at the data. Refused and failed runs must leave the folder as it was.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <set>

#include "platform/data/keyed_file.h"
#include "platform/system/ini.h"
#include "tests/support/demo.h"
#include "tests/support/folder.h"
#include "tests/support/other_station.h"

namespace dialisis {
namespace {

namespace fs = std::filesystem;

std::map<std::string, size_t> fingerprints(const fs::path& folder) {
  std::map<std::string, size_t> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // The key is the path relative to the folder given, so that copies made in "one" and "two"
    // compare equal. Directories are skipped above: an empty one does not show in the result.
    found[fs::relative(entry, folder)] = std::hash<std::string>()(readBytes(entry.path()));
  }
  return found;
}

class Demonstration : public testing::Test {
 protected:
  int count(const std::string& from) {
    // The text lands right after FROM, so it may be a bare table name or one followed by WHERE and
    // a condition.
    return std::stoi(sql.value("SELECT count(*) FROM " + from));
  }

  DataFolder folder;
  OtherStation sql;
};

TEST_F(Demonstration, FillsEveryFileThatTheModuleReads) {
  ASSERT_EQ(runDemonstration({"."}), 0);
  // These files are excused from having rows. A file added to the dictionary later is not, and
  // fails here until the demonstration fills it.
  const std::set<std::string> unread = {"RepLabAnual", "PROVLAB0814", "OtrosDiagAnalitico",
                                        "BajasPami", "Parametros"};
  for (const KeyedFile* file : keyedFiles()) {
    if (file->label().starts_with("Alias") || unread.contains(file->label())) continue;
    EXPECT_GT(count(file->label()), 0) << file->label();
  }
  for (const char* rows : {
           "Pacientes WHERE CodigoCentro = 7",
           "Pacientes WHERE CodigoMutual = 2728",
           "Pacientes WHERE NOMBRE LIKE '%Ñ%'",
           "Pacientes WHERE Estado = 2",
           "Pacientes WHERE Estado = 1 AND CodigoAlta = ''",
           "Egresos WHERE MotivoEgreso <= 6 AND CodigoMutual = 27 AND CodigoCentro = 105",
           "HFacCue WHERE Periodo LIKE '%-02-28'",
       }) {
    EXPECT_GT(count(rows), 0) << rows;
  }
  // ISO dates sort as text in the order of time, so max gives the latest month.
  EXPECT_EQ(sql.value("SELECT max(Periodo) FROM PROVLAB"), today().firstOfMonth().iso());
  // The five are percentages of one count. Their sum is compared within 0.001 of 100, as adding
  // binary fractions need not give 100 exactly.
  EXPECT_EQ(
      count(
          "InfMedMen WHERE Neutrofilos + Eosinofilos + Basofilos + Linfocitos + Monocitos NOT BETWEEN 99.999 AND 100.001"),
      0);
  EXPECT_EQ(readIni("dialisis.ini", "General", "Centro"), "105");
}

TEST_F(Demonstration, HasTheSizeAskedForAndIsTheSameEveryTime) {
  ASSERT_EQ(runDemonstration({"one", "12", "5"}), 0);
  ASSERT_EQ(runDemonstration({"two", "12", "5"}), 0);
  EXPECT_EQ(fingerprints("one"), fingerprints("two"));

  fs::current_path("one");
  // Four of the twelve await their results and reports of the current month.
  EXPECT_EQ(count("InfMedMen WHERE CodigoCentro = 105"), 56);
  // Twelve patients over five months make 60 billing records, shared between the current table and
  // the history. The 56 above is that 60 less the four that wait.
  EXPECT_EQ(count("FacCue WHERE Centro = 105") + count("HFacCue WHERE Centro = 105"), 60);
}

TEST_F(Demonstration, SampleResultsAreThoseThatTheCurrentMonthLacks) {
  ASSERT_EQ(runDemonstration({".", "24", "2"}), 0);
  const std::string fixedWidth = readBytes("MUESTRAS/resultados-ancho-fijo.txt");
  const std::string semicolons = readBytes("MUESTRAS/resultados-punto-y-coma.txt");
  // The expression must match the whole file: three lines of 149 characters, each ended by CR and
  // LF.
  EXPECT_THAT(fixedWidth, testing::MatchesRegex("([-+0-9]{149}\r\n){3}"));
  // 105 and 27, then 31 fields closed by a semicolon and a last one without it, make 34 fields a
  // line.
  EXPECT_THAT(semicolons, testing::MatchesRegex("(105;27;([-+.0-9]+;){31}[.0-9]+\r\n){3}"));

  const std::string month = "'" + today().firstOfMonth().iso() + "'";
  const std::vector<std::string> lacking = sql.rows(
      "SELECT NroAfiliado FROM Pacientes WHERE Estado = 1 EXCEPT "
      "SELECT NROAFILIADO FROM PROVLAB WHERE Periodo = " +
      month);
  EXPECT_EQ(lacking.size(), 6);
  // The six are spread over two files of three lines each, so each is sought in both joined
  // together.
  for (const std::string& affiliate : lacking) {
    EXPECT_THAT(fixedWidth + semicolons, testing::HasSubstr(affiliate));
  }
  // Nor are their medical reports written.
  EXPECT_EQ(sql.rows("SELECT NroAfiliado FROM Pacientes WHERE Estado = 1 EXCEPT "
                     "SELECT NroAfiliado FROM InfMedMen WHERE Periodo = " +
                     month),
            lacking);
}

TEST_F(Demonstration, RefusesAUsedFolderAndSenselessSizes) {
  writeBytes("Pacientes.db", "the only copy");
  const auto before = fingerprints(".");
  // Status 1 stands for a folder that cannot be used, 2 for arguments that make no sense: a
  // missing number of months, no patients, a number with a letter behind it.
  EXPECT_EQ(runDemonstration({"."}), 1);
  EXPECT_EQ(runDemonstration({"Pacientes.db"}), 1);
  EXPECT_EQ(runDemonstration({"new", "10"}), 2);
  EXPECT_EQ(runDemonstration({"new", "0", "12"}), 2);
  EXPECT_EQ(runDemonstration({"new", "10", "12x"}), 2);
  EXPECT_EQ(fingerprints("."), before);
}

TEST_F(Demonstration, AFullDiskIsReportedAndLeavesNothingBehind) {
  // The program inherits both: its small files fit, and writing the monthly records fails.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit goes down. The hard one stays, as an ordinary process could not raise it
  // again. With the signal ignored, a write past 200,000 bytes returns an error where it would
  // otherwise end the program.
  const rlimit lowered = {200'000, limit.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
  const int status = runDemonstration({"datos"});
  // Restored before the checks, since the limit holds for this test process too.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

  EXPECT_EQ(status, 1);
  EXPECT_FALSE(fs::exists("datos"));
}

}  // namespace
}  // namespace dialisis
