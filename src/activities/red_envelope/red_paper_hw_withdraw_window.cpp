#include "activities/red_envelope/red_envelope.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/input_field.h"
#include "framework/constants/notices/activities.h"
#include "framework/framework.h"
#include "player/payout/payout.h"
#include "player/popup_queue/queued_window.h"
#include "player/words/word.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

using namespace RedEnvelope;

constexpr int kPayPal = 0, kAmazon = 1;

int Characters(std::string_view utf8) {
  return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

/// Asks for the target amount to be paid out to a PayPal or Amazon account.
class RedPaperHwWithdrawWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/redbag_hw/Redbaghw_withdraw";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("input", input);
    bind.All("platformBtnBg", platformBtnBg);
    bind("btnPP", btnPP);
    bind("btnAM", btnAM);
    bind("amountTotalText", amountTotalText);
    bind("amountTargetText", amountTargetText);
    bind("OnClickPlatformSelectBtn", &RedPaperHwWithdrawWindow::OnClickPlatformSelectBtn);
    bind("OnClickPPBtn", &RedPaperHwWithdrawWindow::OnClickPPBtn);
    bind("OnClickAMBtn", &RedPaperHwWithdrawWindow::OnClickAMBtn);
    bind("OnClickRecordBtn", &RedPaperHwWithdrawWindow::OnClickRecordBtn);
    bind("OnClickHelpBtn", &RedPaperHwWithdrawWindow::OnClickHelpBtn);
    bind("OnClickCloseBtn", &RedPaperHwWithdrawWindow::OnClickCloseBtn);
  }

  void OnShow(const Args&) override {
    typeIndex = -1;
    amountTarget = Target();
    amountTotal = Model().AmountTotal();
    amountTotalText->SetText(Word::Format("RBC_opt_title2", Number(std::max(amountTotal, 0.f))));
    amountTargetText->SetText(Word::Format("RBC_amount1", Number(amountTarget)));
    OnClickPlatformSelectBtn(kPayPal);
  }

  /// Choosing the other platform puts the prompt into the field, for the player to replace with the address.
  void OnClickPlatformSelectBtn(int index) {
    if (index == typeIndex) return;
    typeIndex = index;
    for (int i = 0; i < std::ssize(platformBtnBg); ++i) platformBtnBg[i]->SetActive(i == index);
    btnPP->SetActive(index == kPayPal);
    btnAM->SetActive(index == kAmazon);
    input->SetText(Word::GetWord("RBC_email"));
  }

  void OnClickPPBtn() { Submit("paypal", "RBC_tips_email1"); }
  void OnClickAMBtn() { Submit("amazon", "RBC_tips_email2"); }

  void Submit(std::string_view accountType, std::string_view badAddressTip) {
    BIClientLog::HW_REDPAPER_CLICK_BTN("withdraw", accountType, Number(amountTotal));
    if (CheckIsEmail()) {
      RequestWithdraw(std::string(accountType));
    } else {
      ShowTip(badAddressTip);
    }
  }

  bool CheckIsEmail() const {
    return Characters(input->GetText()) <= Payout::kMaxAddressLength && Payout::IsEmail(input->GetText());
  }

  /// Only one request is out at a time: further taps wait for its answer, or for it to be given up.
  void RequestWithdraw(const std::string& accountType) {
    if (!TCP::IsConnected()) return ShowTip("RBC_tips_fail");
    if (!request.TryBegin()) return;
    const float target = amountTarget, balance = amountTotal;
    Request("redenvelope_withdraw",
            Json::Object({{"qqq", target}, {"type", 2}, {"account_type", accountType}, {"email", input->GetText()}}),
            {kNoOwner, [target, balance](const Json& reply) { OnWithdrawn(reply, target, balance); }});
  }

  static void OnWithdrawn(const Json& reply, float target, float balance) {
    request.End();
    if (!reply.GetBool("status")) {
      BIClientLog::GAME_REDPAPER_WITHDRAW_FAIL(Number(target), Number(balance));
      return ShowTip("RBC_tips_fail1");
    }
    BIClientLog::GAME_REDPAPER_WITHDRAW_SUCCESS(Number(target), Number(balance));
    SendNotification(NOTICE_RED_PAPER_HW_WITHDRAW_SUCCESS, true);
    ShowTip("RBC_tips_succ");
    if (!reply.Has("is_end")) return;
    if (Model().Data().Has("requestResult")) Model().SetIsEnd(reply.GetBool("is_end"));
    Request("redenvelope_balance", {}, {kNoOwner, [](const Json& answer) {
                                          if (answer.Has("qqq")) Model().SetAmountTotal(answer.GetFloat("qqq"));
                                        }});
  }

  void OnClickRecordBtn() {
    BIClientLog::GAME_REDPAPER_CLICK_RECORD_BTN();
    PopupWindow("RedPaperHwListWindow");
  }

  void OnClickHelpBtn() { PopupWindow("RedPaperHwHelpWindow"); }
  void OnClickCloseBtn() { Close(); }

  /// It outlasts the window, which can be closed and opened again while the server is slow.
  static inline PendingRequest request;

  float amountTarget = 0, amountTotal = 0;
  int typeIndex = -1;
  Ref<InputField> input;
  std::vector<Ref<Node>> platformBtnBg;
  Ref<Node> btnPP, btnAM;
  Ref<Text> amountTotalText, amountTargetText;
};
TOVIK_WINDOW(RedPaperHwWithdrawWindow);

}  // namespace tovik
