#include "ads/analytics/bi_client_log.h"
#include "engine/render/screen.h"
#include "framework/framework.h"
#include "idle/facade/idle_facade.h"
#include "idle/flights/float_coin.h"
#include "idle/model/idle_data_model.h"
#include "idle/site/idle_main_scene.h"

namespace tovik {
namespace {

constexpr Vec2 kAbovePart{0, 60};
constexpr float kCoinRise = 100, kCoinRiseSeconds = 0.66f;

IdleDataModel& Model() { return IdleDataModel::Instance(); }

}  // namespace

/// The screen over the building site: it shows the panel that fits the building on show, and leads to other buildings
/// and to the hall. The top bar, the upgrades, the chest, the speed offer and the loading cover are components of their
/// own; all but the top bar sit on this node, so that they go on while their panel is hidden.
class IdleMainView final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    bind("topbar", topbar);
    bind("floatingCoins", floatingCoins);
    bind("normalView", normalView);
    bind("finishView", finishView);
    bind("finishallview", finishallview);
    bind("watchview", watchview);
    bind("OnCloseClick", &IdleMainView::OnCloseClick);
    bind("OnGalleryClick", &IdleMainView::OnGalleryClick);
    bind("OnNextLevelClick", &IdleMainView::OnNextLevelClick);
    bind("OnBackClick", &IdleMainView::OnBackClick);
  }

  void OnCreate() override { canvasRect = node->LocalRect(); }

  void OnFirstFrame() override { cameraRect = {{}, Screen::Size()}; }

  /// The screen follows the site only while it shows.
  void OnEnable() override {
    IsOnShow = true;
    Listen(IDLE_LEVEL_LOADING, [this] { ShowPanel({}); });
    Listen(IDLE_GAME_START, &IdleMainView::onGameStart);
    Listen(IDLE_GAME_FINISH, &IdleMainView::onGameFinish);
    Listen(IDLE_GAME_WATCH, &IdleMainView::onWatchLevel);
    Listen(IDLE_PUT_PART, &IdleMainView::onPartPut);
  }

  void OnDisable() override {
    IsOnShow = false;
    RemoveListener(this);
  }

  /// From a point of the site's camera to one of this screen, a little above it.
  Vec2 ConvertPoint(Vec2 point) const {
    const Vec2 canvas = canvasRect.Size(), camera = cameraRect.Size().x > 0 ? cameraRect.Size() : Screen::Size();
    return {point.x * canvas.x / camera.x - canvas.x * 0.5f,
            point.y * canvas.y / camera.y - canvas.y * 0.5f + kAbovePart.y};
  }

  void onGameStart() { ShowPanel(normalView); }

  // The builder has no guide and no developer button.
  void ShowGuideStep() {}
  void OnGuideClick() {}
  void OnDebugBtnClick() {}

  void ShowPanel(Ref<Node> shown) {
    for (const Ref<Node> panel : {normalView, finishView, finishallview, watchview}) panel->SetActive(panel == shown);
    if (shown) topbar->SetActive(shown == normalView || shown == finishView);
  }

  void onGameFinish() {
    ShowPanel(Model().hasNextLevel() ? finishView : finishallview);
    BIClientLog::IDLE_VIEW_SHOW("finish", Model().Level);
  }

  void onWatchLevel() {
    ShowPanel(watchview);
    BIClientLog::IDLE_VIEW_SHOW("onshow", Model().Level);
  }

  void onPartPut(int index) {
    const std::optional<Vec2> point = IdleFacade::instanceScene->PartOnScreen(index);
    if (!point) return;
    const Vec2 place = ConvertPoint(*point);
    const Ref<FloatCoin> coin = Instantiate<FloatCoin>("idle_float_coin", floatingCoins);
    coin->SetData(place, std::to_string(Model().GetPartCoin()));
    tween::LocalMoveY(coin->node, place.y + kCoinRise, kCoinRiseSeconds).OnComplete(coin, [coin] {
      coin->node->Destroy();
    });
  }

  void OnCloseClick() {
    BIClientLog::IDLE_HOME_BTN("back");
    IdleFacade::GoToHome();
  }

  void OnGalleryClick() {
    BIClientLog::IDLE_HOME_BTN("map");
    PopupWindow("IdleGalleryView");
  }

  void OnNextLevelClick() {
    IdleFacade::GoNextLevel();
    BIClientLog::IDLE_VIEW_BTN("finish", Model().Level, "continue");
  }

  void OnBackClick() {
    IdleFacade::BackToCurrentLevel();
    BIClientLog::IDLE_VIEW_BTN("onshow", Model().Level, "back");
  }

  Ref<Node> topbar, floatingCoins, normalView, finishView, finishallview, watchview;
  /// While the screen is enabled.
  bool IsOnShow = false;
  /// The screen's own, and that of the site's camera in its pixels.
  Rect canvasRect, cameraRect;
};

TOVIK_COMPONENT(IdleMainView);

}  // namespace tovik
