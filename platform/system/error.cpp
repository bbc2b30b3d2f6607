#include "platform/system/error.h"

#include <utility>

namespace dialisis {
namespace {

thread_local Error last;

const char* messageOf(Code code) {
  switch (code) {
    case Code::Ok: break;
    case Code::FileNotFound: return "Archivo no encontrado";
    case Code::PathNotFound: return "Carpeta no encontrada";
    case Code::AccessDenied: return "Acceso denegado";
    case Code::Locked: return "Archivo bloqueado por otra estación";
    case Code::NoMoreRecords: return "No hay más registros";
    case Code::RecordNotFound: return "Registro no encontrado";
    case Code::NotOpen: return "El archivo no está abierto";
    case Code::DuplicateKey: return "Clave duplicada";
    case Code::KeysNeedRebuilding: return "Hay que reconstruir las claves";
    case Code::InvalidFile: return "Archivo de datos inválido";
    case Code::AlreadyOpen: return "El archivo ya está abierto";
    case Code::InvalidValue: return "Un valor no cabe en su campo";
    case Code::InvalidFilter: return "Filtro inválido";
    case Code::ChangedByAnotherStation: return "Registro modificado por otra estación";
    case Code::FileSystem: return "Error del sistema de archivos";
  }
  return "";
}

}  // namespace

std::string Error::describe() const {
  const bool byDriver = code == Code::FileSystem && !driverMessage.empty();
  return (byDriver ? driverMessage : message) + " (" +
         std::to_string(byDriver ? driverCode : static_cast<int>(code)) + ")";
}

const Error& lastError() { return last; }

Code succeed() {
  if (failed(last.code)) last = {};
  return Code::Ok;
}

Code fail(Code code) { return fail(Error{.code = code}); }

Code fail(Error error) {
  if (error.message.empty()) error.message = messageOf(error.code);
  last = std::move(error);
  return last.code;
}

}  // namespace dialisis
