/*
 * Flies a gift box in, opens it and brings up its contents with the claim button. `FlyIn` starts
 * the flight, whose end calls `Unwrap`; that changes the clip, lets the subclass fill in the
 * contents and animates both nodes.
 */
#include "framework/views/gift_box_window.h"

#include "framework/sound/game_setting.h"

namespace tovik {
namespace {

constexpr Vec3 kBoxPlace{0, -200, 0};
constexpr float kArrivalSeconds = 0.5f, kRevealSeconds = 0.8f;
/// The box's waiting clip is hurried through while it flies.
constexpr float kHurriedSpeed = 20;
constexpr float kRewardsY = 270, kRewardsScale = 1.5f;

}  // namespace

void GiftBoxWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("claimObj", claimObj);
  bind("giftObj", giftObj);
}

void GiftBoxWindow::FlyIn(Ref<Animator> gift, Vec3 from) {
  box = gift;
  box->SetActive(true);
  box->SetSpeed(kHurriedSpeed);
  box->Play("Animation_task_reward_Standby");
  box->node->SetScale(0);
  box->node->SetPosition(from);
  tween::LocalMove(box->node, kBoxPlace, kArrivalSeconds).SetEase(Ease::OutBack);
  // Move and scale both last half a second, so the end of this one is also the landing.
  tween::Scale(box->node, 1, kArrivalSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
    if (IsShow()) Unwrap();
  });
  GameSetting::PlayEffect("chest_card_fly");
}

void GiftBoxWindow::Unwrap() {
  box->SetSpeed(1);
  box->Play("Animation_task_reward_open");
  // Called while the contents are still to be activated and animated, so the subclass can fill
  // them in first.
  OnUnwrap();
  GameSetting::PlayEffect("daily_bonus_card_land");
  claimObj->SetActive(true);
  giftObj->SetActive(true);
  tween::LocalMoveY(giftObj, kRewardsY, kRevealSeconds).SetEase(Ease::OutBack);
  tween::Scale(giftObj, kRewardsScale, kRevealSeconds).SetEase(Ease::OutBack);
  tween::Scale(claimObj, 1, kRevealSeconds).SetEase(Ease::OutBack);
}

}  // namespace tovik
