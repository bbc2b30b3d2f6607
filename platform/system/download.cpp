#include "platform/system/download.h"

#include <curl/curl.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <utility>

#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "platform/system/ini.h"
#include "platform/values/text.h"

namespace dialisis {
namespace {

constexpr long kConnectSeconds = 20;
constexpr long kSilenceSeconds = 30;
constexpr long kTotalSeconds = 30 * 60;
constexpr long kRedirects = 5;
constexpr char kTooLarge[] = "El archivo del servidor es más grande que cualquiera de su clase";

// Where the bytes go, up to the size that the file asked for never reaches.
struct Sink {
  std::ofstream file;
  int64_t room;
  bool overflowed = false;
  // Of the first write that failed, which the user is told rather than the transfer's failure.
  int writeError = 0;
};

const char* causeOf(CURLcode result) {
  switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return "La dirección del servidor no es válida";
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST: return "No se encontró el servidor";
    case CURLE_COULDNT_CONNECT: return "No se pudo conectar con el servidor";
    case CURLE_OPERATION_TIMEDOUT: return "El servidor no respondió a tiempo";
    case CURLE_SSL_CONNECT_ERROR: return "No se pudo establecer una conexión segura";
    case CURLE_PEER_FAILED_VERIFICATION: return "El certificado del servidor no es de confianza";
    case CURLE_TOO_MANY_REDIRECTS: return "El servidor redirige demasiadas veces";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return "La descarga quedó incompleta";
    case CURLE_WRITE_ERROR: return "No se pudo guardar el archivo descargado";
    default: return "Falló la comunicación con el servidor";
  }
}

size_t store(char* bytes, size_t, size_t count, void* sink) {
  Sink& into = *static_cast<Sink*>(sink);
  if (std::cmp_greater(count, into.room)) {
    into.overflowed = true;
    return 0;
  }
  into.room -= static_cast<int64_t>(count);
  if (diskWriteMustFail()) {
    into.writeError = ENOSPC;
  } else if (!into.file.write(bytes, count)) {
    into.writeError = errno != 0 ? errno : EIO;
  }
  return into.writeError == 0 ? count : 0;
}

int report(void* progress, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  (*static_cast<const DownloadProgress*>(progress))(received, total);
  return 0;
}

// Certificates and host names are checked by default.
void configure(CURL* curl, const std::string& url) {
  const bool secure = equalsIgnoringCase(left(url, length("https:")), "https:");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // This holds for redirections too, so that none leads from https to http.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kRedirects);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

Code fetch(const std::string& url, const std::string& path, int64_t largest,
           const DownloadProgress& progress) {
  Sink sink{.file = std::ofstream(path, std::ios::binary), .room = largest};
  if (!sink.file) return failFromErrno();
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return failBecause(causeOf(CURLE_FAILED_INIT), CURLE_FAILED_INIT);
  configure(curl.get(), url);
  // A size that the server announces is refused before anything arrives, and one that it does not
  // is stopped once it passes.
  curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t{largest});
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, store);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, report);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &progress);
  curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, progress ? 0L : 1L);

  const CURLcode result = curl_easy_perform(curl.get());
  if (sink.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
    return failBecause(kTooLarge, CURLE_FILESIZE_EXCEEDED);
  }
  if (sink.writeError != 0) return outcomeOf({sink.writeError, std::generic_category()});
  if (result != CURLE_OK) return failBecause(causeOf(result), result);
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status == 404) return fail({Code::FileNotFound, "El servidor no tiene el archivo"});
  if (status != 200) return failBecause("El servidor no entregó el archivo", status);
  sink.file.close();
  return sink.file ? succeed() : failFromErrno();
}

}  // namespace

Code updateServerUrl(std::string_view file, std::string& url) {
  std::string server = readIni(kSettingsFile, "Actualizaciones", "Servidor");
  while (server.ends_with('/')) server.pop_back();
  if (server.empty()) {
    return failBecause("Falta indicar Servidor en la sección [Actualizaciones] de " +
                       std::string(kSettingsFile));
  }
  if (server.find("://") == server.npos) server.insert(0, "https://");
  url = server.append(file.starts_with('/') ? "" : "/").append(file);
  return succeed();
}

Code download(const std::string& url, std::string_view target, int64_t largest,
              const DownloadProgress& progress, const DownloadCheck& check) {
  return replaceFile(target, [&](const std::string& path) {
    const Code code = fetch(url, path, largest, progress);
    return failed(code) || !check ? code : check(path);
  });
}

Code download(const std::string& url, const SideFile& into, int64_t largest,
              const DownloadProgress& progress) {
  return fetch(url, into.path(), largest, progress);
}

}  // namespace dialisis
