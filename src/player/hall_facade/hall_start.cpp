// How `HallFacade` puts the hall together.

#include "ads/analytics/bi_client_log.h"
#include "framework/framework.h"
#include "hall/scene/hall_main_scene.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/ab_strategy_model.h"
#include "rules/level/level_loader.h"
#include "rules/resources/resource_preloader.h"

namespace tovik {
namespace {

constexpr float kSettleSeconds = 0.2f;

struct HallPiece {
  std::string_view name;
  /// The A/B key of its skin folder; empty for the shop, which has only one look.
  std::string_view skinKey;
  /// Where a bar goes among the children of the scene's root; 0 for a page.
  int barIndex = 0;
};

constexpr HallPiece kPieces[] = {
    {"hall_top", "hall_top", 1},     {"hall_bottom", "hall_bottom", 2}, {"page_leaderboard", "page_leaderboard"},
    {"team/page_team", "page_team"}, {"hall_home", "hall_home"},        {"page_shop", ""},
    {"page_task", "page_lives"}};

constexpr std::string_view kPreloadedWindows[] = {
    "HallGameTipWindow",           "HallMilestoneChestWindow",     "HallStarChestWindow",
    "HallCrownActivityWindow",     "HallPersonalMatchStartWindow", "OpenChestWindow",
    "HallPersonalMatchRankWindow", "HallTeamMatchRankWindow",      "HallTipWindow",
    "HallDailyCollectWindow",      "MonthActivityWindow"};

Ref<Node> Load(const HallPiece& piece, Ref<Node> parent) {
  const std::string skin = piece.skinKey.empty() ? "Skin2/" : ABStrategyModel::Instance().GetSkinStr(piece.skinKey);
  return Instantiate(fmt::format("{}{}{}", skin, KvConst::HallPrefabPos, piece.name), parent);
}

void AddView(HallMainScene& scene, const HallPiece& piece) {
  const Ref<Node> node = Load(piece, piece.barIndex != 0 ? scene.RootTransParent : scene.ViewTransParent);
  if (!node) return;
  const Ref<ViewComponent> view = node->Get<ViewComponent>();
  view->Init();
  if (piece.barIndex != 0) node->SetSiblingIndex(piece.barIndex);
  scene.Keep(view);
}

void PreLoadHallUI() {
  for (const std::string_view window : kPreloadedWindows) {
    // TODO(hall): drop the test once all of these windows exist.
    if (ViewFactory::HasWindowClass(window)) HallFacade::PreLoadWindw(window);
  }
}

/// One piece a frame. A piece that fails is left out, so that the player is never stuck behind the loading screen.
Routine LoadHallNeedPrefab(Ref<HallMainScene> scene, Callback<> finish) {
  for (const HallPiece& piece : kPieces) {
    co_await Wait::NextFrame();
    Guarded(piece.name, [&] { AddView(*scene, piece); });
  }
  co_await Wait::NextFrame();
  if (const Ref<Node> background = Load({"hall_common_bg", "hall_common_bg"}, scene->node)) {
    background->SetAsFirstSibling();
  }
  Guarded("hall pages", [&] { scene->InitPageView(); });

  co_await Wait::NextFrame();
  PreLoadHallUI();
  Timer::RegisterOnComplete(kSettleSeconds, kNoOwner, [finish] { finish(); });
}

void Furnish(Ref<HallMainScene> scene, const Callback<>& finish) {
  LevelLoader::LoadLevel();
  ResourcePreloader::PreloadCommonSounds(ResourcePreloader::Sounds::Hall);
  ViewHelper::UICanvas = Scene::Find("Canvas");
  HallFacade::instanceScene = scene;
  scene->Init();
  scene->StartRoutine(LoadHallNeedPrefab(scene, finish));
}

}  // namespace

void HallFacade::Start(Callback<> finish) {
  BIClientLog::GAME_START_LOAD_HALL();
  RunToEmptyScene([finish] {
    RunScene("HallMainScene", [finish](Ref<ViewComponent> scene) { Furnish(scene.As<HallMainScene>(), finish); });
  });
}

}  // namespace tovik
