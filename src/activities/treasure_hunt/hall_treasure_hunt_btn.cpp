#include "activities/treasure_hunt/treasure_hunt.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "hall/scene/hall_main_scene.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/running/game_running_data.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"

namespace tovik {
namespace {

using namespace TreasureHunt;
namespace HuntStatus = KvConst::HuntStatus;

constexpr float kWaitingInterval = 5, kReadyInterval = 1.1f;
constexpr float kRaise = 50;

int64_t Now() { return GlobalFunc::CurrentTimeMillis(); }

}  // namespace

/// The treasure hunt on the home page: adopts a new hunt, shows its pieces, flies in the piece of a won level, and
/// offers the chest once the map is whole. Between its show and unlock levels it only shows when it opens.
class HallTreasureHuntBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("aniEffect", aniEffect);
    bind("barProgress/fill", barProgress);
    bind("barProgress/label", barLabel);
    bind("countDown", countDown);
    bind("_aniHunt", aniHunt);
    bind("openNode", openNode);
    bind("commonNode", commonNode);
    bind("showNode", showNode);
    bind("plate/label", startLevelText);
    bind("stepY", stepY);
    bind("step1Time", step1Time);
    bind("step2Time", step2Time);
    bind("OnClickBtn", &HallTreasureHuntBtn::OnClickBtn);
  }

  void OnCreate() override {
    Listen(NOTICE_ACTIVITY_INFO_CHANGE, [this] { SetShowData({}); });
    Listen(NOTICE_BACK_TO_HALL, &HallTreasureHuntBtn::SetShowData);
    Listen(NOTICE_PLAY_HUNT_ACTIVITY, &HallTreasureHuntBtn::PlayWinAni);
    Listen(NOTICE_PLAY_HUNT_ACTIVITY_GUIDE, &HallTreasureHuntBtn::ShowGuid);
    Listen(NOTICE_PLAY_LOOP, [this] { enableLoopAni = true; });
    SetShowData({});
  }

  void SetShowData(const GameRunningData* fromLevel) {
    const Json progress = Progress(), status = Status();
    data = Activity();
    const Json levels = LayerConfigModel::Instance().GetValue("activity");
    if (levels.Has("treasure_hunt_show")) showLevel = levels.GetInt("treasure_hunt_show");
    if (levels.Has("treasure_hunt")) startLevel = levels.GetInt("treasure_hunt");
    const int level = UserInfoModel::Instance().currentLevel();
    if (data && showLevel <= level && level < startLevel) isShow = true;

    int count = progress.GetInt("huntCount");
    const int target = progress.GetInt("target");
    const GameRunningData& running = GameRunningData::Instance();
    const bool isHallEntry = fromLevel != nullptr;
    if (isHallEntry && running.lastGameData.winFlag && running.lastHallData.hallHuntData >= 0) {
      count = std::min(running.lastHallData.hallHuntData, count);
    }
    cacheHuntCount = count;
    loopAniInterval = count < target ? kWaitingInterval : kReadyInterval;
    openNode->SetActive(count >= target);
    ShowBar(count, target);
    aniHunt->SetActive(false);
    commonNode->SetActive(!isShow);
    showNode->SetActive(isShow);
    countDown->node->SetActive(!isShow);
    startLevelText->SetActive(isShow);
    startLevelText->SetText(Word::Format("LvStart_title", startLevel));
    const int score = status.GetInt("score");
    SetActive(isShow || (data && score < HuntStatus::receive) || count >= target);
    if (!status.GetString("sn").empty() && score <= HuntStatus::open) {
      BIClientLog::BI_HALL_TREASUREHUNT_DETAIL(status.GetString("sn"), count);
    }
    if (!data || count >= target) return;

    if (status.GetString("sn") != data.GetString("sn")) {
      progress.Set("huntCount", 0);
      ShowBar(0, target);
      cacheHuntCount = 0;
      status.Set("sn", data.GetString("sn")).Set("score", HuntStatus::noJoin);
      UserInfoModel::Instance().Save(true);
      BIClientLog::HALL_TREASUREHUNT_SHOW(data.GetString("sn"), 0);
    } else if (status.GetInt("score") <= HuntStatus::open) {
      status.Set("score", HuntStatus::join);
      UserInfoModel::Instance().Save(true);
    }
    SetActive(status.GetInt("score") < HuntStatus::receive);
    maxHuntCount = data.GetInt("prop_target");
    countDown->ShowUntil(data.GetLong("end_time"));
    if (data.GetLong("end_time") < Now()) {
      ShowBar(0, target);
      progress.Set("huntCount", 0);
      UserInfoModel::Instance().Save(true);
    }
  }

  void ShowBar(int count, int target) {
    barProgress->SetFill(std::clamp(static_cast<float>(count) / std::max(target, 1), 0.f, 1.f));
    barLabel->SetText(fmt::format("{}/{}", count, target));
  }

  void PlayWinAni() {
    if (!data) return HallFacade::DoNextTask(true);
    const LastGameData& last = GameRunningData::Instance().lastGameData;
    const bool flies = (!node->IsActiveInHierarchy() || Progress().GetInt("guide") != 0) &&
                       Status().GetInt("score") == HuntStatus::join && last.winFlag &&
                       data.GetLong("end_time") >= Now() && !MonthActivityHelper::IsInSideLevel();
    if (!flies) return HallFacade::DoNextTask(true);
    StartGetHuntAni(DefaultTrans()->Position(), node->Position());
  }

  /// The piece starts from the middle of the home page.
  Ref<Node> DefaultTrans() const {
    const Ref<Node> middle = HallMainScene::FindNode("aniMidTrans");
    return middle ? middle : node;
  }

  void StartGetHuntAni(Vec3 from, Vec3 to) {
    aniHunt->SetPosition(from);
    aniHunt->SetLocalY(aniHunt->LocalPosition().y + kRaise);
    aniHunt->SetScale(0);
    aniHunt->SetActive(true);
    const float top = aniHunt->LocalPosition().y + stepY;
    tween::Sequence()
        .Append(tween::Scale(aniHunt, 1, step1Time).SetEase(Ease::InSine))
        .Join(tween::LocalMoveY(aniHunt, top, step1Time).SetEase(Ease::InBack))
        .Append(tween::Move(aniHunt, to, step2Time).SetEase(Ease::InBack))
        .Join(tween::Scale(aniHunt, 0.6f, step2Time).SetEase(Ease::InSine))
        .OnComplete(this, [this] { OnHuntLanded(); })
        .SetTarget(aniHunt);
  }

  /// Never shows more pieces than were won, however often the hall has looked again in between.
  void OnHuntLanded() {
    cacheHuntCount = std::min(cacheHuntCount + 1, Progress().GetInt("huntCount"));
    aniHunt->SetActive(false);
    ShowBar(cacheHuntCount, maxHuntCount);
    openNode->SetActive(cacheHuntCount >= maxHuntCount);
    aniEffect->SetEnabled(true);
    const Callback<> release = HallFacade::ReleaseOnce();
    const bool isComplete = cacheHuntCount >= maxHuntCount;
    if (isComplete) {
      Status().Set("score", HuntStatus::open);
      UserInfoModel::Instance().Save(true);
      loopAniInterval = kReadyInterval;
    }
    // A hidden button plays no clip, so nothing would end it.
    if (!node->IsActiveInHierarchy()) {
      release();
    } else {
      aniEffect->Play(isComplete ? "UIeffect_treasuremap_sparkle" : "UIeffect_treasuremap_collect", this,
                      [release] { release(); });
    }
    if (!isComplete) return;
    BIClientLog::BI_HALL_TREASUREHUNT_SUCCESS(Status().GetString("sn"), cacheHuntCount,
                                              std::to_string(data.GetLong("end_time") - Now()));
  }

  void ShowGuid() {
    if (!data || !node->IsActiveInHierarchy() || Progress().GetInt("guide") != 0) return HallFacade::DoNextTask(true);
    Progress().Set("guide", 1);
    UserInfoModel::Instance().Save(true);
    aniEffect->SetEnabled(true);
    enableLoopAni = false;
    aniEffect->Play("UIeffect_treasuremap_stangby", this, [this] { enableLoopAni = true; });
    LiftCanvas(node);
    PopupWindow("HallGuideWindow", {std::string("Hunt"), node});
  }

  void OnUpdate() override {
    if (!enableLoopAni || (delta += Clock::Delta()) < loopAniInterval) return;
    delta = 0;
    aniEffect->Play("UIeffect_treasuremap_stangby");
  }

  void OnClickBtn() {
    const Json progress = Progress();
    if (Status().GetInt("score") == HuntStatus::open || progress.GetInt("huntCount") >= progress.GetInt("target")) {
      PopupWindow("OpenChestWindow", KvConst::PROP_FROM::TREARSURE_HUNT);
    } else {
      PopupWindow(isShow ? "HallTreasureHuntLockWindow" : "HallTreasureHuntWindow");
    }
    SendNotification(NOTICE_GUIDE_FINISH);
    BIClientLog::HALL_BTN_CLICK("HallTreasureHuntBtn");
    BIClientLog::BI_HALL_TREASUREHUNT_BTN_CLICK(
        Status().GetString("sn"), fmt::format("{}/{}", progress.GetInt("huntCount"), progress.GetInt("target")));
  }

  Json data;
  int showLevel = 0, startLevel = 0, cacheHuntCount = 0, maxHuntCount = 10;
  bool isShow = false, enableLoopAni = false;
  float loopAniInterval = kWaitingInterval, delta = 0, stepY = 100, step1Time = 0.5f, step2Time = 1;
  Ref<Animator> aniEffect;
  Ref<Image> barProgress;
  Ref<Text> barLabel, startLevelText;
  Ref<CountDownTimer> countDown;
  Ref<Node> aniHunt, openNode, commonNode, showNode;
};
TOVIK_COMPONENT(HallTreasureHuntBtn);

}  // namespace tovik
