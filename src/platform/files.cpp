// Paths and whole-file I/O, shared by both backends (ProgramFolder and
// UserDataFolder are each backend's own).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

int64_t FileSize(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<int64_t>(info.st_size);
}

bool FolderExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string SavesFolder() {
  const std::string program = ProgramFolder();
  // Write and search rights on the folder are what making Data/ and the
  // temporary files in it takes.
  if (::access(program.c_str(), W_OK | X_OK) == 0) return program;
  const std::string user = UserDataFolder();
  return user.empty() ? program : user;
}

bool MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
  return FolderExists(path);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  if (!FileExists(path)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  out.clear();
  uint8_t block[4096];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) out.insert(out.end(), block, block + got);
  bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

namespace {

std::string FolderOf(const std::string& path) {
  size_t cut = path.rfind(PathSeparator());
  return cut == std::string::npos ? std::string(".") : path.substr(0, cut + 1);
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to report the save as failed.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& data) {
  // The temporary file lies in the target's own folder so the rename never
  // crosses file systems.
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  ::fchmod(fd, 0644);
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
  ok = std::fflush(file) == 0 && ok;
  ok = ::fsync(fd) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}
