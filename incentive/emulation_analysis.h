#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dialisis {

// Analyses a pre-emulation file line by line, keeping none of them.
class EmulationAnalysis {
 public:
  static constexpr int kCounts = 18;
  static constexpr int kIndicators = 4;
  static constexpr int kFirstCountLine = 2;
  static constexpr int kFirstIndicatorLine = kFirstCountLine + kCounts;

  // The header, the patients, the counts, the indicators and the verdict. A line that has nothing
  // to tell is empty.
  using Lines = std::array<std::string, kFirstIndicatorLine + kIndicators + 1>;

  void take(std::string_view line);
  Lines lines() const;

 private:
  int64_t sum(const std::vector<std::string_view>& codes) const;

  int64_t headerCounter_ = 0;
  std::string header_;
  bool amongAffiliates_ = false;
  // The section's marker included.
  int64_t affiliateLines_ = 0;
  std::array<int64_t, kCounts> counts_{};
};

}  // namespace dialisis
