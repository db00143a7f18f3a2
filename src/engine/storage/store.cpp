#include "engine/storage/store.h"

#include <sqlite3.h>

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/files.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;
/// Changed keys with their new values; none for a deleted key.
using Changes = std::vector<std::pair<std::string, std::optional<Value>>>;

constexpr std::string_view kFileName = "store.db";
/// The copy of the last good saves, beside them.
constexpr std::string_view kCopyName = "store.last-good.db";

struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The store's file: one table, changed only in whole transactions.
class Database {
 public:
  explicit Database(const fs::path& file) {
    // Made here for its permissions, which the library copies to its journal.
    if (!fs::exists(file)) WriteFile(file, "");
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    handle.reset(opened);
    Check(status);
  }

  Entries Load() {
    // The full check: the quick one misses an index that disagrees with its table, after which every save fails.
    const Statement check = Prepare("PRAGMA integrity_check");
    if (!Step(check) || Text(check, 0) != "ok") throw DamagedFile("the file fails its check");
    sqlite3_reset(check.get());
    Run("PRAGMA synchronous = EXTRA; CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");
    Entries entries;
    for (const Statement row = Prepare("SELECT key, value FROM entries"); Step(row);) {
      const bool isInt = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
      entries[Text(row, 0)] = isInt ? Value(sqlite3_column_int(row.get(), 1)) : Value(Text(row, 1));
    }
    return entries;
  }

  /// Copies the whole database to `file`, which it replaces only once the copy is whole.
  void CopyTo(const fs::path& file) {
    const fs::path draft = file.string() + ".new";
    fs::remove(draft);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(draft.c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> copy(opened, &sqlite3_close);
    Check(status);
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", handle.get(), "main");
    if (!backup) throw std::runtime_error(fmt::format("cannot copy the saved data: {}", sqlite3_errmsg(copy.get())));
    sqlite3_backup_step(backup, -1);
    Check(sqlite3_backup_finish(backup));
    fs::rename(draft, file);
  }

  void Save(const Changes& changes) {
    try {
      Run("BEGIN");
      for (const auto& [key, value] : changes) SaveEntry(key, value ? &*value : nullptr);
      Run("COMMIT");
    } catch (const std::exception&) {
      sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  void SaveEntry(const std::string& key, const Value* value) {
    const Statement statement =
        Prepare(value ? "REPLACE INTO entries VALUES (?, ?)" : "DELETE FROM entries WHERE key = ?");
    Bind(statement, 1, key);
    if (const auto* text = std::get_if<std::string>(value)) Bind(statement, 2, *text);
    if (const auto* number = std::get_if<int>(value)) Check(sqlite3_bind_int(statement.get(), 2, *number));
    Step(statement);
  }

  void Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // A plain error from these fixed statements means that the table is not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
      throw DamagedFile(sqlite3_errstr(status));
    }
    throw std::runtime_error(fmt::format("cannot use the saved data: {}", sqlite3_errstr(status)));
  }

  void Run(const char* sql) { Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
  }

  void Bind(const Statement& statement, int place, const std::string& text) {
    Check(sqlite3_bind_text64(statement.get(), place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool Step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    Check(status);
    return status == SQLITE_ROW;
  }

  static std::string Text(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, &sqlite3_close};
};

/// Writes runs of changes to the database one after the other, in the order in which they came, on a thread of its own
/// that lives as long as the store stays open. Only it uses the database while it has changes to write.
class Writer {
 public:
  explicit Writer(Database& database) : database(database), thread([this] { Serve(); }) {}
  Writer(const Writer&) = delete;
  /// Once what was queued is written.
  ~Writer() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    wake.notify_one();
    thread.join();
  }

  void Queue(Changes changes) {
    {
      const std::scoped_lock lock(mutex);
      queued.push_back(std::move(changes));
    }
    wake.notify_one();
  }

  /// Waits until everything queued is written.
  void Drain() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return queued.empty() && !writing; });
  }

  /// The runs that could not be written since the last call, each with what went wrong.
  std::vector<std::pair<Changes, std::string>> TakeFailures() {
    const std::scoped_lock lock(mutex);
    return std::exchange(failures, {});
  }

 private:
  void Serve() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stopping || !queued.empty(); });
      if (queued.empty()) return;
      Changes changes = std::move(queued.front());
      queued.pop_front();
      writing = true;
      lock.unlock();
      std::string failure;
      try {
        database.Save(changes);
      } catch (const std::exception& error) {
        failure = error.what();
      }
      lock.lock();
      writing = false;
      if (!failure.empty()) failures.emplace_back(std::move(changes), std::move(failure));
      if (queued.empty()) idle.notify_all();
    }
  }

  Database& database;
  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<Changes> queued;
  std::vector<std::pair<Changes, std::string>> failures;
  bool writing = false, stopping = false;
  // Last, so that it starts once the rest is ready.
  std::thread thread;
};

struct State {
  Store::Found found = Store::Found::Nothing;
  /// The latest failure to save, until it is told or a flush succeeds.
  std::optional<std::string> saveFailure;
  bool isSaveFailureTold = false;
  Entries entries;
  std::set<std::string> changed;
  std::optional<Database> database;
  fs::path folder;
  /// Started by the first flush in the background; ends before the database closes, and before the process ends.
  std::unique_ptr<Writer> writer;
  int batches = 0;
};

State& Current() {
  static State state;
  return state;
}

/// Takes the changes out of the state, with their values as they are now.
Changes TakeChanges(State& state) {
  Changes changes;
  for (const std::string& key : std::exchange(state.changed, {})) {
    const auto entry = state.entries.find(key);
    changes.emplace_back(key, entry == state.entries.end() ? std::nullopt : std::optional(entry->second));
  }
  return changes;
}

/// Records the writes in the background that failed, and marks their keys to be written again with the next flush,
/// with the values that they have by then. With `waits`, first waits for the writes under way.
void HearFromWriter(State& state, bool waits) {
  if (!state.writer) return;
  if (waits) state.writer->Drain();
  for (auto& [changes, failure] : state.writer->TakeFailures()) {
    Errors::Record("Saving: " + failure);
    state.saveFailure = failure;
    for (auto& [key, value] : changes) state.changed.insert(std::move(key));
  }
}

/// A child made by `fork` has none of the parent's threads: it starts a writer of its own if it needs one, and leaves
/// the parent's, whose lock may have been held, untouched; kept here, it is no leak.
[[maybe_unused]] Writer* parentsWriter = nullptr;
void ForgetWriterInChild() { parentsWriter = Current().writer.release(); }

template <class T>
const T* Lookup(std::string_view key) {
  const auto entry = Current().entries.find(key);
  return entry == Current().entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

/// Writes the changes now, whatever batches are open.
void FlushNow(State& state) {
  HearFromWriter(state, true);
  if (!state.database || state.changed.empty()) return;
  Changes changes = TakeChanges(state);
  try {
    state.database->Save(changes);
    state.saveFailure.reset();
    state.isSaveFailureTold = false;
    return;
  } catch (const std::exception& error) {
    Errors::Record(fmt::format("Saving: {}", error.what()));
    state.saveFailure = error.what();
  }
  for (auto& [key, value] : changes) state.changed.insert(std::move(key));
}

/// Keeps a copy of saves that have just been read or written whole; one that cannot be made leaves the last one.
void KeepCopy(State& state, const fs::path& folder) {
  Guarded("Copying the saves", [&] { state.database->CopyTo(folder / kCopyName); });
}

/// After `file` was found damaged and moved aside: the saves of the copy, if it is sound.
std::optional<Entries> Restore(State& state, const fs::path& folder) {
  const fs::path file = folder / kFileName, copy = folder / kCopyName;
  if (!fs::exists(copy)) return std::nullopt;
  try {
    fs::copy_file(copy, file, fs::copy_options::overwrite_existing);
    return state.database.emplace(file).Load();
  } catch (const DamagedFile&) {
    state.database.reset();
    fs::remove(file);
    return std::nullopt;
  }
}

void Put(std::string_view key, Value value) {
  const auto [entry, isNew] = Current().entries.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  Current().changed.emplace(key);
}

}  // namespace

Store::Found Store::Open(const fs::path& folder) {
  Close();
  State& state = Current();
  state.folder = folder;
  const fs::path file = folder / kFileName;
  const bool existed = fs::exists(file) && fs::file_size(file) > 0;
  try {
    state.entries = state.database.emplace(file).Load();
    state.found = existed ? Found::Sound : Found::Nothing;
  } catch (const DamagedFile& damage) {
    state.database.reset();
    fmt::print(stderr, "The saved data is damaged ({}); it is kept as {}\n", damage.what(), MoveAside(file).string());
    if (std::optional<Entries> restored = Restore(state, folder)) {
      state.entries = std::move(*restored);
      state.found = Found::Restored;
      fmt::print(stderr, "The saved data came back from {}\n", (folder / kCopyName).string());
    } else {
      state.entries = state.database.emplace(file).Load();
      state.found = Found::Lost;
    }
  }
  KeepCopy(state, folder);
  return state.found;
}

Store::Found Store::LastFound() { return Current().found; }

std::optional<std::string> Store::TakeSaveFailure() {
  State& state = Current();
  HearFromWriter(state, false);
  if (!state.saveFailure || std::exchange(state.isSaveFailureTold, true)) return std::nullopt;
  return state.saveFailure;
}

Store::Batch::Batch() { ++Current().batches; }

Store::Batch::~Batch() {
  if (--Current().batches == 0) Flush();
}

void Store::Close() {
  State& state = Current();
  // A batch open now only puts off flushes: its changes are written here, and it still ends as it began.
  FlushNow(state);
  state.writer.reset();
  if (state.database && state.changed.empty()) KeepCopy(state, state.folder);
  state = {.found = state.found, .batches = state.batches};
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
  const auto* text = Lookup<std::string>(key);
  return text ? *text : std::string(fallback);
}

int Store::GetInt(std::string_view key, int fallback) {
  const auto* number = Lookup<int>(key);
  return number ? *number : fallback;
}

void Store::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }

void Store::SetInt(std::string_view key, int value) { Put(key, value); }

bool Store::Has(std::string_view key) { return Current().entries.contains(key); }

void Store::Delete(std::string_view key) {
  if (Current().entries.erase(std::string(key)) > 0) Current().changed.emplace(key);
}

void Store::DeleteAll() {
  for (const auto& [key, value] : std::exchange(Current().entries, {})) Current().changed.insert(key);
}

void Store::Flush() {
  State& state = Current();
  if (state.batches == 0) FlushNow(state);
}

void Store::FlushInBackground() {
  State& state = Current();
  if (state.batches > 0) return;
  HearFromWriter(state, false);
  if (!state.database || state.changed.empty()) return;
  if (!state.writer) {
    [[maybe_unused]] static const bool forgetsInChildren = pthread_atfork(nullptr, nullptr, ForgetWriterInChild) == 0;
    state.writer = std::make_unique<Writer>(*state.database);
  }
  state.writer->Queue(TakeChanges(state));
}

}  // namespace tovik
