#include "frame/exchange.h"
#include "frame/module.h"
#include "frame/patients.h"
#include "incentive/annual_table.h"
#include "incentive/month.h"
#include "platform/dictionary/incentive_companions.h"
#include "platform/dictionary/work_files.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

constexpr char kTwoDecimals[] = "@n_9`2";

struct Analysis {
  const char* name;
  Ref result;
  Picture picture;
};

const Analysis kAnalyses[] = {
    {"HEMATOCRITO", PAM5.Hematocrito, kTwoDecimals},
    {"HEMOGLOBINA", PAM5.Hemoglobina, kTwoDecimals},
    {"FERREMIA", PAM5.Ferremia, kTwoDecimals},
    {"FERRITINA", PAM5.Ferritina, kTwoDecimals},
    {"CALCEMIA", PAM5.Calcemia, kTwoDecimals},
    {"FOSFATEMIA", PAM5.Fosfatemia, kTwoDecimals},
    {"PARATHORMONA", PAM5.Parathormona, kTwoDecimals},
    {"ALBUMINA", PAM5.Albumina, kTwoDecimals},
    {"COLESTEROL", PAM5.Colesterol},
    {"UREA PRE-D", PAM5.UreaPre},
    {"UREA POST-D", PAM5.UreaPost},
    {"Hbsag", PAM5.Hbsag},
    {"AntiHbsag", PAM5.AntiHbsag, kTwoDecimals},
    {"AntiVHC", PAM5.AntiVHC},
    {"AntiHIV", PAM5.AntiHIV},
    {"KALEMIA", PAM5.Kalemia, kTwoDecimals},
    {"SODIO", PAM5.Sodio, kTwoDecimals},
    {"CREATININA", PAM5.Creatinina, kTwoDecimals},
};

// What addAnalyses() takes of PAM5.
std::vector<Ref> analysedFields() {
  std::vector<Ref> taken = {PAM5.CodigoMutual, PAM5.NROAFILIADO, PAM5.Letra, PAM5.CodigoCentro,
                            PAM5.Periodo};
  for (const Analysis& analysis : kAnalyses) taken.push_back(analysis.result);
  return taken;
}

// Those of the record in PAM5.
Code addAnalyses() {
  RepLabAnual.clear();
  REP5.CodigoMutual = PAM5.CodigoMutual;
  REP5.NroAfiliado = PAM5.NROAFILIADO;
  REP5.Letra = PAM5.Letra;
  REP5.CodigoCentro = PAM5.CodigoCentro;
  REP5.Periodo = PAM5.Periodo;
  for (const Analysis& analysis : kAnalyses) {
    ++REP5.Analisis;
    REP5.Estudio = analysis.name;
    REP5.Resultado = formatPadded(analysis.result, analysis.picture);
    if (const Code code = RepLabAnual.add(); failed(code)) return code;
  }
  return Code::Ok;
}

class AnnualWindow {
 public:
  AnnualWindow(Identity patient, std::string name)
      : patient_(std::move(patient)), name_(std::move(name)) {}
  void run();

 private:
  void print();
  // Each of these is false after saying why.
  bool checkRange();
  bool renew(File& workFile, std::string failureText);
  bool gather();

  const Identity patient_;
  const std::string name_;
  // Their picture makes them the first day of a month.
  Date desde_;
  Date hasta_;
  int32_t progress_ = 0;
  Procedure window_{"INFORME LABORATORIO", {PROVLAB, RepLabAnual, TempExcel}};
};

void AnnualWindow::run() {
  // In dialog units, with the progress bar across it.
  window_.width = 376;
  window_.onOpen = [] {
    makeExchangeFolder(kAnnualFolder, "Error al crear carpeta INFORME ANUAL DE LABORATORIOS ...");
  };
  window_.run(
      column({row({label("Paciente:"), label(name_).style(Style::Bold), stretch()}),
              row({fields({entry("&Desde Periodo:", desde_, "@d14b"),
                           entry("&Hasta Periodo:", hasta_, "@d14b")}),
                   button("&Imprime informe ", [this] { print(); }).icon(Icon::Print).width(28),
                   window_.exitButton().width(28), stretch()}),
              progress(progress_)}));
}

void AnnualWindow::print() {
  if (!checkRange() ||
      !renew(
          TempExcel,
          "Error al eliminar archivo para procesar información... |Puede que el archivo esté tomado por otra terminal |Re-intente el proceso en unos segundos ..") ||
      !renew(RepLabAnual, "Error al eliminar archivo de proceso ... ABORTANDO ..")) {
    return;
  }
  if (hasta_ >= desde_.plusMonths(kAnnualMonths)) {
    return message("El máximo nro. de periodos a procesar no debe superar los 12, muchas gracias");
  }
  if (!gather()) return;
  IMPRES55ANUAL(desde_, hasta_, name_.c_str());
  window_.leave();
}

bool AnnualWindow::checkRange() {
  const auto refuse = [this](Date& period, std::string text) {
    message(std::move(text));
    window_[period].focus();
    return false;
  };
  if (desde_.empty()) return refuse(desde_, "Ingrese Periodo Desde ...");
  if (hasta_.empty()) return refuse(hasta_, "Ingrese Periodo Hasta ..");
  if (desde_ <= hasta_) return true;
  return refuse(hasta_, "El Periodo Desde NO puede ser superior que el Periodo Hasta ... ");
}

// Removing fails while another station has the file open, so one table never mixes two patients.
bool AnnualWindow::renew(File& workFile, std::string failureText) {
  const Code code =
      window_.files.without(workFile, [&] { return removeFile(workFile.physicalName()); });
  if (!failed(code) || code == Code::FileNotFound) return true;
  message(std::move(failureText));
  return false;
}

bool AnnualWindow::gather() {
  Transaction transaction;
  if (failed(transaction.begin({PROVLAB, RepLabAnual}))) {
    window_.PROC_DESHACERYSALIR("Error al loguear tabla para efectuar el proceso .... ABORTANDO");
    return false;
  }
  Filter months = ofPatient(PROVLAB, patient_);
  months.text += " and PAM5:Periodo >= Loc:Desde and PAM5:Periodo <= Loc:Hasta";
  months.bindings.insert(months.bindings.end(), {{"Loc:Desde", desde_}, {"Loc:Hasta", hasta_}});
  return processAndCommit(
      window_, transaction, months,
      [this]() -> Failure {
        ++progress_;
        if (!failed(addAnalyses())) return {};
        return "Error al AGREGAR registro en Temporal de Procesos ... ABORTANDO";
      },
      analysedFields());
}

}  // namespace

void INFORMEANUALLABS(int16_t centre, int16_t insurer, double affiliate, const char* letter,
                      const char* name) {
  AnnualWindow({insurer, Number(affiliate), letter, centre}, name).run();
}

}  // namespace dialisis
