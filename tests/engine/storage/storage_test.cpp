/*
 * Checks that saved data survives sudden death, damage and a full disk, and that the data folder,
 * settings, cipher and archives refuse bad input. Where a process has to end, a lambda runs in a
 * child under EXPECT_EXIT, and the parent then opens the same folder to see what reached the disk.
 * The way the child ends matters: std::_Exit runs no destructors or exit handlers, so only what
 * was written before counts, while std::exit lets the store finish its background writes.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/storage/cipher.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "engine/storage/store.h"
#include "engine/storage/zip.h"
#include "engine/text/encoding.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

TEST(Store, KeepsWhatWasFlushedWhenTheProcessDies) {
  const fs::path folder = DataFolder::Path();
  // Five bytes: a zero byte, a two-byte letter and a quote, each of which would be lost or changed
  // if the text were cut at the zero or pasted into a statement.
  const std::string text("a\0é'", 5);
  const auto saveAndDie = [&] {
    Store::Open(folder);
    Store::SetString("text", text);
    Store::SetInt("number", -7);
    Store::SetInt("deleted", 1);
    // Its batch is taken as it stands, and written before the next.
    Store::FlushInBackground();
    Store::SetInt("number", -7);
    Store::Delete("deleted");
    Store::Flush();
    {
      // The Flush inside the batch does not write yet; the end of the scope does, which is why
      // "batched" is found later.
      const Store::Batch batch;
      Store::SetInt("batched", 1);
      Store::Flush();
    }
    Store::SetInt("number", 8);
    // This batch is still open when the process ends, and _Exit does not run its destructor. The
    // Flush is therefore held back for good, and "number" stays -7 instead of 8.
    const Store::Batch batch;
    Store::Flush();
    std::_Exit(0);
  };
  EXPECT_EXIT(saveAndDie(), testing::ExitedWithCode(0), "");

  Store::Open(folder);
  EXPECT_EQ(Store::GetString("text"), text);
  EXPECT_EQ(Store::GetInt("number"), -7);
  // A value of another kind is not converted: the caller gets the fallback.
  EXPECT_EQ(Store::GetString("number", "other kind"), "other kind");
  EXPECT_FALSE(Store::Has("deleted"));
  EXPECT_EQ(Store::GetInt("batched"), 1);
  EXPECT_EQ(fs::status(folder / "store.db").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  Store::DeleteAll();
  Store::Open(folder);
  EXPECT_FALSE(Store::Has("text"));
  Store::Close();
}

TEST(Store, WritesEachFlushInTheBackgroundInTurnBeforeTheProcessEnds) {
  // Beside the temporary folder, which the end of the process takes away.
  const fs::path folder = DataFolder::Path().string() + "-exit";
  fs::create_directories(folder);
  constexpr int kSaves = 40;
  const auto saveAndExit = [&] {
    Store::Open(folder);
    for (int save = 1; save <= kSaves; ++save) {
      Store::SetInt("last", save);
      Store::SetString(fmt::format("save {}", save), std::string(save * 1000, 'x'));
      // Each even save deletes the odd one before it, so a write that was skipped or came out of
      // turn would leave an odd key behind or lose an even one.
      if (save % 2 == 0) Store::Delete(fmt::format("save {}", save - 1));
      Store::FlushInBackground();
    }
    // Ends as a player's quit does, without closing the store.
    std::exit(0);
  };
  EXPECT_EXIT(saveAndExit(), testing::ExitedWithCode(0), "");

  Store::Open(folder);
  EXPECT_EQ(Store::GetInt("last"), kSaves);
  for (int save = 1; save <= kSaves; ++save) {
    EXPECT_EQ(Store::Has(fmt::format("save {}", save)), save % 2 == 0) << save;
  }
  EXPECT_EQ(Store::GetString(fmt::format("save {}", kSaves)).size(), kSaves * 1000u);

  // One writer serves them all: no save starts a thread.
  const auto threads = [] {
    // Linux lists one entry here for each thread of the process.
    return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator());
  };
  Store::SetInt("last", 0);
  Store::FlushInBackground();
  // Taken after the first background flush, so the writer is already among the threads counted.
  const auto withWriter = threads();
  for (int save = 1; save <= kSaves; ++save) {
    Store::SetInt("last", save);
    Store::FlushInBackground();
    EXPECT_EQ(threads(), withWriter) << save;
  }

  // A child has none of the parent's threads, and so none of its writer: it starts one of its own.
  Store::SetInt("last", -1);
  Store::FlushInBackground();
  Store::Flush();
  const auto saveInChild = [&] {
    Store::Open(folder);
    Store::SetInt("child", 1);
    Store::FlushInBackground();
    Store::Close();
    std::_Exit(0);
  };
  EXPECT_EXIT(saveInChild(), testing::ExitedWithCode(0), "");
  // Opened afresh, because the child changed the file from another process while this one had it
  // open.
  Store::Open(folder);
  EXPECT_EQ(Store::GetInt("last"), -1);
  EXPECT_EQ(Store::GetInt("child"), 1);
  Store::Close();
  fs::remove_all(folder);
}

TEST(Store, ClosingInsideABatchKeepsItsChangesAndTheBatchesCounted) {
  const fs::path folder = DataFolder::Path();
  const auto closeInBatchAndDie = [&] {
    Store::Open(folder);
    {
      const Store::Batch batch;
      Store::SetInt("before", 1);
      // Closing in the middle of the batch has to write "before" although the batch has not ended.
      // The batch object lives on across the Open, so "after" still belongs to it and is written
      // when the scope ends.
      Store::Close();
      Store::Open(folder);
      Store::SetInt("after", 2);
    }
    {
      // If Close had upset the count of open batches, the end of this one would not be seen as the
      // outermost, and "later" would not be written: no Flush is called here.
      const Store::Batch batch;
      Store::SetInt("later", 3);
    }
    std::_Exit(0);
  };
  EXPECT_EXIT(closeInBatchAndDie(), testing::ExitedWithCode(0), "");

  Store::Open(folder);
  EXPECT_EQ(Store::GetInt("before"), 1);
  EXPECT_EQ(Store::GetInt("after"), 2);
  EXPECT_EQ(Store::GetInt("later"), 3);
  Store::DeleteAll();
  Store::Close();
}

TEST(Store, MovesEachDamagedFileAsideAndComesBackFromTheLastGoodCopy) {
  EXPECT_EQ(Store::Open(DataFolder::Path()), Store::Found::Nothing);
  Store::SetString("save", std::string(50'000, 'x'));
  Store::SetString("the key", "its value");
  Store::Close();
  EXPECT_EQ(Store::Open(DataFolder::Path()), Store::Found::Sound);
  Store::Close();
  const std::string file = *DataFolder::Read("store.db");
  // The key changed in the index alone: the table has its value beside it.
  std::string unindexed = file;
  // Where the value follows directly after the seven letters of the key, the place is in the table
  // and is left alone. The other places get a capital T, so that index and table disagree though
  // the file keeps its size. The search runs over the unchanged file.
  for (size_t at = file.find("the key"); at != std::string::npos; at = file.find("the key", at + 1)) {
    if (file.compare(at + 7, 9, "its value") != 0) unindexed[at] = 'T';
  }
  ASSERT_NE(unindexed, file);
  // A file cut short, one that is no store at all, and one whose parts contradict each other.
  const std::string damaged[] = {file.substr(0, 20'000), std::string(500, '?'), unindexed};
  for (const std::string& content : damaged) {
    DataFolder::Write("store.db", content);
    EXPECT_EQ(Store::Open(DataFolder::Path()), Store::Found::Restored);
    EXPECT_EQ(Store::GetString("the key"), "its value");
    EXPECT_EQ(Store::GetString("save").size(), 50'000u);
    Store::Close();
  }
  // Each damaged file is kept byte for byte under the next free number, not written over by the
  // one after it.
  EXPECT_TRUE(DataFolder::Read("store.db.damaged-1") == damaged[0]);
  EXPECT_TRUE(DataFolder::Read("store.db.damaged-2") == damaged[1]);
  EXPECT_TRUE(DataFolder::Read("store.db.damaged-3") == damaged[2]);

  // With the copy damaged as well, nothing comes back.
  DataFolder::Write("store.db", damaged[0]);
  DataFolder::Write("store.last-good.db", damaged[0]);
  // A lost store is still opened, empty and ready for use, as the next lines show.
  EXPECT_EQ(Store::Open(DataFolder::Path()), Store::Found::Lost);
  EXPECT_FALSE(Store::Has("save"));
  Store::SetInt("new", 1);
  Store::Close();
  EXPECT_EQ(Store::Open(DataFolder::Path()), Store::Found::Sound);
  EXPECT_EQ(Store::GetInt("new"), 1);
  Store::Close();
}

TEST(Store, AFullDiskKeepsTheLastFlushAndTheChangesWait) {
  // The disk fills up in the middle of a flush; the exit code tells whether the failure was recorded, and whether the
  // changes went out once there was room again.
  const auto fillAndDie = [&](const fs::path& folder, bool makeRoom, bool inBackground) {
    Store::Open(folder);
    // Writing past the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The file may not grow beyond its present size. The hard limit stays as it was, so the soft
    // one can be raised again below.
    const rlimit full{fs::file_size(folder / "store.db"), limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Store::SetString("kept", "new");
    Store::SetString("large", std::string(300'000, 'x'));
    // A write in the background that fails is heard of at the next flush, which writes its changes again.
    if (inBackground) Store::FlushInBackground();
    Store::Flush();
    // The player is told once, however many saves fail.
    Store::SetInt("another", 1);
    Store::Flush();
    // The first call takes the failure away and the second finds none, although two or more
    // flushes have failed by now.
    const bool told = Store::TakeSaveFailure().has_value() && !Store::TakeSaveFailure();
    const bool recorded = !Errors::Take().empty() && told;
    setrlimit(RLIMIT_FSIZE, &limit);
    if (makeRoom) Store::Flush();
    // The record was emptied by the Take above, so an error found here comes from the flush after
    // room was made, and fails the test.
    std::_Exit(recorded && Errors::Take().empty() ? 0 : 1);
  };
  for (const bool inBackground : {false, true}) {
    SCOPED_TRACE(inBackground ? "in the background" : "at once");
    const fs::path folder = DataFolder::Path() / (inBackground ? "full-later" : "full");
    fs::create_directories(folder);
    Store::Open(folder);
    Store::SetString("kept", "old");
    Store::Close();

    EXPECT_EXIT(fillAndDie(folder, false, inBackground), testing::ExitedWithCode(0), "");
    Store::Open(folder);
    // The small change could have fitted, but it shares its flush with the large one: either both
    // arrive or neither does.
    EXPECT_EQ(Store::GetString("kept"), "old");
    EXPECT_FALSE(Store::Has("large"));
    Store::Close();

    EXPECT_EXIT(fillAndDie(folder, true, inBackground), testing::ExitedWithCode(0), "");
    Store::Open(folder);
    EXPECT_EQ(Store::GetString("kept"), "new");
    EXPECT_EQ(Store::GetString("large").size(), 300'000u);
    EXPECT_EQ(Store::GetInt("another"), 1);
    // The interrupted flush must not make the next Open take the file for a damaged one.
    EXPECT_FALSE(fs::exists(folder / "store.db.damaged-1"));
    Store::DeleteAll();
    Store::Close();
  }
}

TEST(DataFolder, RefusesASecondInstanceAndNamesThatLeaveIt) {
  const fs::path folder = DataFolder::Path().string() + "-saves";
  DataFolder::Open(folder);
  // A lock belongs to an open file, so another spelling of the path stands for another process.
  EXPECT_THROW(DataFolder::Open(folder / "."), std::runtime_error);
  // Empty, the folder itself, a climb at the start, a climb hidden behind a subfolder, and an
  // absolute path. Write throws for them, while Read and Delete just report that there is nothing.
  for (const char* name : {"", ".", "../x", "a/../../x", "/etc/passwd"}) {
    EXPECT_THROW(DataFolder::Write(name, "x"), std::invalid_argument) << name;
    EXPECT_FALSE(DataFolder::Read(name) || DataFolder::Delete(name)) << name;
  }
  DataFolder::Write("a/b.txt", "content");
  EXPECT_EQ(ReadFile(folder / "a/b.txt"), "content");
  fs::remove_all(folder);
}

TEST(Settings, EachSourceOverridesTheOneBelow) {
  // Each key is set in one source more than the one before: the first in the file only, the second
  // also in the environment, the third also as an option. "level_key" is in none of them and falls
  // back to a built-in value.
  DataFolder::Write("settings.json", R"({"terms_url": "file", "store_url": "file", "social_url": "file"})");
  setenv("TOVIK_STORE_URL", "environment", 1);
  setenv("TOVIK_SOCIAL_URL", "environment", 1);
  Settings::Set("social_url", "option");
  EXPECT_EQ(Settings::Get("level_key").size(), 16u);
  EXPECT_EQ(Settings::Get("terms_url"), "file");
  EXPECT_EQ(Settings::Get("store_url"), "environment");
  EXPECT_EQ(Settings::Get("social_url"), "option");
}

TEST(Settings, AFileThatCannotBeReadIsRecordedAndTheOthersStand) {
  // A folder in the file's place cannot be read as a file, whatever rights the test runs with.
  std::filesystem::create_directories(DataFolder::Resolve("settings.json"));
  EXPECT_EQ(Settings::Get("level_key").size(), 16u);
  EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("settings.json cannot be read")));
}

TEST(Cipher, MatchesAKnownAnswerAndRefusesDamage) {
  const std::string key = "0123456789abcdef";
  const std::string iv = "fedcba9876543210";
  // The text is exactly 16 bytes, as its last letter takes two. Padding therefore adds a whole
  // block, and the result is 32 bytes long.
  const std::string enciphered = AesEncrypt("sixteen bytes é", key, iv);
  EXPECT_EQ(Base64Encode(enciphered), "jNfIo9IARMNYWR75cAbgBE0rAqkJ6meg9Cg0bNkcQWA=");
  EXPECT_EQ(AesDecrypt(enciphered, key, iv), "sixteen bytes é");
  // 31 bytes are not a whole number of 16-byte blocks.
  EXPECT_THROW(AesDecrypt(enciphered.substr(0, 31), key, iv), std::runtime_error);
  EXPECT_THROW(AesEncrypt("", "short", iv), std::invalid_argument);
}

TEST(Zip, ExtractsAllOrNothing) {
  const Zip::Files files = {{"0012.txt", std::string(5000, 'x')}, {"more/empty", ""}};
  const std::string archive = Zip::Pack(files, "secret");
  const fs::path folder = DataFolder::Resolve("levels");

  EXPECT_THROW(Zip::Extract(archive, folder, "wrong"), std::runtime_error);
  EXPECT_THROW(Zip::Extract(archive.substr(0, archive.size() / 2), folder, "secret"), std::runtime_error);
  // The first entry is fine and only the second climbs out of the folder, so extracting entry by
  // entry would leave "a" behind.
  EXPECT_THROW(Zip::Extract(Zip::Pack({{"a", "1"}, {"b/../../x", "2"}}, "secret"), folder, "secret"),
               std::runtime_error);
  // The limit is one byte below the 5000 that the contents unpack to.
  EXPECT_THROW(Zip::Unpack(archive, "secret", 4999), std::runtime_error);
  // An absolute path, an entry made a link by its attributes, and more entries than an archive may hold.
  std::string link = Zip::Pack({{"a", "/etc/passwd"}}, "secret");
  // Finds the entry's record in the central directory. Byte 5 names the system that made it, 3
  // being Unix, and the four bytes at 38 are its attributes, whose upper half then holds the Unix
  // mode of a symbolic link. The local header stays as it was.
  const size_t entry = link.find("PK\x01\x02");
  link[entry + 5] = 3;
  link.replace(entry + 38, 4, "\0\0\xff\xa1", 4);
  Zip::Files many;
  // Makes 50,001 entries, all empty, so it is their number and not their size that is refused.
  for (int index = 0; index <= 50'000; ++index) many[std::to_string(index)];
  const std::pair<std::string, std::string_view> refused[] = {
      {Zip::Pack({{"/tmp/x", "2"}}, "secret"), "leaves the folder"},
      {link, "is a link"},
      {Zip::Pack(many, ""), "too many entries"},
  };
  for (const auto& [bad, fault] : refused) {
    try {
      Zip::Unpack(bad, "secret");
      ADD_FAILURE() << fault;
    } catch (const std::runtime_error& error) {
      // The message is compared too, so an archive refused for some other reason does not pass.
      EXPECT_THAT(error.what(), testing::HasSubstr(fault));
    }
  }
  // Not even the target folder may be left behind by the failed attempts.
  EXPECT_TRUE(fs::is_empty(DataFolder::Path()));

  Zip::Extract(archive, folder, "secret");
  // The way back through a folder has to keep the empty file and the subfolder in its name.
  EXPECT_EQ(Zip::Unpack(Zip::PackFolder(folder, "other"), "other"), files);
}

/// Packages that other archivers made, as a server may send them: 7-Zip's AES entries record no CRC and carry an
/// authentication code instead.
TEST(Zip, ReadsWhatOtherArchiversWriteAndRefusesItChanged) {
  const Zip::Files files = {{"0012.txt", std::string(950, 'x') + "level twelve"}, {"Guide.json", R"({"a":"b"})"}};
  const fs::path folder = DataFolder::Resolve("made");
  for (const auto& [name, content] : files) WriteFile(folder / name, content);
  for (const char* archiver : {"7z a -tzip -mem=AES256 -pletters", "7z a -tzip -mem=AES128 -mx=0 -pletters",
                               "7z a -tzip -mem=ZipCrypto -pletters", "zip -q -P letters"}) {
    SCOPED_TRACE(archiver);
    // Both archivers would add to an archive that is already there.
    fs::remove(folder / "made.zip");
    const std::string command =
        fmt::format("cd '{}' && {} made.zip 0012.txt Guide.json >/dev/null", folder.string(), archiver);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string archive = ReadFile(folder / "made.zip").value();
    EXPECT_EQ(Zip::Unpack(archive, "letters"), files);
    EXPECT_THROW(Zip::Unpack(archive, "letterz"), std::runtime_error);

    // A byte of the first entry changed, in the middle of its data and in its last byte.
    const auto read16 = [&](size_t at) {
      // Goes through uint8_t because a plain char may be negative and would spoil the upper bits.
      return static_cast<uint8_t>(archive[at]) | static_cast<uint8_t>(archive[at + 1]) << 8;
    };
    // A local header has 30 fixed bytes, then the name and the extra field, whose lengths stand at
    // 26 and 28; the data starts after them. Its packed size is the 32-bit number at 18, read as
    // two halves with the low one first.
    const size_t start = 30 + read16(26) + read16(28), size = read16(18) | read16(20) << 16;
    // In an AES entry the last byte belongs to the authentication code, so the second change
    // leaves the enciphered text alone and still has to be noticed.
    for (const size_t at : {start + size / 2, start + size - 1}) {
      std::string changed = archive;
      changed[at] = static_cast<char>(changed[at] ^ 1);
      EXPECT_THROW(Zip::Unpack(changed, "letters"), std::runtime_error) << at - start << " of " << size;
    }
  }
}

}  // namespace
}  // namespace tovik
