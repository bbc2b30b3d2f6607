/*
 * Lets the user choose a pre-emulation file, shows its analysis and prints it. `ANALIZAEMULA`
 * names the work file and opens the window; `analyse` copies the chosen file there, feeds it line
 * by line to an `EmulationAnalysis` and stores the finished text in `LineaInforme`. The captions
 * and the report both take their text from that array, by the positions that `EmulationAnalysis`
 * defines. The report therefore needs neither the window nor the file, only an analysis made
 * earlier in the same process.
 */
#include <span>

#include "frame/exchange.h"
#include "frame/input_file.h"
#include "frame/pass.h"
#include "frame/procedure.h"
#include "frame/report.h"
#include "incentive/emulation.h"
#include "incentive/emulation_analysis.h"
#include "incentive/notices.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/work_files.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

constexpr char kFolder[] = "CtrlEmu";
constexpr int kLineWidth = 130;
constexpr char kClarification[] =
    "Aclaración: Se recuerda que Pami solo considera para el Acceso Vascular definitivo a aquellos "
    "pacientes que lo posean\npor un plazo > a los 90 dias.";

// Outlives the window, for the report.
EmulationAnalysis::Lines LineaInforme;

// From `first` to just before `end`, leaving no gaps for the empty ones.
std::string filledLines(int first, int end) {
  // A break is added only when there is text before it, so the result neither begins nor ends with
  // one: of four lines with the first and third empty, the second and fourth come out joined by a
  // single break.
  std::string text;
  for (int i = first; i < end; ++i) {
    if (!LineaInforme[i].empty()) text += (text.empty() ? "" : "\n") + LineaInforme[i];
  }
  return text;
}

// To be called straight after the failed copy, because the reason comes from `lastError`, which a
// later operation can replace. `OldOneStays` means that the previous work copy was in the way;
// otherwise the chosen file itself could not be copied.
void reportCopyFailure(WorkCopy copy) {
  const Code code = lastError().code;
  if (copy == WorkCopy::OldOneStays) {
    return message(code == Code::AlreadyOpen
                       ? "El archivo está siendo utilizado (Paso 1)... abortando "
                       : "Acceso al archivo denegado (Paso 1)... abortando ");
  }
  switch (code) {
    case Code::FileNotFound: return message("Archivo No hallado ... abortando");
    case Code::PathNotFound: return message("Ruta del Archivo Incorrecta... abortando");
    case Code::AccessDenied: return message("Acceso al archivo denegado... abortando ");
    case Code::AlreadyOpen: return message("El archivo está siendo utilizado... abortando ");
    default: return reportFailure("No se pudo copiar el archivo... abortando");
  }
}

class EmulationWindow {
 public:
  void run();

 private:
  Control results();
  void analyse();

  Procedure window_{"ANALIZA ARCHIVO DE PRE-EMULACIÓN", {CtEmula}};
  std::string path_;
  const Control header_ = heading("").width(kLineWidth).lines(1).announced();
  // One line for the patients and 18 for the counts: the most that `filledLines(1, 20)` can give.
  const Control counts_ =
      label("").width(kLineWidth).lines(1 + EmulationAnalysis::kCounts).announced();
  const Control indicators_ =
      label("").width(kLineWidth).lines(EmulationAnalysis::kIndicators).announced();
  const Control verdict_ = heading("").width(kLineWidth).lines(1).announced();
  // Hidden until an analysis succeeds, since there may be nothing to print before. A later failure
  // does not hide it again, and what it prints is then the last good analysis.
  const Control print_ = button("&Imprimir", IMPRIMEANALIZAEMULA).icon(Icon::Print).visible(false);
};

void EmulationWindow::run() {
  window_.run(column({row({fileEntry({.prompt = "&Archivo Emulación:",
                                      .path = path_,
                                      .dialogTitle = "Seleccione el Archivo",
                                      .kinds = "All Files|Emula*.txt"}),
                           button("&Procesar Información", [this] { analyse(); }).icon(Icon::Run)}),
                      separator(), results(),
                      row({button("A&claración Incentivos", WINACLARAINCENTIVOS).icon(Icon::Help),
                           stretch(), print_, window_.exitButton(" Salir")})}));
}

Control EmulationWindow::results() {
  return column(
      {header_, sheet({tab("Informe", {counts_}),
                       tab("Continuación", {indicators_, verdict_, separator(),
                                            label(kClarification).style(Style::Note)})})});
}

// Each run starts with a new `EmulationAnalysis`, so the counts of two files do not mix.
// `LineaInforme` and the captions change only once the whole file has been read; after any earlier
// return they keep the previous results.
void EmulationWindow::analyse() {
  if (!fileExists(path_)) return message("ARCHIVO INEXISTENTE ....");
  const WorkCopy copy = makeWorkCopy(window_.files, CtEmula, path_);
  if (copy != WorkCopy::Made) return reportCopyFailure(copy);

  EmulationAnalysis analysis;
  // The step returns `Ok` for every line, so a failed code comes from the reading and not from the
  // content.
  const Code code = forEachLine(CtEmula, [&](const std::string& line) {
    analysis.take(line);
    return Code::Ok;
  });
  if (failed(code)) return reportFailure("No se pudo leer el archivo... abortando");
  LineaInforme = analysis.lines();
  constexpr int kFirstIndicator = EmulationAnalysis::kFirstIndicatorLine;
  header_.caption(LineaInforme.front());
  counts_.caption(filledLines(1, kFirstIndicator));
  indicators_.caption(
      filledLines(kFirstIndicator, kFirstIndicator + EmulationAnalysis::kIndicators));
  verdict_.caption(LineaInforme.back());
  print_.visible(true);
}

Band header(const PageInfo& page) {
  return pageHeading({.lines = {LineaInforme.front()},
                      .title = "INFORME ARCHIVO PRE-EMULACIÓN:",
                      .details = {labelled("Fecha Impresión:", page.dateAndTime())}});
}

void printAnalysis(ReportRun& run) {
  for (const std::string& line : std::span(LineaInforme).subspan(1)) {
    if (!line.empty()) run.print(Band(9).space(2).line(line));
  }
  run.print(Band(9).space(2).rule().paragraph(kClarification).rule());
}

}  // namespace

void ANALIZAEMULA() {
  makeExchangeFolder(kFolder, "No se pudo crear la carpeta CtrlEmu");
  // The work file must have its name before the window opens, as `analyse` writes the copy there
  // and reads it back through `CtEmula`.
  GLO.CtEmula = exchangePath(kFolder, "CtEmula.txt");
  CtEmula.setPhysicalName(GLO.CtEmula);
  EmulationWindow().run();
}

void IMPRIMEANALIZAEMULA() {
  // The body comes from `LineaInforme` through `printAnalysis`, and no field of `Centros` is used
  // here. Before the first analysis the lines are empty, so the body is just the clarification.
  Report({.title = "Informe Archivo Pre-Emulación",
          .files = {Centros},
          .file = Centros,
          .header = header,
          .footer =
              [](const PageInfo& page) {
                return ruledPageFooter(labelled("Impreso:", page.dateAndTime()));
              },
          .once = printAnalysis})
      .run();
}

}  // namespace dialisis
