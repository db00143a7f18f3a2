/*
 * Starts the game in two steps and ends it in one. Prepare checks the assets and the server's
 * address before changing anything, then opens the saves, connects the network and installs the
 * hooks; LoadFirstScene must come after it. Stop comes last and closes what Prepare opened.
 */
#include "app/game.h"

#include "app/hooks.h"
#include "app/stand_in_server.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/net/network.h"
#include "engine/net/url.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "engine/storage/store.h"
#include "engine/ui/fonts.h"
#include "platform/stand_in_sheet.h"

namespace tovik {
namespace {

constexpr const char* kFirstScene = "login_scene";
/// How long the first scene shows before the fonts are set up: well after its first frame, and before a player can
/// open a window.
constexpr int kFramesBeforeFonts = 60;

void ConnectNetwork(const GameOptions& options) {
  Network::SetReachable(!options.offline);
  if (!options.serverUrl.empty()) {
    Settings::Set("hello_url", options.serverUrl);
  } else if (!options.offline) {
    StandInServer::Start(options.dataFolder.empty() ? "" : DataFolder::Resolve("server.json"));
  }
}

void Tell(const std::string& text) {
  StandInSheet::Decide(NativeService::Saves, "saves_notice", text, [](NativeOutcome) {});
}

/// Tells the player what became of the saves at the start, and whenever saving starts to fail.
void WatchSaves() {
  if (Store::LastFound() == Store::Found::Restored) {
    Tell("Your saved progress was damaged. It has been brought back as it was when the game last started or ended.");
  } else if (Store::LastFound() == Store::Found::Lost) {
    Tell(
        "Your saved progress was damaged and could not be brought back, so the game starts afresh. The damaged file "
        "is kept beside the new one.");
  }
  Loop::EachFrame(Phase::Late, [] {
    if (const auto failure = Store::TakeSaveFailure()) {
      Tell(fmt::format("Your progress cannot be saved ({}). The game goes on and tries again with each save.",
                       *failure));
    }
  });
}

}  // namespace

void Game::Prepare(const GameOptions& options) {
  if (!Assets::Locate("art/sprites.tsv")) {
    throw std::runtime_error(fmt::format("the assets are missing from {}", Assets::Root().string()));
  }
  // Tested this early so that a bad address ends the start before the saves are opened or the
  // network is set up.
  if (!options.serverUrl.empty() && !Url::Parse(options.serverUrl)) {
    throw std::runtime_error("the server's address must begin with http:// or https://");
  }
  SeedRandom(options.seed);
  if (!options.dataFolder.empty()) {
    DataFolder::Open(options.dataFolder);
    Store::Open(DataFolder::Path());
  }
  ConnectNetwork(options);
  InstallHooks();
}

void Game::LoadFirstScene() {
  Scene::Load(kFirstScene);
  Loop::EachFrame(Phase::Late, [frames = 0]() mutable {
    // The counter lives in the callback itself. Calls 1 to 59 return here, the 60th passes, and
    // from the 61st on they return again, so the steps below run once.
    if (++frames != kFramesBeforeFonts) return;
    PrepareFonts();
    WatchSaves();
  });
}

void Game::Stop() {
  Loop::Quit();
  Network::Quit();
  StandInServer::Stop();
  // Closed last, so that anything the steps before it still write finds the store open.
  Store::Close();
}

}  // namespace tovik
