/*
 * Runs the daily task's button in the hall. The task itself lives in the player's document;
 * `SetShowData` reads it on creation and again at hall, activity and countdown notices, has
 * `GetDataFromServer` look for a new one after the end time, and clears a failed one. After a win
 * the bar may trail the document, so that `TryPlayAni` can fly in the gain and `MoveComplete` can
 * record what is now shown. The flight, the guide and the claim window take turns in the hall's
 * queue, and each passes its turn on when it has nothing to show.
 */
#include "activities/daily_challenge/daily_challenge.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/running/game_running_data.h"
#include "player/storage/stored_model.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "shell/console/tester_keys.h"
#include "shell/login/shell_facade.h"

namespace tovik {
namespace {

using namespace DailyChallenge;

int64_t Now() { return GlobalFunc::CurrentTimeMillis(); }
// The progress the bar reached after its last flight, kept apart from the document's
// `hasCollectNum`, which may already include a gain that hasn't been shown.
int& ShownProgress() { return GameRunningData::Instance().lastHallData.hallDailyCollectData; }
void SaveDocument(bool notify = false) { UserInfoModel::Instance().Save(notify); }

}  // namespace

/// The day's task on the home page: assigns it, shows how far it is, flies in what a won level adds, and opens the
/// window in which it is claimed.
class HallDailyCollectBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("icon", icon);
    bind("slider/fill", slider);
    bind("countDown", countDown);
    bind("collect_node", collectNode);
    bind("collect_icon", collectIcon);
    bind("collect_text", collectText);
    bind("startTrans", startTrans);
    bind("midTrans", midTrans);
    bind("endTrans", endTrans);
    bind("ani", ani);
    // Only the first entry spells out its type. The braced ones after it take the same pair of
    // name and `float*`, so a field of another type can't join this list.
    for (auto [name, field] : {std::pair{"start_Y_offset", &startYOffset},
                               {"start_Y_time", &startYTime},
                               {"start_scale", &startScale},
                               {"start_scale_time", &startScaleTime},
                               {"start_alpha", &startAlpha},
                               {"start_alpha_time", &startAlphaTime},
                               {"mid_wait_time", &midWaitTime},
                               {"mid_scale_Y1", &midScaleY1},
                               {"mid_scale_Y1_time", &midScaleY1Time},
                               {"mid_scale_Y2", &midScaleY2},
                               {"mid_scale_Y2_time", &midScaleY2Time},
                               {"duration", &duration},
                               {"scale_Y1", &scaleY1},
                               {"scale_Y1_time", &scaleY1Time},
                               {"scale_Y2", &scaleY2},
                               {"scale_Y2_time", &scaleY2Time},
                               {"scale_X1", &scaleX1},
                               {"scale_X1_time", &scaleX1Time},
                               {"scale_X2", &scaleX2},
                               {"scale_X2_time", &scaleX2Time}}) {
      bind(name, *field);
    }
    bind("OnClickBtn", &HallDailyCollectBtn::OnClickBtn);
  }

  void OnCreate() override {
    // A `collectType` of 0 stands for "no task", and a `week` of -1 keeps the button hidden until
    // a task has been assigned.
    AddMissing(Data(), Json::Object({{"collectType", 0},
                                     {"maxCollectNum", 0},
                                     {"hasCollectNum", 0},
                                     {"endTime", 0},
                                     {"sn", "2019-01-02"},
                                     {"week", -1},
                                     {"guide", 0}}));
    Listen(NOTICE_BACK_TO_HALL, &HallDailyCollectBtn::SetShowData);
    Listen(NOTICE_ACTIVITY_INFO_CHANGE, &HallDailyCollectBtn::SetShowData);
    Listen(NOTICE_COUNT_DOWN_FINISH, &HallDailyCollectBtn::SetShowData);
    Listen(NOTICE_PLAY_DAILY_COLLECT, &HallDailyCollectBtn::TryPlayAni);
    Listen(NOTICE_PLAY_DAILY_COLLECT_GUIDE, &HallDailyCollectBtn::TryShowGuide);
    Listen(NOTICE_SHOW_WINDOW_DAILY_COLLECT_AVTIVITY, &HallDailyCollectBtn::TryShowWindow);
    // The window sends this as soon as it shows a complete task, so the button disappears before
    // the coins are claimed.
    Listen(NOTICE_DAILYCOLLECT_FINISH, [this] { SetActive(false); });
    if (ShellFacade::IsDebug) {
      Listen(NOTICE_GM_CLOSE_DAILY_COLLECT, &HallDailyCollectBtn::CloseAvtivity);
      Listen(NOTICE_GM_RESET_DAILY_COLLECT, &HallDailyCollectBtn::ResetAvtivity);
    }
    collectNode->SetActive(false);
    SetShowData();
  }

  void OnUpdate() override {
    // No hall task is waiting for this flight, so it gets an empty release, which `MoveComplete`
    // tests for before calling.
    if (WasTesterKeyPressed('1')) PlayCollectAni({});
  }

  // Assigns the day's task if the player has none. A task already there is left alone, except
  // after `ResetAvtivity`, when it gets a new end at the next midnight.
  void GetDataFromServer() {
    if (!data) return;
    const Json task = Data();
    if (task.GetInt("collectType") != 0) {
      // `std::exchange` clears the flag as it reads it, so one reset prolongs the task only once.
      if (!std::exchange(isGmOpen, false) || task.GetInt("collectType") <= 0) return;
      endTime = NextMidnight();
      task.Set("endTime", endTime);
      return SaveDocument();
    }
    const Json days = data.Find("prop_list");
    if (!days.IsArray() || days.Size() == 0) return;
    week = LocalWeekday();
    // The list counts from 0, so weekday 3 reads entry 2.
    const Json day = days.Find(week - 1);
    // Only the kinds that levels count.
    if (!day.Has("id") || !day.Has("target") || IconOf(day.GetInt("id")).empty() || data.GetInt("status") != 1) return;
    endTime = NextMidnight();
    // `hasCollectNum` isn't written here, because claiming and failing both set it to 0 together
    // with `collectType`.
    task.Set("collectType", day.GetInt("id"))
        .Set("maxCollectNum", day.GetInt("target"))
        .Set("sn", data.Find("sn").Clone())
        .Set("endTime", endTime)
        .Set("week", week);
    SaveDocument();
    BIClientLog::BI_HALL_DAILYCHALLENGE_JOIN(day.GetInt("id"), day.GetInt("target"), task.GetString("sn"));
  }

  // Brings the fields and the button in line with the document. A complete task outlives its end
  // time and stays claimable; an unfinished one is reported and cleared, and its successor is
  // assigned at a later call, once `collectType` is 0.
  void SetShowData() {
    const Json task = Data();
    data = Activity();
    endTime = task.GetLong("endTime");
    // This has to come before the failure test: assigning or prolonging a task moves `endTime` to
    // the next midnight, and the test then no longer applies.
    if (Now() > endTime) GetDataFromServer();
    if (Now() > endTime && task.GetInt("hasCollectNum") < task.GetInt("maxCollectNum")) {
      BIClientLog::BI_HALL_DAILYCHALLENGE_FAIL(task.GetInt("collectType"), task.GetInt("maxCollectNum"),
                                               task.GetInt("hasCollectNum"), task.GetString("sn"));
      task.Set("collectType", 0).Set("hasCollectNum", 0);
      // What the hall showed, and what the last level added, belonged to the task just cleared.
      ShownProgress() = 0;
      GameRunningData::Instance().lastGameData.dailyCollectNum = 0;
    }
    maxCollectNum = task.GetInt("maxCollectNum");
    collectType = task.GetInt("collectType");
    week = task.GetInt("week");
    const GameRunningData& running = GameRunningData::Instance();
    lastCollectNum = running.lastGameData.dailyCollectNum;
    // After a win the bar starts from the lower value to leave room for the flight. With 3 shown,
    // 5 in the document and 2 gained, it starts at 3 and `MoveComplete` takes it to 5.
    hasCollectNum = running.lastGameData.winFlag ? std::min(ShownProgress(), task.GetInt("hasCollectNum"))
                                                 : task.GetInt("hasCollectNum");
    const bool isShown = data && data.GetInt("status") == 1 && !IconOf(collectType).empty() && week >= 0;
    SetActive(isShown);
    if (!isShown) return countDown->Stop();
    countDown->ShowUntil(endTime);
    ShowBar(hasCollectNum);
    icon->SetSprite(IconSpriteOf(collectType));
  }

  void ShowBar(int progress) const {
    // The divisor is at least 1, so a target of 0 gives an empty bar instead of a division by
    // zero, and the clamp holds counts beyond the target at full.
    slider->SetFill(std::clamp(static_cast<float>(progress) / std::max(maxCollectNum, 1), 0.f, 1.f));
  }

  void TryPlayAni() {
    if (lastCollectNum <= 0 || Now() > endTime || !node->IsActiveInHierarchy()) return HallFacade::DoNextTask(true);
    // The release travels with the flight and is called in `MoveComplete`, after the icon has
    // landed.
    PlayCollectAni(HallFacade::ReleaseOnce());
  }

  /// "+N" rises beside the button, then slides into it.
  void PlayCollectAni(Callback<> release) {
    collectIcon->SetSprite(IconSpriteOf(collectType));
    collectText->SetText(fmt::format("+{}", lastCollectNum));
    const Vec3 start = startTrans->Position();
    collectNode->SetPosition(start - Vec3{0, startYOffset, 0});
    collectNode->SetScale(startScale);
    collectNode->SetAlpha(startAlpha);
    collectNode->SetActive(true);
    // Stops a flight still under way, so that two don't move the node at once. It finds the old
    // sequence through the `SetTarget` at the end of the chain.
    tween::Kill(collectNode);
    // With the default times, rising, growing and fading in end at 0.5 s. The squash takes 0.2 s
    // and the interval the remaining 0.3 s of `midWaitTime`, so the slide is inserted at 1 s. It
    // lasts 0.5 s, while the last four scalings, 0.3 s together, run beside it.
    tween::Sequence()
        .Append(tween::MoveY(collectNode, start.y, startYTime))
        .Join(tween::Scale(collectNode, 1, startScaleTime))
        .Join(tween::FadeGroup(collectNode, 1, startAlphaTime))
        .Append(tween::ScaleY(collectNode, midScaleY1, midScaleY1Time))
        .Append(tween::ScaleY(collectNode, midScaleY2, midScaleY2Time))
        .AppendInterval(std::max(midWaitTime - midScaleY1Time - midScaleY2Time, 0.f))
        .Append(tween::ScaleY(collectNode, scaleY1, scaleY1Time))
        .Append(tween::ScaleY(collectNode, scaleY2, scaleY2Time))
        .Append(tween::ScaleX(collectNode, scaleX1, scaleX1Time))
        .Append(tween::ScaleX(collectNode, scaleX2, scaleX2Time))
        .Insert(std::max(startYTime, std::max(startScaleTime, startAlphaTime)) + midWaitTime,
                tween::Value(0, 1, duration, this, [this, start](float t) { FlyAlong(start.x, t); }))
        .OnComplete(this, [this, release] { MoveComplete(release); })
        .SetTarget(collectNode);
  }

  /// A curve through the middle point, on the x axis alone.
  void FlyAlong(float startX, float t) {
    // The middle point pulls the path towards itself: at t = 0.5 it weighs 1/2 and each end 1/4,
    // so 0, 4 and 2 give 2.5. It and the end are read anew at each step, whereas the start stays
    // as captured.
    const float mid = midTrans->Position().x, end = endTrans->Position().x;
    const Vec3 at = collectNode->Position();
    collectNode->SetPosition({(1 - t) * (1 - t) * startX + 2 * t * (1 - t) * mid + t * t * end, at.y, at.z});
  }

  void MoveComplete(const Callback<>& release) {
    collectNode->SetActive(false);
    ani->Play("daily_challenge");
    // Kept because `hasCollectNum` gets its final value at once, while the bar still has to run up
    // from the old one.
    const int from = hasCollectNum;
    // The cap keeps the label from passing the target: 8 shown plus 5 gained with a target of 10
    // gives 10.
    hasCollectNum = std::min(hasCollectNum + lastCollectNum, maxCollectNum);
    tween::Value(static_cast<float>(from), static_cast<float>(hasCollectNum), 1, this,
                 [this](float shown) { ShowBar(static_cast<int>(shown)); });
    // Recorded now, so that a later `SetShowData` doesn't pull the bar back to where it stood
    // before the flight.
    ShownProgress() = hasCollectNum;
    if (release) release();
  }

  void TryShowGuide() {
    const Json task = Data();
    if (task.GetInt("guide") == 1 || data.GetInt("status") != 1 || collectType == 0 || !node->IsActiveInHierarchy()) {
      return HallFacade::DoNextTask(true);
    }
    LiftCanvas(node);
    PopupWindow("HallGuideWindow", {std::string("dailyCollect"), node});
    // Stored as soon as the guide opens, so it isn't offered again even if the player leaves it
    // unfinished.
    task.Set("guide", 1);
    SaveDocument(true);
  }

  // Opens the claim window unasked once the shown progress reaches the target. It goes by the
  // shown count, so its turn belongs after the flight. The test for a positive target keeps out a
  // claimed task, where 0 of 0 would pass as complete.
  void TryShowWindow() {
    if (hasCollectNum < maxCollectNum || maxCollectNum <= 0 || collectType == 0) return HallFacade::DoNextTask(true);
    BIClientLog::BI_HALL_DAILYCHALLENGE_SUCCESS(collectType, maxCollectNum, Data().GetString("sn"));
    OpenWindow();
  }

  void OpenWindow() {
    // `HallDailyCollectWindow::OnShow` reads these by position and type, so the order and the
    // 64-bit end time must match there.
    PopupWindow("HallDailyCollectWindow", {hasCollectNum, maxCollectNum, lastCollectNum, collectType, endTime});
  }

  void OnClickBtn() {
    SendNotification(NOTICE_GUIDE_FINISH);
    OpenWindow();
    BIClientLog::HALL_BTN_CLICK("HallDailyCollectBtn");
    BIClientLog::BI_HALL_DAILYCHALLENGE_BTN_CLICK(
        collectType, fmt::format("{}/{}", Data().GetInt("hasCollectNum"), maxCollectNum), Data().GetString("sn"));
  }

  // Debug command that lets the task end the given number of seconds from now. The present is cut
  // to a whole second first: at 1234567 ms, 5 seconds give 1239000.
  void CloseAvtivity(int seconds) {
    Data().Set("endTime", Now() / 1000 * 1000 + int64_t{seconds} * 1000);
    SaveDocument();
    SetShowData();
  }

  // Debug command that empties the progress. The task is prolonged only if its end has passed,
  // since `SetShowData` doesn't call `GetDataFromServer` before that; until then the flag stays
  // set.
  void ResetAvtivity() {
    isGmOpen = true;
    Data().Set("hasCollectNum", 0);
    SaveDocument();
    SetShowData();
  }

  Json data;
  int maxCollectNum = 0, hasCollectNum = 0, lastCollectNum = 0, collectType = 0, week = -1;
  int64_t endTime = 0;
  bool isGmOpen = false;
  float startYOffset = 1, startYTime = 0.3f, startScale = 0.5f, startScaleTime = 0.5f, startAlpha = 0,
        startAlphaTime = 0.5f, midWaitTime = 0.5f, midScaleY1 = 0.7f, midScaleY1Time = 0.1f, midScaleY2 = 1,
        midScaleY2Time = 0.1f, duration = 0.5f, scaleY1 = 0.7f, scaleY1Time = 0.05f, scaleY2 = 1, scaleY2Time = 0.05f,
        scaleX1 = 0.7f, scaleX1Time = 0.1f, scaleX2 = 1, scaleX2Time = 0.1f;
  Ref<Image> icon, slider, collectIcon;
  Ref<CountDownTimer> countDown;
  Ref<Node> collectNode, startTrans, midTrans, endTrans;
  Ref<Text> collectText;
  Ref<Animator> ani;
};
TOVIK_COMPONENT(HallDailyCollectBtn);

}  // namespace tovik
