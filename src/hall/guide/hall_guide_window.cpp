#include "hall/guide/hall_guide_window.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/hall.h"
#include "framework/framework.h"
#include "hall/scene/hall_main_scene.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/words/word.h"

namespace tovik {

struct HallGuideWindow::Speech {
  const char* word;
  /// The small arrow swings between these heights and points away from Tovik; there is none if they are equal.
  float arrowStart = 0, arrowEnd = 0;
};

namespace {

constexpr int kBoosterLevel = 7, kStarLevel = 3;
/// Just under the booster row of the level-start window.
constexpr int kBoosterGuideOrder = 7;
constexpr float kPauseSeconds = 0.2f, kSlideSeconds = 0.4f;
constexpr float kRingMargin = 36, kHandBelow = 160, kArrowAbove = 200;
/// From a node to the middle of what Tovik says about it, and from there to the edge of the screen.
constexpr float kSpeechAbove = 200, kSpeechBelow = 400, kSpeechAboveArrow = 500, kSpeechAboveSmallArrow = 300,
                kSpeechBelowRow = 235, kSpeechMargin = 170;

constexpr char kBoosterKey[] = "SelectPop";
constexpr std::array<std::string_view, 5> kHandOnlyKeys = {"Milestone", "Star", "Hunt", "dailyCollect", "teamChest"};

}  // namespace

TOVIK_WINDOW(HallGuideWindow);

void HallGuideWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind.Own(canvas);
  bind("maskNode", maskNode);
  bind("ringButton", ringButton);
  bind("maskBtn", maskBtn);
  bind("pointer", hand);
  bind("normalArrow", normalArrow);
  bind("frame", frame);
  bind("smallArrow", smallArrow);
  bind("tovikAnimation", tovikAnimation);
  bind("guideText/label", guideText);
  bind("OnClickMaskBtn", &BaseWindow::Close);
}

void HallGuideWindow::OnShow(const Args& args) {
  Listen(NOTICE_GUIDE_FINISH, [this] { Close(); });
  Listen(NOTICE_STAR_REACH_END, [this] {
    tween::Sequence().Append(tween::Scale(maskNode, 0.9f, 0.2f)).Append(tween::Scale(maskNode, 1, 0.2f));
  });
  Listen(NOTICE_STAR_ALL_REACH, &HallGuideWindow::OnAllStarsLanded);

  LowerTarget();
  key = args.Get<std::string>(0);
  target = args.GetOr(1, Ref<Node>());
  level = UserInfoModel::Instance().currentLevel();
  if (level == kBoosterLevel) canvas->SetSortingOrder(kBoosterGuideOrder);
  for (const Ref<Node> part : {ringButton, maskBtn, hand, normalArrow, frame}) part->SetActive(false);
  Highlight();

  if (key == kBoosterKey) {
    After(kPauseSeconds, [this] { IntroduceBoosters(); });
  } else if (std::ranges::count(kHandOnlyKeys, key) > 0) {
    PointFromBelow();
  } else if (key == "monthActivityBtn") {
    PointFromBelow();
    Speak({"Guide_month_button", -100, -120}, TargetY() + kSpeechAboveSmallArrow);
  } else if (key == "monthActivityWindow") {
    PointFromBelow();
    Speak({"Guide_month_window"}, TargetY() - kSpeechBelow);
  } else if (key == "jigsaw_activity") {
    PointFromBelow();
    const bool fitsAbove = TargetY() + kSpeechAbove + kSpeechMargin <= node->Size().y / 2;
    Speak({"Jigsaw_guide1"}, TargetY() + (fitsAbove ? kSpeechAbove : -kSpeechBelow));
  } else if (key == "jigsaw_window_activity") {
    maskBtn->SetActive(true);
    PointFromAbove();
    Speak({"jigsaw_guide2"}, TargetY() + kSpeechAboveArrow);
  }
  BIClientLog::BI_OUTOFLEVEL_GUIDE_SHOW(level);
}

void HallGuideWindow::OnClose() {
  tween::Kill(smallArrow);
  LowerTarget();
  canvas->SetSortingOrder({});
  RemoveAllLister();
  BIClientLog::BI_OUTOFLEVEL_GUIDE_CLOSE(level);
  if (key == kBoosterKey) HallFacade::DoNextTask(true);
}

/// The target is lifted over the hall's mask too, which is still up while the queue waits for the tap.
void HallGuideWindow::Highlight() {
  maskNode->SetActive(target && key != kBoosterKey);
  if (!maskNode->IsActiveSelf()) return;
  Layout::Force(ViewHelper::UICanvas);
  const Rect area = target->WorldRect();
  const Vec2 size = (node->ToLocal(area.max) - node->ToLocal(area.min)).Xy();
  maskNode->SetPosition(area.Center());
  maskNode->SetSize(size + Vec2(kRingMargin, kRingMargin));
  target->GetOrAdd<Canvas>()->SetSortingOrder(canvas->SortingOrder() + 1);
}

void HallGuideWindow::LowerTarget() {
  if (const Ref<Canvas> raised = target ? target->Get<Canvas>() : nullptr) raised->SetSortingOrder({});
}

void HallGuideWindow::PointFromBelow() {
  hand->SetActive(true);
  hand->SetLocalPosition(maskNode->LocalPosition() - Vec3(0, kHandBelow, 0));
  // It leans away from the nearer edge.
  hand->SetScale({maskNode->LocalPosition().x > 0 ? -1.f : 1.f, 1, 1});
}

void HallGuideWindow::PointFromAbove() {
  normalArrow->SetActive(true);
  normalArrow->SetLocalPosition(maskNode->LocalPosition() + Vec3(0, kArrowAbove, 0));
}

void HallGuideWindow::IntroduceBoosters() {
  const Ref<BaseWindow> startWindow = GetWindow("HallGameTipWindow");
  const Ref<Node> row = startWindow ? startWindow->node->FindDeep("selectboosters") : nullptr;
  const float rowBottom = row ? node->ToLocal(row->WorldRect().min).y : 0;
  Speak({"Guide_boosters", 100, 120}, rowBottom - kSpeechBelowRow);
}

void HallGuideWindow::OnAllStarsLanded() {
  if (level != kStarLevel) return;
  After(kPauseSeconds, [this] {
    if (HallFacade::instanceScene) HallFacade::instanceScene->MaskNodeObj->SetActive(false);
    ringButton->SetActive(true);
    Speak({"Guide_star_chest"}, TargetY() - kSpeechBelow);
  });
}

void HallGuideWindow::Speak(const Speech& speech, float y) {
  const float reach = node->Size().y / 2 - kSpeechMargin;
  guideText->SetText(Word::GetWord(speech.word));
  frame->SetActive(true);
  frame->SetLocalPosition({-node->Size().x, std::clamp(y, -reach, reach), 0});
  tween::LocalMoveX(frame, 0, kSlideSeconds).SetEase(Ease::OutBack);
  tovikAnimation->Play("Animation_Tovik_Guide_start");
  tovikAnimation->Queue(CosmeticRandom().Int(2) == 0 ? "Animation_Tovik_Guide_01" : "Animation_Tovik_Guide_02");

  tween::Kill(smallArrow);
  smallArrow->SetActive(speech.arrowStart != speech.arrowEnd);
  smallArrow->SetLocalPosition({maskNode->IsActiveSelf() ? maskNode->LocalPosition().x : 0, speech.arrowStart, 0});
  smallArrow->SetScale({1, speech.arrowStart > 0 ? -1.f : 1.f, 1});
  tween::Sequence()
      .SetTarget(smallArrow)
      .Append(tween::LocalMoveY(smallArrow, speech.arrowEnd, 0.4f))
      .AppendInterval(0.2f)
      .Append(tween::LocalMoveY(smallArrow, speech.arrowStart, 0.5f))
      .SetLoops(Tween::kForever);
}

}  // namespace tovik
