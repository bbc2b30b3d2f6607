/*
 * Drives the code field with its pick list, and the address lines of a centre, as a user at one
 * station while a second station changes or locks the tables underneath. The lookup tests open a
 * small window over one code table, type a code, read the name shown beside it and press "Seguir"
 * to save. A code that cannot be settled by itself leads to the pick list or to a message, and
 * leaving that puts the user back in the field.
 */
#include "frame/centre.h"
#include "frame/code_lookup.h"
#include "frame/pick_lists.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/places.h"
#include "tests/support/station.h"

namespace dialisis {
namespace {

class Lookup : public Station {
 protected:
  // The button completes the window only when acceptAll agrees, so a refused code leaves "Prueba"
  // open. The window, the code and the lookup live inside the procedure and end with it.
  void openOn(CodeTable table) {
    user.open([table] {
      Procedure window("Prueba", {table.file});
      Decimal<15> code;
      CodeLookup lookup({.prompt = "Código:", .code = code, .picture = "@n_14b", .table = table});
      const auto accept = [&] {
        if (window.acceptAll()) window.complete();
      };
      window.run(column({lookup.control(), button("Seguir", accept)}));
    });
  }
};

TEST_F(Lookup, UnknownCodeOpensThePickListAndHoldsTheFocus) {
  otherStation.run("INSERT INTO Mutuales (CodigoMutual, NOMBRE) VALUES (27, 'PAMI'), (5, 'IOMA')");
  openOn(insurers());
  EXPECT_EQ(user.type("Código:", "27").sees("Nombre Código"), "PAMI");

  user.edit("Código:", "99999").press("Seguir").press("Salir");
  EXPECT_EQ(user.focused(), "Código:");
  EXPECT_FALSE(user.shows("Nombre Código"));

  // Choosing IOMA also lets the held acceptance go through: the window finishes without another
  // "Seguir", with code 5 in the record.
  user.press("Seguir").keys("io").press("Seleccionar");
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(MUT.CodigoMutual, 5);
}

// Its list could not be read either, and would only say so again.
TEST_F(Lookup, CodeWhoseFileCannotBeReadOpensNoPickList) {
  otherStation.run("INSERT INTO Mutuales (CodigoMutual, NOMBRE) VALUES (27, 'PAMI')");
  openOn(insurers());
  otherStation.lock(Mutuales, true);
  user.type("Código:", "27").dismiss("registro del archivo Mutuales");
  EXPECT_EQ(user.title(), "Prueba");
  EXPECT_EQ(user.focused(), "Código:");
  EXPECT_FALSE(user.shows("Nombre Código"));
  otherStation.unlock();
  EXPECT_TRUE(user.press("Seguir").finished());
  EXPECT_EQ(MUT.NOMBRE, "PAMI");
}

TEST_F(Lookup, AffiliateNumberIsTakenOnlyWhenOnePatientOfTheCentreHasIt) {
  otherStation.run(
      "INSERT INTO Pacientes (CodigoMutual, NroAfiliado, CodigoCentro, NOMBRE) VALUES "
      "(27, 1, 7, 'Otro'), (27, 1, 105, 'Paz'), (27, 2, 105, 'Ríos'), (5, 2, 105, 'Sosa')");
  // Number 1 exists at centres 7 and 105, but only the patient of 105 counts, so Paz is taken at
  // once. Number 2 belongs to two patients of 105, so the user has to pick one.
  openOn(patients(AliasPacientes, APA, SELECTALIASPACIENTES));
  EXPECT_EQ(user.type("Código:", "1").sees("Nombre Código"), "Paz");
  EXPECT_EQ(user.press("Buscar Código").press("Salir").sees("Código:"), "");
  user.type("Código:", "2").clickRow("Sosa", KeyCode::DoubleClick);
  EXPECT_EQ(user.sees("Nombre Código"), "Sosa");
  EXPECT_TRUE(user.press("Seguir").finished());
}

TEST_F(Lookup, RecordThatGoesAfterItWasShownIsLookedForAgainOnSaving) {
  for (const char* meanwhile : {"DELETE FROM Mutuales WHERE CodigoMutual = 27",
                                "UPDATE Mutuales SET CodigoMutual = 28 WHERE NOMBRE = 'PAMI'"}) {
    // Emptying the table first gives both passes the same start, the single code 27. Either
    // statement then leaves no record under 27.
    otherStation.run(
        "DELETE FROM Mutuales; INSERT INTO Mutuales (CodigoMutual, NOMBRE) VALUES (27, 'PAMI')");
    openOn(insurers());
    EXPECT_EQ(user.type("Código:", "27").sees("Nombre Código"), "PAMI");
    otherStation.run(meanwhile);
    EXPECT_EQ(user.press("Seguir").title(), "Coberturas") << meanwhile;
    user.press("Salir");
    EXPECT_EQ(user.focused(), "Código:");
    EXPECT_FALSE(user.finished());
    EXPECT_TRUE(user.close().finished());
  }
}

TEST_F(Lookup, CentreLinesLeaveOutWhatIsMissing) {
  otherStation.run(
      "INSERT INTO Centros (Codigo, Direccion, Numero, Piso, CodPostal, Telefono) "
      "VALUES (105, 'Mitre', '120', '2', 1900, '4555')");
  otherStation.run("INSERT INTO Provincias (CodProvincia, Provincia) VALUES (1, 'Buenos Aires')");
  FileUse files{Centros, Ciudad, Provincias};
  ReportRun run("", Orientation::Portrait, {}, {});
  // No row of Ciudad has 1900 yet: the postal line stays empty and no failure is recorded. A table
  // that cannot be read does count as one.
  EXPECT_EQ(centreLines(run).address, "Mitre 120 Piso: 2");
  EXPECT_EQ(centreLines(run).phone, "Teléfono: 4555");
  EXPECT_EQ(centreLines(run).postal, "");
  otherStation.run(
      "INSERT INTO Ciudad (CodPostal, Ciudad, CodProvincia) VALUES (1900, 'La Plata', 1)");
  EXPECT_EQ(centreLines(run).postal, "CP 1900 La Plata(Buenos Aires)");
  EXPECT_FALSE(run.failure());

  otherStation.run("DROP TABLE Provincias");
  centreLines(run);
  EXPECT_THAT(run.failure().value_or(""), HasSubstr("Provincias"));
}

}  // namespace
}  // namespace dialisis
