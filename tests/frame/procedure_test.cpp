/*
 * Checks how a procedure opens its files and how the standard messages and notices close. The
 * opening tests damage, lock or strip a data file, open a procedure over it, and look at the
 * message shown and at the text left in the scene when the application halts. The rest cover the
 * error saved for one later warning, what Esc and the close box answer, and the timer of a notice.
 */
#include "frame/procedure.h"

#include <thread>

#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "tests/frame/diagnoses_fixture.h"

namespace dialisis {
namespace {

using OpenCheck = Diagnoses;
using Frame = Station;

TEST_F(OpenCheck, InvalidFileEndsTheApplicationAndIsLeftAlone) {
  writeBytes("Causas.db", "esto no es un archivo de datos");
  // Diagnosticos comes before Causas in the list, so this also checks that a halt over the second
  // file leaves the first one closed.
  user.open([] { Procedure("", {Diagnosticos, Causas}).run(label("")); });
  user.dismiss("(47)) accediendo Causas.db.");
  EXPECT_EQ(currentScene()->halted, "¡Archivo Inválido!");
  EXPECT_FALSE(Diagnosticos.isOpen());
  EXPECT_EQ(readBytes("Causas.db"), "esto no es un archivo de datos");
}

TEST_F(OpenCheck, FileThatCannotBeCreatedEndsTheApplication) {
  failDiskWrite(1, true);
  user.open(BROWSECAUSAS).dismiss("creando Causas.db.");
  failDiskWrite(0);
  EXPECT_EQ(currentScene()->halted, "¡Error en creación de archivo!");
}

TEST_F(OpenCheck, FileHeldTooLongByAnotherStationEndsTheApplication) {
  // Opening once creates Causas.db, so that there is a file for the other station to lock.
  user.open(BROWSECAUSAS).close();
  otherStation.lock(Causas, true);
  // The first refusal is answered by one more try, which waits longer for the other station.
  user.open(BROWSECAUSAS).dismiss("(Causas.db) no puede ser abierto.  Error: Archivo bloqueado");
  EXPECT_EQ(currentScene()->halted, "Error en disco");
  EXPECT_FALSE(Causas.isOpen());
}

TEST_F(OpenCheck, FileHeldAWhileByAnotherStationOpensOnceItIsFree) {
  using namespace std::chrono_literals;
  user.open(BROWSECAUSAS).close();
  otherStation.lock(Causas, true);
  // Longer than the first refusal and a second try of the same length together.
  std::jthread lettingGo([&] {
    // The thread unlocks while the open below is still waiting. Being a jthread, it is joined at
    // the end of the test, before the station it uses goes away.
    std::this_thread::sleep_for(5s);
    otherStation.unlock();
  });
  user.open(BROWSECAUSAS);
  EXPECT_FALSE(currentScene()->halted);
  EXPECT_TRUE(Causas.isOpen());
  EXPECT_EQ(user.message(), "");
}

TEST_F(OpenCheck, MissingKeysAreRebuiltOnlyIfTheUserAgrees) {
  seed({"Anemia"});
  otherStation.run("DROP INDEX Diagnosticos_KeyDiag_unique -- on Diagnosticos");
  // A reflex Esc is no answer to it.
  user.open(BROWSEDIAGNOSTICOS).key(KeyCode::Escape).close();
  EXPECT_FALSE(currentScene()->halted);
  user.answer("¿Desea reconstruir la clave?", "No");
  EXPECT_EQ(currentScene()->halted, "¡Clave Inválida!");
  // Clears the halt, so that the same procedure can be opened again. The index is still missing
  // after "No", which is why the question returns.
  stopProcedures();
  user.open(BROWSEDIAGNOSTICOS).answer("¿Desea reconstruir la clave?", "Si");
  EXPECT_THAT(user.rows(), ElementsAre("Anemia|1"));
}

TEST_F(Frame, SavedErrorServesOneWarningAndCaptionsAreThatBoxAlone) {
  user.open([] {
    EXPECT_TRUE(failed(fail({Code::FileSystem, "Sistema", 28, "Disco lleno"})));
    GUARDAERRORYDESHACE();
    // The later success replaces the current error but not the saved one. The first warning
    // therefore reports "Disco lleno (28)", and the second, with the saved error used up, reports
    // a change by another station. Number 39 has no warning, so it gives 0 and shows no box.
    EXPECT_FALSE(failed(succeed()));
    AVISOESTANDARTEXTO(AVISO_ERRORACTUALIZACION, "PROVLAB  ");
    AVISOESTANDARTEXTO(AVISO_ERRORACTUALIZACION, "PROVLAB");
    EXPECT_EQ(AVISOESTANDARNUMERO(39), 0);
    message("Listo");
  });
  EXPECT_THAT(user.message(), HasSubstr("Un error (Disco lleno (28)) ha sido"));
  user.answer("Probable Causa: PROVLAB.", "Aceptar");
  user.answer("cambiado por otra estación.", "Aceptar").answer("Listo", "OK");
}

TEST_F(Frame, EscAndTheCloseBoxAnswerOnlyCancelOrTheOnlyButton) {
  struct Case {
    int buttons;
    // 0 when the message stays.
    int answer;
  };
  const Case cases[] = {
      {BUTTON_OK, BUTTON_OK},
      {BUTTON_OK | BUTTON_CANCEL, BUTTON_CANCEL},
      {BUTTON_YES | BUTTON_NO | BUTTON_CANCEL, BUTTON_CANCEL},
      {BUTTON_RETRY | BUTTON_CANCEL, BUTTON_CANCEL},
      {BUTTON_YES | BUTTON_NO, 0},
      {BUTTON_ABORT | BUTTON_RETRY | BUTTON_IGNORE, 0},
  };
  for (const Case& each : cases) {
    for (const bool closeBox : {false, true}) {
      SCOPED_TRACE(testing::Message() << each.buttons << (closeBox ? " close box" : " Esc"));
      int pressed = 0;
      user.open([&] { pressed = message(Message{.text = "¿Continúa?", .buttons = each.buttons}); });
      closeBox ? user.close() : user.key(KeyCode::Escape);
      EXPECT_EQ(pressed, each.answer);
      // A message that stayed is dismissed within the pass, because its procedure still has to
      // write to the local variable pressed.
      if (!user.finished()) user.dismiss("¿Continúa?");
    }
  }
}

TEST_F(Frame, NoticeClosesOnItsTimerOrOnAClick) {
  const auto notice = [] { showNotice("Aviso", label("Texto"), 10); };
  // The 10 given to the notice comes to 1000 of the units of wait: it is open after 999 and gone
  // after one more.
  EXPECT_FALSE(user.open(notice).wait(999).finished());
  EXPECT_TRUE(user.wait(1).finished());
  EXPECT_TRUE(user.open(notice).key(KeyCode::RightClick).finished());
  EXPECT_EQ(GlobalResponse, RESP_CANCELADO);
}

}  // namespace
}  // namespace dialisis
