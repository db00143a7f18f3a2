#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tovik {

/// The key-value store that holds the saves. A key holds a text or an integer; read as the other, it gives the
/// fallback. Changes are seen at once and reach the disk together at the next `Flush`. Until it is opened on a folder
/// the store lives in memory only.
class Store {
 public:
  /// How `Open` found what was saved.
  enum class Found {
    /// No saves yet: a first start.
    Nothing,
    Sound,
    /// Damaged, and brought back from the copy of the last good saves.
    Restored,
    /// Damaged, with no good copy to come back to: the store starts empty.
    Lost,
  };

  /// Replaces the content with what is saved in `folder`. A damaged file is moved aside, never overwritten, and the
  /// store comes back from the copy of the last good saves that it keeps beside it, or else starts empty. The copy is
  /// made anew at each open and close. Throws if the folder cannot be used.
  static Found Open(const std::filesystem::path& folder);
  /// Of the latest `Open`; `Nothing` before any.
  static Found LastFound();
  /// Why saving failed, once for each run of failures: after a flush that succeeds, the next failure is told again.
  static std::optional<std::string> TakeSaveFailure();
  /// Flushes, even inside a `Batch`, and goes back to being empty and in memory.
  static void Close();

  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  /// Takes `value` over where it can: a saved document can be a megabyte.
  static void SetString(std::string_view key, std::string value);
  static void SetInt(std::string_view key, int value);
  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// Writes all changes or none, and returns once they would survive a power cut. A failure is recorded, and the
  /// changes wait for the next flush. Costs nothing when nothing has changed.
  static void Flush();
  /// As `Flush`, with the same guarantees, but returns at once: the store's writer thread writes the changes after
  /// those of the flushes in the background before, and they survive a power cut once it has. `Flush` and `Close` wait
  /// for all of them first, and so does the end of the process.
  static void FlushInBackground();

  /// While one lives, flushes of either kind are put off, and the last to end flushes once: for a run of saves that may
  /// as well reach the disk together, such as the first documents of a new player's models.
  class Batch {
   public:
    Batch();
    Batch(const Batch&) = delete;
    ~Batch();
  };
};

}  // namespace tovik
