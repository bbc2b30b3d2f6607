#include "frame/centre.h"

#include "platform/dictionary/centres.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/places.h"

namespace dialisis {

Code readCentre() { return Centros.lookUp(Centros.KeyCodigo, {GLO.Cuenta}); }

CentreLines centreLines(ReportRun& run) {
  if (!run.lookUp(Centros.KeyCodigo, {GLO.Cuenta})) return {};
  CentreLines lines{.address = CEN.Direccion.str()};
  if (!CEN.Numero.empty()) lines.address += " " + CEN.Numero.str();
  if (!CEN.Piso.empty()) lines.address += " Piso: " + CEN.Piso.str();
  if (!CEN.Telefono.empty()) lines.phone = "Teléfono: " + CEN.Telefono.str();
  if (run.lookUp(Ciudad.KeyCodPostal, {CEN.CodPostal}) &&
      run.lookUp(Provincias.KeyCodProvincia, {CIU.CodProvincia})) {
    lines.postal = "CP " + std::to_string(CEN.CodPostal) + " " + CIU.Ciudad.str() + "(" +
                   PRO.Provincia.str() + ")";
  }
  return lines;
}

}  // namespace dialisis
