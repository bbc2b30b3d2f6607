/*
 * Moves invoices and their lines from the live files to the history files and checks that a run
 * either completes or leaves all as it was. Tests fill the live files through a second station,
 * start the transfer from the history window and compare the row counts of all four files.
 * Failures are forced at different stages: a locked file, an unreadable page, a refused insert, a
 * failed disk write and a killed process. After most of them the window must be closed and the
 * counts unchanged.
 */
#include <csignal>

#include "orders_billing/billing_history.h"
#include "platform/dictionary/billing_lines.h"
#include "platform/dictionary/invoices.h"
#include "platform/system/faults.h"
#include "tests/support/station.h"

namespace dialisis {
namespace {

using namespace std::string_literals;

constexpr char kQuestion[] = "HASTA LA FECHA INDICADA.|Las VENTAJA PRINCIPAL";
constexpr char kCutOff[] = "Historiar Hasta Fecha (INCLUSIVE):";

std::string columnsOf(const KeyedFile& file) {
  std::string columns;
  for (const Field& field : file.fields()) columns.append(",").append(field.label);
  // Drops the leading comma; a file without fields would make substr throw.
  return columns.substr(1);
}

// A different value for each field.
std::string valuesFor(const KeyedFile& file) {
  // Values follow the order of columnsOf, so the two fit together in one INSERT. The number is the
  // field's place: a real in third place gets 3.37, a text 'ñ3'.
  std::string values;
  int place = 0;
  for (const Field& field : file.fields()) {
    const std::string number = std::to_string(++place);
    switch (field.variable.type()) {
      case Ref::Type::Text: values += ",'ñ" + number + "'"; break;
      case Ref::Type::Date: values += ",'2023-01-" + number + "'"; break;
      case Ref::Type::Real: values += "," + number + ".37"; break;
      default: values += "," + number;
    }
  }
  return values.substr(1);
}

// Makes the database page that holds the text "MARK" unreadable; a second call mends it.
void toggleDamage(const std::string& path) {
  constexpr size_t kPageSize = 4096;
  std::string bytes = readBytes(path);
  // Dividing and multiplying rounds the offset down to its page: text at 9000 gives 8192. XOR with
  // the same value restores the byte, which is why a second call mends it. Without the text in the
  // file, at() throws.
  bytes.at(bytes.find("MARK") / kPageSize * kPageSize) ^= 0x70;
  writeBytes(path, bytes);
}

class InvoiceTransfer : public Station {
 protected:
  // With the codes from 1, all issued on the cut-off date.
  void addInvoices(int invoices, int linesEach) {
    // Builds the start of a statement that counts from 1 to last. It yields 1 even when last is 0,
    // so both counts must be at least 1.
    const auto counting = [](int last) {
      return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(last) + ") ";
    };
    otherStation.run(counting(invoices) + "INSERT INTO FactCab (Centro, Codigo, FechaEmision) " +
                     "SELECT 105, i, '2024-01-31' FROM n");
    // The join has no condition, so every invoice in FactCab gets linesEach lines, named 1, 2 and
    // so on.
    otherStation.run(counting(linesEach) +
                     "INSERT INTO FacCue (Codigo, NOMBRE) SELECT Codigo, i FROM FactCab, n");
  }

  // Stops with the question still open, so that a test can change something before it answers.
  Operator& askToTransfer() {
    return user.open(HISTORIARFACTURACION)
        .type(kCutOff, "31/01/2024")
        .press("HISTORIAR INFORMACIÓN");
  }
  Operator& transfer() { return askToTransfer().answer(kQuestion, "CONTINUAR"); }

  // Live headers and lines, then archived headers and lines.
  std::string counts() {
    return otherStation.value(
        "SELECT (SELECT count(*) FROM FactCab), (SELECT count(*) FROM FacCue), "
        "(SELECT count(*) FROM FactCabH), (SELECT count(*) FROM HFacCue)");
  }
};

TEST_F(InvoiceTransfer, MovesTheCentresInvoicesUpToTheDateWithTheirLines) {
  // Invoice 1 is a day too late and 3 belongs to another centre. Invoice 2, on the date itself,
  // and 4 must move, the older first. Lines go by invoice code alone, so the line of invoice 2
  // with centre 7 moves as well.
  otherStation.run(
      "INSERT INTO FactCab (Centro, Codigo, FechaEmision) VALUES (105, 1, '2024-02-01'), "
      "(105, 2, '2024-01-31'), (7, 3, '2023-12-01'), (105, 4, '2023-06-30');"
      "INSERT INTO FacCue (Codigo, Centro) VALUES (2, 105), (1, 105), (3, 7), (2, 7)");
  transfer().dismiss("PROCESO FINALIZADO");
  EXPECT_EQ(user.sees("Registros transferidos:"), "2");
  EXPECT_THAT(otherStation.rows("SELECT Codigo FROM FactCabH ORDER BY rowid"),
              ElementsAre("4", "2"));
  EXPECT_THAT(otherStation.rows("SELECT Codigo, Centro FROM HFacCue ORDER BY rowid"),
              ElementsAre("2|105", "2|7"));
  EXPECT_EQ(counts(), "2|2|2|2");
  EXPECT_EQ(user.press("VER TODOS").rows().size(), 2u);

  user.press("HISTORIAR INFORMACIÓN").answer(kQuestion, "CONTINUAR").dismiss("PROCESO FINALIZADO");
  EXPECT_EQ(user.sees("Registros transferidos:"), "0");
}

TEST_F(InvoiceTransfer, CarriesEveryFieldAsTheBillingProgramStoredIt) {
  for (const KeyedFile* live : std::initializer_list<KeyedFile*>{&FactCab, &FacCue}) {
    otherStation.run("INSERT INTO " + live->label() + " (" + columnsOf(*live) + ") VALUES (" +
                     valuesFor(*live) + ")");
  }
  // The header needs centre 105 to be taken, and the line needs the header's code to follow it.
  // The amount 1.005 and the overlong text would change if they were rounded or cut on the way.
  otherStation.run(
      "UPDATE FactCab SET Centro = 105, TOTALCAPITAS = 1.005;"
      "UPDATE FacCue SET Codigo = 2, Letra = 'longer than its field'");
  const std::string header = "SELECT " + columnsOf(FactCabH), line = "SELECT " + columnsOf(HFacCue);
  // Read before the transfer, which removes the live rows. The history's column names are used on
  // both sides, so the results can be compared as text.
  const std::string liveHeader = otherStation.value(header + " FROM FactCab");
  const std::string liveLine = otherStation.value(line + " FROM FacCue");
  transfer().dismiss("PROCESO FINALIZADO");
  EXPECT_EQ(otherStation.value(header + " FROM FactCabH"), liveHeader);
  EXPECT_EQ(otherStation.value(line + " FROM HFacCue"), liveLine);
}

TEST_F(InvoiceTransfer, NeedsConsentAndADate) {
  addInvoices(1, 1);
  askToTransfer().dismiss(kQuestion);
  // The question comes before the check of the date: ABORTAR ends it there, and only CONTINUAR
  // brings up the missing date.
  user.type(kCutOff, "").press("HISTORIAR INFORMACIÓN").answer(kQuestion, "ABORTAR");
  user.press("HISTORIAR INFORMACIÓN")
      .answer(kQuestion, "CONTINUAR")
      .dismiss("Indique hasta que fecha");
  EXPECT_EQ(user.focused(), kCutOff);
  EXPECT_EQ(counts(), "1|1|0|0");
}

TEST_F(InvoiceTransfer, FileHeldByAnotherStationClosesTheWindow) {
  addInvoices(1, 1);
  askToTransfer();
  // Locked once the window is open and the question is showing, so the failure falls on the
  // transfer itself.
  otherStation.lock(FacCue);
  user.answer(kQuestion, "CONTINUAR").dismiss("Error al loguear tablas");
  EXPECT_TRUE(user.finished());
}

TEST_F(InvoiceTransfer, RecordThatCannotBeReadUndoesTheWholeRun) {
  addInvoices(1000, 2);
  // An empty date sorts before any other, so invoice 1000 is among the first 21 to be taken and
  // the run fails with hundreds still to come.
  otherStation.run("UPDATE FactCab SET FechaEmision = '' WHERE Codigo <= 20 OR Codigo = 1000");
  for (const auto& [file, text] : {std::pair("FactCab"s, "Error al leer Cabezal de facturación"),
                                   std::pair("FacCue"s, "Error al leer información cuerpo")}) {
    otherStation.run("UPDATE " + file + " SET Reserva23 = 'MARK' WHERE Codigo = 1000");
    toggleDamage(file + ".db");
    transfer().dismiss(text);
    EXPECT_TRUE(user.finished());
    // The page must be readable again before the rows can be counted.
    toggleDamage(file + ".db");
    EXPECT_EQ(counts(), "1000|2000|0|0");
  }
}

TEST_F(InvoiceTransfer, LinesThatTheHistoryRefusesStayLiveWithTheirWholeRun) {
  addInvoices(3, 2);
  // Another program's rule on the history, that takes no line of the second invoice.
  otherStation.run(
      "CREATE TRIGGER NoSegunda BEFORE INSERT ON HFacCue WHEN NEW.Codigo = 2"
      " BEGIN SELECT RAISE(ABORT, 'no'); END");
  // Keeps the content and not just the number of lines, to show that the undone run altered none
  // of them.
  const std::string lines = otherStation.value("SELECT group_concat(Codigo || NOMBRE) FROM FacCue");
  transfer().dismiss(
      "Error al transferir información cuerpo de facturación ... el proceso abortará");
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(counts(), "3|6|0|0");
  EXPECT_EQ(otherStation.value("SELECT group_concat(Codigo || NOMBRE) FROM FacCue"), lines);

  // The trigger lives in the history's own database, so it is dropped there. The same transfer
  // then goes through.
  otherStation.runIn(HFacCue.physicalName(), "DROP TRIGGER NoSegunda");
  transfer().dismiss("PROCESO FINALIZADO");
  EXPECT_EQ(counts(), "0|0|3|6");
}

TEST_F(InvoiceTransfer, FailedCommitIsNoSuccess) {
  addInvoices(3, 2);
  std::vector<std::string> failures;
  // Fails the first disk write, then the second, and so on, until a run has fewer writes than that
  // and succeeds. This reaches every write of the transfer, the commit included.
  for (int write = 1;; ++write) {
    askToTransfer();
    // Set after the question appears, so that writes made while opening the window do not count,
    // and turned off again before the message is closed.
    failDiskWrite(write);
    const std::string told = user.answer(kQuestion, "CONTINUAR").message();
    failDiskWrite(0);
    user.dismiss("");
    if (told == "|PROCESO FINALIZADO") break;
    ASSERT_TRUE(user.finished()) << told;
    ASSERT_EQ(counts(), "3|6|0|0") << told;
    failures.push_back(told);
  }
  EXPECT_EQ(counts(), "0|0|3|6");
  // Makes sure that at least one of the failures fell on the final save.
  EXPECT_THAT(failures, testing::Contains(HasSubstr("Error al grabar la facturación transferida")));
}

TEST_F(InvoiceTransfer, KilledInTheMiddleLeavesEveryInvoiceLive) {
  addInvoices(1000, 30);
  const auto dieOnceSomeHaveMoved = [&] {
    askToTransfer();
    setSceneListener([] {
      // SIGKILL cannot be caught, so no cleanup runs. The range of codes puts it after some
      // invoices have been handled and before the last.
      if (FAC.Codigo > 10 && FAC.Codigo < 1000) std::raise(SIGKILL);
    });
    user.answer(kQuestion, "CONTINUAR");
  };
  // The transfer dies in a child process. This one goes on with the files as they were left and
  // must find all 1000 invoices still live.
  EXPECT_EXIT(dieOnceSomeHaveMoved(), testing::KilledBySignal(SIGKILL), "");
  transfer().dismiss("PROCESO FINALIZADO");
  EXPECT_EQ(user.sees("Registros transferidos:"), "1000");
  EXPECT_EQ(counts(), "0|0|1000|30000");
}

}  // namespace
}  // namespace dialisis
