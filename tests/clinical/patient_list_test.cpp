/*
 * Drives the patient chooser with one operator while a second station edits or locks the tables
 * beneath it. The tests pin which patients the ticks let through, what a choice leaves in the
 * global record buffer, and that a failed read ends the window with nothing chosen.
 */
#include "clinical/patient_list.h"

#include "platform/dictionary/patients.h"
#include "tests/clinical/fixture.h"

namespace dialisis {
namespace {

using PatientList = Clinic;

TEST_F(PatientList, TicksWidenItWithinTheCentre) {
  otherStation.run("UPDATE Pacientes SET CodigoMutual = 99 WHERE NroAfiliado = 1004");
  user.open(ELECCIONPACIENTES);
  EXPECT_THAT(user.rows(),
              ElementsAre("ACOSTA, ANA|1001|27|PAMI", "BRAVO, BRUNO|1002|2728|INCLUIR SALUD"));
  EXPECT_FALSE(user.seesText("Seleccionar"));

  user.tick("Solo Alta", false).tick("Solo Autorizados", false);
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("ACOSTA"), HasSubstr("BRAVO"), HasSubstr("CANO"),
                                       "DÍAZ, DARÍO|1004|99|"));
  user.tick("Todos");
  EXPECT_EQ(user.sees("Solo de Alta"), "1");
  EXPECT_EQ(user.rows().size(), 3u);
}

TEST_F(PatientList, LeavesTheWholeChosenRecordInTheBuffer) {
  bool chosen = false;
  user.open([&] { chosen = pick(ELECCIONPACIENTES); });
  user.focus("Pacientes").keys("br").press("Seleccionar");
  EXPECT_TRUE(chosen);
  // CodigoAlta is not among the columns the list shows, so finding it here proves that more than
  // the displayed fields were loaded.
  EXPECT_EQ(APA.CodigoAlta.str(), "A-2");
}

TEST_F(PatientList, InsurerThatCannotBeReadIsWarnedOfAndClosesTheList) {
  // Starts true, so the false expected at the end can only come from what pick returned.
  bool chosen = true;
  user.open([&] { chosen = pick(ELECCIONPACIENTES); });
  otherStation.lock(AliasMut2, true);
  user.tick("Solo Alta", false).dismiss("registro del archivo AliasPacientes");
  otherStation.unlock();
  EXPECT_TRUE(user.finished());
  EXPECT_FALSE(chosen);
}

}  // namespace
}  // namespace dialisis
