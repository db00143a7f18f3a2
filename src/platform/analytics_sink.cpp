#include "platform/analytics_sink.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <mutex>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/storage/data_folder.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

/// The newer file, kept open from one record to the next. Each record is one write, so that nothing waits in the
/// process for a later flush. It is opened again in another data folder, as after a fork that branched off, and when
/// the file it had was removed.
class Log {
 public:
  static Log& Current() {
    static auto& log = *new Log;
    return log;
  }

  void Append(std::string_view line) {
    const std::scoped_lock lock(mutex);
    struct stat file {};
    if (descriptor < 0 || folder != DataFolder::Path().native() || fstat(descriptor, &file) != 0 ||
        file.st_nlink == 0) {
      Open(file);
    }
    if (static_cast<size_t>(file.st_size) + line.size() > AnalyticsSink::kMaxFileBytes) {
      Close();
      fs::rename(DataFolder::Resolve(AnalyticsSink::kFile), DataFolder::Resolve(AnalyticsSink::kOlderFile));
      Open(file);
    }
    for (size_t written = 0; written < line.size();) {
      const ssize_t count = write(descriptor, line.data() + written, line.size() - written);
      if (count < 0 && errno == EINTR) continue;
      // A disk that refuses loses this record; the next one opens the file again.
      if (count <= 0) return Close();
      written += static_cast<size_t>(count);
    }
  }

 private:
  // A fork waits for a record being written, so that the child finds the lock free.
  Log() { pthread_atfork(Lock, Unlock, Unlock); }

  void Open(struct stat& file) {
    Close();
    const fs::path path = DataFolder::Resolve(AnalyticsSink::kFile);
    // Made this way, the file is readable by its owner only.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC;
    descriptor = open(path.c_str(), kFlags, S_IRUSR | S_IWUSR);
    if (descriptor < 0 && errno == ENOENT) {
      fs::create_directories(path.parent_path());
      descriptor = open(path.c_str(), kFlags, S_IRUSR | S_IWUSR);
    }
    if (descriptor < 0 || fstat(descriptor, &file) != 0) {
      const int reason = errno;
      Close();
      throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
    }
    folder = DataFolder::Path().native();
  }

  void Close() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
    folder.clear();
  }

  static void Lock() { Current().mutex.lock(); }
  static void Unlock() { Current().mutex.unlock(); }

  std::mutex mutex;
  int descriptor = -1;
  /// The data folder that the file is in.
  std::string folder;
};

}  // namespace

void AnalyticsSink::Add(std::string_view channel, std::string_view event, std::string_view json) {
  const std::string line = fmt::format("{{\"time\":{},\"channel\":\"{}\",\"event\":{},\"data\":{}}}\n", Clock::WallMs(),
                                       channel, Json(event).Dump(), json.empty() ? "null" : json);
  if (line.size() <= kMaxFileBytes) Guarded("analytics file", [&] { Log::Current().Append(line); });
}

std::vector<Json> AnalyticsSink::Read() {
  const std::string text = DataFolder::Read(kOlderFile).value_or("") + DataFolder::Read(kFile).value_or("");
  std::vector<Json> records;
  for (const std::string_view line : Split(text, "\n")) {
    if (const Json record = Json::TryParse(line)) records.push_back(record);
  }
  return records;
}

std::vector<Json> AnalyticsSink::Find(int eventId) {
  std::vector<Json> found;
  for (const Json& record : Read()) {
    if (record.GetString("channel") == "bi" && record.GetInt("event") == eventId) found.push_back(record["data"]);
  }
  return found;
}

}  // namespace tovik
