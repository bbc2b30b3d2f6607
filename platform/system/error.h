// How every operation on files and disks reports failure.
#pragma once

#include <string>
#include <system_error>

namespace dialisis {

enum class [[nodiscard]] Code : int{
    Ok = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    // Also: the file is in use at some station and cannot be removed or replaced.
    AccessDenied = 5,
    // Another station held the file for longer than the time-out.
    Locked = 32,
    NoMoreRecords = 33,
    // No record has that key, or the record was deleted meanwhile.
    RecordNotFound = 35,
    NotOpen = 37,
    DuplicateKey = 40,
    KeysNeedRebuilding = 46,
    InvalidFile = 47,
    AlreadyOpen = 52,
    // A value does not fit its field.
    InvalidValue = 60,
    InvalidFilter = 61,
    ChangedByAnotherStation = 89,
    // The driver's own code and message tell the cause.
    FileSystem = 90,
};

inline bool failed(Code code) { return code != Code::Ok; }

struct Error {
  Code code = Code::Ok;
  // Short and in Spanish: users read it.
  std::string message;
  int driverCode = 0;
  std::string driverMessage;

  // "message (code)", from the driver's pair for Code::FileSystem.
  std::string describe() const;
};

// The outcome of this thread's last operation that returned a Code. Closing a file and rolling
// back leave it as it is.
const Error& lastError();

// For the operations themselves: each notes the outcome and returns its code. An error without a
// message gets its code's own.
Code succeed();
Code fail(Code code);
Code fail(Error error);
// Code::FileSystem with the cause in Spanish and the number that its driver gives it.
Code failBecause(std::string cause, int driverCode = 0);
// From what the operating system answered, which may be success.
Code outcomeOf(std::error_code answer);
// From errno, right after a failed call of the C library or a stream.
Code failFromErrno();

}  // namespace dialisis
