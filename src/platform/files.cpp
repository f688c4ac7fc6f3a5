// Paths and whole-file I/O, shared by both backends (ProgramFolder and
// UserDataFolder are each backend's own).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "build_info.h"
#include "platform/platform.h"

char PathSeparator() { return '/'; }

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == PathSeparator()) return folder + name;
  return folder + PathSeparator() + name;
}

bool FileExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CanWriteIn(const std::string& folder) {
  // Write and search rights on the folder are what making files in it takes.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool IsInstalledLayout() {
  const std::string program = ProgramFolder();
  return !FolderExists(JoinPath(program, "gfx")) && FolderExists(JoinPath(program, GLOAMDECK_INSTALLED_GFX));
}

std::string SavesFolder() {
  // Whatever the rights on its folder: root playing the packaged game must
  // not leave a Data/ of its own in /usr/games.
  if (IsInstalledLayout()) return UserDataFolder();
  const std::string program = ProgramFolder();
  if (CanWriteIn(program)) return program;
  // A copy unpacked where its player cannot write.
  return UserDataFolder();
}

bool MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
  return FolderExists(path);
}

bool ReadFileOfSize(const std::string& path, size_t size, std::vector<uint8_t>& out) {
  // Not blocking: a pipe put in the file's place must not hang the start.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) == size;
  std::vector<uint8_t> bytes(ok ? size + 1 : 0);
  size_t got = 0;
  // One byte more than asked shows a file that grew since it was looked at.
  while (ok && got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (!ok || got != size) return false;
  bytes.resize(size);
  out = std::move(bytes);
  return true;
}

namespace {

const char kTemporarySuffix[] = ".new";
const char kMarkerSuffix[] = ".commit";
const char kMarkerEnd[] = "end";
constexpr size_t kLargestMarker = 4096;

std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The whole of `bytes` as the file's new contents, flushed to the disk.
bool WriteAndSync(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = Reason("cannot create", path);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      why = Reason("cannot write", path);
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    why = Reason("cannot flush", path);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    why = Reason("cannot close", path);
    return false;
  }
  return true;
}

std::string TemporaryOf(const std::string& folder, const std::string& name) {
  return JoinPath(folder, name + kTemporarySuffix);
}

// Named after the first file, so that files saved apart keep apart.
std::string MarkerOf(const std::string& folder, const std::string& firstName) {
  return JoinPath(folder, firstName + kMarkerSuffix);
}

// The names a whole marker lists, in order; none when it was cut short or
// names a file that is not one of `names`.
std::vector<std::string> MarkedNames(const std::string& marker, const std::vector<std::string>& names) {
  struct stat info;
  if (::stat(marker.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  if (info.st_size <= 0 || static_cast<uint64_t>(info.st_size) > kLargestMarker) return {};
  std::vector<uint8_t> bytes;
  if (!ReadFileOfSize(marker, static_cast<size_t>(info.st_size), bytes)) return {};
  std::vector<std::string> lines;
  std::string line;
  for (uint8_t c : bytes) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty() || lines.empty() || lines.back() != kMarkerEnd) return {};
  lines.pop_back();
  for (const std::string& marked : lines) {
    bool known = false;
    for (const std::string& name : names) known = known || marked == name;
    if (!known) return {};
  }
  return lines;
}

// What an older version of the program left: the file's name, a dot and
// six letters or digits of a unique temporary name.
bool IsOldTemporary(const std::string& entry, const std::string& name) {
  if (entry.size() != name.size() + 7 || entry.compare(0, name.size(), name) != 0 || entry[name.size()] != '.')
    return false;
  for (size_t i = name.size() + 1; i < entry.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
  return true;
}

}  // namespace

bool CommitFiles(const std::string& folder, const std::vector<FileWrite>& files, std::string& why) {
  if (files.empty()) return true;
  // 1. Every file whole beside its old one.
  std::string markerText;
  for (size_t i = 0; i < files.size(); ++i) {
    if (!WriteAndSync(TemporaryOf(folder, files[i].name), files[i].bytes, why)) {
      for (size_t j = 0; j <= i; ++j) ::unlink(TemporaryOf(folder, files[j].name).c_str());
      return false;
    }
    markerText += files[i].name + "\n";
  }
  // 2. The marker: from here on the new files are the save. A single file
  // needs none: its one rename is the commit.
  if (files.size() == 1) {
    const std::string target = JoinPath(folder, files[0].name);
    if (std::rename(TemporaryOf(folder, files[0].name).c_str(), target.c_str()) != 0) {
      why = Reason("cannot replace", target);
      ::unlink(TemporaryOf(folder, files[0].name).c_str());
      return false;
    }
    SyncFolder(folder);
    return true;
  }
  markerText += std::string(kMarkerEnd) + "\n";
  const std::string marker = MarkerOf(folder, files[0].name);
  if (!WriteAndSync(marker, std::vector<uint8_t>(markerText.begin(), markerText.end()), why)) {
    ::unlink(marker.c_str());
    for (const FileWrite& f : files) ::unlink(TemporaryOf(folder, f.name).c_str());
    return false;
  }
  SyncFolder(folder);
  // 3. The renames. One that fails leaves the marker, so the next start
  // tries again; the save is reported as failed all the same.
  for (const FileWrite& f : files) {
    const std::string target = JoinPath(folder, f.name);
    if (std::rename(TemporaryOf(folder, f.name).c_str(), target.c_str()) != 0) {
      why = Reason("cannot replace", target);
      return false;
    }
  }
  SyncFolder(folder);
  // 4. Done.
  ::unlink(marker.c_str());
  SyncFolder(folder);
  return true;
}

void RecoverFiles(const std::string& folder, const std::vector<std::string>& names) {
  if (names.empty()) return;
  const std::string marker = MarkerOf(folder, names[0]);
  bool finished = true;
  const std::vector<std::string> marked = MarkedNames(marker, names);
  for (const std::string& name : marked) {
    const std::string temporary = TemporaryOf(folder, name);
    if (FileExists(temporary) && std::rename(temporary.c_str(), JoinPath(folder, name).c_str()) != 0)
      finished = false;
  }
  // A rename that fails again keeps the marker and the temporaries for the
  // next start: removing them would leave old and new files mixed.
  if (!finished) return;
  // The renames must be on the disk before the marker that calls for them
  // goes; with no complete marker there were none.
  if (!marked.empty()) SyncFolder(folder);
  ::unlink(marker.c_str());
  // Whatever temporaries are left belong to a save that never committed.
  std::error_code error;
  std::vector<std::string> leftovers;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string entryName = entry.path().filename().string();
    for (const std::string& name : names)
      if (entryName == name + kTemporarySuffix || IsOldTemporary(entryName, name)) leftovers.push_back(entryName);
  }
  for (const std::string& leftover : leftovers) ::unlink(JoinPath(folder, leftover).c_str());
  if (!leftovers.empty()) SyncFolder(folder);
}

bool HoldFolder(const std::string& folder) {
  static std::map<std::string, int> held;
  if (held.count(folder) != 0) return true;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool takenByAnother = errno == EWOULDBLOCK;
    ::close(fd);
    return !takenByAnother;
  }
  held[folder] = fd;  // kept open: the hold ends with the process
  return true;
}
