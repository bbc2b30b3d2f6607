#include "platform/system/error.h"

#include <cerrno>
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
  const int number = byDriver && driverCode != 0 ? driverCode : static_cast<int>(code);
  return (byDriver ? driverMessage : message) + " (" + std::to_string(number) + ")";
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

Code failBecause(std::string cause, int driverCode) {
  return fail(Error{Code::FileSystem, cause, driverCode, cause});
}

Code outcomeOf(std::error_code answer) {
  if (!answer) return succeed();
  switch (static_cast<std::errc>(answer.default_error_condition().value())) {
    using enum std::errc;
    case no_such_file_or_directory: return fail(Code::FileNotFound);
    case not_a_directory: return fail(Code::PathNotFound);
    case permission_denied:
    case operation_not_permitted:
    case read_only_file_system:
    case is_a_directory:
    case file_exists: return fail(Code::AccessDenied);
    case no_space_on_device: return failBecause("No queda espacio en el disco", answer.value());
    case filename_too_long: return failBecause("El nombre es demasiado largo", answer.value());
    default: return failBecause("Error de lectura o escritura", answer.value());
  }
}

Code failFromErrno() { return outcomeOf({errno != 0 ? errno : EIO, std::generic_category()}); }

}  // namespace dialisis
