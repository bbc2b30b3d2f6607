// One patient's analyses by month. INFORMEANUALLABS gathers them into `RepLabAnual`, from which
// IMPRES55ANUAL prints them and writes them as text.
#pragma once

namespace dialisis {

inline constexpr char kAnnualFolder[] = "INFANUAL";
inline constexpr int kAnnualMonths = 12;

}  // namespace dialisis
