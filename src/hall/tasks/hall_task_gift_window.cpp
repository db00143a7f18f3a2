/*
 * Flies in the box of one daily-task gift, lays out its rewards once it is unwrapped, and grants
 * them when the player claims. `OnShow` fetches the rewards that the later steps use, and the
 * model's gift state changes only on a claim.
 */
#include "hall/tasks/hall_task_gift_window.h"

#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "player/props/prop_helper.h"
#include "player/tasks/hall_task_model.h"

namespace tovik {
namespace {

constexpr float kRewardCell = 80;
constexpr int kShownEvent = 202491127, kClaimedEvent = 202491128;

}  // namespace

TOVIK_WINDOW(HallTaskGiftWindow);

void HallTaskGiftWindow::Bind(Binder& bind) {
  GiftBoxWindow::Bind(bind);
  bind.All("box", giftPackages);
  bind("propList", propList);
  bind("celebration", celebration);
  bind("OnClickClaimBtn", &HallTaskGiftWindow::OnClickClaimBtn);
}

void HallTaskGiftWindow::OnShow(const Args& args) {
  _hallTaskModel = &HallTaskModel::Instance();
  _giftIndex = args.Get<int>(0);
  _type = args.Get<std::string>(2);
  _props = _hallTaskModel->Reward(_giftIndex);
  // Gift 0 with one prop of id 3, count 2 and 0 seconds, opened by a tap, is reported as 1,
  // "3_2_0", "click".
  rewardData = {_giftIndex + 1};
  for (const PropInfo& prop : _props)
    rewardData.push_back(fmt::format("{}_{}_{}", prop.propId, prop.count, prop.seconds));
  rewardData.push_back(_type);

  FlyIn(giftPackages.at(_giftIndex), args.Get<Vec3>(1));
}

void HallTaskGiftWindow::OnUnwrap() {
  for (size_t i = 0; i < _props.size(); ++i) {
    const Ref<Node> cell = Node::Create(fmt::format("gift{}", i), propList);
    cell->SetSize({kRewardCell, kRewardCell});
    PropHelper::AddPropToBlockNode(cell, _props[i]);
  }
  BIClientLog::BI_COMMON(kShownEvent, rewardData);
  celebration->SetActive(true);
}

void HallTaskGiftWindow::OnClickClaimBtn() {
  // A tap that lands while the window is not showing grants nothing.
  if (!IsShow()) return;
  PropHelper::GainAll(_props, "daily_task", "daily_task_");
  // Stored before the notice goes out, so its listeners find the gift already claimed.
  _hallTaskModel->SetGiftState(_giftIndex, HallTaskModel::Gift::Claimed);
  SendNotification(NOTICE_TASK_UPDATE_GIFT);
  // Set before `Close`, so that `OnClose` does not send the same notice a second time.
  isClaimed = true;
  BIClientLog::BI_COMMON(kClaimedEvent, rewardData);
  Close();
}

void HallTaskGiftWindow::OnClose() {
  if (!isClaimed) SendNotification(NOTICE_TASK_UPDATE_GIFT);
}

}  // namespace tovik
