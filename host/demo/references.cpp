/*
 * Fills the reference tables that the other records point to by code: centres, towns, insurers,
 * professionals, causes, diagnoses and reasons for discharge. It also writes two text files, the
 * session sheet and the settings. The tables come from constant lists, some of them shared with
 * the code that invents patients, so codes and names agree on both sides. The clinic is not used;
 * the functions take it so that they fit the demo's list of steps.
 */
#include "host/demo/batch.h"
#include "host/demo/catalogue.h"
#include "host/demo/subjects.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/diagnoses.h"
#include "platform/dictionary/dialysis.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/places.h"
#include "platform/dictionary/professionals.h"
#include "platform/dictionary/spreadsheet_program.h"

namespace dialisis::demo {
namespace {

constexpr Entry kInsurers[] = {
    {kProvincialInsurer, "Obra Social Provincial del Litoral"},
    {kRailwayInsurer, "Mutual Ferroviaria La Estación"},
    {kPami, "PAMI"},
    {kTeachersInsurer, "Caja de Previsión del Magisterio"},
    {kIncluirSalud, "Incluir Salud (PNC)"},
};
constexpr Entry kProfessionals[] = {
    {kBiochemist, kBiochemistName},
    {kNutritionist, "Lic. Julián Echeverría"},
    {1050003, "Andrés Montaño"},
};

// Points to the entry in the list of towns, so the centre's postal code is the one written to
// Ciudad.
struct Centre {
  int16_t code;
  const char *name, *street, *number, *floor;
  const Town& town;
  const char* telephone;
};
constexpr Centre kCentres[] = {
    {kSmallCentre, "Unidad Renal Cañada", "Ocampo", "418", "", kTowns[2], "(03471) 555-0107"},
    {kMainCentre, kMainCentreName, "Bv. Oroño", "1250", "2", kTowns[0], "(0341) 555-0105"},
};

// Gives each name its place in the list as its code, starting from 1. The size is read before the
// entry is added, hence the 1. Other code goes back from code to name by subtracting 1, so a name
// put in the middle of a list would change the meaning of the codes after it.
void addNumbered(Batch& batch, KeyedFile& file, auto& code, TextValue& name, const auto& names) {
  std::vector<Entry> entries;
  for (const char* text : names)
    entries.push_back({static_cast<int32_t>(entries.size()) + 1, text});
  batch.addEntries(file, code, name, entries);
}

}  // namespace

Code writeCentres(const Clinic&) {
  Batch batch({Centros, Conductores, Ciudad, Provincias});
  for (const Centre& centre : kCentres) {
    CEN.Codigo = centre.code;
    CEN.Nombre = centre.name;
    CEN.CodigoAsociacion = kAssociation;
    CEN.Direccion = centre.street;
    CEN.Numero = centre.number;
    CEN.Piso = centre.floor;
    CEN.CodPostal = centre.town.postalCode;
    CEN.Telefono = centre.telephone;
    batch.add(Centros);
  }
  // The same code that the centres above carry in CodigoAsociacion.
  CON.Codigo = kAssociation;
  CON.Nombre = "Asociación de Centros de Diálisis de la Ribera";
  batch.add(Conductores);
  for (const Town& town : kTowns) {
    CIU.CodPostal = town.postalCode;
    CIU.Ciudad = town.name;
    CIU.CodProvincia = town.province;
    batch.add(Ciudad);
  }
  batch.addEntries(Provincias, PRO.CodProvincia, PRO.Provincia, kProvinces);
  return batch.commit();
}

Code writeCodeTables(const Clinic&) {
  Batch batch({Mutuales, Profesionales, Etiologias, Causas, Diagnosticos, MotivosEgresos});
  batch.addEntries(Mutuales, MUT.CodigoMutual, MUT.NOMBRE, kInsurers);
  batch.addEntries(Profesionales, PRO1.CodigoInterno, PRO1.Nombre, kProfessionals);
  addNumbered(batch, Etiologias, ETI.Codigo, ETI.Etiologia, kEtiologies);
  // Filled from the same list as Etiologias, because the medical reports use a patient's etiology
  // code as the code of the cause as well.
  addNumbered(batch, Causas, CAU.CODIGO, CAU.CAUSA, kEtiologies);
  // The medical reports use codes 1 and 2, for chronic patients and the others, so the first two
  // entries must keep their places.
  addNumbered(batch, Diagnosticos, DIA.CODIGO, DIA.DIAGNOSTICO, kDiagnoses);
  addNumbered(batch, MotivosEgresos, MOT.Codigo, MOT.Motivo, kDischargeReasons);
  return batch.commit();
}

// The sheet is tab-separated text, which any spreadsheet program opens, and the "program" is the
// desktop's own way of finding one.
Code writeSessionSheet(const Clinic&) {
  Batch batch({PathExcel});
  PAT2.Codigo = 1;
  PAT2.Path = "/usr/bin/xdg-open";
  batch.add(PathExcel);
  // If the program's path can't be stored, the sheet is not written either.
  if (const Code code = batch.commit(); failed(code)) return code;
  // Only the headings: a title, a line for patient and period, an empty line and seven columns.
  // The name is relative, so the sheet lands in the current folder.
  return writeLines("PLASES.xls",
                    {"PLANILLA MENSUAL DE SESIONES DE HEMODIÁLISIS", "Paciente:\t\tPeriodo:", "",
                     "Nro.\tFecha\tPeso inicio\tPeso final\tTA inicio\tTA final\tFirma"});
}

// Names the main centre by the code it has in Centros. This file too goes into the current folder,
// which must have been set before.
Code writeSettings(const Clinic&) {
  return writeLines("dialisis.ini", {"[General]", "Centro=" + std::to_string(kMainCentre)});
}

}  // namespace dialisis::demo
