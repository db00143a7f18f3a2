#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/idle.h"
#include "framework/framework.h"
#include "hall/popups/queue_steps.h"
#include "hall/scene/hall_main_scene.h"
#include "idle/flights/idle_fly_coin.h"
#include "idle/model/idle_data_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/words/word.h"
#include "shell/loading/game_loading_scene.h"

namespace tovik {
namespace {

/// The hall's queue goes on while the flight still runs.
constexpr float kQueueSeconds = 1.5f;

IdleDataModel& Model() { return IdleDataModel::Instance(); }

const QueueCondition kDiamonds(NOTICE_BUILD_BTN_COLLECT_DIAMOND_ANI,
                               [] { return Model().CanGetPassLevelDiamondReward(); });
const QueueCondition kCoins(NOTICE_BUILD_BTN_COLLECT_ANI, [] { return Model().CanGetPassLevelReward(); });

}  // namespace

/// The home page's way into the builder. It shows how far the building is, and takes in what won levels pay.
class HallBuildBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    bind("buildProgress", buildProgress);
    bind("OnClickBtn", &HallBuildBtn::OnClickBtn);
  }

  void OnCreate() override {
    Listen(NOTICE_BUILD_STATE_CHANGE, &HallBuildBtn::UpdateBuildBtn);
    UpdateBuildBtn();
  }

  void OnEnable() override {
    Listen(NOTICE_IDLE_FLY_COIN, &HallBuildBtn::PlayFlyCoin);
    Listen(NOTICE_BUILD_BTN_COLLECT_ANI, &HallBuildBtn::PlayCollectCoinAni);
    Listen(NOTICE_BUILD_BTN_COLLECT_DIAMOND_ANI, &HallBuildBtn::PlayCollectDiamondAni);
  }

  void OnDisable() override {
    RemoveListener(NOTICE_IDLE_FLY_COIN, this);
    RemoveListener(NOTICE_BUILD_BTN_COLLECT_ANI, this);
    RemoveListener(NOTICE_BUILD_BTN_COLLECT_DIAMOND_ANI, this);
  }

  void UpdateBuildBtn() {
    SetActive(Model().Config.IsOpen);
    buildProgress->SetText(IdleDataModel::ConvertPercent(Model().GetInBuildingProgress()));
  }

  void OnClickBtn() {
    const bool isOpen = Model().IsIdleOpen();
    BIClientLog::IDLE_HALL_ENTER(Model().InBuildingLevel, Model().InBuildingProgress, isOpen ? "enter" : "lowlevel");
    if (!isOpen) return ShowToast(Word::Format("Bu_tip4", Model().Config.StartLevel));
    SendNotification(NOTICE_GUIDE_FINISH);
    GameLoadingScene::SetBuild();
  }

  void PlayFlyCoin(Vec3 start, int64_t amount, std::optional<Callback<>> onLanded) {
    Fly(start, amount, onLanded.value_or(Callback<>()));
  }

  /// Coins fly straight from `start` into the button, and are credited as they land.
  void Fly(Vec3 start, int64_t amount, Callback<> onLanded) {
    IdleFlyCoin::Create()->FlyTo(node->Position(), start, amount, std::move(onLanded));
  }

  void PlayCollectCoinAni() {
    const int64_t amount = Model().GetPassLevelBenifitValue();
    Collect("coin", amount);
    BIClientLog::IDLE_COIN_CHANGE(amount, Model().Coin, SaturatedSum(Model().Coin, amount), "passlevel");
  }

  void PlayCollectDiamondAni() {
    const int64_t amount = Model().GetPassLevelDiamondValue();
    Collect("diamond", amount);
    BIClientLog::IDLE_DIAMOND_CHANGE(amount, Model().Diamond, SaturatedSum(Model().Diamond, amount), "passlevel");
  }

  /// Rewards fly from the middle of the home page to its play button.
  void Collect(std::string_view kind, int64_t amount) {
    levelBtnTrans = HallMainScene::FindNode("levelBtn");
    aniMidTrans = HallMainScene::FindNode("aniMidTrans");
    if (!levelBtnTrans || !aniMidTrans) levelBtnTrans = aniMidTrans = node;
    IdleFlyCoin::Create()->FlyInCurve(node, aniMidTrans->Position(), levelBtnTrans->Position(), kind, amount);
    // The queue moves on even if the home page goes meanwhile; only a scene switch stops it.
    Timer::RegisterOnComplete(kQueueSeconds, kNoOwner, [] { HallFacade::DoNextTask(true); });
    BIClientLog::IDLE_PASSLEVEL_SHOW(static_cast<float>(amount), Model().Config.PassLevelAdPlus);
  }

  Ref<Text> buildProgress;
  Ref<Node> levelBtnTrans, aniMidTrans;
};

TOVIK_COMPONENT(HallBuildBtn);

}  // namespace tovik
