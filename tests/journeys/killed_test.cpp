#include <signal.h>
#include <sys/wait.h>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/store.h"
#include "framework/constants/store_keys.h"
#include "tests/support/mutator.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

/// A tovik-drive process on one data folder, whose output goes to a file.
class Child {
 public:
  Child(const fs::path& folder, const std::vector<std::string>& arguments, std::string_view script) {
    scriptFile = folder.string() + ".drive";
    outputFile = folder.string() + ".out";
    WriteFile(scriptFile, script);
    std::vector<std::string> all = {Assets::Root().parent_path() / "bin/tovik-drive", "--data-dir", folder.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    all.push_back(scriptFile);
    pid = fork();
    if (pid == 0) {
      std::freopen(outputFile.c_str(), "w", stdout);
      std::freopen(outputFile.c_str(), "a", stderr);
      std::vector<char*> argv;
      for (std::string& argument : all) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }

  /// True if it exited by itself with success.
  bool Wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  void Kill() { kill(pid, SIGKILL), Wait(); }
  std::string Said() const { return ReadFile(outputFile).value_or(""); }

 private:
  pid_t pid = -1;
  std::string scriptFile, outputFile;
};

/// The player's level as the store on disk holds it, read from a copy as the next start would read it; fails if the
/// store is damaged.
int FlushedLevel(const fs::path& folder) {
  const fs::path copy = folder.string() + "-copy";
  fs::remove_all(copy);
  fs::create_directories(copy);
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("store.db"))
      fs::copy(entry.path(), copy / entry.path().filename());
  }
  Store::Open(copy);
  const Json player = Json::TryParse(Store::GetString(KvConst::KEY_GUEST_INFO));
  Store::Close();
  EXPECT_FALSE(fs::exists(copy / "store.db.damaged-1")) << "the store was damaged";
  EXPECT_TRUE(player.IsObject()) << "the saved player is not whole";
  return player.GetInt("server", "currentLevel");
}

/// The level that the restarted game printed on arrival, alone on its line, or none if it was killed before.
std::optional<int> LevelSaid(const std::string& said) {
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    if (!line.empty() && std::ranges::all_of(line, [](char c) { return std::isdigit(c); })) return std::stoi(line);
  }
  return std::nullopt;
}

int Kills() {
  const char* kills = std::getenv("TOVIK_KILLS");
  return kills ? std::atoi(kills) : 4;
}

// TOVIK_KILLS=200 build/bin/tovik-tests --gtest_filter='KilledGame*' for the long run.
TEST(KilledGame, RestartsWithItsLastFlushedSaveWhole) {
  const fs::path folder = DataFolder::Resolve("killed");
  Child first(folder, {"--level", "3"}, "until HallHomeView 60\nwait 1\n");
  ASSERT_TRUE(first.Wait()) << first.Said();
  int flushed = FlushedLevel(folder);
  ASSERT_EQ(flushed, 3);

  Mutator random(5);
  for (int kill = 0; kill < Kills(); ++kill) {
    SCOPED_TRACE(kill);
    // Plays level after level, as a player would.
    std::string script = "until HallHomeView 60\nget user_info server.currentLevel\nclose-windows 3\ntap levelBtn\n";
    for (int level = 0; level < 20; ++level) {
      script +=
          "tap HallGameTipWindow/commonBtn\nuntil GameLevelScene\nplay\nuntil continueBtn 60\ntap continueBtn\n"
          "until HallGameTipWindow 30\n";
    }
    Child child(folder, {"--seed", std::to_string(kill)}, script);
    usleep(1000 * (200 + random.Below(4000)));
    child.Kill();
    const std::string said = child.Said();
    if (const auto level = LevelSaid(said)) EXPECT_EQ(*level, flushed) << said;
    const int now = FlushedLevel(folder);
    EXPECT_GE(now, flushed) << said;
    flushed = now;
    if (testing::Test::HasFailure()) break;
  }
  Child last(folder, {},
             "until HallHomeView 60\nexpect user_info server.currentLevel " + std::to_string(flushed) + "\n");
  EXPECT_TRUE(last.Wait()) << last.Said();
}

}  // namespace
}  // namespace tovik
