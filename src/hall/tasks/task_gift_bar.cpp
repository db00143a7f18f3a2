/*
 * Draws the points bar and its gift boxes from the state in HallTaskModel, and animates the
 * arrival of claimed points. FlyLightning sends a bolt to the bar, its landing starts AddActive,
 * and each step of that fill asks ReachGift whether a threshold was passed; UpdateGift then plays
 * the box and opens its window after a delay. The flight, the fill and the reward bubble share one
 * mask, so a path that raises it must also see it lowered.
 */
#include "hall/tasks/task_gift_bar.h"

#include "framework/framework.h"
#include "hall/tasks/hall_task_gift_window.h"
#include "hall/tasks/task_analytics.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {
namespace {

using Gift = HallTaskModel::Gift;

// A threshold at half of the maximum puts its mark at -293 + 0.5 * 568 = -9.
constexpr float kMarksWidth = 568, kMarksLeft = -293;
constexpr float kFlightSeconds = 1, kPulseSeconds = 0.2f, kFillSeconds = 1, kOpenDelay = 0.5f;
/// The glow needs this much of the bar to stand on.
constexpr float kLeastGlowingFill = 0.1f;
constexpr float kGlowInset = 15;
constexpr float kDetailOverhang = 58, kDetailPitch = 100, kDetailMargin = 8;
// These values index `names` in the header, so both orders have to change together.
enum Clip { kReachedClip, kOpenClip, kLockedClip, kClaimedClip };

HallTaskModel& Tasks() { return HallTaskModel::Instance(); }

// The cast comes before the division, so 30 points of 120 give 0.25 and not the 0 of integer
// division.
float ShareOfBar(int points) { return static_cast<float>(points) / Tasks().ActiveMax(); }

bool HasPointsFor(int gift) { return Tasks().CurrentActive() >= Tasks().Actives().at(gift); }

}  // namespace

TOVIK_COMPONENT(TaskGiftBar);

void TaskGiftBar::Bind(Binder& bind) {
  bind("ActiveCurrentText", ActiveCurrentText);
  bind("bar/fill", ActiveSlider);
  bind("flashAni", flashAni);
  bind("lightning", lightning);
  bind("flyingLightning", flyingLightning);
  bind("mask", mask);
  bind("giftDetail", giftDetail);
  bind("giftDetail/tail", giftDetailTail);
  bind("giftDetail/props", giftDetailProps);
  bind("giftDetail/propTran", propTran);
  // A gift's index is its place in each of these three lists. The loops read them with at() up to
  // kGifts, so a shorter list throws.
  bind.All("mark", progressVerticalBars);
  bind.All("score", progressScores);
  bind.All("box", giftPackages);
  bind("OnClickGiftBtn", &TaskGiftBar::OnClickGiftBtn);
  bind("HideGiftDetail", &TaskGiftBar::HideGiftDetail);
}

void TaskGiftBar::Open() {
  _currentActive = Tasks().CurrentActive();
  progressW = ActiveSlider->node->Size().x;
  // Measured from the middle of the bar: a fill of 0.75 on a width of 600 gives 450 - 300 = 150.
  flashAni->node->SetLocalX(ActiveSlider->Fill() * progressW - progressW / 2);
}

void TaskGiftBar::ShowGifts() {
  const std::vector<int> thresholds = Tasks().Actives();
  for (int i = 0; i < HallTaskModel::kGifts; ++i) {
    progressVerticalBars.at(i)->SetLocalX(kMarksLeft + ShareOfBar(thresholds[i]) * kMarksWidth);
    progressScores.at(i)->SetText(thresholds[i]);
    // The player left the hall before the bar had filled.
    if (Tasks().GiftState(i) == Gift::Locked && HasPointsFor(i)) Tasks().SetGiftState(i, Gift::Reached);
  }
  // An empty entry differs from every state, so each box is played again. Without `justReached`,
  // gifts reached earlier loop and wait for a tap instead of opening.
  _giftState = {};
  UpdateGift();
}

void TaskGiftBar::ShowPoints() {
  ShowPointsText();
  ActiveSlider->SetFill(ShareOfBar(Tasks().CurrentActive()));
}

void TaskGiftBar::ShowPointsText() {
  ActiveCurrentText->SetText(fmt::format("{}/{}", Tasks().CurrentActive(), Tasks().ActiveMax()));
}

void TaskGiftBar::FlyLightning(Vec3 from) {
  GameSetting::PlayEffect("UI_booster_appear");
  mask->SetActive(true);
  Ref<Node> bolt;
  // Landed bolts are reused, and one is cloned only when none is idle, so overlapping flights
  // never share a bolt.
  if (lightningStack.empty()) {
    bolt = flyingLightning->Clone();
  } else {
    bolt = lightningStack.back();
    lightningStack.pop_back();
  }
  bolt->SetPosition(from);
  bolt->SetActive(true);
  // In the page's own space, so that it still lands if the page is turned meanwhile.
  const Vec3 target = bolt->Parent()->ToLocal(lightning->Position());
  tween::LocalMove(bolt, target, kFlightSeconds).SetEase(Ease::InBack).OnComplete(this, [this, bolt] {
    bolt->SetActive(false);
    lightningStack.push_back(bolt);
    OnLightningArrived();
  });
}

void TaskGiftBar::OnLightningArrived() {
  GameSetting::PlayEffect("UI_booster_collect");
  // The number changes after the first pulse, 0.2 seconds in, while the fill below starts without
  // waiting for it.
  tween::Sequence()
      .Append(tween::Scale(lightning, 0.8f, kPulseSeconds))
      .AppendCallback(this, [this] { ShowPointsText(); })
      .Append(tween::Scale(lightning, 1.5f, kPulseSeconds))
      .Append(tween::Scale(lightning, 1, kPulseSeconds).SetEase(Ease::OutBack));
  AddActive();
}

void TaskGiftBar::AddActive() {
  const float target = ShareOfBar(Tasks().CurrentActive());
  // A bar that has to shrink jumps to its place. No tween runs then, so the mask is lifted here.
  if (target < ActiveSlider->Fill()) {
    ActiveSlider->SetFill(target);
    mask->SetActive(false);
    return;
  }
  if (ActiveSlider->Fill() > kLeastGlowingFill) {
    flashAni->SetActive(true);
    flashAni->Play("UIeffect_PiggyBank_ProgressBar");
  }

  // ReachGift sets this during the fill. The completion reads it to decide whether the mask goes
  // now or stays until OpenGiftFinish.
  fillOpenedGift = false;
  progressW = ActiveSlider->node->Size().x;
  const auto onStep = [this] {
    const float fill = ActiveSlider->Fill();
    flashAni->node->SetLocalX(fill * progressW - progressW / 2 - kGlowInset);
    ReachGift(fill * Tasks().ActiveMax());
  };
  tween::Fill(ActiveSlider, target, kFillSeconds).OnUpdate(this, onStep).OnComplete(this, [this] {
    // Asks once more with the exact points, since a fill turned back into points can end a hair
    // below a threshold.
    ReachGift(Tasks().CurrentActive());
    ShowPoints();
    if (!fillOpenedGift) mask->SetActive(false);
  });
}

void TaskGiftBar::ReachGift(float points) {
  for (int i = 0; i < HallTaskModel::kGifts; ++i) {
    // `points` is what the bar shows so far, HasPointsFor looks at what the player has, and both
    // must reach the threshold.
    if (Tasks().GiftState(i) != Gift::Locked || !HasPointsFor(i) || points < Tasks().Actives()[i]) continue;
    Tasks().SetGiftState(i, Gift::Reached);
    fillOpenedGift = true;
    UpdateGift(true);
    // A second threshold passed in the same step waits for the next call.
    return;
  }
}

void TaskGiftBar::UpdateGift(bool justReached) {
  for (int i = 0; i < HallTaskModel::kGifts; ++i) {
    const Gift state = Tasks().GiftState(i);
    // Stores the new state and skips a box already drawn in it, so a repeated call does not
    // restart its clip.
    if (std::exchange(_giftState[i], state) == state) continue;
    const Ref<Animator> box = giftPackages.at(i);
    if (state != Gift::Reached) {
      box->Play(names[state == Gift::Claimed ? kClaimedClip : kLockedClip]);
      continue;
    }
    box->Play(names[kReachedClip], {.loop = !justReached});
    if (!justReached) continue;
    // If a gift window is already open when the delay ends, the box loops instead and can be
    // tapped later.
    After(kOpenDelay, [this, i, box] {
      if (IsWindowOpen<HallTaskGiftWindow>()) {
        box->Play(names[kReachedClip], {.loop = true});
      } else {
        OpenGift(i, "auto");
      }
    });
  }
}

void TaskGiftBar::OpenGift(int index, const char* how) {
  PopupWindow<HallTaskGiftWindow>({index, giftPackages.at(index)->node->Position(), how});
}

void TaskGiftBar::OpenGiftFinish() {
  mask->SetActive(false);
  UpdateGift();
}

void TaskGiftBar::OnClickGiftBtn(int index) {
  // Points are tested before the state, so a gift out of reach shows its contents whatever its
  // state.
  if (!HasPointsFor(index)) {
    ShowGiftDetail(index);
    LogTaskPress("gift_lock");
  } else if (Tasks().GiftState(index) == Gift::Reached) {
    OpenGift(index, "click");
  } else {
    ShowToast(Word::GetWord("Task_tip2"));
    LogTaskPress("gift_finish");
  }
}

void TaskGiftBar::ShowGiftDetail(int index) {
  const std::vector<PropInfo> props = Tasks().Reward(index);
  mask->SetActive(true);
  giftDetail->SetActive(true);
  giftDetail->SetWidth(kDetailPitch * static_cast<float>(props.size()));
  for (const Ref<Node> cell : _propTrans) cell->SetActive(false);
  for (size_t j = 0; j < props.size(); ++j) {
    // Cells are kept from bubble to bubble: with two made so far and three rewards, only the third
    // is cloned.
    if (j == _propTrans.size()) _propTrans.push_back(propTran->Clone(giftDetailProps));
    const Ref<Node> cell = _propTrans[j];
    cell->SetActive(true);
    // A reused cell still holds the reward of an earlier bubble.
    cell->DestroyChildren();
    PropHelper::AddPropToBlockNode(cell, props[j]);
  }

  // The bubble's pivot is its right edge.
  const Vec3 box = giftPackages.at(index)->node->Position();
  // The smallest x for the right edge that keeps the left edge inside the page. With the page's
  // left at -320 and a bubble 300 wide at scale 1, it is -320 + 8 + 300 = -12, so a box at -200,
  // which asks for -142, gets -12.
  const float leftmost = node->LocalRect().min.x + kDetailMargin + giftDetail->Size().x * giftDetail->Scale().x;
  giftDetail->SetLocalX(std::max(node->ToLocal(box).x + kDetailOverhang, leftmost));
  // Set after the bubble has moved, so that the tail points at the box even when the bubble was
  // pushed aside.
  GlobalFunc::SetPositionX(giftDetailTail, box.x);
}

void TaskGiftBar::HideGiftDetail() {
  // Without this check, a call with no bubble open would lift the mask in the middle of a fill.
  if (!giftDetail->IsActiveSelf()) return;
  for (const Ref<Node> cell : _propTrans) cell->SetActive(false);
  giftDetail->SetActive(false);
  mask->SetActive(false);
}

}  // namespace tovik
