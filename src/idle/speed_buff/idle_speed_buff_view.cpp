/*
 * Shows the price of a speed buff and, on use, either takes the diamonds and adds the buff or
 * leads to the exchange. The cost is read in UpdateView and kept, so the number shown is also the
 * one checked and charged. A click that cannot be paid for leaves the window open; the other
 * clicks close it, and OnClose then tells the offer on the main screen to go on.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "player/words/word.h"

namespace tovik {

/// Sells a speed buff for diamonds, and offers the exchange for those that are missing.
class IdleSpeedBuffView final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/idle/Building_speedbuff";

  void OnClickReturnBtn() override { OnCloseClick(); }

 private:
  static IdleDataModel& Model() { return IdleDataModel::Instance(); }

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("btn_use/price", text_cost);
    bind("text_desc", text_desc);
    bind("OnUseClick", &IdleSpeedBuffView::OnUseClick);
    bind("OnCancelClick", &IdleSpeedBuffView::OnCancelClick);
    bind("OnCloseClick", &IdleSpeedBuffView::OnCloseClick);
  }

  void OnShow(const Args&) override { UpdateView(); }

  void UpdateView() {
    // Kept in the member, because OnUseClick and Decline compare against it later.
    cost = Model().GetSpeedBuffCost();
    text_cost->SetText(IdleDataModel::ConvertNumber(cost));
    text_desc->SetText(Word::Format("Bu_speedup2", Model().Config.SpeedBuffValue));
  }

  /// However it closes, the offer on the screen counts down again.
  void OnClose() override { SendNotification(IDLE_SPEEDBUFF_VIEW_CLOSE); }
  void CloseSelf() { Close(); }

  void OnUseClick() {
    // The balance is read before the charge, since both the shortfall and the log need the old
    // figure. With 30 diamonds and a cost of 50, the exchange opens for the missing 20.
    const int64_t before = Model().Diamond;
    if (before < cost) {
      ShowToast(Word::GetWord("Bu_tip6"));
      PopupWindow("IdleExchangeView", cost - before);
      return LogClick("use", false);
    }
    Model().AddDiamond(-cost);
    BIClientLog::IDLE_DIAMOND_CHANGE(-cost, before, Model().Diamond, "buff");
    const IdleConfig& config = Model().Config;
    IdleBuffManager::Instance().AddBuff(BuffType::SpeedUp, config.SpeedBuffValue, config.SpeedBuffDuration);
    ++Model().SpeedBuffTimes;
    // Passed as true outright: the balance has dropped by now, so comparing again could report
    // "nomoney" for a paid buff. With 60 diamonds and a cost of 50, only 10 are left here.
    LogClick("use", true);
    CloseSelf();
  }

  void OnCancelClick() { Decline("thanks"); }
  void OnCloseClick() { Decline("close"); }

  // The log tells whether the player could have paid, so a window declined with enough diamonds
  // still counts as "success".
  void Decline(std::string_view button) {
    LogClick(button, Model().Diamond >= cost);
    CloseSelf();
  }

  static void LogClick(std::string_view button, bool canPay) {
    BIClientLog::IDLE_SPEEDBUFF_VIEW_CLICK(button, Model().Config.SpeedBuffValue, canPay ? "success" : "nomoney");
  }

  Ref<Text> text_cost, text_desc;
  int64_t cost = 0;
};

TOVIK_WINDOW(IdleSpeedBuffView);

}  // namespace tovik
