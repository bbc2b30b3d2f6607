// What the lists and forms of every subsystem show of a record that they look up in another file.
#include <functional>

#include "clinical/dialysis_data.h"
#include "declarations/discharge_declaration.h"
#include "frame/file_use.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/patients.h"
#include "tests/support/five_patients.h"

namespace dialisis {
namespace {

class Lookups : public FivePatients {
 protected:
  Lookups() {
    otherStation.run("INSERT INTO MotivosEgresos (Codigo, Motivo) VALUES (8, 'Trasplante')");
    otherStation.run(
        "INSERT INTO CtrolBajas (Periodo, FECHA, Centro, CODIGOMUTUAL, NROAFILIADO, NOMBRE,"
        " MotivoEgreso, MOTEGRESONOMBRE) VALUES"
        " ('2024-02-01', '2024-02-20', 105, 27, 1003, 'CANO, CARLA', 8, 'Trasplante')");
  }
};

struct Opening {
  std::string what;
  std::function<void(Operator&)> open;
  // Held by another station in the middle of a commit, once the procedure uses it.
  KeyedFile& unreadable;
};

// A record that cannot be read is not one that is missing: its name is not left blank unsaid.
TEST_F(Lookups, AFileThatCannotBeReadWhileAListOrFormOpensIsNamed) {
  const Opening openings[] = {
      {"the dialysis data of a patient",
       [](Operator& user) { user.open([] { BROWSEDATOSDIAL(27, 1001, "00", 105); }); }, Pacientes},
      {"a declared discharge, its patient",
       [](Operator& user) { user.open(DECLARACIONBAJAS).press("Cambiar"); }, Pacientes},
      {"a declared discharge, its reason",
       [](Operator& user) { user.open(DECLARACIONBAJAS).press("Cambiar"); }, MotivosEgresos},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.what);
    // Already open in this process, so that only the look-up meets the other station.
    const FileUse inUse{opening.unreadable};
    otherStation.lock(opening.unreadable, true);
    opening.open(user);
    otherStation.unlock();
    user.dismiss(
        "Error en recuperación de registro|Error: (Archivo bloqueado por otra estación (32)) "
        "mientras se "
        "intentaba acceder al registro del archivo " +
        opening.unreadable.label() + ".");
    user.closeDown();
  }
}

}  // namespace
}  // namespace dialisis
