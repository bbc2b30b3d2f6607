// Zip archives made byte by byte, so that they can be what no archiver makes: entries that share
// their data, sizes that lie, names of any length.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dialisis {

struct ZipPart {
  std::string name;
  std::string bytes;
  // As many zeros after the bytes, without holding them in memory.
  uint64_t zeros = 0;
  // The size that the headers give instead of the true one.
  std::optional<uint32_t> claimedSize;
};

// Each part deflated. Each alias is one more entry of the directory, for the data of the part of
// that index, under a name of the same length as the part's.
std::string zipArchive(const std::vector<ZipPart>& parts,
                       const std::vector<std::pair<size_t, std::string>>& aliases = {});

// The two parts that make an archive pass for a workbook; `workbook` is that of "xl/workbook.xml".
std::vector<ZipPart> workbookParts(std::string workbook = {});

}  // namespace dialisis
