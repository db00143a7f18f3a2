#include "activities/jigsaw/jigsaw_hall_btn.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/widgets/count_down_timer.h"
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

void JigsawHallBtn::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("countDown", countDown);
  bind("ani", ani);
  bind("redPoint", redPoint);
  bind("collectNode", collectNode);
  bind("collect_text", collect_text);
  bind("partObj", partObj);
  bind("startTrans", startTrans);
  bind("midTrans", midTrans);
  bind("endTrans", endTrans);
  for (auto [name, field] : {std::pair{"start_Y_offset", &start_Y_offset},
                             {"start_Y_time", &start_Y_time},
                             {"start_scale", &start_scale},
                             {"start_scale_time", &start_scale_time},
                             {"start_alpha", &start_alpha},
                             {"start_alpha_time", &start_alpha_time},
                             {"mid_wait_time", &mid_wait_time},
                             {"mid_scale_Y1", &mid_scale_Y1},
                             {"mid_scale_Y1_time", &mid_scale_Y1_time},
                             {"mid_scale_Y2", &mid_scale_Y2},
                             {"mid_scale_Y2_time", &mid_scale_Y2_time},
                             {"duration", &duration},
                             {"scale_Y1", &scale_Y1},
                             {"scale_Y1_time", &scale_Y1_time},
                             {"scale_Y2", &scale_Y2},
                             {"scale_Y2_time", &scale_Y2_time},
                             {"scale_X1", &scale_X1},
                             {"scale_X1_time", &scale_X1_time},
                             {"scale_X2", &scale_X2},
                             {"scale_X2_time", &scale_X2_time}}) {
    bind(name, *field);
  }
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
  if (jigsaw.EndTime() == 0 && jigsaw.Sn() != jigsaw.CurrentSn()) {
    jigsaw.SetStartTime(now);
    jigsaw.SetCurrentSn(jigsaw.Sn());
    jigsaw.Reset();
    jigsaw.SetEndTime(jigsaw.StartTime() + jigsaw.StayTime() * kDayMs);
    BIClientLog::BI_COMMON(kCycleStartEvent);
  }
  // A finished cycle still ends, so that the next serial can start one.
  if (jigsaw.EndTime() != 0 && jigsaw.EndTime() < now) {
    BIClientLog::BI_COMMON(kCycleEndEvent, {jigsaw.PuzzleCount(), jigsaw.BrushCount()});
    jigsaw.SetEndTime(0);
    jigsaw.Save();
    if (!jigsaw.IsFinish() && jigsaw.BrushCount() < jigsaw.BrushCountMax() &&
        jigsaw.PuzzleCount() < JigsawModel::kPieces) {
      jigsaw.SetIsFinish(true);
    }
  }
  if (jigsaw.IsFinish()) return SetActive(false);
  if (jigsaw.CurrentSn().empty()) jigsaw.SetCurrentSn(jigsaw.Sn());
  SetActive(true);
  ShowState();
}

void JigsawHallBtn::ShowState() {
  if (_jigsawModel->IsFinish()) return SetActive(false);
  countDown->SetEndTime(_jigsawModel->EndTime());
  PlayIconClip();
  SetRedTip();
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
  if (!node->IsActiveSelf() || jigsaw.BrushCountLast() >= jigsaw.BrushCount()) return HallFacade::DoNextTask(true);
  collect_text->SetText(fmt::format("+{}", jigsaw.BrushCount() - jigsaw.BrushCountLast()));
  collectNode->SetPosition(startTrans->Position() - Vec3(0, start_Y_offset, 0));
  collectNode->SetScale(start_scale);
  collectNode->SetAlpha(start_alpha);
  collectNode->SetActive(true);
  tween::Sequence()
      .AppendCallback(this, [this] { tween::FadeGroup(collectNode, 1, start_alpha_time); })
      .Append(tween::Move(collectNode, startTrans->Position(), start_Y_time))
      .Join(tween::Scale(collectNode, 1, start_scale_time).SetEase(Ease::OutBack))
      .AppendCallback(this,
                      [this] {
                        tween::Sequence()
                            .Append(tween::ScaleY(collectNode, mid_scale_Y1, mid_scale_Y1_time))
                            .Append(tween::ScaleY(collectNode, mid_scale_Y2, mid_scale_Y2_time));
                      })
      .AppendInterval(mid_wait_time)
      .OnComplete(this, [this] { MoveToTarget(); });
}

/// Along a curve in x alone: the count stays at the height where it rose.
void JigsawHallBtn::MoveToTarget() {
  const Vec3 start = startTrans->Position(), mid = midTrans->Position(), end = endTrans->Position();
  collectNode->SetPosition(start);
  tween::Sequence()
      .Append(tween::ScaleY(collectNode, scale_Y1, scale_Y1_time))
      .Append(tween::ScaleY(collectNode, scale_Y2, scale_Y2_time))
      .Append(tween::ScaleX(collectNode, scale_X1, scale_X1_time))
      .Append(tween::ScaleX(collectNode, scale_X2, scale_X2_time));
  const auto step = [this, start, mid, end](float t) {
    const float x = (1 - t) * (1 - t) * start.x + 2 * t * (1 - t) * mid.x + t * t * end.x;
    collectNode->SetPosition({x, start.y, start.z});
  };
  tween::Value(0, 1, duration, this, step).SetEase(Ease::Linear).OnComplete(this, [this] { MoveComplete(); });
}

void JigsawHallBtn::MoveComplete() {
  JigsawModel& jigsaw = *_jigsawModel;
  collectNode->SetActive(false);
  jigsaw.SetBrushCountLast(jigsaw.BrushCount());
  SetRedTip();
  partObj->SetActive(true);
  GlobalFunc::PlayAnimtorClip(ani, kGainClip, this, [this] { PlayIconClip(); });
  GameSetting::PlayEffect("UI_booster_collect");
  After(kSparkleSeconds, [this] { partObj->SetActive(false); });
  if (jigsaw.BrushCount() >= jigsaw.BrushCountMax()) _canShowWindow = true;
  HallFacade::DoNextTask(true);
}

void JigsawHallBtn::TryShowGuide() {
  if (!node->IsActiveSelf() || _jigsawModel->HasGuide()) return HallFacade::DoNextTask(true);
  isGuide = true;
  _jigsawModel->SetHasGuide(true);
  // The guide lifts the button over its mask; the puzzle window that the tap opens releases the queue.
  PopupWindow("HallGuideWindow", {std::string(KvConst::ActivityKey::jigsawActivity), node});
}

void JigsawHallBtn::TryShowPuzzleWindow() {
  if (!std::exchange(_canShowWindow, false)) return HallFacade::DoNextTask(true);
  if (!PopupWindow("JigsawPuzzleWindow", {false, true})) HallFacade::DoNextTask(true);
}

void JigsawHallBtn::OnClickBtn() {
  BIClientLog::BI_COMMON(kTapEvent);
  SendNotification(NOTICE_GUIDE_FINISH);
  PopupWindow("JigsawPuzzleWindow", {std::exchange(isGuide, false)});
}

}  // namespace tovik
