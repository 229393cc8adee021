// The data folder of the suites that need files the game does not ship (test panels, list
// items): the repo's data folder with the tests' own files (tests/data/) laid over it.
#pragma once
#include <string>

#include "tests/support/World.h"

namespace testsupport {

// A folder of links to both, made once per test process and removed when it ends.
std::string TestDataFolder();

// A world's options with that data folder.
World::Options WithTestData();

}  // namespace testsupport
