// The processes that work on a whole month: export, mass delete, recovery and the billing update.
#include "incentive/imports.h"
#include "incentive/recovery.h"
#include "incentive/results.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/incentive_companions.h"
#include "platform/dictionary/incentives.h"
#include "platform/system/disk.h"
#include "tests/incentive/fixture.h"
#include "tests/support/writing_process.h"

namespace dialisis {
namespace {

using testing::Not;

// Built from centre 105 and the period 0324; PAMI is the folder where the exports for insurer 27
// go.
constexpr char kMarchFile[] = "PAMI/1050324.INC";
constexpr char kNotAnExport[] = "error al verificar el archivo";

// In SQL, and different for each seed.
std::string sampleFor(Ref field, int seed) {
  if (field.type() == Ref::Type::Date) return "'" + (Date(1, 1, 2023) + seed).iso() + "'";
  // One character fits even the shortest text field, and char() spares the quoting: seed 17 gives
  // char(65), an A.
  return field.isText() ? "char(" + std::to_string('0' + seed) + ")" : std::to_string(seed);
}

// Four affiliates in March 2024, one of whom also has a February record. Affiliate 2001 belongs to
// insurer 12 and the others to 27, so work on March for insurer 27 should touch three of the five
// records.
class WholeMonth : public Incentive {
 protected:
  WholeMonth() {
    for (int affiliate : {1001, 1002, 1003, 2001}) addResults(affiliate, "2024-03");
    addResults(1001, "2024-02");
  }

  Operator& openOn(const std::string& period = "03/2024") {
    return user.open(BROWSEINC).type("Periodo:", period);
  }
  Operator& exportMonth() {
    return user.press("Exportar Confederación").answer("Se generará", "SI");
  }
  Operator& deleteMonth() {
    return user.press("Borrado Masivo").answer("SE ELIMINARÁN", "CONTINUAR");
  }
  Operator& startBillingUpdate() {
    return user.press("Actualizar Laboratorios (Facturación)").answer("TODOS", "Continuar");
  }
  Operator& recover(const std::string& path) {
    // A refused file leaves the window open for another path, so the window is opened only when
    // none is left from an earlier attempt.
    if (user.finished()) user.open(RECUPERAINC55);
    return user
        .type("Especifique la ubicación del temporal con datos Inc.55 remitido a CADRA:", path)
        .press("Recuperar Información");
  }

  // Leaves two records in PROVLAB, February's of 1001 and March's of 2001, and the export in
  // kMarchFile. The list is closed at the end so that recover() opens its own window.
  void exportAndDeleteMarch() {
    openOn();
    exportMonth().dismiss("SE HA GENERADO").dismiss("Ubicación Física");
    deleteMonth().dismiss("PROCESO FINALIZADO..").close();
  }

  std::vector<std::string> results(const std::string& columns = "NROAFILIADO, Periodo") {
    return otherStation.rows("SELECT " + columns + " FROM PROVLAB ORDER BY NROAFILIADO, Periodo");
  }

  // That patient's record of March 2024 made anew with `change`.
  void replaceResults(int affiliate, const std::string& change) {
    // The record is found by its number and month. One whose earlier change replaced either is not
    // found and stays in the table next to the new one.
    otherStation.run("DELETE FROM PROVLAB WHERE Periodo = '2024-03-01' AND NROAFILIADO = " +
                     std::to_string(affiliate));
    addResults(affiliate, "2024-03", change);
  }

  std::vector<std::string> affiliatesIn(const std::string& exportFile) {
    // The export is read by putting it in place of the TEMPRLAB file, so whatever that table held
    // before is lost.
    EXPECT_EQ(copyFile(exportFile, TEMPRLAB.physicalName()), Code::Ok);
    return otherStation.rows("SELECT NROAFILIADO, Periodo FROM TEMPRLAB");
  }
};

TEST_F(WholeMonth, RecoveryGivesBackEveryExportedFieldOfADeletedMonth) {
  // These four are expected back empty, so they get values here that would show up if recovery
  // brought them along.
  otherStation.run(
      "UPDATE PROVLAB SET Kalemia = 5, KTV = 1.4, OtraSerologia = '+', FechaOtraSerologia = '2024-01-01'");
  std::string exported;
  int seed = 0;
  for (const auto& [label, variable] : TEMPRLAB.fields()) {
    // The ending matches OtraSerologia and FechaOtraSerologia, which recovery leaves empty and
    // which therefore cannot equal their earlier values.
    if (label.ends_with("OtraSerologia")) continue;
    const std::string column(label);
    exported += (exported.empty() ? "" : ", ") + column;
    // Only empty values are filled, which leaves the numbers, names and dates that identify a
    // record as they were. A new seed for each column makes two columns swapped on the way show up
    // as a difference.
    otherStation.run("UPDATE PROVLAB SET " + column + " = " + sampleFor(variable, ++seed) +
                     " WHERE " + column + " IN (0, '')");
  }
  const std::vector<std::string> before = results(exported);

  exportAndDeleteMarch();
  EXPECT_THAT(results(), ElementsAre("1001|2024-02-01", "2001|2024-03-01"));
  recover(kMarchFile).answer("periodo: 03/2024", "Si").dismiss("PROCESO FINALIZADO...");
  EXPECT_EQ(results(exported), before);
  // Row 1 is the March record of 1001, after its February one; it went through the file, while row
  // 0 was never deleted.
  EXPECT_EQ(results("Kalemia, KTV, OtraSerologia, FechaOtraSerologia")[1], "0|0||");
}

TEST_F(WholeMonth, ExportTakesOnlyTheCompleteRecordsOfTheCentreAndLeavesNoTraceOfEarlierOnes) {
  addResults(3001, "2024-03");
  addResults(2001, "2024-02");
  otherStation.run("UPDATE PROVLAB SET FECHA = '' WHERE NROAFILIADO = 1002");
  openOn();
  exportMonth().dismiss("SE HA GENERADO UN ARCHIVO CORRESPONDIENTE AL PERIODO: 03/2024");
  user.dismiss("PAMI||Nombre Archivo: 1050324.INC").type("Cobertura:", "12");
  // The file name for insurer 12 carries no period, so February's export replaces March's under
  // the same name and should hold February's record alone.
  for (const char* period : {"03/2024", "02/2024"}) {
    user.type("Periodo:", period);
    exportMonth().dismiss("ARCHIVO TRANSFERIDO").dismiss("COBVS||Nombre Archivo: 10512INC.TPS");
  }
  user.type("Periodo:", "01/2024");
  exportMonth().dismiss("PERIODO DE EXPORTACIÓN NO HALLADO").close();

  EXPECT_THAT(affiliatesIn(kMarchFile), ElementsAre("1001|2024-03-01", "1003|2024-03-01"));
  EXPECT_THAT(affiliatesIn("COBVS/10512INC.TPS"), ElementsAre("2001|2024-02-01"));
  // CASTRO is a patient of insurer 27 from the first export. Deleted rows can linger in the free
  // pages of a database file, where a query would not find them, so the raw bytes are searched.
  EXPECT_THAT(readBytes("COBVS/10512INC.TPS"), Not(HasSubstr("CASTRO")));
}

TEST_F(WholeMonth, ExportLeavesOutEveryRecordThatLacksAPartOfItsIdentityOrItsDate) {
  otherStation.run("INSERT INTO Centros (Codigo, Nombre) VALUES (0, 'Sin número')");
  const struct {
    const char* change;
    int16_t centre;
  } incomplete[] = {
      {"NROAFILIADO = 0", 105},
      {"NOMBREPAC = ''", 105},
      {"NOMBREPAC = '   '", 105},
      {"FECHA = ''", 105},
      // The export asks for an insurer and a period before it looks at any record.
      {"CodigoMutual = 0", 105},
      {"Periodo = ''", 105},
      {"CodigoCentro = 0", 0},
  };
  for (const auto& [change, centre] : incomplete) {
    SCOPED_TRACE(change);
    replaceResults(1002, change);
    // The export works for the centre held here, whose number also begins the file name: 105 gives
    // PAMI/1050324.INC and 0 gives PAMI/00324.INC.
    GLO.Cuenta = centre;
    const std::string file = "PAMI/" + std::to_string(centre) + "0324.INC";
    openOn();
    // For centre 0 the changed record is the only candidate, so leaving it out leaves nothing to
    // export and no file. For centre 105 two complete records remain.
    if (centre == 0) {
      exportMonth().dismiss("PERIODO DE EXPORTACIÓN NO HALLADO...Archivo NO generado").close();
      EXPECT_FALSE(fileExists(file));
    } else {
      exportMonth().dismiss("SE HA GENERADO").dismiss("Ubicación Física").close();
      EXPECT_THAT(affiliatesIn(file), ElementsAre("1001|2024-03-01", "1003|2024-03-01"));
    }
  }
}

TEST_F(WholeMonth, ANameInTheCodePageOfOlderProgramsComesBackAsLettersAfterADeletedMonth) {
  // MUÑOZ, Eva written straight into the month, and PEÑA, Celia into the patients' file, from
  // where the semicolon import copies it.
  otherStation.run(
      "UPDATE PROVLAB SET NOMBREPAC = CAST(X'4D55D14F5A2C20457661' AS TEXT) "
      "WHERE NROAFILIADO = 1002");
  // Affiliate 1003 loses the March record so that the import can add one, taking the name from
  // Pacientes.
  otherStation.run(
      "DELETE FROM PROVLAB WHERE NROAFILIADO = 1003; "
      "UPDATE Pacientes SET NOMBRE = CAST(X'5045D1412C2043656C6961' AS TEXT) "
      "WHERE NroAfiliado = 1003");
  // The fields begin with centre, insurer, affiliate, period and report date; the 11.20 after them
  // is the haemoglobin that comes back as 11.2.
  writeBytes("marzo.txt",
             "105;27;1003;032024;05032024;11.20;4.60;3.90;1.46;-;-;-;2;02012022;7;\r\n");
  user.open(IMPMASIVAINCENTIVOS)
      .type("Periodo:", "03/2024")
      .type("Archivo a importar:", "marzo.txt")
      .press("Procesar Información")
      .dismiss("Se procesaron : 1 registros")
      .close();
  const std::vector<std::string> month = {"1001|ACUÑA, Ana|0", "1002|MUÑOZ, Eva|0",
                                          "1003|PEÑA, Celia|11.2"};
  const std::string columns = "NROAFILIADO, NOMBREPAC, Hemoglobina";
  const auto march = [&] {
    return otherStation.rows("SELECT " + columns +
                             " FROM PROVLAB WHERE Periodo = '2024-03-01' AND CodigoMutual = 27 "
                             "ORDER BY NROAFILIADO");
  };

  exportAndDeleteMarch();
  EXPECT_THAT(march(), IsEmpty());
  recover(kMarchFile).answer("periodo: 03/2024", "Si").dismiss("PROCESO FINALIZADO...");
  EXPECT_EQ(march(), month);
}

TEST_F(WholeMonth, AValueThatItsFieldCannotHoldIsNeverSentAndNamesItsRecordAndField) {
  openOn().close();
  // Takes the place of an earlier export, so that a failed one can be seen to leave it untouched.
  writeBytes(kMarchFile, "the file sent before");
  constexpr char kBook[] = "PAMI/Inc2732024.xlsx";
  // Each of the two takes its own fields: the confederation's file does not carry the Kt/V, nor
  // the sheet and the printed report the report date.
  const struct {
    const char* change;
    const char* misfit;
    bool exported;
    bool inSheet;
  } misfits[] = {
      {"Hemoglobina = 'abc'", "campo Hemoglobina: no es un número", true, true},
      {"Ferritina = 1e300", "campo Ferritina: el número no cabe", true, true},
      {"Calcemia = 9.125", "campo Calcemia: tiene más de 2 decimales", true, true},
      {"NOMBREPAC = NOMBREPAC || printf('%.187c', 'x')",
       "campo NOMBREPAC: tiene más de 50 caracteres", true, true},
      {"TipoAccesoVascular = 300", "campo TipoAccesoVascular: el número 300 no cabe", true, true},
      {"FECHA = '2024-03-32'", "campo FECHA: no es una fecha", true, false},
      {"KTV = 'x'", "campo KTV: no es un número", false, true},
  };
  // `exported` tells whether the confederation's file carries the field and must refuse it,
  // `inSheet` whether the report does. FECHA stops the first alone and KTV the second alone.
  for (const auto& [change, misfit, exported, inSheet] : misfits) {
    SCOPED_TRACE(change);
    replaceResults(1002, change);
    openOn();
    if (exported) {
      exportMonth().dismiss(std::string("Error al agregar registro en temporal de Exportación...60|"
                                        "Registro 2, ") +
                            misfit);
      EXPECT_TRUE(user.finished());
      EXPECT_EQ(readBytes(kMarchFile), "the file sent before");
    } else {
      exportMonth().dismiss("SE HA GENERADO").dismiss("Ubicación Física").close();
      // The successful export replaced the marker text, so it is put back for whichever case comes
      // next.
      writeBytes(kMarchFile, "the file sent before");
    }

    // The report prints what the sheet takes: a record that it would print as another value
    // stops it, previewed or not, before any page or the sheet is made.
    if (inSheet) {
      for (const char* preview : {"Yes", "No"}) {
        user.open([] { IMPINC55EXCEL(Date(1, 3, 2024), 27); })
            .answer("vista previa", preview)
            .dismiss(std::string("No se pudo leer el archivo PROVLAB|Registro 2, ") + misfit);
        EXPECT_TRUE(user.finished());
        EXPECT_THAT(user.printer.jobs, IsEmpty());
        EXPECT_FALSE(fileExists(kBook));
      }
    } else {
      user.open([] { IMPINC55EXCEL(Date(1, 3, 2024), 27); }).answer("vista previa", "Yes");
      EXPECT_TRUE(fileExists(kBook));
      // The sheet has to go, since the cases that stop the report take its absence as proof that
      // none was made.
      ASSERT_EQ(removeFile(kBook), Code::Ok);
      EXPECT_THAT(user.previewedPages(), ElementsAre(HasSubstr("BENÍTEZ")));
      user.closePreview();
    }
  }
}

TEST_F(WholeMonth, AnExportFileInUseStaysAndTheListCloses) {
  openOn();
  writeBytes(kMarchFile, "the file sent before");
  InUse reader;
  ASSERT_EQ(reader.acquire(kMarchFile, InUse::Shared), Code::Ok);
  exportMonth().dismiss("Error al eliminar archivo anterior de exportación");
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(readBytes(kMarchFile), "the file sent before");
}

TEST_F(WholeMonth, AnExportTableRefilledByAnotherStationIsNotPublishedAsOurs) {
  openOn();
  writeBytes(kMarchFile, "the file sent before");
  // Each change makes the table another export than the one asked for: another centre, insurer or
  // month.
  for (const char* otherExport :
       {"CodigoCentro = 7", "CodigoMutual = 12", "Periodo = '2024-02-01'"}) {
    // Slips in after the export has committed its rows and before the file is published, the gap
    // in which another station can refill the shared table.
    afterNextCommit([&] { otherStation.run("UPDATE TEMPRLAB SET " + std::string(otherExport)); });
    exportMonth().dismiss("ERROR AL TRANSFERIR ARCHIVO");
    EXPECT_EQ(readBytes(kMarchFile), "the file sent before") << otherExport;
  }
  EXPECT_FALSE(user.finished());
}

TEST_F(WholeMonth, AFailedExportKeepsTheOldFile) {
  openOn().close();
  writeBytes(kMarchFile, "the file sent before");
  failEachWrite(user, otherStation,
                {.start = [&] { openOn(); },
                 .act = [&] { user.press("Exportar Confederación"); },
                 .answers = {{"Se generará", "SI"}, {"Ubicación Física", ""}},
                 .successes = {"SE HA GENERADO"},
                 .paths = {kMarchFile}});
}

TEST_F(WholeMonth, MassDeleteSaysHowManyRecordsOfOtherCentresWillGo) {
  addResults(3001, "2024-03");
  addResults(3001, "2024-02");
  // January has no records, so the question comes without the line on other centres.
  openOn("01/2024").press("Borrado Masivo");
  const std::optional<MessageView> question = user.innermost<MessageView>();
  ASSERT_TRUE(question);
  EXPECT_THAT(question->buttons, ElementsAre("DECLINAR", "CONTINUAR"));
  // Button 0 is DECLINAR, so Enter alone deletes nothing.
  EXPECT_EQ(question->defaultButton, 0);
  user.dismiss("especificados ..||ESTÁ UD. DE ACUERDO ?");
  user.type("Periodo:", "03/2024").press("Borrado Masivo");
  user.dismiss("OTROS CENTROS que también se eliminarán: 1|");
  EXPECT_EQ(results().size(), 7u);

  deleteMonth().dismiss("PROCESO FINALIZADO..");
  // The March records of 1001, 1002, 1003 and 3001 are gone: the delete is bound to insurer and
  // month, not to the centre.
  EXPECT_THAT(results(), ElementsAre("1001|2024-02-01", "2001|2024-03-01", "3001|2024-02-01"));
  EXPECT_EQ(user.sees("Total registros:"), "2");
}

TEST_F(WholeMonth, AFailedMassDeleteDeletesNothing) {
  failEachWrite(user, otherStation,
                {.start = [&] { openOn(); },
                 .act = [&] { user.press("Borrado Masivo"); },
                 .answers = {{"SE ELIMINARÁN", "CONTINUAR"}},
                 .successes = {"PROCESO FINALIZADO.."},
                 .files = {&PROVLAB}});
}

TEST_F(WholeMonth, RecoveryRefusesWhatIsNoExportAndKeepsTheExportTable) {
  exportAndDeleteMarch();
  const std::string table = readBytes(TEMPRLAB.physicalName());
  writeBytes("carta.txt", std::string(5000, 'x'));
  // The first 5000 bytes still begin like an export, but the rest is missing; PROVLAB.db below is
  // a whole database and yet no export.
  writeBytes("cortado.INC", readBytes(kMarchFile).substr(0, 5000));
  recover("no existe").dismiss("La ubicación especificada es incorrecta");
  for (const char* path : {"carta.txt", "cortado.INC", "PROVLAB.db"})
    recover(path).dismiss(kNotAnExport);
  EXPECT_EQ(readBytes(TEMPRLAB.physicalName()), table);

  recover(TEMPRLAB.physicalName()).answer("03/2024", "Si").dismiss("PROCESO FINALIZADO...");
  EXPECT_EQ(results().size(), 5u);
}

TEST_F(WholeMonth, RecoveryRefusesACopyWhoseValuesItsFieldsWouldChange) {
  exportAndDeleteMarch();
  // Rounded, 104.6 would become 105 and pass for this centre.
  const std::pair<const char*, const char*> misfits[] = {
      {"NOMBREPAC = CAST(X'4D55D14F5A' AS TEXT)", "campo NOMBREPAC: el texto no está en UTF-8"},
      {"CodigoCentro = 104.6", "campo CodigoCentro: no es un número entero"},
  };
  const std::string exported = readBytes(kMarchFile);
  for (const auto& [change, misfit] : misfits) {
    SCOPED_TRACE(change);
    // Starts again from the intact export, so that a case carries one misfit alone.
    writeBytes(TEMPRLAB.physicalName(), exported);
    otherStation.run("UPDATE TEMPRLAB SET " + std::string(change) + " WHERE NROAFILIADO = 1002");
    ASSERT_EQ(copyFile(TEMPRLAB.physicalName(), "ajeno.INC"), Code::Ok);
    recover("ajeno.INC").dismiss(std::string("EL PROCESO ABORTARÁ|Registro 2, ") + misfit);
    EXPECT_EQ(results().size(), 2u);
  }
}

TEST_F(WholeMonth, RecoveryTakesOnlyWhatItChecked) {
  exportAndDeleteMarch();
  const std::pair<const char*, const char*> misfits[] = {
      {"NOMBREPAC = CAST(X'4D55D14F5A' AS TEXT)", "campo NOMBREPAC: el texto no está en UTF-8"},
      {"Hemoglobina = 12.345", "campo Hemoglobina: tiene más de 2 decimales"},
  };
  for (const auto& [change, misfit] : misfits) {
    SCOPED_TRACE(change);
    // Recovery copies and checks the intact file, then waits at its question. The other station
    // changes the copy during that wait, so the values have to be checked again after the answer.
    recover(kMarchFile);
    otherStation.run("UPDATE TEMPRLAB SET " + std::string(change) + " WHERE NROAFILIADO = 1002");
    user.answer("periodo: 03/2024", "Si");
    EXPECT_TRUE(otherStation.canWriteAtOnce(PROVLAB));
    EXPECT_TRUE(otherStation.canWriteAtOnce(TEMPRLAB));
    user.dismiss(std::string("EL PROCESO ABORTARÁ|Registro 2, ") + misfit);
    EXPECT_EQ(results().size(), 2u);
  }
}

TEST_F(WholeMonth, RecoveryStoppedByItsLastRecordAddsNone) {
  exportAndDeleteMarch();
  // The second change puts centre 105 back because the table is its own source and still holds the
  // first change.
  for (const char* foreign : {"CodigoCentro = 7", "CodigoCentro = 105, CodigoMutual = 12"}) {
    // 1003 is the last of three, so 1001 and 1002 have been added when it is refused.
    otherStation.run("UPDATE TEMPRLAB SET " + std::string(foreign) + " WHERE NROAFILIADO = 1003");
    recover(TEMPRLAB.physicalName()).answer("03/2024", "Si");
    // The records added before the foreign one are taken back before the user reads why, so that
    // no other station waits on them meanwhile.
    EXPECT_TRUE(otherStation.canWriteAtOnce(PROVLAB));
    EXPECT_TRUE(otherStation.canWriteAtOnce(TEMPRLAB));
    user.dismiss("no pertenecen a este Centro");
    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(results().size(), 2u);
  }

  // The file is good this time, but 1003 already has its March record, and the duplicate key stops
  // the last addition.
  addResults(1003, "2024-03");
  recover(kMarchFile).answer("03/2024", "Si").dismiss("Error al agregar registro ...40");
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(results().size(), 3u);
}

TEST_F(WholeMonth, RecoveryDoesNotFightAnotherStationForTheExportTable) {
  exportAndDeleteMarch();
  {
    // The lock lasts until the end of this block, after which the same recovery gets through to
    // its question.
    InUse otherList;
    ASSERT_EQ(otherList.acquire(TEMPRLAB.physicalName(), InUse::Shared), Code::Ok);
    recover(kMarchFile).dismiss("Error al eliminar archivo temporal anterior");
  }
  recover(kMarchFile);
  otherStation.run("DELETE FROM TEMPRLAB");
  user.answer("03/2024", "Si").dismiss(kNotAnExport);
}

TEST_F(WholeMonth, AFailedRecoveryAddsNothing) {
  exportAndDeleteMarch();
  failEachWrite(user, otherStation,
                {.start = [] {},
                 .act = [&] { recover(kMarchFile); },
                 .answers = {{"periodo: 03/2024", "Si"}},
                 .successes = {"PROCESO FINALIZADO..."},
                 .files = {&PROVLAB}});
}

// Adds the billing table to the month. PROVLAB gets values to pass on, while PacLab has rows for
// 1001, 1003 and 2001 but none for 1002.
class BillingUpdate : public WholeMonth {
 protected:
  BillingUpdate() {
    otherStation.run(
        "UPDATE PROVLAB SET PesoSeco = 67.5, Talla = 171, UreaPre = 150, UreaPost = 50, "
        "Hematocrito = 33, Colesterol = 180, VolumenUrinario = 250, Albumina = 3.9, "
        "Creatinina = 9.5, Kalemia = 5.3, Sodio = 138, NroProtocolo = 77, Bioquimico = 1051");
    // Weight 60 and protocol 1 differ from the 67.5 and 77 in PROVLAB, which shows whether they
    // were overwritten.
    otherStation.run(
        "INSERT INTO PacLab (CodigoCentro, CodigoMutual, NroAfiliado, Peso, NroProtocolo) VALUES "
        "(105, 27, 1001, 60, 1), (105, 27, 1003, 60, 1), (105, 12, 2001, 60, 1)");
  }

  std::vector<std::string> labs() {
    return otherStation.rows(
        "SELECT FechaInforme, Peso, Talla, UreaPre, UreaPost, Hematocrito, Colesterol, "
        "VolumenUrinario, Albumina, Creatinina, Kalemia, Sodio, NroProtocolo, Bioquimico "
        "FROM PacLab ORDER BY NroAfiliado");
  }

  static constexpr char kDate[] = "Fecha Informe Laboratorio:";
};

TEST_F(BillingUpdate, PassesTheTickedValuesToTheRecordsThatExist) {
  // The last row is that of 2001, whose insurer the update does not cover. At this point the three
  // rows are alike, so it also serves for comparing the first.
  const std::string untouched = labs().back();
  openOn();
  startBillingUpdate().press("Continuar").dismiss("Ingrese Fecha del Informe...");
  user.type(kDate, "20/02/2023").press("Continuar").dismiss("El año no coincide");
  user.type(kDate, "20/02/2024").press("Continuar").dismiss("El Mes no coincide");
  user.type(kDate, "20/03/2024").tick("Talla", false).press("Cancelar");
  EXPECT_EQ(labs().front(), untouched);

  // Cancelling forgets the date, and the tick taken from Talla as well: 171 is passed on below.
  EXPECT_EQ(startBillingUpdate().sees(kDate), "");
  user.type(kDate, "20/03/2024")
      .tick("Peso", false)
      .tick("Nro. Protocolo", false)
      .press("Continuar");
  // 1002 has no row in PacLab; the update names the patient and goes on to 1003.
  user.dismiss("laboratorio del paciente: BENÍTEZ, Bruno|").dismiss("PROCESO FINALIZADO...");
  user.dismiss("EL NRO DE PROTOCOLO NO FUE ACTUALIZADO..||SI UD.");
  const std::string updated = "2024-03-20|60|171|150|50|33|180|250|3.9|9.5|5.3|138|1|1051";
  EXPECT_THAT(labs(), ElementsAre(updated, updated, untouched));
}

TEST_F(BillingUpdate, AFailureChangesNoRecord) {
  const std::vector<std::string> before = labs();
  const auto prepare = [&] {
    openOn();
    startBillingUpdate().type(kDate, "20/03/2024");
  };
  // 1003 is the last record, so that of 1001 has had its turn by the time 40000 fails to fit.
  otherStation.run("UPDATE PROVLAB SET Talla = 40000 WHERE NROAFILIADO = 1003");
  prepare();
  user.press("Continuar").dismiss("Error al actualizar registro del paciente: CASTRO, Celia");
  EXPECT_EQ(labs(), before);

  // A word is no value to take as 0, nor is one that no field holds whole; a field left unticked
  // is not taken.
  otherStation.run("UPDATE PROVLAB SET Talla = 160");
  for (const char* kalemia : {"'alta'", "1e300"}) {
    otherStation.run(std::string("UPDATE PROVLAB SET Kalemia = ") + kalemia +
                     " WHERE NROAFILIADO = 1003");
    prepare();
    user.press("Continuar")
        .dismiss("No se pudo leer el archivo PROVLAB|Registro 3, campo Kalemia: ");
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(labs(), before);
  }
  prepare();
  // Kalemia still holds 1e300 here; without its tick it is not read and the update goes through.
  user.tick("Kalemia", false).press("Continuar").dismiss("BENÍTEZ").dismiss("PROCESO FINALIZADO");
  EXPECT_NE(labs(), before);
  user.close();
  otherStation.run("UPDATE PROVLAB SET Kalemia = 5");

  otherStation.run("UPDATE PROVLAB SET Talla = 160");
  failEachWrite(user, otherStation,
                {.start = prepare,
                 .act = [&] { user.press("Continuar"); },
                 .answers = {{"laboratorio del paciente: BENÍTEZ", ""}},
                 .successes = {"PROCESO FINALIZADO..."},
                 .files = {&PacLab}});
}

}  // namespace
}  // namespace dialisis
