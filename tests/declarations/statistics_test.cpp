/*
 * Checks the monthly indicators of a centre, both through the window that computes and prints them
 * and by calling computeIndicators directly. The fixture's constructor stores patients,
 * discharges, billing lines and laboratory reports with values on both sides of the limits, so a
 * limit that moves changes a figure. The tests act as the user on the window and change the
 * database through otherStation, a second computer on the same files. The window has to compute
 * before it can print, and printed() turns the report into text that is compared whole.
 */
#include "declarations/statistics.h"

#include "declarations/indicators.h"
#include "frame/file_use.h"
#include "platform/dictionary/billing_lines.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/patients.h"
#include "tests/declarations/fixture.h"
#include "tests/support/pdf/pdf.h"

namespace dialisis {
namespace {

// The adjacent literals join into one caption, so the blank before a closing quote is part of it.
constexpr char kCompute[] =
    "Indicador de Mortalidad / Accesos Vasculares / Hemoglobina / Albúmina / FC 20 / Ktv / "
    "Hematocrito (Indicadores Analíticos) / Serología";
constexpr char kMortality[] = "Indicador de mortalidad.......:";

// February 2024 for PAMI. Patients 1 to 6 are chronic and senior, the sixth by one day; 7 lacks
// that day, 8 is not chronic and 9 is missing from the patients' file.
class Statistics : public Centre {
 protected:
  Statistics() {
    // A blank FechaIngreso passes the seniority test, as patients 1, 3, 4 and 5 show. Number 1 is
    // repeated under centre 7 and under insurer 2728, to catch a match on the number alone.
    otherStation.run(
        "INSERT INTO Pacientes (CodigoMutual, CodigoCentro, NroAfiliado, Cronico, FechaIngreso)"
        " VALUES (27, 105, 1, 1, ''), (27, 105, 2, 1, '2020-01-01'), (27, 105, 3, 1, ''),"
        " (27, 105, 4, 1, ''), (27, 105, 5, 1, ''), (27, 105, 6, 1, '2023-12-15'),"
        " (27, 105, 7, 1, '2023-12-16'), (27, 105, 8, 0, ''), (27, 7, 1, 1, ''),"
        " (2728, 105, 1, 1, '')");
    // The first two count.
    otherStation.run(
        "INSERT INTO Egresos (CodigoMutual, CodigoCentro, NroAfiliado, Fecha, MotivoEgreso) VALUES"
        " (27, 105, 1, '2023-03-01', 1), (27, 105, 2, '2024-02-29', 6),"
        " (27, 105, 3, '2023-02-28', 1), (27, 105, 3, '2024-03-01', 1),"
        " (27, 105, 4, '2023-06-01', 0), (27, 105, 4, '2023-06-01', 7),"
        " (27, 7, 1, '2023-06-01', 1), (2728, 105, 1, '2023-06-01', 1),"
        " (27, 105, 9, '2023-06-01', 1)");
    // The first three count.
    otherStation.run(
        "INSERT INTO FacCue (CodigoMutual, Centro, CODIGOAFILIADO, Periodo, TipoLinea) VALUES"
        " (27, 105, 1, '2024-02-28', 0), (27, 105, 1, '2024-02-28', 6),"
        " (27, 105, 6, '2024-02-28', 0), (27, 105, 2, '2024-02-28', 1),"
        " (27, 105, 2, '2024-02-29', 0), (27, 105, 2, '2024-01-31', 0),"
        " (27, 7, 1, '2024-02-28', 0), (2728, 105, 1, '2024-02-28', 0),"
        " (27, 105, 7, '2024-02-28', 0), (27, 105, 8, '2024-02-28', 0),"
        " (27, 105, 9, '2024-02-28', 0)");
    // Some values sit on the limits: Hemoglobina 10, Albumina 3.5 and Hematocrito 30 count, while
    // KTV 1.2 does not. For AntiHbsag, 10 and 100 fall in none of the three printed ranges.
    otherStation.run(
        "INSERT INTO PROVLAB (NROAFILIADO, TipoAccesoVascular, Hemoglobina, Albumina, Hematocrito,"
        " KTV, ListaEspera, Hbsag, AntiVHC, AntiHIV, AntiHbsag) VALUES"
        " (1, 1, 10,   3.5,  30,    1.21, 7, '+', '+', '+', 9.99),"
        " (2, 1, 11,   4,    31,    1.3,  6, '-', '+', '+', 10),"
        " (3, 2, 11,   4,    31,    1.2,  0, '',  '-', '+', 10.01),"
        " (4, 3, 11,   4,    29.99, 1,    0, '',  '',  '-', 99),"
        " (5, 5, 11,   3.49, 0,     0,    0, '',  '',  '',  100),"
        " (6, 6, 9.99, 0,    0,     0,    0, '',  '',  '',  100.01),"
        " (7, 4, 11,   4,    31,    1.3,  7, '+', '+', '+', 0)");
    // With no WHERE it gives all the rows stored so far the same key, so it has to run before the
    // next insert, whose rows need keys of their own.
    otherStation.run(
        "UPDATE PROVLAB SET CodigoMutual = 27, CodigoCentro = 105, Periodo = '2024-02-01'");
    // These differ from patient 1's counted report in the month, the centre, the insurer and the
    // letter, in that order. Letter B has no record in Pacientes, so its row counts only while the
    // chronic tick is off.
    otherStation.run(
        "INSERT INTO PROVLAB (CodigoMutual, CodigoCentro, NROAFILIADO, Letra, Periodo) VALUES"
        " (27, 105, 1, '', '2024-01-01'), (27, 7, 1, '', '2024-02-01'),"
        " (2728, 105, 1, '', '2024-02-01'), (27, 105, 1, 'B', '2024-02-01')");
  }

  // Its words, without the dots that lead to the figures.
  std::string printed() {
    user.press("Imprimir").dismiss("Desea Pre-Visualizar el Reporte?");
    std::string text = pdfText(user.previewed());
    // Two dots together mark a leader, so the single dot of 66.67 stays. The blanks before the
    // dots go too: "mortalidad.......: 66.67" becomes "mortalidad: 66.67".
    for (size_t dots; (dots = text.find("..")) != text.npos;) {
      const size_t start = text.find_last_not_of(' ', dots - 1) + 1;
      text.erase(start, text.find(':', dots) - start);
    }
    user.closePreview();
    return text;
  }
};

TEST_F(Statistics, PrintsTheFiguresWorkedOutByHandWhateverTheEntriesHoldByThen) {
  user.open(WININFOESTADISTICOS);
  EXPECT_FALSE(user.canUse("Imprimir"));
  // Computed for the insurer and month that the window opens with. The selection changes only
  // afterwards, and the report still has to name PAMI and 02/2024, to which the figures belong.
  user.press(kCompute).type("Cobertura:", "2728").type("Periodo:", "12/2023");

  // 2023-03-01 and 2024-02-29 are the first and last days of the twelve months; 2023-02-28 and
  // 2024-03-01 fall just outside. Reasons 1 and 6 count, 0 and 7 do not.
  EXPECT_EQ(user.sees("Total Decesos entre los periodos: 03/2023 y 02/2024........:"), "2");
  // Two deaths over three billing lines: 2 / 3 = 66.67 %. Lines are counted and not people, so
  // patient 1 adds two and patient 6 one.
  EXPECT_EQ(user.sees(kMortality), "66.67 %");
  EXPECT_TRUE(user.seesText("Cateters transitorios"));
  // No counted patient has one, and a kind of access without patients gets no line.
  EXPECT_FALSE(user.seesText("Cateters Definitivos"));
  // The percentages are over six reports: 5 / 6 = 83.33 for hemoglobin, 4 / 6 = 66.67 for albumin,
  // 3 / 6 = 50.00 for hematocrit, 2 / 6 = 33.33 for Ktv. For C20 it is 1 / 6 = 16.67, as
  // ListaEspera 7 counts and 6 does not.
  EXPECT_EQ(printed(),
            "Centro Renal del Sur\nReporte Estadístico\nCobertura: PAMI\n"
            "Total Pacientes en tratamiento CRÓNICO durante el periodo: 02/2024 3\n"
            "Total Decesos entre los periodos: 03/2023 - 02/2024 2\n"
            "Indicador de mortalidad: 66.67\n"
            "Total Pacientes con Informes de laboratorio: 6\n"
            "Total Pacientes con Favs Nativas: 2\n"
            "Total Pacientes con Favs Protésicas: 1\n"
            "Total Pacientes con Cateters transitorios: 1\n"
            "Total Pacientes con Accesos Peritoneales: 1\n"
            "Porcentaje de Pacientes con Hemoglobina >= 10 gr/dl: 83.33\n"
            "Porcentaje de Pacientes con Albúmina >= 3.5 gr/dl: 66.67\n"
            "Porcentaje de Pacientes con Hematocrito >= 30%: 50.00\n"
            "Porcentaje de Pacientes con Ktv > 1.2: 33.33\n"
            "Porcentaje de Pacientes con Inscripción C20: 16.67\n"
            "SEROLOGIA:\n"
            "Total Pacientes (Hep.B) Hbsag POSITIVOS: 1\n"
            "Total Pacientes (Hep.C) Anti-VHC POSITIVOS: 2\n"
            "Total Pacientes Anti-HIV POSITIVOS: 3\n"
            "Total Pacientes Anti-Hbsag < 10: 1\n"
            "Total Pacientes Anti-Hbsag > 10 <= 99: 2\n"
            "Total Pacientes Anti-Hbsag > 100: 1\n"
            "Fecha / hora de impresión: 15/03/2024 00:00\n\f");
}

TEST_F(Statistics, TheTwoTicksApplyIndependently) {
  const FileUse files{Egresos, FacCue, PROVLAB, Pacientes};
  // Who is missing from Pacientes fails the chronic test but passes the seniority one. So the
  // second case has 2 + 1 deaths (patient 9), 3 + 2 lines (8 and 9) and 6 + 1 reports (letter B).
  // With both ticks off, patient 7 adds a line and a report.
  const struct {
    bool onlyChronic, onlySenior;
    int deaths, lines, results;
  } cases[] = {{true, false, 2, 4, 7}, {false, true, 3, 5, 7}, {false, false, 3, 6, 8}};
  for (const auto& [onlyChronic, onlySenior, deaths, lines, results] : cases) {
    SCOPED_TRACE(lines);
    Indicators found;
    // The day only stands for its month: the 17th is passed, and lines dated the 28th are counted.
    ASSERT_EQ(
        computeIndicators({Decimal<7>(27), Date(17, 2, 2024), onlyChronic, onlySenior}, found),
        Code::Ok);
    EXPECT_EQ(found.EstDecesos.toInteger(), deaths);
    EXPECT_EQ(found.EstCronicos.toInteger(), lines);
    EXPECT_EQ(found.EstConLaboratorio.toInteger(), results);
  }
}

TEST_F(Statistics, MonthWithoutRecordsIsToldAndStillPrints) {
  // February is computed first, so that the empty month has figures to clear from the window.
  user.open(WININFOESTADISTICOS).press(kCompute);
  user.type("Periodo:", "").press(kCompute).dismiss("Por favor especifique hasta que periodo");
  EXPECT_EQ(user.focused(), "Periodo:");

  user.type("Periodo:", "12/2023").press(kCompute);
  user.dismiss("REGISTROS DE FACTURACIÓN").dismiss("INFORMES DE LABORATORIO");
  EXPECT_FALSE(user.seesText(kMortality));
  EXPECT_FALSE(user.seesText("Porcentaje"));
  EXPECT_TRUE(user.seesText("SEROLOGIA"));
  const std::string text = printed();
  // The two deaths are those of 2023-02-28 and 2023-03-01. With no billing lines to divide by, the
  // indicator prints as 0.00.
  EXPECT_THAT(text, HasSubstr("01/2023 - 12/2023 2\nIndicador de mortalidad: 0.00\n"));
  EXPECT_THAT(text, HasSubstr("laboratorio: 0\nPorcentaje"));
}

TEST_F(Statistics, ReadErrorShowsNoFigures) {
  // The first computation succeeds, so the failed one has to take its figures away and disable
  // printing again.
  user.open(WININFOESTADISTICOS).press(kCompute);
  otherStation.run("DROP TABLE PROVLAB");
  user.press(kCompute).dismiss("No se pudieron calcular los indicadores");
  EXPECT_FALSE(user.seesText(kMortality));
  EXPECT_FALSE(user.canUse("Imprimir"));
}

TEST_F(Statistics, AValueThatReadingWouldChangeIsNamedAndNeverCounted) {
  // Registro gives the record's number and not the patient's: patient 2 is record 7.
  const std::pair<const char*, const char*> kCases[] = {
      {"UPDATE PROVLAB SET Hemoglobina = 'diez' WHERE NROAFILIADO = 3",
       "PROVLAB|Registro 3, campo Hemoglobina: no es un número"},
      {"UPDATE Pacientes SET Cronico = 300 WHERE NroAfiliado = 2",
       "Pacientes|Registro 7, campo Cronico: el número 300 no cabe"},
  };
  user.open(WININFOESTADISTICOS);
  for (const auto& [change, named] : kCases) {
    otherStation.run(change);
    user.press(kCompute).dismiss(
        std::string("No se pudieron calcular los indicadores|No se pudo leer "
                    "el archivo ") +
        named);
    EXPECT_FALSE(user.seesText(kMortality));
    // Both values are restored whichever was changed, so the next case fails for its own value
    // alone.
    otherStation.run("UPDATE PROVLAB SET Hemoglobina = 11 WHERE NROAFILIADO = 3");
    otherStation.run("UPDATE Pacientes SET Cronico = 1 WHERE NroAfiliado = 2");
  }
  // What no indicator reads does not stop them.
  otherStation.run("UPDATE PROVLAB SET Kalemia = 'alta', Sodio = 1e300");
  user.press(kCompute);
  EXPECT_EQ(user.sees(kMortality), "66.67 %");
}

TEST_F(Statistics, NeedsTheDefaultInsurer) {
  otherStation.run("DELETE FROM Mutuales WHERE CodigoMutual = 27");
  // The window starts with insurer 27; when it is not there, it says so and closes by itself.
  user.open(WININFOESTADISTICOS).dismiss("Error al localizar Cobertura");
  EXPECT_TRUE(user.finished());
}

}  // namespace
}  // namespace dialisis
