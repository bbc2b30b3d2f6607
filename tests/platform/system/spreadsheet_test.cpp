/*
 * Feeds checkWorkbook one archive from the real exporter and many built by hand. Each archive is
 * made in memory, written over libro.xlsx by checked() and judged by the returned code. The
 * refused ones start mostly from the same good parts and change one thing, so that a refusal can
 * be traced to that change.
 */
#include "platform/system/spreadsheet.h"

#include <gtest/gtest.h>

#include "tests/support/folder.h"
#include "tests/support/zip.h"

namespace dialisis {
namespace {

Code checked(const std::string& archive) {
  writeBytes("libro.xlsx", archive);
  return checkWorkbook("libro.xlsx");
}

// Takes the parts by value, so the caller's list stays as it was and calls can be nested to add
// several.
std::vector<ZipPart> with(std::vector<ZipPart> parts, ZipPart more) {
  parts.push_back(std::move(more));
  return parts;
}

TEST(WorkbookCheck, AWorkbookIsTakenWhateverItsPartsAreNamed) {
  DataFolder folder;
  const Spreadsheet layout{.title = "Formato", .columns = {{"Posición", Picture("@s10")}}};
  ASSERT_EQ(EcRptExport(layout, "real.xlsx"), Code::Ok);
  EXPECT_EQ(checkWorkbook("real.xlsx"), Code::Ok);
  EXPECT_EQ(checked(zipArchive(workbookParts())), Code::Ok);
  // Longer than any buffer for a name would be.
  EXPECT_EQ(
      checked(zipArchive(with(workbookParts(), {.name = std::string(300, 'A'), .bytes = "x"}))),
      Code::Ok);
}

// Each should be refused at once, without inflating what the archive pretends to hold.
TEST(WorkbookCheck, RefusesWhatIsNoWorkbookAndWhatWouldInflateWithoutEnd) {
  DataFolder folder;
  // One mebibyte of zeros, which deflates to very little: a small archive can claim a great deal.
  const ZipPart zeros{.name = "xl/media/image1.bin", .zeros = 1 << 20};
  // Further directory names, each paired with the index of the part whose data it points at.
  std::vector<std::pair<size_t, std::string>> sameData;
  for (int alias = 0; alias < 200; ++alias) {
    // Adding 1000 and dropping the first digit pads the number: alias 7 gives 1007 and then "007",
    // so the names differ but have one length.
    sameData.emplace_back(2, "xl/media/img" + std::to_string(1000 + alias).substr(1) + ".bin");
  }
  // The sizes lie around a limit. One part of 65 MiB is refused alone, while two of 33 MiB are
  // each smaller than that and are refused for their sum of 66.
  const std::pair<const char*, std::string> cases[] = {
      {"a workbook part that is no workbook", zipArchive(workbookParts("no"))},
      {"one of another format",
       zipArchive(workbookParts("<?xml version=\"1.0\"?><document xmlns=\"http://schemas."
                                "openxmlformats.org/spreadsheetml/2006/main\"/>"))},
      {"no workbook part",
       zipArchive({workbookParts()[0], {.name = "xl/workbooq.xml", .bytes = "<workbook/>"}})},
      {"two parts of one name",
       zipArchive(with(workbookParts(), {.name = "[Content_Types].xml", .bytes = "<Types/>"}))},
      {"entries that share their data", zipArchive(with(workbookParts(), zeros), sameData)},
      {"a part larger than any workbook",
       zipArchive(with(workbookParts(), {.name = "xl/a.bin", .zeros = 65 << 20}))},
      {"parts larger than any workbook together",
       zipArchive(with(with(workbookParts(), {.name = "xl/a.bin", .zeros = 33 << 20}),
                       {.name = "xl/b.bin", .zeros = 33 << 20}))},
      {"a part that holds more than it says",
       zipArchive(
           with(workbookParts(), {.name = "xl/a.bin", .zeros = 1 << 20, .claimedSize = 10}))},
  };
  for (const auto& [what, archive] : cases) {
    EXPECT_EQ(checked(archive), Code::InvalidFile) << what;
    EXPECT_EQ(lastError().message, "El archivo no es un libro de Excel (.xlsx)") << what;
  }
}

}  // namespace
}  // namespace dialisis
