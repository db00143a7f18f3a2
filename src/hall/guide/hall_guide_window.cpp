/*
 * Points out one thing in the hall: it rings the target, lifts it above the mask, and has Tovik
 * slide in while hands and arrows point at it. The key in the first argument chooses which parts
 * appear, and the optional second argument is the target node. OnShow hides everything left from
 * an earlier showing, Highlight places maskNode, and the pointers are then placed relative to it,
 * so that order matters. OnClose takes back the sorting orders and listeners.
 */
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

namespace {

constexpr int kBoosterLevel = 7, kStarLevel = 3;
/// Just under the booster row of the level-start window.
constexpr int kBoosterGuideOrder = 7;
constexpr float kPauseSeconds = 0.2f, kSlideSeconds = 0.4f;
constexpr float kRingMargin = 36, kHandBelow = 160, kArrowAbove = 200;
/// From a node to where Tovik says what it is about, and from there to the edge of the screen.
constexpr float kSpeechAbove = 200, kSpeechAboveArrow = 500, kSpeechMargin = 170;
/// Where Tovik's words are from the point that his frame moves to.
constexpr float kWordsX = 120, kWordsAbove = 20;

constexpr char kBoosterKey[] = "SelectPop";
// These keys share one look, the milestone hand with no frame.
constexpr std::array<std::string_view, 4> kChestKeys = {"Milestone", "Hunt", "dailyCollect", "teamChest"};

// Indexes into frameAni, smallArrows and tovikAnimation alike, so the template has to keep all
// three lists in this order.
enum Frame : size_t { StarFrame = 0, BoosterFrame = 1, MonthButtonFrame = 3, MonthWindowFrame = 4, TextFrame = 5 };

}  // namespace

TOVIK_WINDOW(HallGuideWindow);

void HallGuideWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind.Own(canvas);
  bind("maskNode", maskNode);
  bind("ringButton", ringButton);
  bind("maskBtn", maskBtn);
  bind("openMilestoneChest", openMilestoneChest);
  bind("openStarChest", openStarChest);
  bind("collectStarChest", collectStarChest);
  bind("selectProp", selectProp);
  bind("monthActivityBtn", monthActivityBtn);
  bind("monthActivityWindow", monthActivityWindow);
  bind("normalObj", normalObj);
  bind("normalArrow", normalArrow);
  bind("guideText", guideBubble);
  bind("guideText/label", guideText);
  bind.All("frameAni", frameAni);
  bind.All("smallArrows", smallArrows);
  bind.All("tovikAnimation", tovikAnimation);
  bind("OnClickMaskBtn", &BaseWindow::Close);
}

void HallGuideWindow::OnShow(const Args& args) {
  Listen(NOTICE_GUIDE_FINISH, [this] { Close(); });
  Listen(NOTICE_STAR_REACH_END, [this] {
    tween::Sequence().Append(tween::Scale(maskNode, 0.9f, 0.2f)).Append(tween::Scale(maskNode, 1, 0.2f));
  });
  Listen(NOTICE_STAR_ALL_REACH, &HallGuideWindow::OnAllStarsLanded);

  // Has to run before obj is replaced, because it still holds the target of an earlier showing,
  // which would otherwise stay raised.
  LowerTarget();
  data = args.Get<std::string>(0);
  obj = args.GetOr(1, Ref<Node>());
  // Stays null when there is no hall scene, so it is tested before use.
  homeMaskNode = HallFacade::instanceScene ? HallFacade::instanceScene->MaskNodeObj : nullptr;
  level = UserInfoModel::Instance().currentLevel();
  // Set before Highlight, which places the target one above this canvas.
  if (level == kBoosterLevel) canvas->SetSortingOrder(kBoosterGuideOrder);
  for (const Ref<Node> part : {ringButton, maskBtn, openMilestoneChest, openStarChest, collectStarChest, selectProp,
                               monthActivityBtn, monthActivityWindow, normalObj}) {
    part->SetActive(false);
  }
  for (const Ref<Node> frame : frameAni) frame->SetActive(false);
  // The branches below place hands and arrows by maskNode's position, so it has to be settled
  // first.
  Highlight();

  if (data == kBoosterKey) {
    // The booster row is looked up only after the pause, not while this window is being shown.
    After(kPauseSeconds, [this] { IntroduceBoosters(); });
  } else if (std::ranges::count(kChestKeys, data) > 0) {
    ShowAtTarget(openMilestoneChest);
  } else if (data == "Star") {
    ShowAtTarget(openStarChest);
  } else if (data == "monthActivityBtn") {
    monthActivityBtn->SetActive(true);
    // The last two numbers are the arrow's upper and lower turning points: it starts 50 under the
    // ring and rises to 30 under it.
    PlayFrame(MonthButtonFrame, TargetY() - 39, RingBottom() - 30, RingBottom() - 50);
    ShowAtTarget(openMilestoneChest);
  } else if (data == "monthActivityWindow") {
    monthActivityWindow->SetActive(true);
    PlayFrame(MonthWindowFrame, TargetY(), RingBottom() - 15, RingBottom() - 35);
    ShowAtTarget(openMilestoneChest);
  } else if (data == "jigsaw_activity") {
    normalObj->SetActive(true);
    normalArrow->SetLocalPosition(maskNode->LocalPosition() - Vec3(0, kHandBelow, 0));
    normalArrow->SetRotation(180);
    // Said below the node when there is no room above it.
    const bool fitsAbove = TargetY() + kSpeechAbove + kSpeechMargin <= node->Size().y / 2;
    // Speaking above takes 200 plus a margin of 170, so in a window 1920 high a target up to y =
    // 590 still has room. Below, the words go 200 + 160 + 170 = 530 down, which clears the arrow
    // placed 160 under the target.
    const float above = fitsAbove ? kSpeechAbove : -kSpeechAbove - kHandBelow - kSpeechMargin;
    guideText->SetText(Word::GetWord("Jigsaw_guide1"));
    // Equal arrow ends mean no small arrow, as normalArrow does the pointing here.
    PlayFrame(TextFrame, TargetY() + above, 0, 0);
  } else if (data == "jigsaw_window_activity") {
    normalObj->SetActive(true);
    maskBtn->SetActive(true);
    normalArrow->SetLocalPosition(maskNode->LocalPosition() + Vec3(0, kArrowAbove, 0));
    normalArrow->SetRotation(0);
    guideText->SetText(Word::GetWord("jigsaw_guide2"));
    PlayFrame(TextFrame, TargetY() + kSpeechAboveArrow, 0, 0);
  }
  BIClientLog::BI_OUTOFLEVEL_GUIDE_SHOW(level);
}

void HallGuideWindow::OnClose() {
  // The arrow's loop has no end of its own, so it has to be stopped here.
  tweener.Kill();
  LowerTarget();
  // An empty order undoes the one OnShow may have set for the booster level, so it does not carry
  // over to the next showing.
  canvas->SetSortingOrder({});
  RemoveAllLister();
  BIClientLog::BI_OUTOFLEVEL_GUIDE_CLOSE(level);
  // Only the booster guide moves the hall's queue on from here.
  if (data == kBoosterKey) HallFacade::DoNextTask(true);
}

/// The target is lifted over the hall's mask too, which is still up while the queue waits for the tap.
void HallGuideWindow::Highlight() {
  // There is no ring without a target, nor for the boosters, whose place is found in another
  // window.
  maskNode->SetActive(obj && data != kBoosterKey);
  if (!maskNode->IsActiveSelf()) return;
  // Pending layout changes are applied first; otherwise the target could be measured where it no
  // longer is.
  Layout::Force(ViewHelper::UICanvas);
  const Rect area = obj->WorldRect();
  // Both corners are converted to this window's space, so the ring fits however the target itself
  // is scaled. The margin of 36 leaves 18 on each side.
  const Vec2 size = (node->ToLocal(area.max) - node->ToLocal(area.min)).Xy();
  maskNode->SetPosition(area.Center());
  maskNode->SetSize(size + Vec2(kRingMargin, kRingMargin));
  // The target gets a canvas if it has none. LowerTarget later clears its order but leaves the
  // canvas in place.
  obj->GetOrAdd<Canvas>()->SetSortingOrder(canvas->SortingOrder() + 1);
}

void HallGuideWindow::LowerTarget() {
  if (const Ref<Canvas> raised = obj ? obj->Get<Canvas>() : nullptr) raised->SetSortingOrder({});
}

void HallGuideWindow::ShowAtTarget(Ref<Node> pointer) {
  pointer->SetActive(true);
  pointer->SetLocalPosition(maskNode->LocalPosition() - Vec3(0, kHandBelow, 0));
  // It leans away from the nearer edge.
  pointer->SetScale({maskNode->LocalPosition().x > 0 ? -1.f : 1.f, 1, 1});
}

void HallGuideWindow::IntroduceBoosters() {
  const Ref<BaseWindow> startWindow = GetWindow("HallGameTipWindow");
  const Ref<Node> row = startWindow ? startWindow->node->FindDeep("selectboosters") : nullptr;
  // If the start window or its row is not there, the guide falls back to the middle of the screen.
  const float rowMiddle = row ? node->ToLocal(row->WorldRect().Center()).y : 0;
  selectProp->SetActive(true);
  PlayFrame(BoosterFrame, rowMiddle - 100, rowMiddle - 120, rowMiddle - 100);
}

void HallGuideWindow::OnAllStarsLanded() {
  // The notice can come on other levels too, where the guide stays as it is.
  if (level != kStarLevel) return;
  After(kPauseSeconds, [this] {
    // The hall's own mask is taken away here, once the stars have landed.
    if (homeMaskNode) homeMaskNode->SetActive(false);
    ringButton->SetActive(true);
    // The small arrow points at the chest instead of the hand.
    openStarChest->SetActive(false);
    collectStarChest->SetActive(true);
    PlayFrame(StarFrame, TargetY() - 229, RingBottom() - 60, RingBottom() - 40);
  });
}

// Slides in the frame at height y and, if the two arrow ends differ, loops its arrow between them.
// All three heights are in the window's coordinates.
void HallGuideWindow::PlayFrame(size_t index, float y, float arrowEnd, float arrowStart) {
  const Ref<Node> frame = frameAni.at(index), arrow = smallArrows.at(index);
  const float reach = node->Size().y / 2 - kSpeechMargin;
  // Keeps the frame 170 clear of the top and bottom: in a window 1920 high, y stays between -790
  // and 790.
  y = std::clamp(y, -reach, reach);
  frame->SetActive(true);
  // It starts one window width to the left and slides to x = 0.
  frame->SetLocalPosition({-node->Size().x, y, 0});
  tween = tween::LocalMoveX(frame, 0, kSlideSeconds).SetEase(Ease::OutBack);
  const Ref<Animator> tovik = tovikAnimation.at(index);
  tovik->Play("Animation_Tovik_Guide_start");
  // One of the first two entries of aniNam, picked at random, follows the entrance.
  tovik->Queue(aniNam.at(static_cast<size_t>(CosmeticRandom().Int(2))));
  if (index == TextFrame) {
    // The words of this frame are the arrow's, and come in with Tovik.
    guideBubble->SetLocalPosition({kWordsX - node->Size().x, y + kWordsAbove, 0});
    // The bubble covers the same distance with the same time and ease as the frame, so the gap
    // between them holds during the slide.
    tween::LocalMoveX(guideBubble, kWordsX, kSlideSeconds).SetEase(Ease::OutBack);
  }

  // Ends the loop of an earlier frame, which would otherwise go on moving its arrow.
  tweener.Kill();
  arrow->SetActive(arrowStart != arrowEnd);
  if (!arrow->IsActiveSelf()) return;
  // It points up at the target from below, beside the finger of a hand that points there too.
  const float x = maskNode->IsActiveSelf() ? maskNode->LocalPosition().x : 0;
  // The arrow's height is relative to its frame, so y is taken off. This uses the clamped y: with
  // the frame held at 790, an arrow start of 850 becomes 60 and still lies at 850 on screen.
  arrow->SetLocalPosition({x, arrowStart - y, 0});
  arrow->SetScale({1, -1, 1});
  // One round takes 0.4 + 0.2 + 0.5 = 1.1 seconds and repeats until tweener is killed by the next
  // PlayFrame or by OnClose.
  tweener = tween::Sequence()
                .SetTarget(arrow)
                .Append(tween::LocalMoveY(arrow, arrowEnd - y, 0.4f))
                .AppendInterval(0.2f)
                .Append(tween::LocalMoveY(arrow, arrowStart - y, 0.5f))
                .SetLoops(Tween::kForever);
}

}  // namespace tovik
