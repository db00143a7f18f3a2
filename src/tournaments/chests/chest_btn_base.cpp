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

void ChestBtnBase::ShowReady(bool isReady) {
  const bool wasReady = nodeAnim->IsActiveSelf();
  nodeAnim->SetActive(isReady);
  nodeData->SetActive(!isReady);
  if (isReady && !wasReady) ske->Play(CosmeticRandom().Pick(animName));
}

void ChestBtnBase::ShowGuide(std::string_view key) { PopupWindow("HallGuideWindow", {std::string(key), node}); }

void ChestBtnBase::NoteTap(std::string_view biName) {
  BIClientLog::HALL_BTN_CLICK(biName);
  SendNotification(NOTICE_GUIDE_FINISH);
}

}  // namespace tovik
