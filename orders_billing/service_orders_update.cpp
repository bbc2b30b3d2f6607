#include "orders_billing/service_orders_update.h"

#include "frame/procedure.h"
#include "platform/dictionary/service_orders.h"
#include "platform/system/disk.h"
#include "platform/system/download.h"

namespace dialisis {
namespace {

constexpr char kOldFileStays[] = "Error al Remover archivo anterior";
// The orders of every centre, a few hundred bytes each: a few hundred megabytes at the very most.
constexpr int64_t kLargestOrders = int64_t{1} << 30;

Code downloadOrders(const SideFile& into) {
  std::string url;
  if (const Code code = updateServerUrl("/pamops/PamOps.tps", url); failed(code)) return code;
  int32_t percentage = 0;
  Window window("Actualizar Ops");
  window.open(column(
      {label("Descargando las órdenes de prestación ..."), progress(percentage).name("Avance")}));
  return download(url, into, kLargestOrders, [&](int64_t received, int64_t total) {
    if (total > 0) percentage = received * 100 / total;
    yield();
  });
}

const char* replacementFailure(Code code) {
  switch (code) {
    case Code::InvalidFile: return "Lo descargado no es un archivo de órdenes de prestación";
    case Code::AccessDenied: return kOldFileStays;
    default: return "No se pudieron guardar las órdenes de prestación descargadas";
  }
}

}  // namespace

bool updateServiceOrders() {
  // Of this run alone, since another station may be updating at the same time.
  SideFile downloaded;
  if (failed(downloaded.make(PAMIOPS.physicalName())) || failed(downloadOrders(downloaded))) {
    // Not kept on the shared folder while the user reads why.
    downloaded.discard();
    reportFailure("No se pudieron descargar las órdenes de prestación");
    return false;
  }
  // In one step: removing the old file first would lose the orders if anything failed after it.
  const Code code = PAMIOPS.replaceWith(downloaded.path());
  downloaded.discard();
  if (failed(code)) reportFailure(replacementFailure(code));
  return !failed(code);
}

void ELIMINAPAMOPS() {
  if (failed(removeFile(PAMIOPS.physicalName()))) message(kOldFileStays);
}

}  // namespace dialisis
