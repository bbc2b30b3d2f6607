/*
 * Exercises the list and the entry form of the monthly medical reports: filtering, adding,
 * changing, copying from the month before, and conflicts with another station. A scripted user
 * works the windows while a second station prepares rows, changes them in the middle of an edit
 * and reads back what was saved. The fixture leaves one report, of 12/2023, whereas a new report
 * gets 03/2024 unless a period is typed. Copy tests therefore type 01/2024, whose preceding month
 * is the stored one.
 */
#include "clinical/medical_reports.h"
#include "platform/dictionary/medical_reports.h"
#include "tests/clinical/fixture.h"

namespace dialisis {
namespace {

// The caption is matched as text, so its spacing has to be the same as on the button.
constexpr char kLaboratory[] = "L    A    B    O    R    A    T    O    R    I    O    S";
constexpr char kCopy[] = "Importar datos periodo inmediato anterior";

class MedicalReports : public Clinic {
 protected:
  MedicalReports() {
    otherStation.run("INSERT INTO Diagnosticos (CODIGO, DIAGNOSTICO) VALUES (4, 'IRC terminal')");
    otherStation.run("INSERT INTO Causas (CODIGO, CAUSA) VALUES (9, 'Nefroangioesclerosis')");
    otherStation.run(
        "UPDATE Pacientes SET FechaPrimeraHD = '2019-06-03', NroIncucai = '778899'"
        " WHERE NroAfiliado = 1001");
    // Patient 1001's report has diagnosis 4 but no cause, so a cause found later must come from
    // the test's own steps.
    otherStation.run(
        "INSERT INTO InfMedMen (CodigoMutual, NroAfiliado, Letra, CodigoCentro, NOMBREPAC, Periodo,"
        " CodigoDiagnostico, InformeMedico) VALUES"
        " (27, 1001, '00', 105, 'ACOSTA, ANA', '2023-12-01', 4, 'Estable')");
  }

  // Needs the list to be open, and leaves the new report's form open and unsaved with the patient
  // typed.
  Operator& beginReport(const std::string& affiliate) {
    return user.press("Agregar").type("Paciente:", affiliate);
  }
  // The default period is the one a new report gets by itself. When no row matches, the tests
  // expect an empty string, which is how they see that nothing was saved.
  std::string stored(const std::string& columns, const std::string& period = "2024-03-01") {
    return otherStation.value("SELECT " + columns + " FROM InfMedMen WHERE Periodo = '" + period +
                              "'");
  }
};

TEST_F(MedicalReports, ListsEveryCentreAndFiltersByTheEntriesFilledAtFiltrar) {
  // Mutual 99 has no name to show, so that row must still be listed, with its last column empty.
  otherStation.run(
      "INSERT INTO InfMedMen (CodigoMutual, NroAfiliado, CodigoCentro, NOMBREPAC, Periodo) VALUES"
      " (2728, 1002, 105, 'BRAVO', '2024-01-01'), (99, 1005, 7, 'ESPINA', '2024-01-01')");
  user.open(BROWINFMEDMENSUAL);
  EXPECT_THAT(user.rows(),
              ElementsAre("12/2023|1001|ACOSTA, ANA|27|PAMI",
                          "01/2024|1002|BRAVO|2728|INCLUIR SALUD", "01/2024|1005|ESPINA|99|"));

  user.type("Periodo:", "12/2023").press("Filtrar");
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("ACOSTA")));
  // Pressing Filtrar decides which entries take part. The period already does, so the new one acts
  // at once, and its day is ignored: 20/01/2024 finds the reports of 2024-01-01. The affiliate was
  // blank at that time and has no effect until the next Filtrar.
  user.type("Periodo:", "20/01/2024").type("Afiliado:", "1002");
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("BRAVO"), HasSubstr("ESPINA")));
  user.press("Filtrar");
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("BRAVO")));
  // The affiliate now takes part too, so typing 1005 brings up ESPINA without another Filtrar.
  user.type("Afiliado:", "1005").clickRow("ESPINA").press("Seleccionar");
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("ESPINA")));

  user.press("Ver Todos");
  // Joining the two texts checks both at once, as the result is empty only if both entries are.
  EXPECT_EQ(user.sees("Periodo:") + user.sees("Afiliado:"), "");
  EXPECT_FALSE(user.shows("Nombre Afiliado"));
  EXPECT_EQ(user.rows().size(), 3u);
}

TEST_F(MedicalReports, NewOneTakesThePatientAndKeepsWhatIsTypedOverIt) {
  user.open(BROWINFMEDMENSUAL);
  beginReport("1001");
  EXPECT_EQ(user.sees("Nombre Paciente"), "ACOSTA, ANA // Cobertura: PAMI");
  // The patient's own date is 03/06/2019; the one typed over it must survive the later steps and
  // be stored.
  user.type("Fecha 1ra Diálisis:", "04/06/2019").press("Buscar Causa").press("Seleccionar");
  user.press(kLaboratory).type("Hb:", "11,2").choose("HIV", "Negativo").close().press("Aceptar");
  // In order, the end of the expected row is cause 9, haemoglobin 11.2, HIV 2 for Negativo and HVC
  // 0, which was not touched.
  EXPECT_EQ(stored("CodigoMutual, Letra, CodigoCentro, NOMBREPAC, FechaPrimeraHD, NroIncucai,"
                   " CodigoCausa, Hemoglobina, HIV, HVC"),
            "27|00|105|ACOSTA, ANA|2019-06-04|778899|9|11.2|2|0");

  // A second report for the same patient and month breaks the unique key, and the form must stay
  // open for correction.
  beginReport("1001").press("Aceptar").dismiss("INF12:KeyPerPaciente");
  EXPECT_EQ(user.title(), "Agregando Registro");
}

TEST_F(MedicalReports, IncucaiTextThatIsNotSuchANumberIsLeftBlank) {
  user.open(BROWINFMEDMENSUAL).press("Agregar");
  // The three texts fail in different ways: a point among the digits, letters, and twelve digits,
  // which exceed a 32-bit number.
  for (const std::string text : {"12.345", "EN TRAMITE", "123456789012"}) {
    otherStation.run("UPDATE Pacientes SET NroIncucai = '" + text + "' WHERE NroAfiliado = 1002");
    // Going through patient 1001 first makes the form load 1002 anew in each round. It also puts
    // 778899 in the entry, which must not remain there.
    user.type("Paciente:", "1001").type("Paciente:", "1002");
    EXPECT_EQ(user.sees("Nro Inscripción en  INCUCAI:"), "") << text;
  }
}

TEST_F(MedicalReports, IsNeverSavedUnderHalfOfAPatientsIdentity) {
  user.open(BROWINFMEDMENSUAL);
  // 5555 is no known patient, so a pick list opens and Salir leaves it without a choice. The
  // toolbar's save must meet the same obstacle, or the report would hold 5555 with the mutual and
  // name of 1001.
  beginReport("1001").type("Paciente:", "5555").press("Salir");
  user.command(BARRA_AGREGAR).press("Salir");
  EXPECT_EQ(stored("COUNT(*)"), "0");

  user.type("Paciente:", "1002").type("Fecha 1ra Diálisis:", "04/06/2019");
  user.press("Buscar Paciente").press("Salir");
  EXPECT_FALSE(user.shows("Nombre Paciente"));
  EXPECT_FALSE(user.canUse(kCopy));
  // Although the pick list was cancelled and the name vanished, saving stores the whole identity
  // of 1002, mutual 2728 included, and keeps the typed date.
  user.command(BARRA_AGREGAR);
  EXPECT_EQ(stored("CodigoMutual, NroAfiliado, NOMBREPAC, FechaPrimeraHD"),
            "2728|1002|BRAVO, BRUNO|2019-06-04");

  // Ctrl+' brings back the earlier entry of the focused field, and the patient's name has to come
  // with it.
  user.focus("Paciente:").key(KeyCode::CtrlApostrophe);
  EXPECT_THAT(user.sees("Nombre Paciente"), HasSubstr("BRAVO, BRUNO"));
}

TEST_F(MedicalReports, ChangeKeepsPatientAndPeriodAndClosingDropsIt) {
  user.open(BROWINFMEDMENSUAL).press("Cambiar");
  EXPECT_EQ(user.sees("Nombre Paciente"), "ACOSTA, ANA Cobertura: PAMI");
  EXPECT_EQ(user.sees("Nombre Diagnóstico"), "IRC terminal");
  // Patient and period identify the report, so on a change they are locked, together with the
  // search and the copy that would alter them.
  for (const char* name : {"Periodo:", "Paciente:", "Buscar Paciente", kCopy}) {
    EXPECT_FALSE(user.canUse(name)) << name;
  }
  // Closing the laboratory window keeps 33 in the form, but closing the form drops it.
  user.press(kLaboratory).type("Hto:", "33").press("Cerrar").close();
  // Leaving the diagnosis list without a choice clears the code, so Aceptar stores 0 in place of
  // 4.
  user.press("Cambiar").press("Buscar Diagnóstico").press("Salir").press("Aceptar");
  EXPECT_EQ(stored("Hematocrito, CodigoDiagnostico", "2023-12-01"), "0|0");
}

TEST_F(MedicalReports, LeucocyteFormulaIsQuestionedUnlessItMakesAHundred) {
  user.open(BROWINFMEDMENSUAL);
  // The parts add up to 60.1 + 3.2 + 0.7 + 30 + 5 = 99, which raises the question. With Monocitos
  // at 6 the sum is 100 and the form must save without asking, so the fractions may not leave a
  // rounding remainder.
  beginReport("1001").press(kLaboratory).type("Neutrófilos:", "60.1").type("Eosinofilos:", "3.2");
  user.type("Basófilos:", "0.7").type("Linfocitos:", "30").type("Monocitos:", "5").press("Cerrar");
  user.press("Aceptar").answer("Monocitos es: 99|Debería ser igual a 100%", "NO");
  // The toolbar's save has to ask just as the button does.
  user.command(BARRA_AGREGAR).answer("Desea continuar ?", "NO");
  EXPECT_EQ(stored("Monocitos"), "");
  user.press("Aceptar").answer("Desea continuar ?", "SI");
  EXPECT_EQ(stored("Monocitos"), "5");

  user.press("Cambiar").press(kLaboratory).type("Monocitos:", "6").press("Cerrar").press("Aceptar");
  EXPECT_EQ(stored("Monocitos"), "6");
}

TEST_F(MedicalReports, TextChangedByAnotherStationIsShownAndOnesOwnCanBeHadBack) {
  user.open(BROWINFMEDMENSUAL).press("Cambiar").type("Informe Médico:", "Mejoría");
  otherStation.run("UPDATE InfMedMen SET InformeMedico = 'Internada'");
  // The first attempt must not overwrite the other station's text: it reloads the form with
  // Internada. Ctrl+' then brings the user's own text back, and the second Aceptar saves it.
  user.press("Aceptar").dismiss("Registro no actualizado");
  EXPECT_EQ(user.sees("Informe Médico:"), "Internada");
  EXPECT_EQ(stored("InformeMedico", "2023-12-01"), "Internada");

  user.focus("Informe Médico:").key(KeyCode::CtrlApostrophe).press("Aceptar");
  EXPECT_EQ(stored("InformeMedico", "2023-12-01"), "Mejoría");
}

TEST_F(MedicalReports, LaboratoryAndCauseCanBeHadBackAfterAnotherStationsChange) {
  user.open(BROWINFMEDMENSUAL).press("Cambiar").press("Buscar Causa").press("Seleccionar");
  user.press(kLaboratory).type("Hb:", "11,2").type("PTH:", "310").choose("HIV", "Negativo").close();
  // Hb is changed on both sides and Hto by the other station alone, so the final row shows whether
  // the two sets of changes were combined properly.
  otherStation.run("UPDATE InfMedMen SET Hematocrito = 35, Hemoglobina = 9");
  user.press("Aceptar").dismiss("Registro no actualizado");

  user.focus("Buscar Causa").key(KeyCode::CtrlApostrophe);
  EXPECT_EQ(user.sees("Nombre Causa"), "Nefroangioesclerosis");
  EXPECT_EQ(user.press(kLaboratory).sees("Hb:"), "9.00");
  user.focus("Hb:").key(KeyCode::CtrlApostrophe).focus("HIV").key(KeyCode::CtrlApostrophe);
  // The toolbar command must do the same as Ctrl+'. Hto is not called back, so the other station's
  // 35 stays beside the user's 11.2, 310 and 2.
  user.focus("PTH:").command(BARRA_HISTORIA).close().press("Aceptar");
  EXPECT_EQ(stored("CodigoCausa, Hematocrito, Hemoglobina, PTH, HIV", "2023-12-01"),
            "9|35|11.2|310|2");
}

TEST_F(MedicalReports, CopiesJustTheTickedGroupFromTheMonthBefore) {
  // Each pair names the first and last field of a run in the table's field order, both included.
  // Moving a field in the dictionary can therefore change what a group is expected to copy.
  const struct {
    const char* tick;
    std::vector<std::pair<std::string, std::string>> fromFieldToField;
  } groups[] = {
      {"Datos Generales del Paciente",
       {{"CodigoDiagnostico", "Medicacion"},
        {"HbsAg", "Cronograma"},
        {"InformeMedico", "InformeMedico"}}},
      {"Laboratorios", {{"Hematocrito", "Ferritina"}}},
      {"Datos Bioquimico Firmante", {{"PathFirmaBioquimico", "NombreBioquimico"}}},
  };
  const Fields& fields = InfMedMen.fields();
  const auto at = [&](const std::string& label) {
    return std::ranges::find(fields, label, &Field::label);
  };
  // Fields from CodigoDiagnostico to the end get a recognisable value, 4 or a date; those before
  // it are left alone. As diagnosis 4 exists, a copied code can also be seen by its name.
  for (auto field = at("CodigoDiagnostico"); field != fields.end(); ++field) {
    const std::string value = field->variable.type() == Ref::Type::Date ? "'2020-01-02'" : "4";
    otherStation.run("UPDATE InfMedMen SET " + std::string(field->label) + " = " + value);
  }
  user.open(BROWINFMEDMENSUAL);

  for (const auto& group : groups) {
    beginReport("1001").type("Periodo:", "01/2024");
    // Taken after patient and period are typed, so that the copied group is the one difference
    // expected later.
    RecordCopy expected = copyOf(fields);
    user.press(kCopy);
    // The groups start out ticked, so the others are unticked; comparing addresses tells which one
    // is under test.
    for (const auto& other : groups) {
      if (&other != &group) user.tick(other.tick, false);
    }
    user.press("Continuar").answer("periodo:12/2023", "SI").dismiss("PROCESO FINALIZADO");
    for (const auto& [first, last] : group.fromFieldToField) {
      for (auto field = at(first); field <= at(last); ++field) {
        const bool isDate = field->variable.type() == Ref::Type::Date;
        // Mirrors the value stored above for each type: 2 January 2020 for dates, the text "4" for
        // texts and the number 4 for the rest.
        expected[field - fields.begin()] = isDate                     ? Value(Date(2, 1, 2020))
                                           : field->variable.isText() ? Value("4")
                                                                      : Value(4);
      }
    }
    // Comparing the whole record also catches a field copied from an unticked group.
    EXPECT_TRUE(copyOf(fields) == expected) << group.tick;
    // The array's name points to its first element, so this holds for the general data group, the
    // one that contains the diagnosis.
    if (&group == groups) {
      EXPECT_EQ(user.sees("Nombre Diagnóstico"), "IRC terminal");
    } else {
      EXPECT_FALSE(user.shows("Nombre Diagnóstico"));
    }
    user.press("Cancelar");
  }
}

TEST_F(MedicalReports, CopiesNothingWhenRefusedOrWithoutAReportOfTheMonthBefore) {
  user.open(BROWINFMEDMENSUAL).press("Agregar");
  EXPECT_FALSE(user.canUse(kCopy));
  user.type("Paciente:", "1001").type("Informe Médico:", "Propio");
  // The new report is of 03/2024, so the copy looks for 02/2024, which does not exist.
  user.press(kCopy).press("Continuar").answer("02/2024", "SI").dismiss("No se halló registro");
  user.type("Periodo:", "01/2024").press(kCopy).press("Continuar").answer("12/2023", "NO");
  EXPECT_EQ(user.sees("Informe Médico:"), "Propio");

  // A value of the month before that reading changed is not copied as another value; one of a
  // group left unticked does not stop the others.
  otherStation.run("UPDATE InfMedMen SET Cloro = 'alto'");
  // The unreadable Cloro belongs to the laboratory group, yet it must also keep the text of the
  // general group from being copied: the copy is made whole or not at all.
  user.press(kCopy).press("Continuar").answer("12/2023", "SI");
  user.dismiss("No se pudo leer el archivo InfMedMen|Registro 1, campo Cloro: no es un número");
  EXPECT_EQ(user.sees("Informe Médico:"), "Propio");
  user.press(kCopy).tick("Laboratorios", false).press("Continuar").answer("12/2023", "SI");
  user.dismiss("PROCESO FINALIZADO");
  EXPECT_EQ(user.sees("Informe Médico:"), "Estable");
}

}  // namespace
}  // namespace dialisis
