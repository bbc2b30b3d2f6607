// The check of a downloaded layout workbook: a bomb is refused at once, and the largest archive
// that it still takes is read whole within a moment.
#include "bench/support.h"
#include "platform/system/spreadsheet.h"
#include "tests/support/zip.h"

namespace dialisis {
namespace {

// 200 entries that share one stream of 200 MiB of zeros, as a hostile server may send.
const std::string& bomb() {
  static const std::string archive = [] {
    std::vector<ZipPart> parts = workbookParts();
    parts.push_back({.name = "xl/media/image.bin", .zeros = 200 << 20});
    std::vector<std::pair<size_t, std::string>> sameData;
    for (int alias = 0; alias < 200; ++alias) {
      sameData.emplace_back(2, "xl/media/im" + std::to_string(1000 + alias).substr(1) + ".bin");
    }
    return zipArchive(parts, sameData);
  }();
  return archive;
}

// Just under what the check inflates at most.
const std::string& largest() {
  static const std::string archive = [] {
    std::vector<ZipPart> parts = workbookParts();
    parts.push_back({.name = "xl/media/image.bin", .zeros = (64 << 20) - (64 << 10)});
    return zipArchive(parts);
  }();
  return archive;
}

void check(benchmark::State& state, const std::string& archive, Code expected) {
  DataFolder folder;
  writeBytes("FORMATO55.xlsx", archive);
  for (auto _ : state) require(checkWorkbook("FORMATO55.xlsx") == expected, "the check's answer");
}

void refusingABomb(benchmark::State& state) { check(state, bomb(), Code::InvalidFile); }
void takingTheLargest(benchmark::State& state) { check(state, largest(), Code::Ok); }

}  // namespace

BENCHMARK(refusingABomb)->Name("WorkbookBomb/ours")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(takingTheLargest)
    ->Name("WorkbookLargest/ours")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace dialisis
