#include "hall/tasks/hall_task_gift_window.h"

#include "framework/framework.h"
#include "player/props/prop_helper.h"
#include "player/tasks/hall_task_model.h"

namespace tovik {
namespace {

constexpr Vec3 kBoxPlace{0, -200, 0};
constexpr float kArrivalSeconds = 0.5f, kRevealSeconds = 0.8f;
constexpr float kHurriedSpeed = 20;
constexpr float kRewardsY = 270, kRewardsScale = 1.5f, kRewardCell = 80;
constexpr int kShownEvent = 202491127, kClaimedEvent = 202491128;

}  // namespace

TOVIK_WINDOW(HallTaskGiftWindow);

void HallTaskGiftWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind.All("box", giftPackages);
  bind("claimObj", claimObj);
  bind("giftObj", giftObj);
  bind("propList", propList);
  bind("celebration", celebration);
  bind("OnClickClaimBtn", &HallTaskGiftWindow::OnClickClaimBtn);
}

void HallTaskGiftWindow::OnShow(const Args& args) {
  giftIndex = args.Get<int>(0);
  props = HallTaskModel::Instance().Reward(giftIndex);
  rewardData = {giftIndex + 1};
  for (const PropInfo& prop : props)
    rewardData.push_back(fmt::format("{}_{}_{}", prop.propId, prop.count, prop.seconds));
  rewardData.push_back(args.Get<std::string>(2));

  const Ref<Animator> box = giftPackages.at(giftIndex);
  box->SetActive(true);
  box->SetSpeed(kHurriedSpeed);
  box->Play("Animation_task_reward_Standby");
  box->node->SetScale(0);
  box->node->SetPosition(args.Get<Vec3>(1));
  tween::LocalMove(box->node, kBoxPlace, kArrivalSeconds).SetEase(Ease::OutBack);
  tween::Scale(box->node, 1, kArrivalSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
    if (IsShow()) Unwrap();
  });
  GameSetting::PlayEffect("chest_card_fly");
}

void HallTaskGiftWindow::Unwrap() {
  giftPackages[giftIndex]->SetSpeed(1);
  giftPackages[giftIndex]->Play("Animation_task_reward_open");
  for (size_t i = 0; i < props.size(); ++i) {
    const Ref<Node> cell = Node::Create(fmt::format("gift{}", i), propList);
    cell->SetSize({kRewardCell, kRewardCell});
    PropHelper::AddPropToBlockNode(cell, props[i]);
  }
  BIClientLog::BI_COMMON(kShownEvent, rewardData);
  GameSetting::PlayEffect("daily_bonus_card_land");

  for (const Ref<Node> piece : {claimObj, giftObj, celebration}) piece->SetActive(true);
  tween::LocalMoveY(giftObj, kRewardsY, kRevealSeconds).SetEase(Ease::OutBack);
  tween::Scale(giftObj, kRewardsScale, kRevealSeconds).SetEase(Ease::OutBack);
  tween::Scale(claimObj, 1, kRevealSeconds).SetEase(Ease::OutBack);
}

void HallTaskGiftWindow::OnClickClaimBtn() {
  if (!IsShow()) return;
  for (const PropInfo& prop : props) {
    PropHelper::LogGain(prop, "daily_task");
    PropHelper::ChangePropCount(prop);
  }
  HallTaskModel::Instance().SetGiftState(giftIndex, HallTaskModel::Gift::Claimed);
  BIClientLog::BI_COMMON(kClaimedEvent, rewardData);
  Close();
}

void HallTaskGiftWindow::OnClose() { SendNotification(NOTICE_TASK_UPDATE_GIFT); }

}  // namespace tovik
