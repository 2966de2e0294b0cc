#include "converter/core/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvane {

namespace {

[[noreturn]] void fail(const char* what, const QString& fileName) {
  throw FileError(std::string(what) + ": " + fileName.toLocal8Bit().toStdString());
}

// The error of a failed system call on the file, from the system's reason.
[[noreturn]] void failErrno(int err, const QString& fileName) {
  const bool folderExists = err != ENOENT || QFileInfo(QFileInfo(fileName).absolutePath()).isDir();
  fail(fileErrorText(err, folderExists).c_str(), fileName);
}

// 0, or the error of the write.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// A hidden name beside the file: ".", the file's name and a random tail.
std::string hiddenName(const std::string& folder, const std::string& name) {
  char tail[16];
  std::snprintf(tail, sizeof tail, ".%08x", QRandomGenerator::global()->generate());
  return folder + "/." + name + tail;
}

// A nameless file gets its name through its entry in /proc.
bool procFdWorks() {
  static const bool works = ::access("/proc/self/fd", X_OK) == 0;
  return works;
}

// Files written and not yet waited for, at most: beyond it the batch waits
// for them, so that it never holds more open files than a process may.
constexpr std::size_t kMostPending = 256;

} // namespace

std::string fileErrorText(int err, bool folderExists) {
  switch (err) {
    case ENOENT:
      return folderExists ? "File not found" : "Path not found";
    case ENOTDIR: // a part of the path is a file
      return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return "File access denied";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // beyond the largest file the system or the process may write
      return "Disk full";
    default:
      return "I/O error " + std::to_string(err);
  }
}

std::string readWholeFile(const QString& fileName) {
  const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) failErrno(errno, fileName);
  const auto closeFile = qScopeGuard([fd] { ::close(fd); });
  struct stat st {};
  if (::fstat(fd, &st) != 0) failErrno(errno, fileName);
  // A folder opens for reading, but it is no data file.
  if (S_ISDIR(st.st_mode)) failErrno(EISDIR, fileName);
  std::string bytes;
  if (S_ISREG(st.st_mode)) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      failErrno(errno, fileName);
    }
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

void writeWholeFile(const QString& fileName, std::string_view bytes) {
  OutputFiles file;
  file.write(fileName, bytes);
  file.flush();
}

} // namespace morvane

namespace morvane {

OutputFiles::OutputFiles() : nameless_(true) {}

OutputFiles::~OutputFiles() {
  for (const Pending& p : pending_) ::close(p.fd);
}

void OutputFiles::write(const QString& fileName, std::string_view bytes, const QString& timeOf) {
  const QFileInfo info(fileName);
  const std::string target = QFile::encodeName(fileName).toStdString();
  const std::string folder = QFile::encodeName(info.absolutePath()).toStdString();
  const std::string name = QFile::encodeName(info.fileName()).toStdString();
  struct stat existing {};
  const bool replaces = ::stat(target.c_str(), &existing) == 0;
  if (replaces && S_ISDIR(existing.st_mode)) failErrno(EISDIR, fileName);
  if (replaces && ::access(target.c_str(), W_OK) != 0) failErrno(errno, fileName);

  int fd = -1;
  std::string temp; // the hidden name the file has while it is not in place
  if (nameless_ && procFdWorks()) {
    fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // A file system without nameless files answers one of these.
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) failErrno(errno, fileName);
  }
  for (int tries = 0; fd < 0; ++tries) {
    temp = hiddenName(folder, name);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || tries == 100)) {
      const int err = errno;
      temp.clear(); // not ours
      failErrno(err, fileName);
    }
  }
  // Until the file stands under its name, a failure takes it away.
  bool placed = false;
  auto removeUnplaced = qScopeGuard([&] {
    if (placed) return;
    ::close(fd);
    if (!temp.empty()) ::unlink(temp.c_str());
  });

  if (const int err = writeAll(fd, bytes)) failErrno(err, fileName);
  if (replaces) ::fchmod(fd, existing.st_mode & 07777);
  if (!timeOf.isEmpty()) {
    struct stat source {};
    if (::stat(QFile::encodeName(timeOf).constData(), &source) == 0) {
      const timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
      ::futimens(fd, times);
    }
  }
  // The disk starts on the file now; flush() waits for it.
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);

  if (temp.empty()) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno != EEXIST) failErrno(errno, fileName);
      // The file replaces one: it takes a hidden name first, then the name.
      for (int tries = 0;; ++tries) {
        temp = hiddenName(folder, name);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
        const int err = errno;
        temp.clear();
        if (err != EEXIST || tries == 100) failErrno(err, fileName);
      }
    }
  }
  if (!temp.empty() && ::rename(temp.c_str(), target.c_str()) != 0) failErrno(errno, fileName);
  placed = true;
  pending_.push_back({fd, fileName});
  if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
  if (pending_.size() >= kMostPending) flush();
}

void OutputFiles::flush() {
  const std::vector<Pending> pending = std::move(pending_);
  const std::vector<std::string> folders = std::move(folders_);
  pending_.clear();
  folders_.clear();
  int failure = 0;
  QString failed;
  for (const Pending& p : pending) {
    // The data, and the size and date with them.
    if (::fsync(p.fd) != 0) {
      if (failure == 0) {
        failure = errno;
        failed = p.name;
      }
      ::unlink(QFile::encodeName(p.name).constData());
    }
    ::close(p.fd);
  }
  // The names.
  for (const std::string& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    if (::fsync(fd) != 0 && failure == 0 && errno != EINVAL) {
      failure = errno;
      failed = QFile::decodeName(QByteArray::fromStdString(folder));
    }
    ::close(fd);
  }
  if (failure != 0) failErrno(failure, failed);
}

} // namespace morvane
