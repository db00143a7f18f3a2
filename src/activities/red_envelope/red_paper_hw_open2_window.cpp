/*
 * Shows the player's balance against the withdrawal target and leads on to withdrawing, the help
 * or a waiting envelope item. OnShow takes the balance from the model when envelopes are opened
 * locally; otherwise it asks the server and shows a loading image until OnRedpaperDataBack gets
 * the reply. Both ways end in ShowBalance, which keeps the amount that the withdraw buttons later
 * compare with the target. The waiting items are counted once, as the window opens.
 */
#include "activities/red_envelope/red_envelope.h"
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/device.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/running/game_running_data.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

using namespace RedEnvelope;

constexpr int kOpenItemEvent = 202490072;

}  // namespace

/// The balance, the way to withdraw it, and the envelope items that wait to be opened.
class RedPaperHwOpen2Window final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/redbag_hw/Redbaghw_open2";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("amountTotalText", amountTotalText);
    bind("amountTargettext", amountTargettext);
    bind("leveltargetText", leveltargetText);
    bind("loadingImg", loadingImg);
    bind("receive_obj", receiveObj);
    bind("propRedbag_count/label", propRedbagCount);
    bind("a_btnNode", aBtnNode);
    bind("i_btnNode", iBtnNode);
    bind("OnClickCloseBtn", &RedPaperHwOpen2Window::OnClickCloseBtn);
    bind("OnClickPPBtn", &RedPaperHwOpen2Window::OnClickPPBtn);
    bind("OnClickAMBtn", &RedPaperHwOpen2Window::OnClickAMBtn);
    bind("OnClickPropRedbagBtn", &RedPaperHwOpen2Window::OnClickPropRedbagBtn);
    bind("OnClickHelpBtn", &RedPaperHwOpen2Window::OnClickHelpBtn);
    bind("OnClickHelpbtn", &RedPaperHwOpen2Window::OnClickHelpBtn);
    bind("OnClickNewWithdrawBtn", &RedPaperHwOpen2Window::OnClickNewWithdrawBtn);
  }

  void OnShow(const Args&) override {
    model = &Model();
    userInfo = &UserInfoModel::Instance();
    receiveObj->SetActive(false);
    loadingImg->SetActive(true);
    amountTotalText->SetActive(false);
    // Until a balance arrives, a tap on a withdraw button is measured against 0 and gets the tip.
    amountTotal = 0;
    if (IsLocal(userInfo->currentLevel())) {
      ShowBalance(model->AmountTotal());
    } else {
      // The listener is in place before the request goes out, and it stays after the first reply,
      // so that replies to the requests of OnAppPause arrive through it too.
      Listen(ProtocolConfig::NoticeOf("redenvelope_balance"), &RedPaperHwOpen2Window::OnRedpaperDataBack);
      Request("redenvelope_balance");
      // Registered only in this branch: a local balance has no server value to refresh.
      Listen(NOTICE_APP_PAUSE, &RedPaperHwOpen2Window::OnAppPause);
    }
    amountTarget = Target();
    nextLevel = model->FindNextRedPaperLevel();
    amountTargettext->SetText(Word::Format("RBopen1_stn3", Number(amountTarget)));
    leveltargetText->SetActive(true);
    amountTargettext->SetActive(true);
    leveltargetText->SetText(NextEnvelopeLine());
    GetPropRedbag();
    aBtnNode->SetActive(true);
    iBtnNode->SetActive(false);
  }

  // A balance reply that comes after closing must no longer reach this window.
  void OnClose() override { RemoveListener(this); }

  /// A reply that names no balance is a failure, and leaves the stored balance alone.
  void OnRedpaperDataBack(const Json& reply) {
    // Returning here also leaves the loading image as it is, so after a failed first request it
    // keeps showing until a later reply names a balance.
    if (!reply.Has("qqq")) return;
    // Stored in the model as well, so that other readers of AmountTotal() see the server's value.
    model->SetAmountTotal(reply.GetFloat("qqq"));
    ShowBalance(reply.GetFloat("qqq"));
  }

  /// Whether the app goes to the background or comes back.
  void OnAppPause() {
    Request("redenvelope_balance");
    model->RequestRedpaperStatus();
  }

  /// Never below 0: -1 stands for no envelope yet.
  void ShowBalance(float balance) {
    // The raw value is kept and only the text is clamped: -1 shows as 0.00 but stays -1 for
    // TryWithdraw.
    amountTotal = balance;
    loadingImg->SetActive(false);
    amountTotalText->SetActive(true);
    amountTotalText->SetText(Word::Format("RBopen1_stn1", Amount(std::max(balance, 0.f))));
  }

  void GetPropRedbag() {
    // During a game the count stays as it was and the badge stays hidden, as OnShow left it.
    if (GameRunningData::Instance().isGaming) return;
    propRedFrom = RedPaperConfigModel::PropRedbagFrom();
    redbagCount = propRedFrom.Size();
    receiveObj->SetActive(redbagCount > 0);
    // One item reads "+1" and three read "+3"; 0 also gives "+1", but receiveObj is hidden then.
    propRedbagCount->SetText(redbagCount >= 2 ? fmt::format("+{}", redbagCount) : "+1");
  }

  void OnClickCloseBtn() { Close(); }
  void OnClickPPBtn() { TryWithdraw("open2", "paypal", amountTotal, amountTarget); }
  void OnClickAMBtn() { TryWithdraw("open2", "amazon", amountTotal, amountTarget); }
  void OnClickHelpBtn() { PopupWindow("RedPaperHwHelpWindow"); }
  void OnClickNewWithdrawBtn() {}

  void OnClickPropRedbagBtn() {
    // Reports the first waiting entry and the count as they were when the window opened, not as
    // they are at the tap.
    BIClientLog::BI_COMMON(kOpenItemEvent, {propRedFrom.GetString(0), redbagCount});
    PopupWindow("RedPaperHwOpenWindow", true);
    Close();
  }

  float amountTotal = 0, amountTarget = 0;
  int nextLevel = 0, redbagCount = 0;
  Json propRedFrom;
  RedPaperConfigModel* model = nullptr;
  UserInfoModel* userInfo = nullptr;
  Ref<Text> amountTotalText, amountTargettext, leveltargetText, propRedbagCount;
  Ref<Node> loadingImg, receiveObj, aBtnNode, iBtnNode;
};
TOVIK_WINDOW(RedPaperHwOpen2Window);

}  // namespace tovik
