// A test program that uses this depends on the target dialisis-demo.
#pragma once

#include <string>
#include <vector>

namespace dialisis {

// Runs the built dialisis-demo and gives its exit status: -1 when it did not start or was killed.
int runDemonstration(std::vector<std::string> arguments);

}  // namespace dialisis
