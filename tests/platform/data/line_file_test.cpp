/*
 * Checks reading and writing of text files line by line: a file is opened or created, lines are
 * added at its end, and a pass from the start reads them back. Lines are UTF-8 in memory and
 * Windows-1252 on disk, and written ones end in CR LF. The tests also cover overlong lines, failed
 * disk writes and links found at the file's name.
 */
#include "platform/data/line_file.h"

#include <filesystem>

#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "tests/platform/data/sample.h"

namespace dialisis {
namespace {

struct LineFiles : SampleFolder {
  std::vector<std::string> lines() {
    std::vector<std::string> found;
    std::string line;
    for (file.start(); !failed(file.next(line));) found.push_back(line);
    // The loop stops on any failure, so this tells the end of the file from a read error.
    EXPECT_EQ(lastError().code, Code::NoMoreRecords);
    return found;
  }

  LineFile file{"Lineas", "Lineas.txt"};
};

TEST_F(LineFiles, ReadWholeLinesWhateverTheirEnds) {
  // With 131071 letters, the CR is the last byte of the first 128 KiB and the LF the first byte
  // after it, so the line end is split between blocks of that size or of any smaller power of two.
  const std::string wide((1 << 17) - 1, 'x');
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"Mu\xF1oz \x80\r\n\n b \nsin fin", {"Muñoz €", "", " b ", "sin fin"}},
      {wide + "\r\n" + wide, {wide, wide}},
  };
  for (const auto& [bytes, expected] : cases) {
    // Written in capitals and opened as "Lineas.txt": the name is found whatever its case.
    writeBytes("LINEAS.TXT", bytes);
    ASSERT_OK(file.open());
    EXPECT_TRUE(lines() == expected) << bytes.substr(0, 40);
    EXPECT_EQ(file.bytesRead(), file.byteSize());
    file.close();
  }
}

TEST_F(LineFiles, RefuseALineWithoutMeasure) {
  writeBytes("Lineas.txt", std::string(LineFile::kLongestLine + 1, 'x'));
  ASSERT_OK(file.open());
  std::string line;
  EXPECT_EQ(file.next(line), Code::InvalidValue);
}

TEST_F(LineFiles, AddOneLineForEachRecord) {
  EXPECT_EQ(file.open(), Code::FileNotFound);
  writeBytes("Lineas.txt", "sin fin");
  createAndOpen(file);
  ASSERT_OK(file.add("Año   "));
  ASSERT_OK(file.add("uno\ndos\n"));
  // The unfinished line is closed before the first addition, trailing blanks are dropped, and a
  // line break inside the text becomes a blank so that one record stays one line.
  EXPECT_THAT(lines(), testing::ElementsAre("sin fin", "Año", "uno dos"));
  EXPECT_EQ(readBytes("Lineas.txt"), "sin fin\r\nA\xF1o\r\nuno dos\r\n");
  // The file is still open here, which keeps it from being removed.
  EXPECT_EQ(removeFile("Lineas.txt"), Code::AccessDenied);

  ASSERT_OK(file.add("perdida"));
  ASSERT_OK(file.removeAll());
  ASSERT_OK(file.add("nueva"));
  file.close();
  EXPECT_EQ(readBytes("Lineas.txt"), "nueva\r\n");
}

TEST_F(LineFiles, FlushReportsAnyWriteThatFailed) {
  createAndOpen(file);
  // Each round makes a later disk write fail, until a round needs fewer writes than nth and ends
  // without a fault. Every write of the run has then failed once.
  for (int nth = 1;; ++nth) {
    ASSERT_OK(file.removeAll());
    failDiskWrite(nth);
    // The result is ignored because a failure may show in any addition; flush must report it in
    // the end. Each line takes 998 letters plus CR LF, so 200 lines make 200,000 bytes.
    for (int i = 0; i < 200; ++i) std::ignore = file.add(std::string(998, 'x'));
    const Code outcome = file.flush();
    ASSERT_EQ(failed(outcome), diskFaultHappened()) << nth;
    if (!failed(outcome)) break;
  }
  EXPECT_EQ(fileSize("Lineas.txt"), 200'000);
}

// A work file is emptied and written at its place, so a link that someone left at its name must not
// carry the writing to the file where it points; a file chosen to be read is read where it is.
TEST_F(LineFiles, ALinkAtAWorkFilesNameIsWrittenOverAndWhatItPointsToStays) {
  std::filesystem::create_directory("fuera");
  // The first link leads to a file that exists, the second to one that does not and must not be
  // created through it.
  for (const char* target : {"fuera/suyo.txt", "fuera/falta.txt"}) {
    SCOPED_TRACE(target);
    const bool there = std::string_view(target).ends_with("suyo.txt");
    if (there) writeBytes(target, "theirs\r\n");
    std::filesystem::remove("Lineas.txt");
    std::filesystem::create_symlink(std::filesystem::absolute(target), "Lineas.txt");
    if (there) {
      // Opened for reading by its full path, the link is followed.
      LineFile chosen(resolvePath("Lineas.txt"));
      ASSERT_OK(chosen.open());
      std::string line;
      ASSERT_OK(chosen.next(line));
      EXPECT_EQ(line, "theirs");
    }

    createAndOpen(file);
    ASSERT_OK(file.removeAll());
    ASSERT_OK(file.add("nuestra"));
    ASSERT_OK(file.flush());
    EXPECT_THAT(lines(), testing::ElementsAre("nuestra"));
    file.close();
    EXPECT_FALSE(std::filesystem::is_symlink("Lineas.txt"));
    EXPECT_EQ(readBytes("Lineas.txt"), "nuestra\r\n");
    EXPECT_EQ(std::filesystem::exists(target), there);
    if (there) {
      EXPECT_EQ(readBytes(target), "theirs\r\n");
    }
  }

  // Lines added to what a link shows start a file of our own too.
  std::filesystem::remove("Lineas.txt");
  std::filesystem::create_symlink(std::filesystem::absolute("fuera/suyo.txt"), "Lineas.txt");
  createAndOpen(file);
  // No removeAll comes first this time, and still the linked file's line is not carried over.
  ASSERT_OK(file.add("otra"));
  ASSERT_OK(file.flush());
  file.close();
  EXPECT_EQ(readBytes("Lineas.txt"), "otra\r\n");
  EXPECT_EQ(readBytes("fuera/suyo.txt"), "theirs\r\n");
}

}  // namespace
}  // namespace dialisis
