/*
 * Hands documents to the previewer and the printer by asking views and waiting for their answers,
 * then tells the user what came of it. sendToPrinter() records its result in an Outcomes: its own
 * when it runs alone, or that of the batch which printAsBatch() has opened on the same thread.
 * Saved files and failures are told in messages; a job that was printed without saving a file is
 * not mentioned.
 */
#include "platform/printing/print_job.h"

#include <utility>

#include "platform/windows/message.h"
#include "platform/windows/runtime.h"

namespace dialisis {
namespace {

// What the user has to be told of some print jobs.
struct Outcomes {
  std::vector<std::string> savedFiles;
  std::vector<std::string> failures;
};

thread_local Outcomes* openBatch = nullptr;

std::string savedText(const std::vector<std::string>& files) {
  const std::string lead = "Esta terminal no tiene impresora.||";
  if (files.size() == 1) return lead + "El reporte se guardó en:|" + files.front();
  return lead + "Se guardaron " + std::to_string(files.size()) + " reportes, desde:|" +
         files.front() + "|hasta:|" + files.back();
}

// Shows the first cause alone; the count stands for the others.
std::string failureText(const std::vector<std::string>& causes) {
  if (causes.size() == 1) return "No se pudo imprimir el reporte.||" + causes.front();
  return "No se pudieron imprimir " + std::to_string(causes.size()) + " reportes.||" +
         causes.front();
}

void tell(const Outcomes& outcomes) {
  if (!outcomes.savedFiles.empty()) {
    message({savedText(outcomes.savedFiles), "Impresión", MessageIcon::Information});
  }
  if (!outcomes.failures.empty()) {
    message({failureText(outcomes.failures), "Impresión", MessageIcon::Exclamation});
  }
}

// Whether the station's printer makes several copies by itself.
bool SUPPORTED() { return ask(PrinterView{}).index == 1; }

// The document with its pages repeated, one whole copy after another.
Document HANDLECOPIES(const Document& document, int copies) {
  // Holds one copy already, so the loop adds copies - 1: pages 1 2 in three copies become 1 2 1 2
  // 1 2.
  Document repeated = document;
  for (int copy = 1; copy < copies; ++copy) {
    repeated.pages.insert(repeated.pages.end(), document.pages.begin(), document.pages.end());
  }
  return repeated;
}

}  // namespace

int PRINTPREVIEW(std::shared_ptr<const Document> document) {
  return std::max(0, ask(PreviewView{std::move(document)}).index);
}

bool sendToPrinter(std::shared_ptr<const Document> document, int copies) {
  if (copies > 1 && !SUPPORTED()) {
    document = std::make_shared<Document>(HANDLECOPIES(*document, copies));
    // The pages are repeated by now; keeping the count would multiply them again.
    copies = 1;
  }
  const Input answer = ask(PrinterView{std::move(document), copies});
  const bool printed = answer.index == 1;

  Outcomes alone;
  Outcomes& outcomes = openBatch ? *openBatch : alone;
  if (!printed) {
    outcomes.failures.push_back(answer.text);
  } else if (!answer.text.empty()) {
    outcomes.savedFiles.push_back(answer.text);
  }
  // Empty within a batch, where the outcome went to the batch and is told at its end.
  tell(alone);
  return printed;
}

void printAsBatch(const std::function<void()>& work) {
  struct Batch {
    Outcomes outcomes;
    // Keeps the batch around this one, if any; the destructor reopens it even when `work` throws.
    Outcomes* outer = std::exchange(openBatch, &outcomes);
    ~Batch() { openBatch = outer; }
  } batch;
  work();
  tell(batch.outcomes);
}

}  // namespace dialisis
