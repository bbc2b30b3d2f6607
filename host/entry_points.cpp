/*
 * Turns the names of the module's procedures into launches, closures to be run later. Two tables
 * drive it: kEntryPoints for the menu, whose prepare functions supply what a procedure expects,
 * and kCallables for the command line, whose bind functions turn words into arguments. menusOf
 * builds the menus from the first table; the public launchOf searches both and explains a refusal.
 * Some values reach the procedures through shared globals and records, so these are set just
 * before the call.
 */
#include "host/entry_points.h"

#include <algorithm>

#include "frame/module.h"
#include "host/arguments.h"
#include "platform/data/view.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/patients.h"
#include "platform/dictionary/sintra.h"
#include "platform/values/text.h"
#include "platform/windows/scene.h"

namespace dialisis {
namespace {

using Parameterless = void();

// The cast checks nothing at run time, so Signature has to match the procedure's real parameters.
// Callers see a name that is not found as a null pointer.
template <class Signature>
Signature* find(const Library& module, std::string_view name) {
  return reinterpret_cast<Signature*>(module.find(name));
}

// A null pointer makes an empty Launch.
Launch plainly(const Library& module, std::string_view name) {
  return find<Parameterless>(module, name);
}

Launch forChosenPatient(const Library& module, std::string_view name) {
  const auto choose = find<Parameterless>(module, "ELECCIONPACIENTES");
  // Checked here because the closure below counts as a launch even around a null pointer. The
  // other name has been looked up by launchOf before this is called.
  if (!choose) return {};
  return [choose, browse = find<decltype(BROWSEDATOSDIAL)>(module, name)] {
    GlobalRequest = REQ_SELECCIONAR;
    choose();
    // An empty list completes too, with a clear record.
    if (GlobalResponse != RESP_COMPLETADO || APA.CodigoCentro == 0) return;
    // A copy, so that the pointer passed on stays valid while browse runs, even if the APA record
    // changes meanwhile.
    const std::string letter = APA.Letra.str();
    browse(APA.CodigoMutual, APA.NroAfiliado.toDouble(), letter.c_str(), APA.CodigoCentro);
  };
}

// Its caller leaves the patient in AliasPacientes: the first of that centre with that affiliate
// number stands in for them. A file that cannot be read leaves it clear, for the list's own check
// of its files to report.
void leavePatient(int16_t centre, double affiliate) {
  // Cleared before anything can fail, so that an early return leaves no previous patient behind.
  AliasPacientes.clear();
  // A file that is already open is left as it is, neither read nor closed.
  if (AliasPacientes.isOpen() || failed(AliasPacientes.open())) return;
  View patients(AliasPacientes);
  const Filter sought{"APA:CodigoCentro = Loc:Centro and APA:NroAfiliado = Loc:Afiliado",
                      {{"Loc:Centro", centre}, {"Loc:Afiliado", affiliate}}};
  if (failed(patients.open(&AliasPacientes.KeyMutualAfi, sought)) || failed(patients.next())) {
    AliasPacientes.clear();
  }
  AliasPacientes.close();
}

Launch forAssessedPatient(const Library& module, std::string_view name, Words words,
                          std::string_view usage, std::string& problem) {
  const Launch open = bindArguments(find<decltype(VSG)>(module, name), words, usage, problem);
  int16_t centre = 0;
  double affiliate = 0;
  // The words are indexed only after bindArguments has accepted them for VSG.
  if (!open || !readArgument(words[0], centre) || !readArgument(words[1], affiliate)) return {};
  // The patient is looked up when the launch runs, right before VSG opens, and not while the words
  // are being read.
  return [open, centre, affiliate] {
    leavePatient(centre, affiliate);
    open();
  };
}

// Opens the form again for as long as it leaves VCRRequest at add or next. VCRRequest is zeroed on
// each round, or an answer left from the round before could repeat the loop, and the record is
// cleared so that each province starts blank.
Launch addingProvinces(const Library& module, std::string_view name) {
  return [form = find<Parameterless>(module, name)] {
    do {
      ProvSintraTPS.clear();
      VCRRequest = 0;
      GlobalRequest = REQ_AGREGAR;
      form();
    } while (VCRRequest == BARRA_AGREGAR || VCRRequest == BARRA_SIGUIENTE);
  };
}

struct EntryPoint {
  const char* menu;
  const char* caption;
  std::string_view name;
  Launch (*prepare)(const Library&, std::string_view) = plainly;
};

constexpr char kIncentive[] = "&Incentivo PAMI";
constexpr char kClinical[] = "&Seguimiento clínico";
constexpr char kDeclarations[] = "&Declaraciones y estadísticas";
constexpr char kOrders[] = "Órdenes y &facturación";
constexpr char kTables[] = "&Tablas";

// Entries of one menu must stand together, since menusOf compares each only with the last menu
// made; one placed apart would open a second menu of the same title. Names are in capitals because
// launchOf converts what it is given before searching.
constexpr EntryPoint kEntryPoints[] = {
    {kIncentive, "&Integración de datos (INC 5.5)", "BROWSEINC"},
    {kIncentive, "&Recuperar registros de un envío", "RECUPERAINC55"},
    {kIncentive, "&Analizar archivo de pre-emulación", "ANALIZAEMULA"},
    {kIncentive, "Rectificar &códigos de traslados", "RECTIFICARCODIGO"},
    {kClinical, "&Informes médicos mensuales", "BROWINFMEDMENSUAL"},
    {kClinical, "&Datos mensuales de diálisis", "BROWSEDATOSDIAL", forChosenPatient},
    {kClinical, "Seguimiento &nutricional", "VISTANUTRICIONAL"},
    {kClinical, "Importar &evoluciones a historias clínicas", "IMP_EVO_HC"},
    {kClinical, "&Planilla mensual de sesiones", "PLANILLAMENSUALHD"},
    {kClinical, "&Ubicación del programa de planillas", "WINPATHEXCEL"},
    {kDeclarations, "Declaración jurada de &bajas", "DECLARACIONBAJAS"},
    {kDeclarations, "Declaración jurada de &traslados", "WINTRASPTESPFIS"},
    {kDeclarations, "&Informe de bajas de pacientes", "WINREPMBPTES"},
    {kDeclarations, "&Altas y bajas de pacientes", "REPALTASYBAJASPTES"},
    {kDeclarations, "Indicadores de &calidad", "WININFOESTADISTICOS"},
    {kOrders, "Órdenes de &prestación PAMI", "PAMIOPSAUT"},
    {kOrders, "&Histórico de facturación", "HISTORIARFACTURACION"},
    {kOrders, "&Dudas y problemas con PAMI", "DUDASYPROBLEMASPAMI"},
    {kTables, "&Diagnósticos", "BROWSEDIAGNOSTICOS"},
    {kTables, "&Causas", "BROWSECAUSAS"},
    {kTables, "C&iudades SINTRA", "CARGACIUDADSINTRA"},
    {kTables, "&Estudios SINTRA", "ESTUDIOSSINTRA"},
    {kTables, "&Provincias SINTRA", "CARGAPCIASSINTRA"},
    {kTables, "&Agregar provincia SINTRA", "UPPCIASINTRA", addingProvinces},
};

Launch launchOf(const Library& module, const EntryPoint& entry) {
  return module.find(entry.name) ? entry.prepare(module, entry.name) : Launch();
}

// Without a bind of its own, an entry is taken to have no parameters.
struct Callable {
  std::string_view name;
  const char* usage = "";
  Launch (*bind)(const Library&, std::string_view, Words, std::string_view,
                 std::string&) = bindAs<Parameterless>;

  template <class Signature>
  static Launch bindAs(const Library& module, std::string_view name, Words words,
                       std::string_view usage, std::string& problem) {
    return bindArguments(find<Signature>(module, name), words, usage, problem);
  }
};

// Takes the name and the parameter types from the same declaration, so that they cannot drift
// apart. decltype only reads the type, so the procedure need not be linked in.
#define TAKING(procedure, usage) \
  { #procedure, usage, Callable::bindAs < decltype(procedure)> }

// Whatever else stands on its own. Forms, and the windows and reports that work on what their
// caller has prepared, do not.
constexpr Callable kCallables[] = {
    TAKING(BROWSEDATOSDIAL, "COBERTURA AFILIADO LETRA CENTRO"),
    TAKING(IMPDECJB, "PERIODO"),
    TAKING(IMPDECJURPACPROFE, "AFILIADO LETRA COBERTURA"),
    TAKING(IMPINC55EXCEL, "PERIODO COBERTURA"),
    TAKING(IMPINFDIALISIS, "COBERTURA AFILIADO LETRA CENTRO PERIODO"),
    TAKING(IMPINFMEDPACIENTE, "COBERTURA AFILIADO LETRA CENTRO PERIODO"),
    TAKING(INFORMEANUALLABS, "CENTRO COBERTURA AFILIADO LETRA NOMBRE"),
    TAKING(SELPTEDECJURADA, "COBERTURA"),
    {"VSG", "CENTRO AFILIADO", forAssessedPatient},
    TAKING(WINALERTA, "SEROLOGIA"),
    TAKING(WINIMPORTMASIVAINC55, "PERIODO COBERTURA"),
    {"CAMBIODEMODALIDAD"},
    {"COMUNAVULNE"},
    {"ELECCIONPACIENTES"},
    {"ERRORCARGAOP"},
    {"FACTURO1O2OPS"},
    {"IMPFORMATOARCH"},
    {"IMPMASIVAINCENTIVOS"},
    {"NUEVAOP"},
    {"WINACLARAINCENTIVOS"},
    {"WINFORMATOARCHIVO"},
    {"WINLEER"},
    {"WINMUYIMPORTANTE"},
    {"WINRANGOLABPAMI"},
    {"WINREQUERIMIENTOS"},
    {"WINREQUERIMIENTOS2"},
};

#undef TAKING

}  // namespace

std::vector<Menu> menusOf(const Library& module) {
  std::vector<Menu> menus;
  for (const EntryPoint& entry : kEntryPoints) {
    Launch launch = launchOf(module, entry);
    // Skipped before a menu is made for it, so no menu can end up empty.
    if (!launch) continue;
    if (menus.empty() || menus.back().title != entry.menu) menus.push_back({entry.menu});
    menus.back().entries.push_back({entry.caption, std::move(launch)});
  }
  return menus;
}

Launch launchOf(const Library& module, const std::string& procedure, Words words,
                std::string& problem) {
  const std::string name = upper(procedure);
  const auto entry = std::ranges::find(kEntryPoints, name, &EntryPoint::name);
  const auto callable = std::ranges::find(kCallables, name, &Callable::name);
  const bool inMenu = entry != std::end(kEntryPoints);
  const bool takesWords = callable != std::end(kCallables);
  Launch launch;
  if (!module.find(name)) {
    problem = "El módulo no tiene el procedimiento " + name + ".";
  } else if (!inMenu && !takesWords) {
    problem = "El procedimiento " + name + " solo se abre desde la ventana que lo usa.";
  } else {
    const std::string usage = takesWords ? callable->usage : "";
    // Begins as the complaint for a procedure without parameters, which is what a menu entry
    // outside kCallables needs: BROWSEINC given a word is refused with this and the usage line.
    std::string misfit = countMisfit(words, 0, {});
    if (takesWords) launch = callable->bind(module, name, words, usage, misfit);
    // Comes after bind so that it wins when no words are given: BROWSEDATOSDIAL then asks for its
    // patient, and whatever bind complained of is not shown.
    if (inMenu && words.empty()) launch = launchOf(module, *entry);
    // The usage is added to the complaint: unfit words for IMPDECJB end in "Uso: dialisis IMPDECJB
    // PERIODO".
    if (!launch) problem = misfit + (misfit.empty() ? "" : "\n") + "Uso: dialisis " + name;
    if (!launch && !usage.empty()) problem += " " + usage;
  }
  return launch;
}

}  // namespace dialisis
