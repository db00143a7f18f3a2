/*
 * Drives the hall's jigsaw entry from notices and from what JigsawModel stores. OnBackHall decides
 * whether a cycle starts, ends or hides the button, and Init then shows the result. The model
 * keeps two counts: BrushCount is what the player owns, BrushCountLast is what has been shown, and
 * their difference is what PlayCollectAni flies in. MoveComplete evens them out and may arm
 * _canShowWindow, which TryShowPuzzleWindow uses up. A queued step must call
 * HallFacade::DoNextTask or open a window that leads to it, or the hall's queue stands still.
 */
#include "activities/jigsaw/jigsaw_hall_btn.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/levels.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/widgets/count_down_timer.h"
#include "shell/console/gm_player_commands.h"
#include "shell/console/tester_keys.h"

namespace tovik {
namespace {

constexpr int64_t kDayMs = 86400000;
constexpr int kCycleStartEvent = 202491115, kCycleEndEvent = 202491118, kTapEvent = 202491122;
constexpr float kSparkleSeconds = 1;
constexpr char kIdleClip[] = "UIeffect_jigsaw_icon_01", kGainClip[] = "UIeffect_jigsaw_icon_02",
               kFullClip[] = "UIeffect_jigsaw_icon_03";

}  // namespace

TOVIK_COMPONENT(JigsawHallBtn);

// The comma expression stores the handler during static initialization and yields true. The
// handler reads Instance at each call, so it does nothing while no button lives.
[[maybe_unused]] static const bool kResetByConsole = (
    gm::jigsawBackHall =
        [] {
          if (JigsawHallBtn::Instance) JigsawHallBtn::Instance->OnBackHall();
        },
    true);

void JigsawHallBtn::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("countDown", countDown);
  bind("ani", ani);
  bind("redPoint", redPoint);
  bind("collectNode", collectNode);
  bind("collect_icon", collect_icon);
  bind("collect_text", collect_text);
  bind("partObj", partObj);
  bind("startTrans", startTrans);
  bind("midTrans", midTrans);
  bind("endTrans", endTrans);
  flyIn.Bind(bind);
  bind("OnClickBtn", &JigsawHallBtn::OnClickBtn);
}

void JigsawHallBtn::OnCreate() {
  Instance = this;
  _jigsawModel = &JigsawModel::Instance();
  Listen(NOTICE_BACK_TO_HALL, &JigsawHallBtn::OnBackHall);
  Listen(NOTICE_TRY_COLLECT_JIGSAW, &JigsawHallBtn::PlayCollectAni);
  Listen(NOTICE_JIGSAW_BTN_GUIDE, &JigsawHallBtn::TryShowGuide);
  Listen(NOTICE_TRY_SHOW_JIGSAW_WINDOW, &JigsawHallBtn::TryShowPuzzleWindow);
  collectNode->SetActive(false);
  partObj->SetActive(false);
}

void JigsawHallBtn::OnDestroy() {
  // A newer button may already have taken Instance, and must not be cleared by the old one.
  if (Instance.Get() == this) Instance = nullptr;
  ViewComponent::OnDestroy();
}

void JigsawHallBtn::OnUpdate() {
  if (!WasTesterKeyPressed('3')) return;
  _jigsawModel->SetBrushCountLast(17);
  _jigsawModel->SetBrushCount(22);
  PlayCollectAni();
}

void JigsawHallBtn::OnBackHall() {
  JigsawModel& jigsaw = *_jigsawModel;
  _canShowWindow = false;
  if (!jigsaw.IsOpen() || UserInfoModel::Instance().currentLevel() < jigsaw.StartLevel()) return SetActive(false);
  const int64_t now = GlobalFunc::CurrentTimeMillis();
  // No end time means that no cycle runs, and a different Sn means that this one was not played
  // yet. The start is stored before GetEndTime, which adds the stay to it.
  if (jigsaw.EndTime() == 0 && jigsaw.Sn() != jigsaw.CurrentSn()) {
    jigsaw.SetStartTime(now);
    jigsaw.SetCurrentSn(jigsaw.Sn());
    jigsaw.Reset();
    jigsaw.SetEndTime(GetEndTime());
    BIClientLog::BI_COMMON(kCycleStartEvent);
  }
  if (jigsaw.IsFinish()) return SetActive(false);
  // An expired cycle stays only while a full piece, or the whole picture, waits to be collected.
  if (jigsaw.EndTime() < now) {
    // The zero marks the cycle as ended, so the end event is sent once. Zero is also below now, so
    // later returns to the hall still reach the check below.
    if (jigsaw.EndTime() != 0) {
      jigsaw.SetEndTime(0);
      BIClientLog::BI_COMMON(kCycleEndEvent, {jigsaw.PuzzleCount(), jigsaw.BrushCount()});
    }
    if (jigsaw.BrushCount() < jigsaw.BrushCountMax() && jigsaw.PuzzleCount() < JigsawModel::kPieces) {
      jigsaw.SetIsFinish(true);
      return SetActive(false);
    }
  }
  if (jigsaw.CurrentSn().empty()) jigsaw.SetCurrentSn(jigsaw.Sn());
  SetActive(true);
  Init();
}

// kDayMs is 64 bits wide, which keeps the product exact: 25 days are 2160000000 ms, more than an
// int holds.
int64_t JigsawHallBtn::GetEndTime() const { return _jigsawModel->StartTime() + _jigsawModel->StayTime() * kDayMs; }

void JigsawHallBtn::Init(const Args& args) {
  if (!std::exchange(isLaidOut, true)) ViewComponent::Init(args);
  if (_jigsawModel->IsFinish()) return SetActive(false);
  countDown->SetEndTime(_jigsawModel->EndTime());
  PlayIconClip();
  ShowFullPiece();
}

// Tests the shown count, so the point stays off until MoveComplete has brought the brushes in.
void JigsawHallBtn::ShowFullPiece() {
  redPoint->SetActive(_jigsawModel->BrushCountLast() >= _jigsawModel->BrushCountMax());
}

void JigsawHallBtn::SetRedTip() {
  redPoint->SetActive(_jigsawModel->BrushCountLast() >= _jigsawModel->BrushCountMax() ||
                      _jigsawModel->PuzzleCount() >= JigsawModel::kPieces);
}

void JigsawHallBtn::PlayIconClip() {
  ani->Play(_jigsawModel->BrushCountLast() < _jigsawModel->BrushCountMax() ? kIdleClip : kFullClip);
}

void JigsawHallBtn::PlayCollectAni() {
  JigsawModel& jigsaw = *_jigsawModel;
  // The shown count can also exceed the owned one, just after a piece was paid for, so the test is
  // not for equality.
  if (!node->IsActiveSelf() || jigsaw.BrushCountLast() >= jigsaw.BrushCount()) return HallFacade::DoNextTask(true);
  collect_text->SetText(fmt::format("+{}", jigsaw.BrushCount() - jigsaw.BrushCountLast()));
  flyIn.Fly(this, {collectNode, collect_icon, collect_text, startTrans, midTrans, endTrans},
            [this] { MoveComplete(); });
}

void JigsawHallBtn::MoveComplete() {
  JigsawModel& jigsaw = *_jigsawModel;
  collectNode->SetActive(false);
  // Comes before ShowFullPiece and PlayIconClip, which both read the shown count.
  jigsaw.SetBrushCountLast(jigsaw.BrushCount());
  ShowFullPiece();
  partObj->SetActive(true);
  GlobalFunc::PlayAnimtorClip(ani, kGainClip, this, [this] { PlayIconClip(); });
  After(kSparkleSeconds, [this] { partObj->SetActive(false); });
  if (jigsaw.BrushCount() >= jigsaw.BrushCountMax()) _canShowWindow = true;
  HallFacade::DoNextTask(true);
}

void JigsawHallBtn::TryShowGuide() {
  if (!node->IsActiveSelf() || _jigsawModel->HasGuide()) return HallFacade::DoNextTask(true);
  isGuide = true;
  _jigsawModel->SetHasGuide(true);
  // Over the guide's dark mask; the puzzle window that the tap opens releases the queue.
  LiftCanvas(node);
  PopupWindow("HallGuideWindow", {std::string(KvConst::ActivityKey::jigsawActivity), node});
}

void JigsawHallBtn::TryShowPuzzleWindow() {
  // The exchange uses the flag up, so one filled piece opens the window at most once. The
  // arguments mean no guide, opened automatically.
  if (!std::exchange(_canShowWindow, false)) return HallFacade::DoNextTask(true);
  if (!PopupWindow("JigsawPuzzleWindow", {false, true})) HallFacade::DoNextTask(true);
}

void JigsawHallBtn::OnClickBtn() {
  BIClientLog::BI_COMMON(kTapEvent);
  SendNotification(NOTICE_GUIDE_FINISH);
  // Only the first tap after TryShowGuide passes true, which makes the puzzle window go on with
  // its own guide.
  PopupWindow("JigsawPuzzleWindow", {std::exchange(isGuide, false)});
}

}  // namespace tovik
