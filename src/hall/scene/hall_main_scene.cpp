/*
 * Builds the hall's screen piece by piece. `Init` puts the scene into its starting state and
 * registers its listeners; `LoadHallNeedPrefab` then runs as a routine, loading one template after
 * another and handing each to `AddBar` or `AddPage`. Both go through `Initialized`, so a piece is
 * placed in the tree before its own `Init` runs. The pager is set up after the last piece, and
 * `onReady` is called last.
 */
#include "hall/scene/hall_main_scene.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/codes.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/login.h"
#include "framework/framework.h"
#include "hall/bottom_bar/hall_bottom_view.h"
#include "hall/home/hall_home_view.h"
#include "hall/top_bar/hall_top_view.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/ab_strategy_model.h"
#include "rules/resources/resource_manager.h"
#include "shell/bridge/platform_helper.h"

namespace tovik {
namespace {

/// The shop has no skin key, since it has only one look.
std::string PathOf(std::string_view name, std::string_view skinKey) {
  // The three parts are joined with nothing between them, so slashes have to come from the parts
  // themselves, as in "Skin2/".
  const std::string skin = skinKey.empty() ? "Skin2/" : ABStrategyModel::Instance().GetSkinStr(skinKey);
  return fmt::format("{}{}{}", skin, KvConst::HallPrefabPos, name);
}

// Null comes back both for a missing node and for a node without a view, so the fields filled from
// here can be empty.
Ref<ViewComponent> Initialized(Ref<Node> root) {
  const Ref<ViewComponent> view = root ? root->Get<ViewComponent>() : nullptr;
  if (view) Guarded(root->name, [&] { view->Init(); });
  return view;
}

}  // namespace

TOVIK_SCENE(HallMainScene);

void HallMainScene::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("root", RootTransParent);
  bind("pageView", PagetView);
  bind("pageView/Viewport/content", ViewTransParent);
  bind("DefaultFlyTrans", DefaultFlyTrans);
  bind("maskNode", MaskNodeObj);
  bind("mask", MaskObj);
}

Ref<Node> HallMainScene::FindNode(std::string_view name) {
  return HallFacade::instanceScene ? HallFacade::instanceScene->node->FindDeep(name) : Ref<Node>();
}

void HallMainScene::Init(const Args& args) {
  ViewComponent::Init(args);
  selfTrans = node;
  MaskNodeObj->SetActive(false);
  MaskObj->SetActive(false);
  BIClientLog::GAME_ENTER_HALL();
  // The hall's music waits for the end of loading instead of starting with the scene.
  Listen(NOTICE_LOADING_FINISH, [] { GameSetting::replaceClip(KvConst::BACKGROUND_MUSIC); });
  Listen(NOTICE_CHECK_NOTIFICATION_AUTH, &HallMainScene::CheckNotificationAuth);
}

void HallMainScene::CheckNotificationAuth() {
  PlatformHelper::CheckNotificationAuth();
  HallFacade::DoNextTask(true);
}

Routine HallMainScene::LoadHallNeedPrefab(Callback<> onReady) {
  using KvConst::PageType;
  // Each template is loaded on its own frame and put in place once it has come.
  auto load = ResourceManager::LoadAsy<Template>(PathOf("hall_top", "hall_top"));
  while (!load.isDone()) co_await Wait::NextFrame();
  HallTopView = AddBar(load.Asset(), 1).As<tovik::HallTopView>();
  load = ResourceManager::LoadAsy<Template>(PathOf("hall_bottom", "hall_bottom"));
  while (!load.isDone()) co_await Wait::NextFrame();
  HallBottomView = AddBar(load.Asset(), 2).As<tovik::HallBottomView>();
  load = ResourceManager::LoadAsy<Template>(PathOf("page_leaderboard", "page_leaderboard"));
  while (!load.isDone()) co_await Wait::NextFrame();
  HallLeaderBoardView = AddPage(PageType::leaderboard, load.Asset());
  load = ResourceManager::LoadAsy<Template>(PathOf("team/page_team", "page_team"));
  while (!load.isDone()) co_await Wait::NextFrame();
  HallTeamView = AddPage(PageType::team, load.Asset());
  load = ResourceManager::LoadAsy<Template>(PathOf("hall_home", "hall_home"));
  while (!load.isDone()) co_await Wait::NextFrame();
  HallHomeView = AddPage(PageType::main, load.Asset()).As<tovik::HallHomeView>();
  load = ResourceManager::LoadAsy<Template>(PathOf("page_shop", ""));
  while (!load.isDone()) co_await Wait::NextFrame();
  HallshopView = AddPage(PageType::shop, load.Asset());
  // The names differ here: the template `page_task` takes its skin from the key `page_lives`,
  // fills the `live` page and is kept in `HallTaskView`.
  load = ResourceManager::LoadAsy<Template>(PathOf("page_task", "page_lives"));
  while (!load.isDone()) co_await Wait::NextFrame();
  HallTaskView = AddPage(PageType::live, load.Asset());
  load = ResourceManager::LoadAsy<Template>(PathOf("hall_common_bg", "hall_common_bg"));
  while (!load.isDone()) co_await Wait::NextFrame();
  // The background goes under the scene's own node, ahead of its other children, and not under the
  // root that holds the bars.
  if (load.Asset()) load.Asset().Instantiate(node)->SetAsFirstSibling();
  // The pager counts the holders in the content, not the templates put in them, so a page that
  // failed to load still keeps its place.
  PagetView->Init();
  co_await Wait::NextFrame();
  onReady();
}

Ref<ViewComponent> HallMainScene::AddBar(const Template& found, int siblingIndex) {
  const Ref<Node> bar = found ? found.Instantiate(RootTransParent) : Ref<Node>();
  if (bar) bar->SetSiblingIndex(siblingIndex);
  return Initialized(bar);
}

Ref<ViewComponent> HallMainScene::AddPage(KvConst::PageType page, const Template& found) {
  // The number of the page type is the index of its holder, and `PageView::PageTo` makes the same
  // cast. The order of `PageType` and that of the holders in the template must therefore change
  // together.
  const Ref<Node> holder = ViewTransParent->Child(static_cast<int>(page));
  return Initialized(found ? found.Instantiate(holder) : Ref<Node>());
}

}  // namespace tovik
