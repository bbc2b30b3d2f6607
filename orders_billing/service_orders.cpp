/*
 * Lists the service orders of the centre in use, lets one be corrected, and starts the update of
 * the whole file. The update cannot run inside the list: browseOrders() only reports that it was
 * asked for, and PAMIOPSAUT() runs it once the list has ended, then starts a fresh list. The
 * result reaches that new list through archivoActualizado, the one piece of state they share.
 */
#include "orders_billing/service_orders.h"

#include <utility>

#include "frame/browse.h"
#include "frame/exchange.h"
#include "frame/form.h"
#include "orders_billing/service_orders_update.h"
#include "platform/dictionary/other_programs.h"
#include "platform/dictionary/service_orders.h"

namespace dialisis {
namespace {

// Tells the restarted list that an update has just succeeded.
bool archivoActualizado = false;

std::vector<Column> orderColumns() {
  // Both code columns name the same text, which groups them under one heading.
  const std::string practices = "CODIGO/S PRACTICA AUTORIZADO";
  return {{"OP", PAM9.OP, "@n_12"},
          {"Nro Afiliado", PAM9.NROAFILIADO, "@n_17"},
          {"PACIENTE", PAM9.PACIENTE, "@s50"},
          Column("FECHAEMISION", PAM9.FECHAEMISION, "@d17b").aligned(Align::Right),
          Column("", PAM9.CODIGO, "@n_6").under(practices).aligned(Align::Centre),
          Column("", PAM9.CODIGO2, "@n_6").under(practices).aligned(Align::Centre),
          Column("Cod Prestador", PAM9.CODPRESTADOR, "@n_7").aligned(Align::Decimal),
          {"USUARIO", PAM9.USUARIO, "@s15"},
          Column("COD CENTRO", PAM9.CUENTA, "@n4").aligned(Align::Left)};
}

// True when the user left the list by asking for an update.
bool browseOrders() {
  int32_t totalRegistros = 0;
  bool actualizarOps = false;
  Browse browse({.title = "ORDENES DE PRESTACION ",
                 .file = PAMIOPS,
                 .files = {PAMIOPSTXT},
                 .orders = {{PAMIOPS.KeyNombre, LOCALIZADOR_INCREMENTAL}},
                 .filter = {"(PAM9:CUENTA = GLO:CUENTA)"},
                 .columns = orderColumns(),
                 .total = &totalRegistros,
                 .form = UPOPSPAMI,
                 .insert = "",
                 .change = "&Change",
                 .remove = ""});
  browse.onOpen = [] {
    // Reading the flag also clears it, so the message appears once for each successful update and
    // not at every later opening.
    if (std::exchange(archivoActualizado, false)) message("El archivo fue actualizado ... ");
    makeExchangeFolder(kOrdersFolder, "Error al crear carpeta REPORTE OP PACIENTES ...");
  };
  const auto update = [&] {
    // Set only here, so leaving the list in another way returns false and starts no update.
    actualizarOps = true;
    browse.close();
  };
  // The change button is worked only from the list, its popup menu and the toolbar.
  browse.run(column(
      {browse.list.control(),
       row({display("Total Registros:", totalRegistros, "@n_6"), browse.changeButton.unseen(),
            stretch(), button("&IMPRIMIR", IMPRIMEOPS).icon(Icon::Print),
            button("&Actualizar Ops", update).icon(Icon::Import), browse.exitButton()})}));
  return actualizarOps;
}

}  // namespace

void PAMIOPSAUT() {
  if (!browseOrders()) return;
  // The flag is set before the new list starts, because that list reads it on opening. After a
  // failed update it is false, and the list comes back without the message.
  archivoActualizado = updateServiceOrders();
  RECUPERAVISTAOP();
}

void RECUPERAVISTAOP() { startProcedure(PAMIOPSAUT); }

void UPOPSPAMI() {
  Form form({.title = "Update Records...", .file = PAMIOPS, .changesOnly = true});
  form.run(column(
      {row({entry("OP:", PAM9.OP, "@n_12b"), entry("Nro Afiliado:", PAM9.NROAFILIADO, "@n_14b")}),
       form.buttons()}));
}

}  // namespace dialisis
