/*
 * Runs computeKtv over a table of urea, time and weight readings and compares each result with a
 * worked value, expecting 0 where an input is missing or the logarithm has no value.
 */
#include "incentive/ktv.h"

#include <gtest/gtest.h>

namespace dialisis {
namespace {

TEST(Ktv, FollowsTheFormulaAndIsZeroWhereItHasNoValue) {
  // With 4 over 125 the urea ratio is 0.032, which 0.008 for each of the 4 hours brings to exactly
  // 0.
  const struct {
    double ureaPre, ureaPost, hours, weightPre, weightPost, ktv;
  } cases[] = {
      {150, 50, 4, 70, 68, 1.280491},
      {120, 36, 4, 70, 68, 1.401054},
      {120, 36, 4, 68, 70, 1.230004},
      // One of the five is missing.
      {0, 50, 4, 70, 68, 0},
      {150, 0, 4, 70, 68, 0},
      {150, 50, 0, 70, 68, 0},
      {150, 50, 4, 0, 68, 0},
      {150, 50, 4, 70, 0, 0},
      // The logarithm of exactly 0, and of less.
      {125, 4, 4, 70, 68, 0},
      {500, 1, 20, 70, 68, 0},
  };
  for (const auto& each : cases) {
    IncRecord record;
    record.UreaPre = each.ureaPre;
    record.UreaPost = each.ureaPost;
    record.TiempoDialisis = each.hours;
    record.PesoPre = each.weightPre;
    record.PesoPost = each.weightPost;
    EXPECT_NEAR(computeKtv(record), each.ktv, 1e-6) << "case " << &each - cases;
  }
}

}  // namespace
}  // namespace dialisis
