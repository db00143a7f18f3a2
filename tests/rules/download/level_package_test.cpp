/*
 * Covers the way of a level package from the server's offer through download, decryption and
 * unpacking to the levels and tips in use. Most tests put an archive on the test server, announce
 * it and run the loop until the transfer is over; they then compare the stored version, the files
 * under LevelData and the refusal notices. A refused package must leave the earlier version and
 * levels as they were. The fixture at LevelPackageFromOutside repeats this with real HTTP servers
 * and archives made by other tools. The static tryCount outlives a single download and decides
 * whether further ones are attempted.
 */
#include "rules/download/level_package.h"

#include <sstream>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "engine/storage/store.h"
#include "engine/storage/zip.h"
#include "framework/constants/notices/levels.h"
#include "framework/framework.h"
#include "framework/helpers/aes.h"
#include "rules/download/util_download_zip.h"
#include "rules/download/util_zip.h"
#include "rules/level/guide.h"
#include "rules/level/level_loader.h"
#include "rules/level/level_source.h"
#include "shell/login/shell_facade.h"
#include "tests/support/full_disk.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/peer_process.h"

namespace tovik {
namespace {

class LevelPackageTest : public GameTest {
 protected:
  // The same number of moves must give the same text each time, since tests compare an installed
  // file with a second call of this method.
  static std::string LevelWithMoves(int moves) {
    return AES::AESEncrypt(
        LevelSource::Compile(fmt::format("moves {}\nstars 1 2 3\ngoals redcube=9\n| r r", moves)).Dump());
  }
  static std::string Archive(const Zip::Files& files) { return Zip::Pack(files, Settings::Get("package_password")); }
  // Putting a second archive under the same version replaces the first, because the file name on
  // the server is made from the version.
  static Json OfferOf(const std::string& version, const std::string& archive) {
    return Json::Object({{"version", version}, {"url", Server().config.SetDownload(version + ".zip", archive)}});
  }
  static void Announce(const Json& offer) {
    Util_DownloadZip::CheckServerLevelData(offer, Util_DownloadZip::kLevelVersion);
  }
  // The download ends during the loop, not within Announce, so the version and files may be looked
  // at only after the run.
  static void Fetch(const std::string& version, const std::string& archive) {
    Announce(OfferOf(version, archive));
    Loop::Run(0.1);
  }
  static std::string Version() { return Store::GetString(Util_DownloadZip::kLevelVersion); }
};

/// What the installer says of each package that it refuses.
struct Refusals : NoticeListener {
  Refusals() {
    Listen(NOTICE_LEVEL_PACKAGE_FAIL, [this](const std::string& reason) { said.push_back(reason); });
  }
  std::vector<std::string> said;
};

TEST_F(LevelPackageTest, ReplacesLevelsAndTipsOnce) {
  Server().config.Set("setup/package",
                      OfferOf("7", Archive({{"0012.txt", LevelWithMoves(77)}, {"Guide.json", R"({"tip": "New"})"}})));
  Launch(1);
  AwaitScene();
  User().Server().Set("currentLevel", 12);
  ASSERT_TRUE(LevelLoader::LoadLevel());
  EXPECT_EQ(LevelLoader::level.GetMoveCount(), 77);
  EXPECT_EQ(Guide::Data().GetString("tip"), "New");

  Request("profile_setup");
  Loop::Run(0.1);
  // The second setup answer offers version 7 again. As that version is already recorded, its
  // archive is not requested a second time.
  EXPECT_EQ(Server().Received("/files/7.zip").size(), 1u);
}

TEST_F(LevelPackageTest, ANewPackageReachesTheNextLevelLoadedButNotTheOneHeld) {
  ShellFacade::Init();
  // Gives 0 when the level does not load, a count that none of the levels below has.
  const auto moves = [](int level) {
    User().Server().Set("currentLevel", level);
    return LevelLoader::LoadLevel() ? LevelLoader::level.GetMoveCount() : 0;
  };
  const int shipped = moves(12);
  Fetch("1", Archive({{"0012.txt", LevelWithMoves(77)}, {"0013.txt", LevelWithMoves(88)}}));
  ASSERT_EQ(Version(), "1");
  // Level 12 is still held from before the download, so loading it again does not read the new
  // file. Going to 13 reads from the package, and only the way back to 12 brings its 77 moves.
  EXPECT_EQ(moves(12), shipped);
  EXPECT_EQ(moves(13), 88);
  EXPECT_EQ(moves(12), 77);
}

TEST_F(LevelPackageTest, AnUnsoundArchiveChangesNothing) {
  ShellFacade::Init();
  struct Reasons : NoticeListener {
    Reasons() {
      Listen(NOTICE_LEVEL_PACKAGE_FAIL, [this](const std::string& reason) { said.push_back(reason); });
    }
    std::vector<std::string> said;
  } reasons;
  const std::string good = LevelWithMoves(5), other = LevelWithMoves(6);
  Fetch("1", Archive({{"0012.txt", good}, {"Guide.json", R"({"tip": "Old"})"}}));
  // In order: an archive cut off after 100 bytes, a wrong password, a name that climbs out of the
  // folder, a file with a level's name that holds no level, an empty level, and a level without
  // moves whose goal is already met. The third and fourth also hold a sound 0012.txt, so they show
  // that one bad entry rejects the whole package.
  for (const std::string& archive :
       {Archive({{"0012.txt", other}}).substr(0, 100), Zip::Pack({{"0012.txt", other}}, "wrong password"),
        Archive({{"0012.txt", other}, {"../x", "out"}}), Archive({{"0012.txt", other}, {"b0001.txt", "not a level"}}),
        Archive({{"0012.txt", AES::AESEncrypt("{}")}}),
        Archive({{"0012.txt", AES::AESEncrypt(LevelSource::Compile("stars 1 2 3\ngoals redcube=0\n| r r").Dump())}})}) {
    Fetch("2", archive);
    EXPECT_EQ(Version(), "1");
    EXPECT_EQ(DataFolder::Read("LevelData/0012.txt"), good);
    // LevelData lies directly in the data folder, so "../x" would have landed here.
    EXPECT_FALSE(DataFolder::Exists("x"));
  }
  // This must be an ASSERT, because the next check reads the element at index 1.
  ASSERT_EQ(reasons.said.size(), 6u);
  EXPECT_THAT(reasons.said[1], testing::HasSubstr("password"));
  for (const std::string& reason : reasons.said) EXPECT_THAT(reason, testing::StartsWith("Util_Zip.ExtractZip error:"));

  // Version 2 was refused six times above and is still accepted now: a refusal does not mark a
  // version as done. The package replaces the whole folder, so 0012.txt disappears. Its tip has
  // the wrong type, which does not reject the package but leaves the old tips in use.
  Fetch("2", Archive({{"0013.txt", other}, {"Guide.json", R"({"tip": []})"}}));
  EXPECT_EQ(Version(), "2");
  EXPECT_FALSE(DataFolder::Exists("LevelData/0012.txt"));
  EXPECT_EQ(Guide::Data().GetString("tip"), "Old");
}

TEST_F(LevelPackageTest, OverlappingOffersEndWithTheLastOnesLevelsAndVersion) {
  ShellFacade::Init();
  // The delay makes the answer to the first offer arrive after that of the second, so the test
  // fails if a late package may overwrite a newer one.
  Server().faults.Add("/files/1.zip", {.delay = 1});
  Announce(OfferOf("1", Archive({{"0012.txt", LevelWithMoves(1)}})));
  Announce(OfferOf("2", Archive({{"0012.txt", LevelWithMoves(2)}})));
  Loop::Run(2);
  EXPECT_EQ(Version(), "2");
  EXPECT_EQ(DataFolder::Read("LevelData/0012.txt"), LevelWithMoves(2));
}

TEST_F(LevelPackageTest, APackageOrAFileFetchedByAddressCallsBackAndRecordsNoVersion) {
  ShellFacade::Init();
  std::vector<std::string> heard;
  // The callbacks refer to heard, so it must outlive the loop run below.
  const Callback<const std::string&> failed{kNoOwner, [&](const std::string& why) { heard.push_back(why); }};
  // The text is captured by value because the parameter is gone once the lambda has returned, long
  // before the callback runs.
  const auto done = [&](std::string what) { return Callback<>{kNoOwner, [&heard, what] { heard.push_back(what); }}; };
  Util_DownloadZip::DownloadTo(Server().config.SetDownload("p.zip", Archive({{"0012.txt", LevelWithMoves(5)}})), "",
                               failed, done("package"));
  Util_DownloadZip::DownloadTo(Server().config.SetDownload("bad.zip", "not an archive"), "", failed, done("bad"));
  Util_DownloadZip::DownLoadFileTo(Server().config.SetDownload("note", "hello"), "note", failed, done("file"));
  Util_DownloadZip::DownLoadFileTo(Server().config.SetDownload("note", "hello"), "../note", failed, done("escape"));
  Loop::Run(0.1);
  // The downloads may end in any order. Sorting makes the indexes below fixed: the capital U comes
  // first, and "file" precedes the longer text that starts with it.
  std::ranges::sort(heard);
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0], "Util_Zip.ExtractZip error: the package was not installed");
  EXPECT_EQ(heard[1], "file");
  EXPECT_EQ(heard[2], "file down error: not a plain file name");
  EXPECT_EQ(heard[3], "package");
  EXPECT_EQ(DataFolder::Read("note"), "hello");
  EXPECT_EQ(DataFolder::Read("LevelData/0012.txt"), LevelWithMoves(5));
  // The latest package download was the one that is not an archive.
  EXPECT_EQ(Util_DownloadZip::GetCurrentLength(), 14);
  // The body "not an archive" is 14 bytes long and arrived whole, so the share is 14 / 14 = 1
  // although installing it failed.
  EXPECT_FLOAT_EQ(Util_DownloadZip::GetProcess(), 1);
  EXPECT_EQ(Version(), "");
}

TEST_F(LevelPackageTest, APictureComesInItsOwnSizeAndIsKeptAsPngOnlyWhenAsked) {
  ShellFacade::Init();
  Bitmap(3, 2).SavePng(DataFolder::Path() / "source.png");
  const std::string url = Server().config.SetDownload("picture", *DataFolder::Read("source.png"));
  std::vector<std::string> heard;
  const Callback<const std::string&> failed{kNoOwner, [&](const std::string& why) { heard.push_back(why); }};
  const auto got = [&](std::string file) {
    return Callback<Sprite>{
        kNoOwner, [&heard, file](Sprite picture) {
          // Reading the file inside the callback demands that it is written before the callback
          // runs. A missing file reads as empty text and gives false. The escape ends before the
          // P, which is not a hex digit.
          const bool kept = DataFolder::Read(file).value_or("").starts_with("\x89PNG");
          heard.push_back(fmt::format("{} {}x{} {}", file, picture.Size().x, picture.Size().y, kept));
        }};
  };
  // The 640 by 700 asked for here does not scale the picture, which still arrives as 3x2.
  Util_DownloadZip::DownLoadImage(url, 640, 700, got("kept"), failed, "kept");
  Util_DownloadZip::DownLoadImage(url, 100, 100, got("none"), failed, "");
  Util_DownloadZip::DownLoadImage(Server().config.SetDownload("text", "hello"), 100, 100, got("text"), failed, "");
  Util_DownloadZip::DownLoadImage(url + "-missing", 100, 100, got("missing"), failed, "");
  Loop::Run(0.1);
  std::ranges::sort(heard);
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0], "Util_Zip.ExtractZip error:the body is not a picture");
  EXPECT_TRUE(heard[1].starts_with("file down error:")) << heard[1];
  EXPECT_EQ(heard[2], "kept 3x2 true");
  EXPECT_EQ(heard[3], "none 3x2 false");
}

TEST_F(LevelPackageTest, AnArchiveInAStreamUnpacksAsFromAFile) {
  const std::filesystem::path folder = DataFolder::Path() / "unpacked";
  auto stream = std::make_unique<std::istringstream>(Archive({{"0003.txt", "three"}}));
  // The call is given no password, though the archive is encrypted with the one from the settings.
  EXPECT_EQ(Util_Zip::ExtractZip(std::move(stream), folder), folder);
  EXPECT_EQ(DataFolder::Read("unpacked/0003.txt"), "three");
  EXPECT_THROW(Util_Zip::ExtractZip(std::make_unique<std::istringstream>("not an archive"), folder), std::exception);
}

/// Packages served by nginx and by a server that breaks off, over the machine's own network.
class LevelPackageFromOutside : public LevelPackageTest, protected LoopbackServer {
 protected:
  // The base fixture's own server is stopped first so that requests go out over the real network.
  // The member folder is initialised before this body runs, so it can be used here.
  LevelPackageFromOutside() {
    StandInServer::Stop();
    ShellFacade::Init();
    std::filesystem::create_directories(folder / "files/encoded");
  }

  static std::filesystem::path Folder() { return DataFolder::Resolve("nginx"); }

  std::filesystem::path folder = Folder();
};

TEST_F(LevelPackageFromOutside, AFailedTransferGivesItsOwnReasonAndTheArchiveIsNotLookedAt) {
  const std::string good = LevelWithMoves(5);
  // Installing directly records no version, which is why Version() stays empty through all the
  // cases.
  ASSERT_TRUE(LevelPackage::Install(Archive({{"0012.txt", good}})));
  WriteFile(folder / "files/page.html", "<html><body>Welcome</body></html>");
  WriteFile(folder / "files/big.zip", "");
  // Resizing makes a file of 40 MiB without writing its content.
  std::filesystem::resize_file(folder / "files/big.zip", size_t{40} << 20);
  // A sound package, which nginx sends compressed though nobody asked for that.
  WriteFile(folder / "files/encoded/p.zip", Archive({{"0012.txt", LevelWithMoves(6)}}));
  // gzip replaces p.zip with p.zip.gz, so no plain copy is left for nginx to send.
  ASSERT_EQ(std::system(fmt::format("gzip -f '{}'", (folder / "files/encoded/p.zip").string()).c_str()), 0);
  const PeerProcess nginx({"nginx", folder.string()}), breaking({"files"});

  const std::pair<std::string, std::string> cases[] = {
      {nginx.Address() + "/missing.zip", "HTTP status 404"},
      {nginx.Address() + "/page.html", "zip: not an archive"},
      {nginx.Address() + "/big.zip", "The answer is too large"},
      {nginx.Address() + "/encoded/p.zip", "The answer came in the gzip encoding, which was not asked for"},
      {breaking.Address() + "/cut", "transfer closed with 99000 bytes remaining to read"},
  };
  Refusals refusals;
  for (const auto& [where, reason] : cases) {
    // A network failure raises this count and blocks later downloads, so each case starts from
    // zero to reach its server.
    Util_DownloadZip::tryCount = 0;
    Announce(Json::Object({{"version", "2"}, {"url", "http://" + where}}));
    ASSERT_TRUE(RunUntil([&] { return !refusals.said.empty(); })) << where;
    EXPECT_THAT(refusals.said, testing::ElementsAre("Util_Zip.ExtractZip error:" + reason)) << where;
    // Without this, the next RunUntil would end at once on the reason of the previous case.
    refusals.said.clear();
    EXPECT_EQ(Version(), "");
    EXPECT_EQ(DataFolder::Read("LevelData/0012.txt"), good);
  }
  // Once the network has failed this run, later offers are not fetched, and say so.
  Announce(Json::Object({{"version", "2"}, {"url", "http://" + nginx.Address() + "/missing.zip"}}));
  // The count was not reset after the cut transfer. The loop is not run in between, so the refusal
  // must come within Announce itself.
  EXPECT_THAT(refusals.said, testing::ElementsAre("Util_Zip.ExtractZip error:tryCount Out of range"));
}

TEST_F(LevelPackageFromOutside, APackageThatCannotBeWrittenOrHoldsNoLevelLeavesNothingBehind) {
  const std::string good = LevelWithMoves(5), other = LevelWithMoves(6);
  ASSERT_TRUE(LevelPackage::Install(Archive({{"0012.txt", good}})));
  // 2100 rounds of "d/" give 4200 characters, more than the 4096 that Linux allows for a path,
  // while each single name stays short. The case with 300 letters breaks the other limit, 255 for
  // one name.
  std::string deep;
  // Deeper than any path may be long.
  for (int depth = 0; depth < 2100; ++depth) deep += "d/";
  // What other archivers make: Info-ZIP keeps a drive letter in a name; libarchive's zip holds no level.
  const std::filesystem::path made = DataFolder::Resolve("made");
  WriteFile(made / "0012.txt", other);
  WriteFile(made / "C:x", "x");
  WriteFile(made / "C:/x", "x");
  WriteFile(made / "readme.txt", "nothing to play");
  const std::string password = Settings::Get("package_password");
  // Runs in the folder of the made files so that the archive holds bare names, and returns the
  // bytes of the finished archive.
  const auto archiver = [&](const std::string& command, const std::string& file) {
    EXPECT_EQ(std::system(fmt::format("cd '{}' && {} >/dev/null 2>&1", made.string(), command).c_str()), 0);
    return ReadFile(made / file).value_or("");
  };
  struct Case {
    std::string archive, reason;
    /// The largest file that may be written, as a disk that fills up in the middle allows: none when 0.
    rlim_t room = 0;
  };
  // All but the last archive begin with a sound level, so unpacking has already written something
  // when it fails. In the first case the limit of 50000 bytes stops a file of 100000. In the
  // third, "a" is a file and cannot also be the folder of "a/b".
  const Case cases[] = {
      {Archive({{"0012.txt", other}, {"more.bin", std::string(100'000, 'x')}}), "File too large", 50'000},
      {Archive({{"0012.txt", other}, {std::string(300, 'n') + ".txt", "x"}}), "File name too long"},
      {Archive({{"0012.txt", other}, {"a", "x"}, {"a/b", "x"}}), "LevelData.new/a"},
      {Archive({{"0012.txt", other}, {deep + "x", "x"}}), "File name too long"},
      {archiver(fmt::format("zip -q -P {} drive.zip 0012.txt C:x", password), "drive.zip"), "leaves the folder"},
      {archiver(fmt::format("zip -q -P {} drive2.zip 0012.txt C:/x", password), "drive2.zip"), "leaves the folder"},
      {archiver(fmt::format("bsdtar --format zip --options zip:encryption=aes256 --passphrase {} -cf none.zip "
                            "readme.txt",
                            password),
                "none.zip"),
       "the package holds no level"},
  };
  Refusals refusals;
  for (const auto& [archive, reason, room] : cases) {
    std::optional<FullDisk> full;
    if (room > 0) full.emplace(room);
    const bool installed = LevelPackage::Install(archive);
    // The limit has to be lifted before the checks, so that it covers the installation and nothing
    // else.
    full.reset();
    EXPECT_FALSE(installed) << reason;
    ASSERT_EQ(refusals.said.size(), 1u) << reason;
    EXPECT_THAT(refusals.said[0], testing::HasSubstr(reason));
    refusals.said.clear();
    // Unpacking takes place in LevelData.new, beside the levels in use. After a failure that
    // folder must be gone and LevelData untouched.
    EXPECT_FALSE(DataFolder::Exists("LevelData.new")) << reason;
    EXPECT_EQ(DataFolder::Read("LevelData/0012.txt"), good) << reason;
  }
}

TEST_F(LevelPackageTest, ANetworkFailureEndsTheTriesForThisRun) {
  ShellFacade::Init();
  Run("net off");
  Fetch("1", Archive({{"0012.txt", LevelWithMoves(1)}}));
  // The failure counts once and is not undone when the network returns, so the second Fetch
  // installs nothing.
  EXPECT_EQ(Util_DownloadZip::tryCount, 1);
  Run("net on");
  Fetch("1", Archive({{"0012.txt", LevelWithMoves(1)}}));
  EXPECT_EQ(Version(), "");
  std::vector<std::string> heard;
  const Callback<const std::string&> failed{kNoOwner, [&](const std::string& why) { heard.push_back(why); }};
  Util_DownloadZip::DownLoadFileTo(Server().config.SetDownload("note", "hello"), "note", failed, {});
  Util_DownloadZip::DownLoadImage(Server().config.SetDownload("picture", "hello"), 100, 100, {}, failed, "");
  // Both refusals are heard without running the loop, and the server has seen no request for
  // either file.
  EXPECT_EQ(heard, std::vector<std::string>(2, "tryCount Out of range"));
  EXPECT_TRUE(Server().Received("/files/note").empty());
  EXPECT_TRUE(Server().Received("/files/picture").empty());
}

TEST_F(LevelPackageTest, AFileOrAPictureThatTheNetworkFailsIsTriedAgainAndThenRefused) {
  ShellFacade::Init();
  Run("net off");
  std::vector<std::string> heard;
  const Callback<const std::string&> failed{kNoOwner, [&](const std::string& why) { heard.push_back(why); }};
  const std::function<void()> downloads[] = {
      [&] { Util_DownloadZip::DownLoadFileTo(Server().config.SetDownload("note", "hello"), "note", failed, {}); },
      [&] {
        Util_DownloadZip::DownLoadImage(Server().config.SetDownload("picture", "hello"), 100, 100, {}, failed, "");
      }};
  for (const std::function<void()>& download : downloads) {
    // The first download leaves the count at 1, which would make the second one fail without an
    // attempt.
    Util_DownloadZip::tryCount = 0;
    heard.clear();
    download();
    Loop::Run(0.1);
    // The caller hears a single message, that of the exhausted count, and not the network error
    // behind it.
    EXPECT_THAT(heard, testing::ElementsAre("tryCount Out of range"));
    EXPECT_EQ(Util_DownloadZip::tryCount, 1);
  }
  EXPECT_FALSE(DataFolder::Exists("note"));
}

}  // namespace
}  // namespace tovik
