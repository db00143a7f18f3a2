/*
 * Switches a chest button between its count and its rattling animator, and carries it through the
 * guide. `ShowGuide` lifts the button's canvas and opens the guide window on it; `NoteTap` logs
 * the tap, calls `LiftCanvas` again with an empty setting and announces the guide's end.
 */
#include "tournaments/chests/chest_btn_base.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/guide.h"
#include "framework/framework.h"

namespace tovik {
void ChestBtnBase::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("nodeAnim", nodeAnim);
  bind("nodeData", nodeData);
  bind("nodeData/label", label);
  bind("ske", ske);
}

void ChestBtnBase::ShowReady(bool isReady, ReadyLoop how) {
  nodeAnim->SetActive(isReady);
  nodeData->SetActive(!isReady);
  // A chest that is not ready starts no loop, so `how` is ignored.
  if (isReady) PlayReadyLoop(how);
}

void ChestBtnBase::PlayReadyLoop(ReadyLoop how) {
  const PlayOptions looping{.loop = true};
  const char* loop = CosmeticRandom().Pick(animName);
  how == ReadyLoop::Queue ? ske->Queue(loop, looping) : ske->Play(loop, looping);
}

void ChestBtnBase::ShowGuide(std::string_view key) {
  LiftCanvas(node);
  PopupWindow("HallGuideWindow", {std::string(key), node});
}

void ChestBtnBase::NoteTap(std::string_view biName) {
  BIClientLog::HALL_BTN_CLICK(biName);
  LiftCanvas(node, {});
  SendNotification(NOTICE_GUIDE_FINISH);
}

}  // namespace tovik
