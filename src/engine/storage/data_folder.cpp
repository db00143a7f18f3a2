/*
 * Keeps one current folder for the whole process and turns relative names into paths inside it.
 * `Open` sets that folder and holds an flock on it; without it, the first call of `Path` makes a
 * temporary one. `Exists`, `Read`, `Write` and `Delete` all pass their name through `PathInside`
 * before they touch the disk.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/files.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

struct Folder {
  ~Folder() { Release(); }

  // Leaves the object as if no folder had been chosen, so the destructor can run after it without
  // harm. Only a temporary folder is deleted.
  void Release() {
    std::error_code ignored;
    if (isTemporary) fs::remove_all(path, ignored);
    if (lock >= 0) close(lock);
    path.clear();
    isTemporary = false;
    lock = -1;
  }

  fs::path path;
  bool isTemporary = false;
  int lock = -1;
};

Folder& Current() {
  static Folder folder;
  return folder;
}

}  // namespace

fs::path DataFolder::Default() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative value is passed over, as the XDG rules ask, and the home folder is used instead.
  if (data && data[0] == '/') return fs::path(data) / "tovik";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) throw std::runtime_error("there is no home folder; name a folder with --data-dir");
  return fs::path(home) / ".local/share/tovik";
}

void DataFolder::Open(const fs::path& folder) {
  const fs::path path = fs::absolute(folder);
  // Needed, not just quicker: a second flock through a new descriptor would clash with the one
  // this process already holds.
  if (path == Current().path) return;
  std::error_code error;
  // True only if the folder was made just now, so the permissions of an existing one stay as they
  // are. A failure here shows when the lock file cannot be opened.
  if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
  // The system drops the lock with the process, so a crash never leaves the folder taken.
  const int lock = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock < 0) throw std::system_error(errno, std::generic_category(), "cannot use the data folder " + path.string());
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    close(lock);
    throw std::runtime_error("another instance is already using the data folder " + path.string());
  }
  // The old folder is let go only once the new lock is held, so a throw above leaves the old one
  // in use.
  Current().Release();
  Current().path = path;
  Current().lock = lock;
}

void DataFolder::BranchOff() {
  const fs::path own = Path() / fmt::format("process-{}", getpid());
  // Without this, `Open` would delete the parent's temporary folder. Closing the inherited lock is
  // harmless, since an flock lasts until the parent's descriptor is closed too.
  Current().isTemporary = false;
  Open(own);
}

const fs::path& DataFolder::Path() {
  Folder& folder = Current();
  if (folder.path.empty()) {
    std::string name = fs::temp_directory_path() / "tovik-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    folder.path = name;
    folder.isTemporary = true;
  }
  return folder.path;
}

fs::path DataFolder::Resolve(std::string_view name) {
  if (auto path = PathInside(Path(), name)) return *path;
  throw std::invalid_argument(fmt::format("\"{}\" is not a name inside the data folder", name));
}

bool DataFolder::Exists(std::string_view name) {
  std::error_code ignored;
  const auto path = PathInside(Path(), name);
  return path && fs::exists(*path, ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  const auto path = PathInside(Path(), name);
  return path ? ReadFile(*path) : std::nullopt;
}

void DataFolder::Write(std::string_view name, std::string_view bytes) { WriteFile(Resolve(name), bytes); }

// `Exists` comes first, so a name that leaves the folder gives false here and does not reach the
// throw in `Resolve`.
bool DataFolder::Delete(std::string_view name) { return Exists(name) && fs::remove_all(Resolve(name)) > 0; }

}  // namespace tovik
