#include "framework/constants/notices/payments.h"
#include "framework/framework.h"
#include "player/hall_facade/hall_facade.h"

namespace tovik {

/// The result of a purchase. Its argument is whether the purchase succeeded.
class HallShopBuySuccess final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_shop";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("successNode", successNode);
    bind("failNode", failNode);
  }

  void OnShow(const Args& args) override {
    // A payment that goes through after all takes the place of a failure, but never the other way round.
    state |= args.Get<bool>();
    successNode->SetActive(state);
    failNode->SetActive(!state);
  }

  void OnClose() override {
    SendNotification(NOTICE_CHAGRE_RESULT_CONFIRM, std::exchange(state, false));
    HallFacade::DoNextTask(false);
  }

  Ref<Node> successNode, failNode;
  bool state = false;
};

TOVIK_WINDOW(HallShopBuySuccess);

}  // namespace tovik
