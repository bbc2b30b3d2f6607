// How the lists of every subsystem align their columns.
#include <functional>

#include "clinical/medical_reports.h"
#include "clinical/nutrition.h"
#include "frame/module.h"
#include "incentive/results.h"
#include "orders_billing/service_orders.h"
#include "tests/support/station.h"

namespace dialisis {
namespace {

class Lists : public Station {
 protected:
  // The lists that take a centre are opened for 105, so it has to exist.
  Lists() { otherStation.run("INSERT INTO Centros (Codigo, Nombre) VALUES (105, 'Centro Renal')"); }
};

// One column of one list; columns count from 0.
struct Alignment {
  std::function<void()> open;
  int column;
  Align align;
};

// Numbers stand at the right and texts at the left unless the list says otherwise.
TEST_F(Lists, AlignTheirColumnsAsEachListSays) {
  // Functions without arguments, so that every list fits the same table. The two procedures that
  // are given a centre and a patient are wrapped in lambdas below.
  const std::function<void()> results = BROWSEINC, medical = BROWINFMEDMENSUAL,
                              nutrition = VISTANUTRICIONAL, orders = PAMIOPSAUT;
  const auto assessments = [] { VSG(105, 1001); };
  const auto dialysis = [] { BROWSEDATOSDIAL(27, 1001, "00", 105); };
  const Alignment kAlignments[] = {
      {results, 0, Align::Right},   {results, 1, Align::Right},     {results, 2, Align::Right},
      {results, 4, Align::Left},    {medical, 0, Align::Decimal},   {medical, 1, Align::Right},
      {dialysis, 0, Align::Left},   {dialysis, 2, Align::Decimal},  {dialysis, 3, Align::Decimal},
      {dialysis, 4, Align::Left},   {nutrition, 0, Align::Left},    {nutrition, 1, Align::Right},
      {nutrition, 4, Align::Right}, {assessments, 0, Align::Right}, {orders, 3, Align::Right},
      {orders, 4, Align::Centre},   {orders, 6, Align::Decimal},    {orders, 7, Align::Left},
  };
  for (const Alignment& expected : kAlignments) {
    // The list is opened again for each row of the table, even when it is the same one, so no
    // check depends on the one before it.
    user.open(expected.open);
    const ControlView list = user.list();
    SCOPED_TRACE(user.title() + ", column " + std::to_string(expected.column));
    // Reading past the last column would be undefined, so a missing one ends the test. A wrong
    // alignment is only noted, and the other columns are still checked.
    ASSERT_LT(expected.column, std::ssize(list.columns));
    EXPECT_EQ(list.columns[expected.column].align, expected.align);
    user.closeDown();
  }
}

}  // namespace
}  // namespace dialisis
