#pragma once
// Whole-file reads and writes of the converter's data files, with the error
// messages the batch loop shows ("File not found", "File access denied",
// "Disk full", "I/O error 5"), each followed by the file's name.

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// An input file that cannot be opened or read, an output file that cannot be
// created or written. Not a rejection of the file's format: it ends the batch.
class FileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// What the batch tells of a file that the system could not open, read,
// create or write, by the system's reason `err` (an errno value), without the
// file's name: "File not found" when the file is missing from a folder that
// is there (`folderExists`), "Path not found" when its folder is missing,
// "File access denied" when permission is refused or the name is a folder,
// "Disk full" when the file system takes no more, and "I/O error" with the
// reason's number for any other reason.
std::string fileErrorText(int err, bool folderExists);

// The file's bytes. Throws FileError.
std::string readWholeFile(const QString& fileName);

// Creates (or replaces) the file with the bytes, as OutputFiles::write does,
// and returns when it is on the disk. Throws FileError.
void writeWholeFile(const QString& fileName, std::string_view bytes);

// The output files of a batch: each is written whole or not at all, without
// waiting for the disk after every file; flush() then waits once for all of
// them. A file in work has no name in its folder until it is complete, so a
// file that fails leaves nothing behind, nor does one whose program is
// stopped. Where the file system has no nameless files, a hidden temporary
// name stands in; a failure removes it, a stopped program may leave it.
class OutputFiles {
public:
  OutputFiles();
  // Closes the files without waiting for the disk.
  ~OutputFiles();
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;

  // Creates the file with the bytes, or replaces one that may be written
  // (the new file keeps its permissions). With `timeOf` naming a file, the
  // new file gets that file's modification time (a time that cannot be read
  // is left out). Throws FileError; then nothing new stands under the name
  // and a file that was there is as it was.
  void write(const QString& fileName, std::string_view bytes, const QString& timeOf = {});
  // Returns when every file written since the last flush is on the disk,
  // with its name. A file that cannot be put there is removed, and FileError
  // names the first such file.
  void flush();

  // Files are made without a name first where the system allows it; false
  // makes them under a hidden temporary name, as on systems without.
  void setNamelessFiles(bool on) { nameless_ = on; }

private:
  struct Pending {
    int fd;
    QString name;
  };
  std::vector<Pending> pending_;
  std::vector<std::string> folders_; // folders whose names changed since the last flush
  bool nameless_;
};

} // namespace morvane
