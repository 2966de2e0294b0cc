#include "samples.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qmtest {

std::string samplesDir() {
  // QM_SAMPLES_DIR points a build outside the usual tree (a separate work
  // folder) at the samples.
  const char* override = std::getenv("QM_SAMPLES_DIR");
  std::filesystem::path p(override && *override ? override : QM_SHARED_SAMPLES_DIR);
  std::error_code ec;
  if (std::filesystem::is_directory(p, ec)) return p.lexically_normal().string();
  return {};
}

std::string samplePath(const std::string& relative) {
  const std::string dir = samplesDir();
  if (dir.empty()) return {};
  std::filesystem::path p = std::filesystem::path(dir) / relative;
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) ? p.string() : std::string();
}

std::string testDataDir() { return QM_TEST_DATA_DIR; }

std::string readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

} // namespace qmtest
