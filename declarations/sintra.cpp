/*
 * Puts up the windows for the SINTRA code tables. The cities and the studies each pair a browse
 * with a SintraLoader, which refills the browse's own table from a text file while the window
 * displays the loader's counters. The provinces have just a list and a form, with no loader.
 */
#include "declarations/sintra.h"

#include "declarations/sintra_loader.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "platform/dictionary/sintra.h"

namespace dialisis {

void CARGACIUDADSINTRA() {
  Browse browse(
      {.title = "Actualizar Ciudades Sintra",
       .file = CiudadesSintra,
       .columns = {Column("CODIGO", CIU3.CODIGO, "@n_6").units(34),
                   Column("CIUDAD", CIU3.CIUDAD, "@s60").aligned(Align::Left, 2).units(240)}});
  // Gets the text file, the two buffer fields that each entry is written through, and the word
  // that names an entry in error messages. The controls below show its counters, so it must
  // outlive browse.run().
  SintraLoader loader(browse, {CiudadSintra, CIU3.CODIGO, CIU3.CIUDAD, "CIUDAD"});
  // A label, so that it lines up with the list above it.
  const Control status = heading("").name("Estado").announced();
  const auto rebuild = [&] {
    status.caption("PROCESANDO INFORMACIÓN...");
    // rebuild() returns only when the load is over. False, whether the load failed or the user
    // left, blanks the caption.
    status.caption(loader.rebuild() ? "PROCESO FINALIZADO" : "");
  };
  const Control process = button("&Procesar Información", rebuild).icon(Icon::Import);
  const Control exit = browse.exitButton();
  browse.onOpen = [&] {
    browse.setTabOrder({process, exit});
    browse.list.control().focus();
  };
  browse.run(column(
      {label("Este proceso actualiza las ciudades que se utilizan en la importación de datos del "
             "paciente desde el aplicativo del Sintra\n"
             "El archivo a utilizar es un txt de nombre CIUSIN.TX, debe estar guardado dentro de "
             "la carpeta de trabajo del sistema\n"
             "y se arma copiando y pegando el grupo de ciudades contenido en el archivo de códigos "
             "provisto por el Sintra"),
       row({process, progress(loader.percentRead).name("Avance"),
            display("Reg.Procesados:", loader.linesRead, "@n_10")}),
       browse.list.control(), row({status, stretch(), exit})}));
}

// Works as the cities' window does, but shows only the count of lines and announces the end in a
// message.
void ESTUDIOSSINTRA() {
  Browse browse(
      {.title = "Caption",
       .file = EstudioSintraTPS,
       .columns = {Column("Codigo", EST3.CODIGO, "@n_6").aligned(Align::Right, 1).units(27),
                   Column("Estudio", EST3.ESTUDIO, "@s100").aligned(Align::Left, 1).units(400)}});
  SintraLoader loader(browse, {EstudiosSintra, EST3.CODIGO, EST3.ESTUDIO, "ESTUDIO"});
  const auto rebuild = [&] {
    // Silent on false, as the loader reports its own failures.
    if (loader.rebuild()) message("PROCESO FINALIZADO");
  };
  browse.run(
      column({row({button("&Importar información desde Archivo EstSin.TXT (Preparado)", rebuild)
                       .icon(Icon::Import),
                   stretch(), display("Registros Leídos:", loader.linesRead, "@n_10b")}),
              browse.list.control(), browse.buttons({}, "SALIR")}));
}

void CARGAPCIASSINTRA() {
  Browse(
      {.title = "PROVINCIAS SINTRA",
       .file = ProvSintraTPS,
       .orders = {{ProvSintraTPS.KeyCodProv, LOCALIZADOR_PASO}},
       .columns = {Column("Codigo", PRO3.CODIGO, "@n2").aligned(Align::Right, 7).units(26),
                   Column("Provincia", PRO3.PROVINCIA, "@s50").aligned(Align::Left, 2).units(200)}})
      .run();
}

// The entries are bound straight to the PRO3 buffer. The picture of the code has two digits, so 99
// is the highest that fits.
void UPPCIASINTRA() {
  Form form({.title = "Update Records...", .file = ProvSintraTPS, .keepsPlace = false});
  form.run(column(
      {fields({entry("Codigo:", PRO3.CODIGO, "@n2b"), entry("Provincia:", PRO3.PROVINCIA, "@s50")}),
       form.buttons()}));
}

}  // namespace dialisis
