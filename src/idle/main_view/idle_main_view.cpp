#include <cmath>
#include <numbers>

#include "ads/analytics/bi_client_log.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/idle.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "idle/facade/idle_facade.h"
#include "idle/flights/float_coin.h"
#include "idle/flights/idle_fly_coin.h"
#include "idle/main_view/idle_top_bar_mode.h"
#include "idle/model/idle_data_model.h"
#include "idle/site/idle_main_scene.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

constexpr float kAbovePart = 60, kCoinRise = 100, kCoinRiseSeconds = 0.66f;
constexpr float kLoadingTick = 0.1f, kLoadingStep = 0.05f, kCoverLiftSeconds = 0.2f;
constexpr float kOfferTick = 0.1f, kOfferPopSeconds = 0.25f;
/// Above the windows, which are the screen's siblings.
constexpr int kLiftedIndex = 99;

IdleDataModel& Model() { return IdleDataModel::Instance(); }

/// "mm:ss"; hours are not shown.
std::string MinutesAndSeconds(int seconds) {
  seconds = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace

/// The screen over the building site: the builder's coins and diamonds, the three upgrades, the chest that fills while
/// the player watches, the speed offer, the panel that fits the building on show, the cover while one loads, and the
/// coins that a placed brick pays and that rewards fly in.
class IdleMainView final : public ViewComponent {
 public:
  void Init(const Args& args) override {
    ViewComponent::Init(args);
    IsOnShow = false;
  }

  /// Every number on the screen.
  void UpdateAll() {
    onCoinChange();
    onDiamondChange();
    text_speed_lv->SetText(Word::Format(_wordLevelPrefix, Model().LvSpeed));
    text_worker_lv->SetText(Word::Format(_wordLevelPrefix, Model().LvWorker));
    text_benifit_lv->SetText(Word::Format(_wordLevelPrefix, Model().LvBenifit));
    ShowSpeedCost();
    ShowWorkerCost();
    ShowBenifitCost();
  }

  /// Whether each upgrade can be had now; one that cannot is grey and takes no press.
  void UpdateBtnState() {
    const IdleDataModel& model = Model();
    const auto update = [&model](const Ref<Button>& button, int level, int maxLevel, int64_t cost) {
      const bool isOn = level < maxLevel && model.Coin >= cost;
      if (const Ref<Image> image = button->node->GetInChildren<Image>()) {
        (isOn ? Material() : ResourceManager::GetUIGrayMaterial()).ApplyTo(*image);
      }
      button->SetInteractable(isOn);
    };
    update(btn_speedup, model.LvSpeed, model.Config.MaxSpeedLevel, model.GetSpeedUpgradeCost());
    update(btn_workerup, model.LvWorker, model.Config.MaxWorkerLevel, model.GetWorkerUpgradeCost());
    update(btn_benifitup, model.LvBenifit, model.Config.MaxBenifitLevel, model.GetBenifitUpgradeCost());
  }

  /// From a pixel of the site's camera to a point of this screen, a little above it.
  Vec2 ConvertPoint(Vec2 point) const {
    const Vec2 canvas = canvasRect.Size(), camera = cameraRect.Size().x > 0 ? cameraRect.Size() : Screen::Size();
    return {point.x * canvas.x / camera.x - canvas.x * 0.5f,
            point.y * canvas.y / camera.y - canvas.y * 0.5f + kAbovePart};
  }

  // The builder has no guide and no developer button.
  void ShowGuideStep() {}
  void OnGuideClick() {}
  void OnDebugBtnClick() {}

 private:
  void Bind(Binder& bind) override {
    bind("topbar", topbar);
    bind("node_coin", node_coin);
    bind("node_coin/label", text_coin);
    bind("node_maincoin", node_maincoin);
    bind("node_maincoin/label", text_maincoin);
    bind("node_diamond/label", text_diamond);
    bind("node_coin/plus", node_coin_btn);
    bind("node_diamond/plus", node_diamond_btn);
    bind("btn_speedup", btn_speedup);
    bind("btn_workerup", btn_workerup);
    bind("btn_benifitup", btn_benifitup);
    bind("btn_speedup/text_lv", text_speed_lv);
    bind("btn_workerup/text_lv", text_worker_lv);
    bind("btn_benifitup/text_lv", text_benifit_lv);
    bind("btn_speedup/price", text_speed_cost);
    bind("btn_workerup/price", text_worker_cost);
    bind("btn_benifitup/price", text_benifit_cost);
    bind("btn_levelup", btn_levelup);
    bind("lod_levelup", lod_levelup);
    bind("ani_levelup", ani_levelup);
    bind("btn_speedbuff", btn_speedbuff);
    bind("lod_speedbuff", lod_speedbuff);
    bind("icon_speedbuff", icon_speedbuff);
    bind("normalView", normalView);
    bind("finishView", finishView);
    bind("finishallview", finishallview);
    bind("watchview", watchview);
    bind("node_loading", node_loading);
    bind("lod_loading/fill", lod_loading);
    bind("lod_loading/label", text_loading);
    bind.Optional("_debugbtn", _debugbtn);
    bind.Optional("_debugview", _debugview);
    bind("icon_speedbuff/img_icon", img_icon);
    bind("icon_speedbuff/text_bufftime", text_bufftime);
    bind("btn_speedup/currency", speedCurrency);
    bind("btn_workerup/currency", workerCurrency);
    bind("btn_benifitup/currency", benifitCurrency);
    bind("floatingCoins", floatingCoins);

    bind("UpgradeSpeed", &IdleMainView::UpgradeSpeed);
    bind("UpgradeWorker", &IdleMainView::UpgradeWorker);
    bind("UpgradeBenifit", &IdleMainView::UpgradeBenifit);
    bind("OnCloseClick", &IdleMainView::OnCloseClick);
    bind("OnGalleryClick", &IdleMainView::OnGalleryClick);
    bind("OnLevelUpBtnClick", &IdleMainView::OnLevelUpBtnClick);
    bind("OnNextLevelClick", &IdleMainView::OnNextLevelClick);
    bind("OnBackClick", &IdleMainView::OnBackClick);
    bind("OnClickGetDiamond", &IdleMainView::OnClickGetDiamond);
    bind("OnClickGetCoin", &IdleMainView::OnClickGetCoin);
    bind("OnClickSpeedBuff", &IdleMainView::OnClickSpeedBuff);
  }

  void OnCreate() override {
    canvasRect = node->LocalRect();
    _wordLevelPrefix = "Bu_lv2";
    _wordMaxLevel = "Max Level";
    for (const Ref<Node> developer : {_debugbtn, _debugview}) {
      if (developer) developer->Destroy();
    }
  }

  void OnFirstFrame() override {
    cameraRect = {{}, Screen::Size()};
    UpdateAll();
  }

  /// The screen follows the site only while it shows; each visit starts the chest from empty and the offer with a wait.
  void OnEnable() override {
    IsOnShow = true;
    Model().RestartLevelUpChest();
    ShowChestReady(false);
    tween::Kill(btn_speedbuff);
    btn_speedbuff->SetScale(0);
    btn_speedbuff->SetActive(false);
    StartSpeedBuffIconTimer();
    Listen(IDLE_COIN_CHANGE, &IdleMainView::onCoinChange);
    Listen(IDLE_DIAMOND_CHANGE, &IdleMainView::onDiamondChange);
    Listen(IDLE_SPEED_CHANGE, &IdleMainView::onSpeedChange);
    Listen(IDLE_WORKER_CHANGE, &IdleMainView::onWorkerChange);
    Listen(IDLE_BENIFIT_CHANGE, &IdleMainView::onBenifitChange);
    Listen(IDLE_LEVEL_LOADING, &IdleMainView::onLevelLoading);
    Listen(IDLE_LEVEL_READY, &IdleMainView::onLevelReady);
    Listen(IDLE_GAME_START, &IdleMainView::onGameStart);
    Listen(IDLE_GAME_FINISH, &IdleMainView::onGameFinish);
    Listen(IDLE_GAME_WATCH, &IdleMainView::onWatchLevel);
    Listen(IDLE_PUT_PART, &IdleMainView::onPartPut);
    Listen(NOTICE_IDLE_FLY_COIN, &IdleMainView::PlayFlyCoin);
    Listen(IDLE_SET_TOPBAR, &IdleMainView::onSetTopBar);
    Listen(IDLE_BUFF_CHANGE, &IdleMainView::onBuffChange);
    Listen(IDLE_SPEEDBUFF_VIEW_CLOSE, &IdleMainView::onSpeedBuffViewClose);
  }

  void OnDisable() override {
    IsOnShow = false;
    RemoveListener(this);
    buff_speedtimer.Cancel();
    loadingTimer.Cancel();
    speedbuffTimer.Cancel();
  }

  // The chest fills while the player is on the site, until the day's chests are used up.
  void OnUpdate() override {
    IdleDataModel& model = Model();
    if (model.LevelUpChestOpenTimes >= model.Config.LevelUpCount) return btn_levelup->SetActive(false);
    model.UpdateLevelUpChestTime();
    const float percent = model.GetLevelUpChestPercent();
    lod_levelup->SetFill(percent);
    ShowChestReady(percent >= 1);
  }

  void ShowChestReady(bool isReady) {
    const std::string_view clip = isReady ? "idle_chest_ready" : "idle_chest_filling";
    if (ani_levelup->CurrentClip() != clip) ani_levelup->Play(clip);
  }

  void onCoinChange() {
    text_coin->SetText(IdleDataModel::ConvertNumber(Model().Coin));
    UpdateBtnState();
    node_coin_btn->SetActive(Model().CanExchangeCoin());
  }

  void onDiamondChange() {
    text_diamond->SetText(IdleDataModel::ConvertNumber(Model().Diamond));
    node_diamond_btn->SetActive(Model().CanExchangeDiamond());
  }

  void onSpeedChange(int level) {
    text_speed_lv->SetText(Word::Format(_wordLevelPrefix, level));
    ShowSpeedCost();
  }

  void onWorkerChange(int level) {
    text_worker_lv->SetText(Word::Format(_wordLevelPrefix, level));
    ShowWorkerCost();
  }

  void onBenifitChange(int level) {
    text_benifit_lv->SetText(Word::Format(_wordLevelPrefix, level));
    ShowBenifitCost();
  }

  void ShowSpeedCost() {
    ShowCost(text_speed_cost, speedCurrency, Model().LvSpeed, Model().Config.MaxSpeedLevel,
             Model().GetSpeedUpgradeCost());
  }
  void ShowWorkerCost() {
    ShowCost(text_worker_cost, workerCurrency, Model().LvWorker, Model().Config.MaxWorkerLevel,
             Model().GetWorkerUpgradeCost());
  }
  void ShowBenifitCost() {
    ShowCost(text_benifit_cost, benifitCurrency, Model().LvBenifit, Model().Config.MaxBenifitLevel,
             Model().GetBenifitUpgradeCost());
  }

  void ShowCost(const Ref<Text>& cost, const Ref<Node>& currency, int level, int maxLevel, int64_t price) const {
    cost->SetText(level < maxLevel ? IdleDataModel::ConvertNumber(price) : _wordMaxLevel);
    currency->SetActive(level < maxLevel);
  }

  // The model checks the coins; at the top a press does nothing, even if the button was not yet greyed.
  void UpgradeSpeed() {
    if (Model().LvSpeed < Model().Config.MaxSpeedLevel) Model().UpgradeSpeed();
  }
  void UpgradeWorker() {
    if (Model().LvWorker < Model().Config.MaxWorkerLevel) Model().UpgradeWorker();
  }
  void UpgradeBenifit() {
    if (Model().LvBenifit < Model().Config.MaxBenifitLevel) Model().UpgradeBenifit();
  }

  void OnLevelUpBtnClick() {
    if (Model().GetLevelUpChestPercent() < 1) return;
    BIClientLog::IDLE_HOME_BTN("safebox");
    PopupWindow("IdleLevelUpChestView");
  }

  /// Nothing says how long a building takes to load, so the bar creeps towards its end without reaching it.
  void onLevelLoading() {
    ShowPanel({});
    node_loading->SetActive(true);
    ShowLoading(0);
    loadingTimer.Cancel();
    loadingTimer = Every(kLoadingTick, [this, total = 0.f]() mutable {
      total += kLoadingStep;
      ShowLoading(2 * std::atan(total) / std::numbers::pi_v<float>);
    });
  }

  void onLevelReady() {
    loadingTimer.Cancel();
    ShowLoading(1);
    loadingTimer = After(kCoverLiftSeconds, [this] { node_loading->SetActive(false); });
  }

  void ShowLoading(float fill) {
    lod_loading->SetFill(fill);
    text_loading->SetText(fmt::format("{}%", static_cast<int>(fill * 100)));
  }

  void ShowPanel(const Ref<Node>& shown) {
    for (const Ref<Node> panel : {normalView, finishView, finishallview, watchview}) panel->SetActive(panel == shown);
    if (shown) topbar->SetActive(shown == normalView || shown == finishView);
  }

  void onGameStart() {
    ShowPanel(normalView);
    UpdateAll();
  }

  void onGameFinish() {
    ShowPanel(Model().hasNextLevel() ? finishView : finishallview);
    BIClientLog::IDLE_VIEW_SHOW("finish", Model().Level);
  }

  void onWatchLevel() {
    ShowPanel(watchview);
    BIClientLog::IDLE_VIEW_SHOW("onshow", Model().Level);
  }

  void onPartPut(int index, float /*fill*/) {
    const std::optional<Vec2> point = IdleFacade::instanceScene->PartOnScreen(index);
    if (!point) return;
    const Vec2 place = ConvertPoint(*point);
    const Ref<FloatCoin> coin = Instantiate<FloatCoin>("idle_float_coin", floatingCoins);
    coin->SetData(place, std::to_string(Model().GetPartCoin()));
    tween::LocalMoveY(coin->node, place.y + kCoinRise, kCoinRiseSeconds).OnComplete(coin, [coin] {
      coin->node->Destroy();
    });
  }

  void PlayFlyCoin(Vec3 start, int64_t amount, std::optional<Callback<>> onLanded) {
    IdleFlyCoin::Answer(text_coin->node, start, amount, onLanded.value_or(Callback<>()));
  }

  /// The exchanges lift the bar above themselves while they are open, and may show the hall's coins in it.
  void onSetTopBar(IdleTopBarMode mode, bool isLifted) {
    if (mode == IdleTopBarMode::HallCoins) text_maincoin->SetText(PropHelper::GetPropCount(KvConst::PROP_ID::COIN));
    node_maincoin->SetActive(mode == IdleTopBarMode::HallCoins);
    node_coin->SetActive(mode != IdleTopBarMode::HallCoins);
    topbar->SetParent(isLifted ? node->Parent() : node);
    isLifted ? topbar->SetSiblingIndex(kLiftedIndex) : topbar->SetAsFirstSibling();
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

  void OnClickGetDiamond() { OpenExchange("exchange_diamond", "IdleExchangeView", "blue"); }
  void OnClickGetCoin() { OpenExchange("exchange_coin", "IdleExchangeCoinView", "purple"); }

  static void OpenExchange(std::string_view button, std::string_view window, std::string_view colour) {
    BIClientLog::IDLE_HOME_BTN(button);
    PopupWindow(window);
    const IdleDataModel& model = Model();
    BIClientLog::IDLE_EXCHANGE_BTN(colour, model.InBuildingLevel, model.Diamond, model.Coin);
  }

  // The offer of a speed buff comes and goes in turns until the day's buffs are used up; a running buff shows its badge
  // instead.
  void StartSpeedBuffIconTimer() {
    speedbuffTimer.Cancel();
    speedbuffTimer = After(static_cast<float>(Model().Config.SpeedBuffIconInterval), [this] {
      ShowSpeedBuffIcon(static_cast<float>(Model().Config.SpeedBuffIconDuration), true);
    });
  }

  void ShowSpeedBuffIcon(float duration, bool isAnimated) {
    if (!Model().CanGetSpeedBuff()) return;
    tween::Kill(btn_speedbuff);
    btn_speedbuff->SetActive(true);
    if (isAnimated) {
      tween::Scale(btn_speedbuff, 1, kOfferPopSeconds);
    } else {
      btn_speedbuff->SetScale(1);
    }
    speedbuffTimer.Cancel();
    isSpeedbuffTimerPause = false;
    speedbuffRemainTime = duration;
    speedbuffTimer = Every(kOfferTick, [this, duration] { CountDownSpeedBuff(duration); });
    lod_speedbuff->SetFill(1);
    BIClientLog::IDLE_SPEEDBUFF_SHOW(Model().InBuildingLevel, Model().Diamond, ++Model().SpeedBuffShowTimes);
  }

  void CountDownSpeedBuff(float duration) {
    if (!isSpeedbuffTimerPause) speedbuffRemainTime -= kOfferTick;
    if (speedbuffRemainTime < 0) {
      speedbuffRemainTime = 0;
      speedbuffTimer.Cancel();
      HideSpeedBuffIcon();
      StartSpeedBuffIconTimer();
    }
    lod_speedbuff->SetFill(speedbuffRemainTime / duration);
  }

  void HideSpeedBuffIcon() {
    tween::Kill(btn_speedbuff);
    tween::Scale(btn_speedbuff, 0, kOfferPopSeconds).OnComplete(this, [this] { btn_speedbuff->SetActive(false); });
  }

  void OnClickSpeedBuff() {
    const auto log = [this](auto event) {
      event(Model().InBuildingLevel, Model().Diamond, Model().SpeedBuffShowTimes, Model().SpeedBuffClickTimes,
            static_cast<int>(speedbuffRemainTime));
    };
    BIClientLog::IDLE_HOME_BTN("speedup");
    ++Model().SpeedBuffClickTimes;
    log(BIClientLog::IDLE_SPEEDBUFF_VIEW_SHOW);
    PopupWindow("IdleSpeedBuffView");
    isSpeedbuffTimerPause = true;
    log(BIClientLog::IDLE_SPEEDBUFF_CLICK);
  }

  void onSpeedBuffViewClose() { isSpeedbuffTimerPause = false; }

  void onBuffChange(BuffType type, float value, int seconds) {
    if (type != BuffType::SpeedUp) return;
    if (value == 1) {
      // A buff may end before its badge has counted down, as when the clock jumps; the badge keeps its "00:00".
      buff_speedtimer.Cancel();
      text_bufftime->SetText(MinutesAndSeconds(0));
      icon_speedbuff->SetActive(false);
      StartSpeedBuffIconTimer();
    } else if (seconds > 0) {
      speedbuffRemainTime = 0;
      icon_speedbuff->SetActive(true);
      text_bufftime->SetText(MinutesAndSeconds(seconds));
      buff_speedtimer.Cancel();
      buff_speedtimer = Every(1, [this, seconds]() mutable {
        text_bufftime->SetText(MinutesAndSeconds(--seconds));
        if (seconds < 0) buff_speedtimer.Cancel();
      });
      speedbuffTimer.Cancel();
      HideSpeedBuffIcon();
    }
  }

  Ref<Node> topbar;
  Ref<Node> node_coin;
  Ref<Text> text_coin;
  Ref<Node> node_maincoin;
  Ref<Text> text_maincoin;
  Ref<Text> text_diamond;
  Ref<Node> node_coin_btn, node_diamond_btn;
  /// Each greys its pictures while it is switched off.
  Ref<Button> btn_speedup, btn_workerup, btn_benifitup;
  Ref<Text> text_speed_lv, text_worker_lv, text_benifit_lv;
  Ref<Text> text_speed_cost, text_worker_cost, text_benifit_cost;
  Ref<Node> btn_levelup;
  Ref<Image> lod_levelup;
  Ref<Animator> ani_levelup;
  Ref<Node> btn_speedbuff;
  Ref<Image> lod_speedbuff;
  Ref<Node> icon_speedbuff;
  Ref<Node> normalView, finishView, finishallview, watchview;
  Ref<Node> node_loading;
  Ref<Image> lod_loading;
  Ref<Text> text_loading;
  /// Developer controls that a template may carry; the screen goes without them.
  Ref<Node> _debugbtn, _debugview;
  /// The running buff's picture and time left, on its badge.
  Ref<Image> img_icon;
  Ref<Text> text_bufftime;
  /// The coin beside each price, which goes at the top level.
  Ref<Node> speedCurrency, workerCurrency, benifitCurrency;
  /// Where the coins of placed bricks rise, below the buttons.
  Ref<Node> floatingCoins;

  /// While the screen is enabled.
  bool IsOnShow = false;
  /// The screen's own, and that of the site's camera in its pixels.
  Rect canvasRect, cameraRect;
  /// The word whose one placeholder takes the level, and the price of an upgrade at its top.
  std::string _wordLevelPrefix, _wordMaxLevel;
  /// Moves the loading bar, or lifts the cover.
  Timer loadingTimer;
  /// The wait for the next offer, or the offer's countdown.
  Timer speedbuffTimer;
  float speedbuffRemainTime = 0;
  /// While the offer's window is open.
  bool isSpeedbuffTimerPause = false;
  /// Counts the running buff's badge down.
  Timer buff_speedtimer;
};

TOVIK_COMPONENT(IdleMainView);

}  // namespace tovik
