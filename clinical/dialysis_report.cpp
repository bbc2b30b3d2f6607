/*
 * Prints one patient's dialysis for one month: personal and laboratory data, the table of sessions
 * and the monthly evolution note. IMPINFDIALISIS selects the patient by identity and hands the run
 * to a PrintedMonth, whose print looks up the related records and then prints the bands in order.
 * The band functions take no arguments and read the global record buffers, so each must run after
 * the lookup or loop step that fills its buffer. The page header is built from the same object and
 * changes with how far the printing has got.
 */
#include "frame/module.h"
#include "frame/pass.h"
#include "frame/patients.h"
#include "frame/report.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/dialysis.h"

namespace dialisis {
namespace {

constexpr char kTitle[] = "Reporte Mensual de Hemodiálisis";
constexpr double kFontSize = 9;

// A pressure caption covers two columns: it stands over the maximum, and the column with the empty
// heading beside it takes the minimum. session() fills the first ten columns only, so the two for
// signatures stay empty for signing by hand.
const PrintedTable kSessions{
    .columns = {{"Nro.", 8, Align::Right},
                {"Fecha", 16, Align::Centre},
                {"Peso \nInicio", 11, Align::Right},
                {"Peso \nFinal", 11, Align::Right},
                {"Tensión Arterial Inicio\nMaxima /  Mínima", 14, Align::Right},
                {"", 14, Align::Right},
                {"Tensión Arterial Final\nMáxima / Mínima", 14, Align::Right},
                {"", 14, Align::Right},
                {"Chequeo del Filtro", 17, Align::Centre},
                {"Observaciones"},
                {"Firma Médico", 21},
                {"Firma Paciente", 21}},
    .fontSize = 7,
    .ruling = BandRow::Ruling::Around,
    .rowHeight = 8};

// Blank for any code but 1 and 2.
const char* textOf(uint8_t code, const char* first, const char* second) {
  return code == 1 ? first : code == 2 ? second : "";
}

// In whole days, months or years; blank when the birth date is missing or yet to come.
std::string age(Date birth, Date on) {
  if (birth.empty() || birth > on) return "";
  // Counts calendar months without regard to the day, then takes one off if the last is not
  // complete. Born 20 March 2000 and seen on 10 May 2024: 24 * 12 + 5 - 3 = 290, but 290 months
  // end on 20 May, so 289 remain and the age is 24 years.
  int months = (on.year() - birth.year()) * 12 + on.month() - birth.month();
  if (birth.plusMonths(months) > on) --months;
  // Below one month the age is the difference in days, which is 0 on the day of birth.
  if (months == 0) return std::to_string(on - birth) + " Días";
  // The division drops the odd months: 11 gives "11 Meses", 23 gives "1 Años".
  return months < 12 ? std::to_string(months) + " Meses" : std::to_string(months / 12) + " Años";
}

// Each radio mark compares its own code with the field, so a code outside those listed leaves its
// whole group unmarked.
Band vascularAccess() {
  const auto access = [](const char* caption, int code) {
    return Printed::radio(caption, PAC.AccesoVascular == code).width(45);
  };
  const auto kind = [](const char* caption, int code) {
    return Printed::radio(caption, PAC.TipoAcceso == code).width(45);
  };
  // The empty cell of the second row is as wide as the caption of the first, which keeps the marks
  // of both rows in line.
  return Band(kFontSize)
      .row({Printed("Acceso Vascular:").width(30), access("Fistula Arterio Venosa", 1),
            access("Prótesis", 2), access("Catéter Permanente", 3)})
      .row({Printed().width(30), kind("Transitorio", 1), kind("Definitivo", 2)});
}

// Reads PAC, ETI and DAT. It ends with the heading of the sessions table, so that the rows of
// session() can follow directly beneath it.
Band patient() {
  const Picture value = "@n-10.2b";
  return Band(kFontSize)
      .row({labelled("Paciente:", PAC.NOMBRE).width(120),
            labelled("Afiliado Nro.: ", PAC.NroAfiliado, "@n_14")})
      .row({labelled("Fecha Nac.:", PAC.FechaNacimiento, "@d6b").width(120),
            labelled("Edad:", age(PAC.FechaNacimiento, today()))})
      .row({labelled("Fecha 1ra. Diálisis en la vida del paciente:", PAC.FechaPrimeraDialisis,
                     "@d6b")
                .width(120),
            labelled("Fecha 1ra. Diálisis en el Centro:", PAC.FechaIngreso, "@d6b")})
      .row({labelled("Etiología:", ETI.Etiologia).width(120),
            labelled("Diabetes:", PAC.Diabetes != 0 ? "SI" : "NO"),
            labelled("Hipotensiones:", textOf(DAT.Hipotensiones, "SI", "NO"))})
      .add(vascularAccess())
      .rule()
      .row({labelled("Hb.:", DAT.Hemoglobina, value), labelled("KT/V:", DAT.KTV, value),
            labelled("Ca:", DAT.Calcio, value), labelled("p:", DAT.Fosforo, value),
            labelled("Dosis semanal de Eritropoyetina:", DAT.Eritropoyetina, "@n-11.2b").width(70)})
      .space(2)
      .add(kSessions.heading());
}

// Cells go to the columns of kSessions by position, so a column added or moved there needs the
// same change here.
Band session() {
  const Picture value = "@n_6.2";
  return kSessions.row({{PAC51.NroSesion, "@n2"},
                        {PAC51.Fecha, "@d6b"},
                        {PAC51.PesoInicio, value},
                        {PAC51.PesoFinal, value},
                        {PAC51.TAInicioMaxima, value},
                        {PAC51.TAInicioMinima, value},
                        {PAC51.TAFinalMaxima, value},
                        {PAC51.TAFinalMinima, value},
                        textOf(PAC51.ChequeoFiltro, "APROBADO", "DESCARTE"),
                        PAC51.Observaciones});
}

// The empty cell takes up the left of the row and leaves the signature at the right.
Band evolution() {
  return Band(kFontSize)
      .space(1)
      .section("Evolución Mensual:")
      .paragraph(DAT.EvolucionMensual)
      .row({{}, Printed::signature("Firma Director Médico").width(70)});
}

// The month of the patient in PAC.
struct PrintedMonth {
  Date period;
  // The table has begun under its heading and has not ended: a new page repeats that heading.
  bool inTable = false;

  // Called back while print() is under way, so it sees inTable as it stands at that moment.
  Band header() const {
    Band band = pageHeading(
        {.name = CON.Nombre,
         .lines = {"Centro: " + std::to_string(PAC.CodigoCentro) + " " + CEN.Nombre.str()},
         .title = kTitle,
         .details = {labelled("Periodo:", period, "@d14")}});
    return inTable ? band.add(kSessions.heading()) : band;
  }

  void print(ReportRun& run) {
    // Conductores is looked up only when the centre is found. Without this the letterhead could
    // carry the name left by an earlier lookup.
    Conductores.clear();
    if (run.lookUp(Centros.KeyCodigo, {PAC.CodigoCentro})) {
      run.lookUp(Conductores.KeyCodigo, {CEN.CodigoAsociacion});
    }
    run.lookUp(Etiologias.KeyCodigo, {PAC.CodigoEtiologia});
    const bool hasData =
        run.lookUp(DatosDialisis.KeyRelacion,
                   {PAC.CodigoMutual, PAC.NroAfiliado, PAC.Letra, PAC.CodigoCentro, period});
    if (hasData) run.print(patient());
    // Set only after patient() has been printed, since that band brings the table heading itself.
    // Set earlier, a page begun for that band would show the heading twice.
    inTable = hasData;
    printSessions(run);
    // Cleared before the evolution note, so that a page begun for the note does not repeat the
    // heading of a finished table.
    inTable = false;
    if (!DAT.EvolucionMensual.empty()) run.print(evolution());
  }

  void printSessions(ReportRun& run) const {
    // A patient without a PacSesiones record simply has no session rows; the rest of the report
    // goes on.
    if (!run.lookUp(PacSesiones.KeyVarios, identityOf(PAC))) return;
    // PAC5, read just above, ties the movements to this patient by its code, and the bound period
    // keeps those of the month.
    const Filter ofMonth{"PAC51:Codigo = PAC5:Codigo and PAC51:Periodo = Loc:Periodo",
                         {{"Loc:Periodo", period}}};
    run.forEachRecord(PacSesionesMov, &PacSesionesMov.KeyCodigo, ofMonth, [&] {
      run.print(session());
      return Code::Ok;
    });
  }
};

}  // namespace

void IMPINFDIALISIS(int16_t insurer, double affiliate, const char* letter, int16_t centre,
                    Date period) {
  // Both callbacks below hold this object by reference: print() changes inTable and header() reads
  // it. It must therefore outlive run().
  PrintedMonth month{period};
  Report({.title = kTitle,
          .previewQuestion = "Desea pre-visualizar el reporte ?",
          .files = {Centros, Conductores, DatosDialisis, Etiologias, PacSesiones, PacSesionesMov,
                    Pacientes},
          .file = Pacientes,
          .filter = ofPatient(Pacientes, {insurer, Number(affiliate), letter, centre}),
          .header = [&](const PageInfo&) { return month.header(); },
          .once = [&](ReportRun& run) { month.print(run); }})
      .run();
}

}  // namespace dialisis
