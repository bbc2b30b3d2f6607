// Everything that the program asks of the operating system beyond the standard library. Paths are
// resolved ones.
#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

namespace dialisis::os {

std::tm localTime(std::time_t instant);

bool mayWrite(const std::string& path);
// Returns once the file's contents, or the folder's names, are on the disk.
std::error_code sync(const std::string& path);
// `path` has a name that begins with a dot. Succeeds when the folder already exists.
std::error_code makeHiddenFolder(const std::string& path);

// Creates the file if need be and locks it without waiting; operation_would_block when another
// holder, of any process, is in the way. The lock ends with unlock() or with the process.
std::error_code lock(const std::string& path, bool exclusive, intptr_t& handle);
void unlock(intptr_t handle);

// The first argument names the program. Waits for it only up to `watch`: when it ends within that
// time its exit status goes to `status`, which is otherwise left alone.
std::error_code spawn(const std::vector<std::string>& arguments,
                      std::chrono::milliseconds watch = {}, int* status = nullptr);
// The program that shows a text file given as its argument.
std::string textViewer();
std::string executablePath();

// Null, with the loader's own words in `cause`, when it cannot be loaded.
void* loadLibrary(const std::string& path, std::string& cause);
void* findSymbol(void* library, const std::string& name);

}  // namespace dialisis::os
