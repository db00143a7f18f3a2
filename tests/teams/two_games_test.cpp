#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/assets.h"
#include "engine/storage/data_folder.h"
#include "tests/support/loopback_server.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;

/// A line that would go wrong as markup, as a format or as bytes.
constexpr char kTrickyLine[] = "<b>{0}</b> <color=red>100</color> 🦊 你好";

// The first game founds a team and waits for the second to speak in it.
constexpr char kFounder[] = R"(until HallHomeView 60
tap teamTab
tap createTab
tap teamName
type Den of Foxes
tap canCreateBtn
until HallTeamMyTeamView 30
expect user_info server.items.1 400
until otherChat 120
expect-text otherChat/contentLabel Hello from the second game
tap chatInput
type {line}
tap send
until ownChat 30
expect-text ownChat/contentLabel {line}
)";

// The second finds it at the top of the list, joins it, speaks, and waits for the answer.
constexpr char kJoiner[] = R"(until HallHomeView 60
tap teamTab
until team_join_row 30
expect-text team_join_row[0]/teamName Den of Foxes
tap team_join_row[0]/btn
until MyTeamCell 30
tap HallTeamInfoJoinWindow/join
until HallTeamMyTeamView 30
tap chatInput
type Hello from the second game
tap send
until ownChat 30
until otherChat 120
expect-text otherChat/contentLabel {line}
wait 2
expect user_info server.items.1 600
)";

/// A game of its own, played by a script against the server.
class Game {
 public:
  Game(const LoopbackServer& loopback, std::string_view name, int guestId, std::string_view script) {
    const std::filesystem::path folder = DataFolder::Resolve(name);
    std::filesystem::create_directories(folder / "native");
    DataFolder::Write(fmt::format("{}/native/guest_id", name), std::to_string(guestId));
    DataFolder::Write(fmt::format("{}.drive", name), ReplaceAll(script, "{line}", kTrickyLine));
    output = DataFolder::Resolve(fmt::format("{}.out", name));
    const std::string program = Assets::Root().parent_path() / "bin/tovik-drive",
                      scriptFile = DataFolder::Resolve(fmt::format("{}.drive", name)),
                      url = loopback.HttpUrl("/game_info"), dataFolder = folder, outputFile = output;
    pid = fork();
    if (pid == 0) {
      std::freopen(outputFile.c_str(), "w", stdout);
      std::freopen(outputFile.c_str(), "a", stderr);
      execl(program.c_str(), program.c_str(), "--server", url.c_str(), "--level", "10", "--data-dir",
            dataFolder.c_str(), scriptFile.c_str(), nullptr);
      _exit(127);
    }
  }

  ~Game() {
    if (!status) kill(pid, SIGKILL), waitpid(pid, nullptr, 0);
  }

  bool HasEnded() {
    int code = 0;
    if (!status && waitpid(pid, &code, WNOHANG) == pid) status = code;
    return status.has_value();
  }

  bool Succeeded() const { return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0; }
  std::string Said() const { return DataFolder::Read(output.filename().string()).value_or(""); }

 private:
  pid_t pid = -1;
  std::optional<int> status;
  std::filesystem::path output;
};

/// Serves until the condition holds, or gives up after a time that only a hung game would need.
bool Serve(LoopbackServer& loopback, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 300s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    loopback.listener->Pump();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(TwoGames, ShareATeamAndItsChatOverRealSockets) {
  LoopbackServer loopback;
  Game founder(loopback, "founder", 20'000'002, kFounder);
  ASSERT_TRUE(Serve(loopback, [&] { return !loopback.server.Received("team_create").empty() || founder.HasEnded(); }));
  Game joiner(loopback, "joiner", 20'000'004, kJoiner);
  ASSERT_TRUE(Serve(loopback, [&] { return founder.HasEnded() && joiner.HasEnded(); }));
  EXPECT_TRUE(founder.Succeeded()) << founder.Said();
  EXPECT_TRUE(joiner.Succeeded()) << joiner.Said();
  EXPECT_EQ(loopback.server.Received("team_join").size(), 1u);
}

}  // namespace
}  // namespace tovik
