/*
 * Runs the medal match's button on the home page. Notices drive it: a refresh decides between
 * hidden, locked and running and resets the player's record when a new match appears, while the
 * popup queue asks it to show a status window or to fly in points. Both queue tasks must end in
 * HallFacade::DoNextTask or in an opened window, or the queue would stop at this button. The entry
 * kept in _data serves those tasks, and a click replaces it with the current one.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "hall/flights/count_fly_in.h"
#include "player/activity_info/activity_info_model.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/medal_match/medal_match_config_model.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "shell/console/tester_keys.h"
#include "shell/network/tcp.h"
#include "tournaments/medal_match/medal_match.h"

namespace tovik {
namespace {

using namespace MedalMatch;
namespace Status = KvConst::MatchStatus;

MedalMatchConfigModel& Config() { return MedalMatchConfigModel::Instance(); }
// Levels at which activities appear or open, read from the "activity" block of the layer
// configuration.
int ActivityLevel(std::string_view key) { return LayerConfigModel::Instance().GetInt("activity", key); }

}  // namespace

/// The medal match on the home page: the league's shield, the rank and the time left, or the level that opens it. It
/// starts each match's medals afresh, opens each status's window once from the popup queue, and takes in the points
/// of a won level.
class MedalMatchBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnUpdate() override;

  void SetShowData();
  void AutoShowWindow();
  void OnClickBtn();
  void AutoPlayCollectAni();
  void MoveComplete();
  Json Data();

  // _isLock is set once the player's level allows the button to be seen, and _isStart once a match
  // entry has been found. Neither is cleared by this class. A click treats the match as locked
  // only while _isLock is set and _isStart is not.
  bool _isLock = false, _isStart = false;
  Json _data;
  Tween flight;

  CountFlyIn flyIn{.duration = 0.5f};
  /// The icons of a win at the first, second, third and any later attempt.
  std::string Sprites;

  Ref<CountDownTimer> countDown;
  Ref<Node> lockNode, effect, collect_node, startTrans, midTrans, endTrans, part;
  Ref<Text> lockLevel, rankText, collect_text;
  Ref<Image> icon, collect_icon;
};
TOVIK_COMPONENT(MedalMatchBtn);

void MedalMatchBtn::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  flyIn.Bind(bind);
  bind("Sprites", Sprites);
  bind("countDown", countDown);
  bind("lockNode", lockNode);
  bind("lockLevel", lockLevel);
  bind("icon", icon);
  bind("effect", effect);
  bind("rankText", rankText);
  bind("collect_node", collect_node);
  bind("collect_icon", collect_icon);
  bind("collect_text", collect_text);
  bind("startTrans", startTrans);
  bind("midTrans", midTrans);
  bind("endTrans", endTrans);
  bind("part", part);
  bind("OnClickBtn", &MedalMatchBtn::OnClickBtn);
}

void MedalMatchBtn::OnCreate() {
  Listen(NOTICE_BACK_TO_HALL, &MedalMatchBtn::SetShowData);
  Listen(NOTICE_ACTIVITY_INFO_CHANGE, &MedalMatchBtn::SetShowData);
  Listen(NOTICE_SHOW_WINDOW_MEDAL_MATCH, &MedalMatchBtn::AutoShowWindow);
  Listen(NOTICE_SHOW_MEDAL_MATCH_COLLECT_ANI, &MedalMatchBtn::AutoPlayCollectAni);
}

void MedalMatchBtn::OnUpdate() {
  if (WasTesterKeyPressed('2')) AutoPlayCollectAni();
}

// Fetches the entry at the first use that finds one, and returns that same entry afterwards until
// a click replaces it.
Json MedalMatchBtn::Data() {
  if (!_data) _data = Entry();
  return _data;
}

void MedalMatchBtn::SetShowData() {
  const int level = UserInfoModel::Instance().currentLevel();
  // Two levels matter: one for seeing the button and a second for opening the match. If they were
  // 10 and 20, a player at level 15 could see the button with its lock and the text for level 20.
  const int openLevel = ActivityLevel("medal_match");
  if (level >= ActivityLevel("medal_match_show")) _isLock = true;
  SetActive(_isLock);
  if (!_isLock) return;

  const Json entry = Entry();
  if (entry) _isStart = true;
  // Not limited here: a missing grade reads as 0, for which Emblem gives the lowest shield and the
  // effect stays off.
  const int grade = entry.GetInt("grade");
  icon->SetSprite(Emblem(grade));
  effect->SetActive(grade > 1);

  const std::string sn = entry.GetString("sn");
  // The record carries the sn of the match it was collected in, and a different sn means that its
  // medals belong to an earlier match.
  if (sn != Record().GetString("sn")) {
    UserInfoModel::Instance().ResetMedalMatchData(sn);
    Log(BI::NewMatch, {sn, NameOf(grade)});
  }

  // The lock appears for the first time only while connected. That is then remembered in the
  // configuration, so later refreshes show it offline too.
  if (level < openLevel && (Config().HasShowLockBtn() || TCP::IsConnected())) {
    if (!Config().HasShowLockBtn()) Config().SetHasShowLockBtn(true);
    lockNode->SetActive(true);
    lockLevel->SetText(Word::Format("LvStart_title", std::to_string(openLevel)));
  } else {
    lockNode->SetActive(false);
    // With neither a lock to show nor a match seen so far, the button is hidden again, although it
    // was switched on above.
    if (!_isStart) return SetActive(false);
  }
  // The lock's level takes the place of the time.
  countDown->node->Parent()->SetActive(!lockNode->IsActiveSelf());
  const int ranking = entry.GetInt("ranking");
  rankText->SetText(ranking > 0 ? std::to_string(ranking) : "");
  rankText->node->Parent()->SetActive(ranking > 0);
  countDown->SetEndTime(entry.GetLong("end_time"));
}

// Opens at most one window for the current status and marks the entry, so that the same status
// doesn't open it again. The marks are separate, so one match can still show a window before
// joining, while running and at its end. The first argument, true, tells the window that the queue
// opened it; a click passes false.
void MedalMatchBtn::AutoShowWindow() {
  const Json data = Data();
  if (!data) return HallFacade::DoNextTask(true);
  const std::string sn = data.GetString("sn"), league = NameOf(GradeOf(data)), group = data.GetString("group_id");
  const int status = data.GetInt("status");
  Ref<BaseWindow> opened;
  if (status == Status::noJoin && !data.Has("joinShow")) {
    data.Set("joinShow", true);
    opened = PopupWindow("MedalMatchBeforeWindow", {true});
  } else if (status == Status::rank && !data.Has("rankShow")) {
    data.Set("rankShow", true);
    const int heartTime = Config().HeartTime();
    // Granted in the branch that sets "rankShow", so it comes once with the first showing of the
    // running match. A configured time of 0 grants nothing, yet the log below still records it.
    if (heartTime > 0) {
      PropHelper::ChangePropCount(KvConst::PROP_ID::HEART_TIME, heartTime);
      BIClientLog::ADD_UNLIMITLIVES(std::to_string(heartTime));
      SendNotification(NOTICE_PROPS_CHANGE,
                       PropChanges{{KvConst::PROP_ID::HEART_TIME, {PropInfo{KvConst::PROP_ID::HEART_TIME, -1}}}});
    }
    Log(BI::RunningShown, {sn, league, group, std::to_string(heartTime)});
    opened = PopupWindow("MedalMatchRankWindow", {true});
  } else if (status == Status::end && !data.Has("endShow")) {
    data.Set("endShow", true);
    opened = PopupWindow("MedalMatchRankWindow", {true, true});
    Log(BI::EndedShown, {sn, league, group, data.GetInt("ranking"), data.GetInt("point")});
  }
  // Keeps the marks set above.
  ActivityInfoModel::Instance().Save(false);
  // If no window opened, nothing else would move the queue on.
  if (!opened) HallFacade::DoNextTask(true);
}

void MedalMatchBtn::OnClickBtn() {
  if (_isLock && !_isStart) {
    PopupWindow("MedalMatchLockWindow");
    return Log(BI::HallButton, {"", "mc_lock"});
  }
  // Refreshed so that the choice below follows the current status and not the one the queue last
  // saw.
  _data = Entry();
  const int status = _data.GetInt("status");
  // Any status other than the end or not joined counts as going on, here and in the choice of the
  // window.
  const char* shown = status == Status::end ? "mc_finish" : status == Status::noJoin ? "mc_before" : "mc_going";
  if (status == Status::end) {
    PopupWindow("MedalMatchRankWindow", {false, true});
  } else if (status == Status::noJoin) {
    PopupWindow("MedalMatchBeforeWindow", {false});
  } else {
    PopupWindow("MedalMatchRankWindow", {false});
  }
  Log(BI::HallButton, {_data.GetString("sn"), shown});
}

void MedalMatchBtn::AutoPlayCollectAni() {
  const Json data = Data();
  collect_node->SetActive(true);
  // Limits the attempt to a valid position: 0 becomes 1, which takes the first icon and the points
  // at index 0, and attempts beyond kMedals share the last position.
  const int attempt =
      std::clamp(GameRunningData::Instance().lastGameData.winPlayTimes, 1, MedalMatchConfigModel::kMedals);
  const std::vector<std::string_view> sprites = Split(Sprites);
  // With fewer icons bound than attempts, the icon that is already there stays.
  if (attempt <= std::ssize(sprites)) collect_icon->SetSprite(sprites[attempt - 1]);
  const int points = Config().ScoreConfig().GetInt(attempt - 1);
  collect_text->SetText("+" + std::to_string(points));
  Log(BI::PointsFlown,
      {data.GetString("sn"), NameOf(GradeOf(data)), data.GetString("group_id"), points, data.GetInt("point")});

  // A call during a flight replaces it, so that two flights don't move the same nodes.
  flight.Kill();
  flight = flyIn.Fly(this, {collect_node, collect_icon, collect_text, startTrans, midTrans, endTrans},
                     [this] { MoveComplete(); });
}

void MedalMatchBtn::MoveComplete() {
  collect_node->SetActive(false);
  GlobalFunc::PlayHallBtnAni(node, true, false);
  // Switched off and on again so that an effect which is still active starts over.
  part->SetActive(false);
  part->SetActive(true);
  // The queue moves on only here, after the points have landed.
  HallFacade::DoNextTask(true);
}

}  // namespace tovik
