// Files from the update server.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/disk.h"
#include "platform/system/error.h"

namespace dialisis {

// The address of `file`, such as "/pamops/PamOps.tps", on the server that the settings name. Fails
// when they name none.
Code updateServerUrl(std::string_view file, std::string& url);

// In bytes; `total` is 0 while it is unknown.
using DownloadProgress = std::function<void(int64_t received, int64_t total)>;

// Given the path of what arrived, fails when that is not what was asked for.
using DownloadCheck = std::function<Code(std::string_view path)>;

// Fetches an http or https address whole, through replaceFile: any failure leaves the old target as
// it was, and so does a file that `check` refuses. FileNotFound when the server has no such file.
// A file of more than `largest` bytes, a size that its kind never reaches, is stopped there and
// fails, so that a hostile server cannot fill the disk. `progress` is called on this thread, about
// once a second even while nothing arrives.
Code download(const std::string& url, std::string_view target, int64_t largest,
              const DownloadProgress& progress = {}, const DownloadCheck& check = {});
// The same into a side file made for it, which is to be read before it goes: nothing is replaced.
Code download(const std::string& url, const SideFile& into, int64_t largest,
              const DownloadProgress& progress = {});

}  // namespace dialisis
