// Every procedure of the module, loaded as the main program loads it and worked through the real
// windows, on the demonstration centre and on an empty folder.
#include <elf.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <set>

#include "frame/module.h"
#include "platform/data/keyed_file.h"
#include "platform/dictionary/globals.h"
#include "platform/system/programs.h"
#include "platform/windows/runtime.h"
#include "tests/host/screen.h"
#include "tests/support/demo.h"

namespace dialisis {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

std::string modulePath() { return builtFile("lib/libdialisis.so"); }

// The defined global symbols of the library's dynamic table that are not C++ names, leaving out
// those that the linker defines in every shared library.
std::set<std::string> exportedCNames(const std::string& path) {
  const std::set<std::string> linkers = {"_edata", "_end", "__bss_start"};
  const std::string image = readBytes(path);
  std::set<std::string> names;
  const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
  if (image.size() < sizeof(Elf64_Ehdr) || image.compare(0, SELFMAG, ELFMAG) != 0 ||
      header->e_ident[EI_CLASS] != ELFCLASS64) {
    ADD_FAILURE() << path << " is no 64-bit ELF file";
    return names;
  }
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
  for (int section = 0; section < header->e_shnum; ++section) {
    if (sections[section].sh_type != SHT_DYNSYM) continue;
    const char* strings = image.data() + sections[sections[section].sh_link].sh_offset;
    const auto* symbols =
        reinterpret_cast<const Elf64_Sym*>(image.data() + sections[section].sh_offset);
    for (size_t index = 0; index < sections[section].sh_size / sizeof(Elf64_Sym); ++index) {
      const Elf64_Sym& symbol = symbols[index];
      const std::string name = strings + symbol.st_name;
      const bool ofLinker = ELF64_ST_TYPE(symbol.st_info) == STT_NOTYPE && linkers.contains(name);
      // AddressSanitizer gives each exported variable an indicator of its own.
      const bool ofSanitizer = name.starts_with("__odr_asan");
      if (symbol.st_shndx != SHN_UNDEF && ELF64_ST_BIND(symbol.st_info) != STB_LOCAL &&
          !name.empty() && !name.starts_with("_Z") && !ofLinker && !ofSanitizer) {
        names.insert(name);
      }
    }
  }
  return names;
}

// A procedure, given what its caller gives it, and what it shows first.
struct Call {
  const char* name;
  // The title of a window, or when it has none its first words; the text of a message; or
  // "vista previa". Empty when it shows nothing at all.
  const char* opens;
  // The same on an empty folder, where that differs.
  const char* opensWhenEmpty = nullptr;
  // The words after its name on the command line, or its parameters.
  std::vector<std::string> words = {};
  // Null for the procedures that the main program starts by itself. The others are called as the
  // window that calls them would: `prepare` first, as it does.
  void (*prepare)() = nullptr;
  Launch (*bind)(const Library&, std::string_view, Words) = nullptr;
};

void PrintTo(const Call& call, std::ostream* out) { *out << call.name; }

template <class Signature>
Launch bindAs(const Library& module, std::string_view name, Words words) {
  return bindArguments(reinterpret_cast<Signature*>(module.find(name)), words);
}

KeyedFile& fileNamed(std::string_view label) {
  for (KeyedFile* file : keyedFiles()) {
    if (file->label() == label) return *file;
  }
  throw std::runtime_error("no keyed file " + std::string(label));
}

// As a list's Insert button calls its form.
template <const char* label>
void inserting() {
  fileNamed(label).clear();
  GlobalRequest = REQ_AGREGAR;
  VCRRequest = 0;
}

constexpr char kCausas[] = "Causas";
constexpr char kDiagnosticos[] = "Diagnosticos";
constexpr char kProvlab[] = "PROVLAB";
constexpr char kInfMedMen[] = "InfMedMen";
constexpr char kDatosDialisis[] = "DatosDialisis";
constexpr char kNutricional[] = "Nutricional";
constexpr char kOtrosDiagAnaSeg[] = "OtrosDiagAnaSeg";
constexpr char kCtrolBajas[] = "CtrolBajas";

// Orders are only ever changed: the first one, as the list hands it over.
void changingFirstOrder() {
  KeyedFile& orders = fileNamed("PAMIOPS");
  orders.clear();
  if (!failed(orders.open())) {
    orders.start();
    static_cast<void>(orders.next());
    orders.close();
  }
  GlobalRequest = REQ_CAMBIAR;
  VCRRequest = 0;
}

void selecting() { GlobalRequest = REQ_SELECCIONAR; }

// The window that calls these has made the folder of what they write.
template <const char* folder>
void inFolder() {
  fs::create_directory(folder);
  GlobalRequest = 0;
}

void plainly() { GlobalRequest = 0; }

constexpr char kInfAnual[] = "INFANUAL";
constexpr char kRepOp[] = "REPOP";

#define CALLED(procedure, before, first) \
  { .name = #procedure, .opens = first, .prepare = before, .bind = bindAs<void()> }
#define PASSED(procedure, first, parameters, before)                            \
  {                                                                             \
    .name = #procedure, .opens = first, .words = parameters, .prepare = before, \
    .bind = bindAs<decltype(procedure)>                                         \
  }
#define WORDS(...) \
  std::vector<std::string> { __VA_ARGS__ }

// The demonstration centre's first patient, and the current month, which it has results for.
#define PATIENT "15020000791900", ""
std::string monthOf(Date day) {
  return std::to_string(day.month()) + "/" + std::to_string(day.year());
}
const std::string kMonth = monthOf(today());
const std::string kYearEarlier = monthOf(today().plusMonths(-11));

constexpr char kAdding[] = "Agregando Registro";
constexpr char kPreviewQuestion[] = "Desea Pre-Visualizar el reporte?";
constexpr char kNothing[] = "Nothing to Preview.";
constexpr char kPreview[] = "vista previa";
constexpr char kPatients[] = "Pacientes";
constexpr char kOrders[] = "ORDENES DE PRESTACION ";

const Call kCalls[] = {
    // The shared tables.
    {"BROWSEDIAGNOSTICOS", "DIAGNÓSTICOS"},
    {"BROWSECAUSAS", "CAUSAS"},
    CALLED(UPDIAGNOSTICOS, inserting<kDiagnosticos>, kAdding),
    CALLED(UPCAUSA, inserting<kCausas>, kAdding),

    // PAMI incentive 5.5.
    {"BROWSEINC", "DIÁLISIS - Integración de datos",
     "Error al localizar datos del centro ... ABORTANDO"},
    CALLED(UPINC, inserting<kProvlab>, kAdding),
    CALLED(SELPTEINC, selecting, kPatients),
    {"WINIMPORTMASIVAINC55", "Interfase Importación Incentivos", nullptr, {kMonth, "27"}},
    {"IMPMASIVAINCENTIVOS", "Importación Masiva Incentivos"},
    {"RECUPERAINC55", "RECUPERAR DATOS INCENTIVO 5.5"},
    {"WINFORMATOARCHIVO", "Formato Archivo Importación"},
    {"IMPFORMATOARCH", kPreviewQuestion},
    {"IMPINC55EXCEL", "Desea efectuar una vista previa del reporte ?", nullptr, {kMonth, "27"}},
    PASSED(WINOTROSDATOS, "Datos ", WORDS(kMonth), plainly),
    {"INFORMEANUALLABS", "INFORME LABORATORIO", nullptr, {"105", "27", PATIENT, "JUÁREZ, INÉS"}},
    PASSED(IMPRES55ANUAL, kNothing, WORDS(kYearEarlier, kMonth, "JUÁREZ, INÉS"),
           inFolder<kInfAnual>),
    {"ANALIZAEMULA", "ANALIZA ARCHIVO DE PRE-EMULACIÓN"},
    CALLED(IMPRIMEANALIZAEMULA, plainly, kPreviewQuestion),
    {"RECTIFICARCODIGO", "Rectificación Códigos Emulación Traslados Pami"},
    {"WINREQUERIMIENTOS", ""},
    {"WINREQUERIMIENTOS2", ""},
    {"WINLEER", "Conforme lo detallado en los botones Requerimientos"},
    {"WINRANGOLABPAMI", "Rango de resultados de Laboratorio según Cobertura Pami"},
    {"WINACLARAINCENTIVOS", "Anemia:"},
    {"WINMUYIMPORTANTE", "SOLO SE PUEDEN OMITIR CAMPOS AL FINAL DEL REGISTRO"},
    {"WINALERTA", "ATENCIÓN !!", nullptr, {"1"}},

    // Clinical follow-up.
    {"BROWINFMEDMENSUAL", "Vista"},
    CALLED(UPINFMEDMEN, inserting<kInfMedMen>, kAdding),
    CALLED(WINIMPINFMED, plainly, "   Importación"),
    CALLED(WINLABORATORIOS, plainly, "LABORATORIOS"),
    {"IMPINFMEDPACIENTE", kPreviewQuestion, nullptr, {"27", PATIENT, "105", kMonth}},
    {"ELECCIONPACIENTES", kPatients},
    {"BROWSEDATOSDIAL", "Datos derivados de la Diálisis", nullptr, {"27", PATIENT, "105"}},
    CALLED(UPDATOSDIALISIS, inserting<kDatosDialisis>, kAdding),
    {"IMPINFDIALISIS",
     "Desea pre-visualizar el reporte ?",
     nullptr,
     {"27", PATIENT, "105", kMonth}},
    {"PLANILLAMENSUALHD", "Si Ud. vá a completar digitalmente", " Ubicación Física Excel"},
    {"WINPATHEXCEL", " Ubicación Física Excel"},
    {"VISTANUTRICIONAL", "Seguimiento Nutricional"},
    CALLED(UPESTNUTRICIONAL, inserting<kNutricional>, "Update Records..."),
    {"VSG", "Valoración Subjetiva Global", nullptr, {"105", "15020000791900"}},
    CALLED(UPDATEVSG, inserting<kOtrosDiagAnaSeg>, kAdding),
    {"IMP_EVO_HC", "IMPORTACIÓN"},

    // Declarations and statistics.
    {"DECLARACIONBAJAS", "DECLARACIÓN JURADA DE BAJAS "},
    CALLED(UPDJBAJAS, inserting<kCtrolBajas>, kAdding),
    CALLED(SELPTEDJB, selecting, kPatients),
    {"IMPDECJB", "Desea efectura una Vista Previa del Reporte ?", nullptr, {kMonth}},
    {"WINTRASPTESPFIS", "TRASLADOS"},
    {"SELPTEDECJURADA", kPatients, nullptr, {"27"}},
    // Its window tells it whether to preview, and a new process prints.
    {"IMPDECJURPACPROFE",
     "Esta terminal no tiene impresora.",
     "Nothing to Print.",
     {"15020000791900", "", "27"}},
    {"WINREPMBPTES", "Bajas de Pacientes"},
    PASSED(REPMOVIBAJASPTES, "Desea Previsualizar el Reporte?", WORDS(kYearEarlier, kMonth),
           plainly),
    {"REPALTASYBAJASPTES", "Altas y Bajas de Pacientes"},
    {"WININFOESTADISTICOS", "Estadísticas", "Error al localizar Cobertura ..... Abortando"},
    PASSED(IMPESTADISTICAS1, "Desea Pre-Visualizar el Reporte?", WORDS("27"), plainly),
    {"CARGACIUDADSINTRA", "Actualizar Ciudades Sintra"},
    {"ESTUDIOSSINTRA", "Caption"},
    {"CARGAPCIASSINTRA", "PROVINCIAS SINTRA"},
    {"UPPCIASINTRA", "Update Records..."},

    // Service orders and billing history.
    {"PAMIOPSAUT", kOrders},
    CALLED(UPOPSPAMI, changingFirstOrder, "Update Records..."),
    CALLED(IMPRIMEOPS, inFolder<kRepOp>, "Desea pre-Visualizar el reporte ?"),
    {.name = "ELIMINAPAMOPS",
     .opens = "",
     .opensWhenEmpty = "Error al Remover archivo anterior",
     .prepare = plainly,
     .bind = bindAs<void()>},
    CALLED(RECUPERAVISTAOP, plainly, kOrders),
    {"HISTORIARFACTURACION", "Histórico de Facturacion"},
    {"DUDASYPROBLEMASPAMI", "Dudas y Problemas PAMI"},
    {"NUEVAOP", "Nueva OP"},
    {"ERRORCARGAOP", "Error al Vincular OP"},
    {"CAMBIODEMODALIDAD", "Cambio de Modalidad"},
    {"FACTURO1O2OPS", "Facturar con una OP o las Dos"},
    {"COMUNAVULNE", "Común a Vulnerable"},
};

#undef CALLED
#undef PASSED
#undef WORDS
#undef PATIENT

TEST(Module, ExportsTheSeventyProceduresAndNoOtherCName) {
  std::vector<std::string> expected;
  for (const Call& call : kCalls) expected.push_back(call.name);
  std::ranges::sort(expected);
  ASSERT_EQ(expected.size(), 70);
  EXPECT_THAT(exportedCNames(modulePath()), ElementsAreArray(expected));

  Library module;
  ASSERT_EQ(module.load(modulePath()), Code::Ok);
  for (const std::string& name : expected) EXPECT_TRUE(module.find(name)) << name;
}

// Made once for all the tests of a build on one day, and copied.
void copyDemonstration(const std::string& into) {
  const fs::path made = builtFile("tests/demonstration-" + today().iso());
  const std::string lock = builtFile("tests/demonstration.lock");
  const int descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(flock(descriptor, LOCK_EX), 0);
  const fs::path whole = made / ".whole";
  if (!fs::exists(whole) ||
      fs::last_write_time(whole) < fs::last_write_time(builtFile("bin/dialisis-demo"))) {
    for (const fs::directory_entry& old : fs::directory_iterator(made.parent_path())) {
      if (old.path().filename().string().starts_with("demonstration-")) fs::remove_all(old);
    }
    ASSERT_EQ(runDemonstration({made}), 0);
    std::ofstream{whole};
  }
  fs::copy(made, into, fs::copy_options::recursive);
  fs::remove(fs::path(into) / ".whole");
  close(descriptor);
}

// How a user who only wants to look answers where Esc would not do: a report is previewed, and a
// form is left without saving.
struct Answer {
  // The message's title or text.
  const char* question;
  // Its default button when null.
  const char* button = nullptr;
};
const Answer kAnswers[] = {
    {"Vista Previa"},
    {"VISTA PREVIA"},
    {"Preview"},
    {"¿Está seguro que desea cancelar?", "Si"},
    {"¿Desea guardar los cambios en este registro?", "No"},
};

std::string firstWords(const ControlView& control) {
  for (const std::string& words : {control.caption, control.text}) {
    if (!words.empty()) return words;
  }
  for (const ControlView& child : control.children) {
    if (std::string words = firstWords(child); !words.empty()) return words;
  }
  return "";
}

// As a Call's `opens` names it.
std::string shown(const Layer& layer) {
  if (const auto* window = std::get_if<WindowView>(layer.content.get())) {
    return window->title.empty() ? firstWords(window->content) : window->title;
  }
  if (const auto* message = std::get_if<MessageView>(layer.content.get())) return message->text;
  if (std::holds_alternative<PreviewView>(*layer.content)) return kPreview;
  if (std::holds_alternative<FileDialogView>(*layer.content)) return "elegir archivo";
  return "menú";
}

class EveryProcedure : public Screen, public testing::WithParamInterface<Call> {
 protected:
  EveryProcedure() {
    // The station's own programs stay out of it.
    setProgramStarter([this](const Command& command) {
      trace += "\n  starts " + command.front();
      return Code::Ok;
    });
  }
  ~EveryProcedure() override {
    window.reset();
    setProgramStarter(nullptr);
  }

  // The files that the process holds open, among them the marks of files in use, and the keyed
  // files that it has open.
  std::set<std::string> openFiles() {
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
      std::error_code gone;
      const std::string target = fs::read_symlink(entry.path(), gone);
      if (!gone && target.starts_with('/') && !target.starts_with("/proc/") &&
          !target.starts_with("/dev/")) {
        found.insert(target);
      }
    }
    for (const KeyedFile* file : keyedFiles()) {
      if (file->isOpen() || file->openCounter != 0) found.insert(file->label());
    }
    return found;
  }

  Launch launchOf(const Call& call) {
    Library module;
    EXPECT_EQ(module.load(modulePath()), Code::Ok);
    if (!call.bind) {
      std::string problem;
      Launch launch = dialisis::launchOf(module, call.name, call.words, problem);
      EXPECT_TRUE(launch) << problem;
      return launch;
    }
    Launch bound = call.bind(module, call.name, call.words);
    EXPECT_TRUE(bound) << call.name;
    return [prepare = call.prepare, bound] {
      prepare();
      bound();
    };
  }

  // Esc on an open drop list closes the list alone.
  void escapeEachDropList(int layer) {
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
      const bool shut = !list->isVisible() || !list->isEnabled() || list->count() == 0;
      if (shut || std::ranges::count(tried, QPointer(list))) continue;
      tried.emplace_back(list);
      const std::string name = list->accessibleName().toStdString();
      list->showPopup();
      QWidget* popup = QApplication::activePopupWidget();
      ASSERT_TRUE(popup) << trace;
      QTest::sendKeyEvent(QTest::Click, popup->windowHandle(), Qt::Key_Escape, QString(), {});
      settle();
      EXPECT_FALSE(QApplication::activePopupWidget()) << trace;
      const auto scene = currentScene();
      ASSERT_TRUE(!scene->layers.empty() && scene->layers.back().id == layer)
          << trace << ": Esc on " << name << " closed the window";
    }
  }

  // Leaves every window as a user would: Esc, or its exit button where Esc does not close it.
  // Returns what showed first.
  std::string leaveAll() {
    std::optional<std::string> first;
    for (int step = 0; step < 40; ++step) {
      settle();
      const auto scene = currentScene();
      if (scene->procedures == 0) return first.value_or("");
      // The station's printer needs no user, and the screen answers it once it has drawn it.
      if (scene->layers.empty() ||
          std::holds_alternative<PrinterView>(*scene->layers.back().content)) {
        continue;
      }
      const Layer innermost = scene->layers.back();
      if (!first) first = shown(innermost);
      trace += "\n  " + shown(innermost);
      const auto* message = std::get_if<MessageView>(innermost.content.get());
      const auto answer = std::ranges::find_if(kAnswers, [&](const Answer& answer) {
        return message && (message->title == answer.question || message->text == answer.question);
      });
      if (answer != std::end(kAnswers)) {
        answer->button ? click(answer->button) : press(Qt::Key_Return);
        continue;
      }
      if (std::holds_alternative<WindowView>(*innermost.content)) escapeEachDropList(innermost.id);
      press(Qt::Key_Escape);
      settle();
      const auto after = currentScene();
      if (after->layers.empty() || after->layers.back().content != innermost.content) continue;
      for (const char* exit : {"Salir", "Cancelar", "Cerrar"}) {
        if (std::ranges::none_of(window->findChildren<QWidget*>(), [&](QWidget* each) {
              const auto* button = qobject_cast<QAbstractButton*>(each);
              return button && button->isVisible() && button->text().remove('&') == exit;
            })) {
          continue;
        }
        click(exit);
        trace += " [" + std::string(exit) + "]";
        break;
      }
    }
    ADD_FAILURE() << "It does not close";
    return first.value_or("");
  }

  void runOn(const char* folderKind, const char* opens) {
    const Call& call = GetParam();
    trace = std::string(call.name) + " on " + folderKind + ":";
    Session session =
        startSession(Words(std::vector<std::string>{"--datos", folder.path(), "--centro", "105"}));
    ASSERT_EQ(session.problem, "");
    const std::set<std::string> before = openFiles();
    ASSERT_THAT(before, Each(Not(StartsWith(fs::canonical(folder.path()).string()))));
    session.first = launchOf(call);
    ASSERT_TRUE(session.first);
    show(session);

    const std::string first = leaveAll();
    if (*opens) {
      EXPECT_THAT(first, HasSubstr(opens)) << trace;
    } else {
      EXPECT_EQ(first, "") << trace;
    }
    EXPECT_EQ(currentScene()->procedures, 0) << trace;
    std::vector<std::string> left;
    std::ranges::set_difference(openFiles(), before, std::back_inserter(left));
    EXPECT_THAT(left, IsEmpty()) << trace;
  }

  std::string trace;
  std::vector<QPointer<QComboBox>> tried;
};

TEST_P(EveryProcedure, OpensAndClosesOnTheDemonstrationCentre) {
  copyDemonstration(folder.path());
  runOn("the demonstration centre", GetParam().opens);
}

TEST_P(EveryProcedure, OpensAndClosesOnAnEmptyFolder) {
  runOn("an empty folder",
        GetParam().opensWhenEmpty ? GetParam().opensWhenEmpty : GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Module, EveryProcedure, testing::ValuesIn(kCalls),
                         [](const testing::TestParamInfo<Call>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace dialisis
