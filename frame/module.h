#pragma once

// Marks one of the module's procedures, which the main program finds by its C name.
#ifdef _WIN32
#define EXPORTED extern "C" __declspec(dllexport)
#else
#define EXPORTED extern "C"
#endif
