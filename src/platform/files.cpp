// Paths and whole-file I/O, shared by both backends (ProgramFolder and
// UserDataFolder are each backend's own).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

namespace {

// Reads the whole of an open file that holds exactly `size` bytes, then
// closes it. Its size is looked at first: a file of any other size, or one
// that is not a plain file, is not read at all.
bool ReadOpenFileOfSize(int fd, size_t size, std::vector<uint8_t>& out) {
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

}  // namespace

bool ReadFileOfSize(const std::string& path, size_t size, std::vector<uint8_t>& out) {
  // Not blocking: a pipe put in the file's place must not hang the start.
  // A saved file that is a link is read through it; the next save puts a
  // plain file in the link's place.
  return ReadOpenFileOfSize(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), size, out);
}

namespace {

const char kTemporarySuffix[] = ".new";
const char kMarkerSuffix[] = ".commit";
const char kMarkerEnd[] = "end";
constexpr size_t kLargestMarker = 4096;

std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// The folder a save works in, held open: every name below is taken within
// it, so a link planted in it can lead nowhere else. The folder itself may
// be a link: that is where the player put the saves.
int OpenFolder(const std::string& folder) { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

// What stands at `name`, removed: a file, a link (never what it points
// to), or an empty folder. False, with errno, when nothing was removed:
// ENOENT when nothing stood there.
bool RemoveEntry(int dir, const std::string& name) {
  if (::unlinkat(dir, name.c_str(), 0) == 0) return true;
  return errno == EISDIR && ::unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0;
}

// True when `name` is a plain file of its own, as a save writes it: not a
// link, nor a file with another name besides.
bool IsPlainFile(int dir, const std::string& name) {
  struct stat info;
  return ::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
}

// The whole of `bytes` as a new file `name`, flushed to the disk. Whatever
// stood at the name goes first, and the file is made anew where nothing
// stands: a link planted there (symbolic or hard) is removed, never written
// through, and one planted again in between makes the open fail.
bool WriteAndSync(int dir, const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes,
                  std::string& why) {
  const std::string path = JoinPath(folder, name);
  if (!RemoveEntry(dir, name) && errno != ENOENT) {
    why = Reason("cannot remove", path);
    return false;
  }
  int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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

std::string TemporaryOf(const std::string& name) { return name + kTemporarySuffix; }

// Named after the first file, so that files saved apart keep apart.
std::string MarkerOf(const std::string& firstName) { return firstName + kMarkerSuffix; }

// The names a whole marker lists, in order; none when it was cut short, is
// not a plain file, or names a file that is not one of `names`.
std::vector<std::string> MarkedNames(int dir, const std::string& marker, const std::vector<std::string>& names) {
  struct stat info;
  if (::fstatat(dir, marker.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) return {};
  if (info.st_size <= 0 || static_cast<uint64_t>(info.st_size) > kLargestMarker) return {};
  std::vector<uint8_t> bytes;
  const int fd = ::openat(dir, marker.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (!ReadOpenFileOfSize(fd, static_cast<size_t>(info.st_size), bytes)) return {};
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

// Steps 2 to 4 of a commit, once every temporary is whole.
bool RenameIntoPlace(int dir, const std::string& folder, const std::vector<FileWrite>& files, std::string& why) {
  // 2. The marker: from here on the new files are the save. A single file
  // needs none: its one rename is the commit.
  const std::string marker = MarkerOf(files[0].name);
  if (files.size() > 1) {
    std::string markerText;
    for (const FileWrite& f : files) markerText += f.name + "\n";
    markerText += std::string(kMarkerEnd) + "\n";
    if (!WriteAndSync(dir, folder, marker, std::vector<uint8_t>(markerText.begin(), markerText.end()), why)) {
      ::unlinkat(dir, marker.c_str(), 0);
      for (const FileWrite& f : files) ::unlinkat(dir, TemporaryOf(f.name).c_str(), 0);
      return false;
    }
    ::fsync(dir);
  }
  // 3. The renames: each replaces the name, never what a link there points
  // to. One that fails leaves the marker, so the next start tries again;
  // the save is reported as failed all the same.
  for (const FileWrite& f : files) {
    if (::renameat(dir, TemporaryOf(f.name).c_str(), dir, f.name.c_str()) != 0) {
      why = Reason("cannot replace", JoinPath(folder, f.name));
      if (files.size() == 1) ::unlinkat(dir, TemporaryOf(f.name).c_str(), 0);
      return false;
    }
  }
  ::fsync(dir);
  // 4. Done.
  if (files.size() > 1) {
    ::unlinkat(dir, marker.c_str(), 0);
    ::fsync(dir);
  }
  return true;
}

}  // namespace

bool CommitFiles(const std::string& folder, const std::vector<FileWrite>& files, std::string& why) {
  if (files.empty()) return true;
  const int dir = OpenFolder(folder);
  if (dir < 0) {
    why = Reason("cannot open the folder", folder);
    return false;
  }
  // 1. Every file whole beside its old one.
  bool written = true;
  for (size_t i = 0; i < files.size() && written; ++i) {
    written = WriteAndSync(dir, folder, TemporaryOf(files[i].name), files[i].bytes, why);
    if (!written)
      for (size_t j = 0; j <= i; ++j) ::unlinkat(dir, TemporaryOf(files[j].name).c_str(), 0);
  }
  const bool committed = written && RenameIntoPlace(dir, folder, files, why);
  ::close(dir);
  return committed;
}

void RecoverFiles(const std::string& folder, const std::vector<std::string>& names) {
  if (names.empty()) return;
  const int dir = OpenFolder(folder);
  if (dir < 0) return;  // no folder, no files to recover
  // A single file is committed by its rename alone: it has no marker.
  const bool marked = names.size() > 1;
  const std::string marker = MarkerOf(names[0]);
  bool finished = true;
  const std::vector<std::string> toRename = marked ? MarkedNames(dir, marker, names) : std::vector<std::string>{};
  for (const std::string& name : toRename) {
    const std::string temporary = TemporaryOf(name);
    if (IsPlainFile(dir, temporary) && ::renameat(dir, temporary.c_str(), dir, name.c_str()) != 0) finished = false;
  }
  // A rename that fails again keeps the marker and the temporaries for the
  // next start: removing them would leave old and new files mixed.
  if (finished) {
    // The renames must be on the disk before the marker that calls for them
    // goes; with no complete marker there were none.
    if (!toRename.empty()) ::fsync(dir);
    // Only the names a save writes: anything else in the folder (a copy the
    // player made, DGDP.dat.backup say) is the player's. A folder at one of
    // these names goes when empty; a full one is left for the save to name.
    bool removed = marked && RemoveEntry(dir, marker);
    // Whatever temporaries are left belong to a save that never committed.
    for (const std::string& name : names) removed = RemoveEntry(dir, TemporaryOf(name)) || removed;
    if (removed) ::fsync(dir);
  }
  ::close(dir);
}

Hold HoldFolder(const std::string& folder, std::string& why) {
  static std::map<std::string, int> held;
  if (held.count(folder) != 0) return Hold::Taken;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    why = Reason("cannot open the folder", folder);
    return Hold::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool takenByAnother = errno == EWOULDBLOCK;
    why = takenByAnother ? "another copy of the game holds " + folder : Reason("cannot lock the folder", folder);
    ::close(fd);
    return takenByAnother ? Hold::HeldByAnother : Hold::Failed;
  }
  held[folder] = fd;  // kept open: the hold ends with the process
  return Hold::Taken;
}
