#pragma once
#include <string>

namespace qmtest {

// Folder of the real instrument files kept beside the project, or an empty
// text when it is not there (tests that need it then skip themselves).
std::string samplesDir();

// Path of a real sample file ("gsas/PBSO4.CWN"), or empty when absent.
std::string samplePath(const std::string& relative);

// Folder of the project's own hand-written fixture files.
std::string testDataDir();

// Whole contents of a file as bytes; throws when it cannot be read.
std::string readFileBytes(const std::string& path);

} // namespace qmtest

// Skips the current test when the named sample is not present.
#define QM_REQUIRE_SAMPLE(var, relative)                                   \
  const std::string var = ::qmtest::samplePath(relative);                  \
  if (var.empty()) GTEST_SKIP() << "sample " << (relative) << " not present"
