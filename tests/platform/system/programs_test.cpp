/*
 * Starts real programs, stands scripts in for the station's text viewer and loads a shared
 * library. Each test that needs files makes its own data folder first, so relative names resolve
 * there. Failures are checked by their code and, for programs, by the text left in lastError.
 */
#include "platform/system/programs.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/system/disk.h"
#include "platform/system/library.h"
#include "platform/system/os.h"
#include "tests/support/folder.h"
#include "tests/support/programs.h"

namespace dialisis {
namespace {

TEST(Programs, ArgumentsArriveUntouched) {
  DataFolder folder;
  // A shell would split this name at its blanks, run the echo and expand the star. cp finds the
  // file just when the name arrives as one argument.
  const std::string name = "a b; $(echo c) *";
  writeBytes(name, "hola");
  // Reading a pipe waits for the program that writes it.
  ASSERT_EQ(mkfifo("salida", 0600), 0);
  // cp blocks on the pipe until somebody reads it, so startProgram has to return before the
  // program ends, or the read below would never be reached.
  ASSERT_EQ(startProgram({"cp", name, "salida"}), Code::Ok);
  EXPECT_EQ(readBytes("salida"), "hola");
}

TEST(Programs, OneThatCannotStartIsReported) {
  EXPECT_NE(startProgram({"no-existe"}), Code::Ok);
  EXPECT_EQ(lastError().message, "No se pudo iniciar no-existe");
}

TEST(Programs, TheViewerCannotMistakeAFileForAnOption) {
  DataFolder folder;
  writeBytes("-lista.txt", "");
  Command started;
  // Records the command instead of running it. The lambda refers to a local, so it is taken out
  // again before the test ends.
  setProgramStarter([&](const Command& command) {
    started = command;
    return succeed();
  });
  EXPECT_EQ(viewTextFile("falta.txt"), Code::FileNotFound);
  // The file is found in spite of the capitals and handed over by its full path, which begins with
  // a slash and not with a dash.
  EXPECT_EQ(viewTextFile("-LISTA.TXT"), Code::Ok);
  EXPECT_THAT(started, testing::ElementsAre(testing::_, currentFolder() + "/-lista.txt"));
  setProgramStarter(nullptr);
}

// The viewer gives up at once when the station has no program for the file, and otherwise hands
// it over or shows it for as long as the user likes.
TEST(Programs, AViewerThatCannotShowTheFileIsReportedWithItsPath) {
  DataFolder folder;
  writeBytes("lista.txt", "");
  // A viewer still running after a while, as with "sleep 5", counts as having shown the file.
  const struct {
    const char* viewer;
    Code expected;
  } cases[] = {{"exit 4", Code::FileSystem}, {"exit 0", Code::Ok}, {"sleep 5", Code::Ok}};
  for (const auto& [viewer, expected] : cases) {
    const ProgramOnPath fake(os::textViewer(), viewer);
    EXPECT_EQ(viewTextFile("lista.txt"), expected) << viewer;
  }
  // The first case failed, so this also shows that a later success clears the error.
  EXPECT_EQ(lastError().message, "");
  const ProgramOnPath fake(os::textViewer(), "exit 3");
  EXPECT_NE(viewTextFile("lista.txt"), Code::Ok);
  EXPECT_EQ(lastError().describe(), "No hay en esta estación un programa que muestre el archivo " +
                                        folder.path() + "/lista.txt (3)");
}

TEST(Libraries, LoadOrSayWhyNot) {
  DataFolder folder;
  writeBytes("falsa.so", "texto");
  Library library;
  EXPECT_EQ(library.load("falsa.so"), Code::FileSystem);
  EXPECT_EQ(library.find("malloc"), nullptr);
  // The name that gave null after the failed load is now found, so that null came from the load
  // and not from the name.
  ASSERT_EQ(library.load(joinPath(programFolder(), "../lib/libdialisis_platform.so")), Code::Ok);
  EXPECT_NE(library.find("malloc"), nullptr);
  EXPECT_EQ(library.find("NO_EXISTE"), nullptr);
}

}  // namespace
}  // namespace dialisis
