#pragma once
// Whole-file reads and writes of the converter's data files, with the error
// messages the batch loop shows ("File not found", "File access denied",
// "Disk full", "I/O error"), each followed by the file's name.

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

namespace morvane {

// An input file that cannot be opened or read, an output file that cannot be
// created or written. Not a rejection of the file's format: it ends the batch.
class FileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The file's bytes. Throws FileError.
std::string readWholeFile(const QString& fileName);

// Creates (or replaces) the file with the bytes. The file is replaced whole
// or not at all. Throws FileError.
void writeWholeFile(const QString& fileName, std::string_view bytes);

} // namespace morvane
