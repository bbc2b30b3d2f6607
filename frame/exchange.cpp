#include "frame/exchange.h"

#include "platform/dictionary/globals.h"
#include "platform/system/disk.h"
#include "platform/windows/message.h"
#include "platform/windows/runtime.h"

namespace dialisis {

std::string exchangePath(std::string_view folder, std::string_view name) {
  const std::string path = joinPath(GLO.PathArchivos, folder);
  // A link left at a file's name is replaced, not followed.
  return name.empty() ? resolvePath(path) : resolveEntry(joinPath(path, name));
}

void makeExchangeFolder(std::string_view folder, std::string failureText) {
  if (failed(makeFolder(exchangePath(folder)))) message(std::move(failureText));
}

Code rebuild(LineFile& workFile, const std::vector<std::string>& lines) {
  if (const Code code = workFile.removeAll(); failed(code)) return code;
  for (const std::string& line : lines) {
    if (const Code code = workFile.add(line); failed(code)) return code;
  }
  return workFile.flush();
}

Code publish(std::string_view target, const std::function<Code(LineFile&)>& write) {
  return replaceFile(target, [&](const std::string& path) {
    LineFile fresh(path);
    if (failed(fresh.create()) || failed(fresh.open())) return lastError().code;
    return write(fresh);
  });
}

Code publish(LineFile& workFile, const std::vector<std::string>& lines, std::string_view target) {
  if (const Code code = rebuild(workFile, lines); failed(code)) return code;
  return publish(target, [&](LineFile& copy) { return rebuild(copy, lines); });
}

void announceSpreadsheetText(std::string_view folder, const std::string& name) {
  const std::string place = exchangePath(folder);
  message("SE HA GENERADO UN ARCHIVO DE NOMBRE: " + name +
          " para ser exportado a EXCEL en la siguiente dirección: " + place);
  std::string steps =
      "Para transformar el archivo generado en un archivo EXCEL"
      "|Siga los siguientes pasos:"
      "|1. Abra EXCEL"
      "|2. Haga click en Archivo y luego Abrir"
      "|3. Especifique como tipo de Archivo: Todos";
  steps += "|4. Dirijase a la Carpeta: " + place;
  steps += "|5. Busque el archivo de Nombre: " + name;
  steps +=
      "|6. Al intentar abrirlo EXCEL le pedirá algunos datos"
      "|7. Cliclee donde dice: Delimitados"
      "|8. Origen de archivo: Windows(ANSI)"
      "|9. Click sobre el botón:  Siguiente"
      "|10. Luego Destilde donde dice Tabulación "
      "|11. TILDE donde dice Punto y Coma"
      "|12. Click en Finalizar"
      "|13. Guarde el Archivo"
      "|14. Seleccione como Tipo de Archivo: "
      "|       Libro de Microsoft Excel (XLS)"
      "|15. Click en guardar"
      "|16. LISTO";
  beep();
  message({.text = steps, .title = "ATENCION !!", .captions = "Cerrar"});
}

}  // namespace dialisis
