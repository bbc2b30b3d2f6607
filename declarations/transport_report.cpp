/*
 * Prints the sworn declaration of one patient, found by insurer, affiliate number, letter and the
 * current centre. The centre's record is looked up once, in the prepare step, while the province,
 * the insurer and the distance are looked up for the patient's record in printDeclaration(). The
 * texts are then built from those shared record buffers, so the lookups must come first.
 * LocVistaPrevia decides whether the report is previewed.
 */
#include "declarations/locals.h"
#include "frame/module.h"
#include "frame/patients.h"
#include "frame/report.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/patients.h"
#include "platform/dictionary/places.h"
#include "platform/dictionary/transport.h"

namespace dialisis {
namespace {

Band header(const PageInfo& page) {
  return pageHeading({.name = MUT.NOMBRE, .title = "Declaración Jurada de Traslados"})
      .line(Printed("Impreso: ").then(page.date, "@d6b").size(9).right());
}

// Has no parameters: CEN, PAC, PRO and PAC3 must already hold the records of this patient. What
// comes from them is set in bold within the fixed wording. The distance is shown with two
// decimals, so 12.5 reads 12.50.
Printed swornStatement() {
  return Printed("EN MI CARACTER DE PACIENTE EN TRATAMIENTO DE DIÁLISIS CRÓNICA EN EL CENTRO ")
      .thenBold(CEN.Nombre)
      .then(
          ", MANIFIESTO QUE ACEPTO EL SERVICIO DE TRASLADO QUE BRINDA EL ESTABLECIMIENTO, A CUYO "
          "EFECTO DECLARO BAJO JURAMENTO QUE MI DOMICILIO ES ")
      .thenBold(PAC.Domicilio)
      .then(" DE LA LOCALIDAD DE ")
      .thenBold(PAC.Localidad)
      .then(" PROVINCIA DE ")
      .thenBold(PRO.Provincia)
      .then(" Y QUE LA DISTANCIA DEL CENTRO DE DIÁLISIS A MI DOMICILIO ES DE ")
      .thenBold(PAC3.Kilometros, "@n6.2")
      .then(" KMS.");
}

void printDeclaration(ReportRun& run) {
  run.lookUp(Provincias.KeyCodProvincia, {PAC.CodProvincia});
  run.lookUp(Mutuales.KeyCodigoMutual, {PAC.CodigoMutual});
  // Needs the patient's whole identity as its key, where the two lookups above need just a code
  // from PAC.
  run.lookUp(PacModul.KeyMutualAfiCentro, identityOf(PAC));
  // swornStatement() is called while this chain is being built, so all three lookups have to stand
  // above it.
  run.print(Band(12)
                .space(14)
                .row({Printed(PAC.NOMBRE).bold(), labelled("DNI NRO: ", PAC.DNI).right().width(70)})
                .space(8)
                .paragraph(swornStatement())
                .space(6)
                .paragraph("ASIMISMO, ME OBLIGO A COMUNICAR DENTRO DE LAS 48 HRS. CUALQUIER CAMBIO "
                           "QUE SE PRODUZCA EN EL LUGAR DE RESIDENCIA.")
                .space(24)
                .fontSize(10)
                .row({Printed::signature("Firma del Paciente"), Printed::signature("Firma y Sello"),
                      Printed::signature("Director Médico Centro")}));
}

}  // namespace

void IMPDECJURPACPROFE(double affiliate, const char* letter, int16_t insurer) {
  // The report runs to its end within this call, so letter need only stay valid that long. The
  // filter includes GLO.Cuenta, the same centre by which printMarked() picks its patients.
  Report({.title = "Declaración Jurada de Traslados",
          .previewTitle = "VISTA PREVIA",
          .previewQuestion = "DESEA PREVISUALIZAR EL REPORTE",
          .preview = LocVistaPrevia ? Preview::Always : Preview::Never,
          .files = {Centros, Mutuales, PacModul, Pacientes, Provincias},
          .file = Pacientes,
          .order = &Pacientes.KeyMutualAfi,
          .filter = ofPatient(Pacientes, {insurer, affiliate, letter, GLO.Cuenta}),
          .prepare = [](ReportRun& run) { run.lookUp(Centros.KeyCodigo, {GLO.Cuenta}); },
          .header = header,
          .detail = printDeclaration})
      .run();
}

}  // namespace dialisis
