#include "activities/red_envelope/red_envelope.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/effects/particle_emitter.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

using namespace RedEnvelope;

constexpr int kOpeningEvent = 202490070, kServerOpeningEvent = 202490068, kReplyEvent = 202490069;

UserInfoModel& User() { return UserInfoModel::Instance(); }

}  // namespace

/// Opens one envelope: the one that a win has earned, or with the argument true an envelope item. Early envelopes
/// take their amounts from the server's list here; later ones are drawn by the server.
class RedPaperHwOpenWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/redbag_hw/Redbaghw_open";

  void OnClickCloseBtn() { Close(); }
  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("amountThisTimeText", amountThisTimeText);
    bind("amountTotalText", amountTotalText);
    bind("amountTargetText", amountTargetText);
    bind("leveltargetText", leveltargetText);
    bind("loadingImg", loadingImg);
    bind("parts", parts);
    bind("a_btnNode", aBtnNode);
    bind("i_btnNode", iBtnNode);
    bind("OnClickCloseBtn", &RedPaperHwOpenWindow::OnClickCloseBtn);
    bind("OnClickPPBtn", &RedPaperHwOpenWindow::OnClickPPBtn);
    bind("OnClickAMBtn", &RedPaperHwOpenWindow::OnClickAMBtn);
    bind("OnClickHelpBtn", &RedPaperHwOpenWindow::OnClickHelpBtn);
    bind("OnClickNewWithdrawBtn", &RedPaperHwOpenWindow::OnClickNewWithdrawBtn);
  }

  void OnShow(const Args& args) override {
    GameSetting::PlayEffect("ui_reach_money");
    model = &Model();
    userInfo = &User();
    amountThisTime = amountTotal = 0;
    amountTarget = model->AmountTarget();
    isPropRedBag = args.GetOr(0, false);
    if (isPropRedBag) propRedbagFrom = RedPaperConfigModel::PropRedbagFrom();
    IsLocal(userInfo->currentLevel() - 1) ? OpenHere() : AskServer();
    if (amountTarget <= 0) amountTarget = Target();
    amountTargetText->SetText(Word::Format("RBopen1_stn3", Number(amountTarget)));
    leveltargetText->SetActive(true);
    amountTargetText->SetActive(true);
    leveltargetText->SetText(NextEnvelopeLine());
    parts->SetActive(true);
    ParticleEmitter::PlayAll(parts);
    SetShowBtn();
  }

  void SetShowBtn() {
    aBtnNode->SetActive(true);
    iBtnNode->SetActive(false);
  }

  void ShowAmounts(bool isKnown) {
    loadingImg->SetActive(!isKnown);
    amountThisTimeText->SetActive(isKnown);
    amountTotalText->SetActive(isKnown);
    if (!isKnown) return;
    amountThisTimeText->SetText(Word::Format("RBopen1_stn1", Amount(amountThisTime)));
    amountTotalText->SetText(Word::Format("RBopen1_stn2", Amount(amountTotal)));
    amountTargetText->SetText(Word::Format("RBopen1_stn3", Number(amountTarget)));
  }

  /// The list's amount for this envelope, unless it would bring the balance up to the ceiling.
  void OpenHere() {
    const Json list = Model().ConfigList().Find("redbag_open_list");
    const int opened = Model().LocalMoneyTime();
    amountThisTime = opened < list.Size() ? list[opened].GetFloat() : 0;
    const float before = std::abs(Model().AmountTotal() + 1) < 0.1f ? 0 : Model().AmountTotal();
    if (Model().MoneyMax() <= before + amountThisTime) amountThisTime = 0;
    Model().SetAmountThisTime(amountThisTime);
    amountTarget = Target();
    amountTotal = before + amountThisTime;
    Model().SetAmountTotal(amountTotal);
    if (amountThisTime > 0) Model().SetLocalMoneyTime(opened + 1);
    Model().Save();
    User().SyncLocalDataToServer();
    ShowAmounts(true);
    Request("redenvelope_sync", Json::Object({{"qqq", amountTotal}, {"total", Model().LocalMoneyTime()}}));
    if (isPropRedBag) {
      LogAmount(FirstSource() + "local");
      RedPaperConfigModel::PropReduceRedbag();
    } else {
      BIClientLog::BI_COMMON(kOpeningEvent, {"local"});
      LogAmount("local");
    }
  }

  void AskServer() {
    ShowAmounts(false);
    const std::string_view command = isPropRedBag ? "redenvelope_open2" : "redenvelope_open";
    Listen(ProtocolConfig::NoticeOf(command), &RedPaperHwOpenWindow::OnRedpaperDataBack);
    Request(command, Json::Object({{"type", 2}}));
    BIClientLog::BI_COMMON(kOpeningEvent, {"server"});
    BIClientLog::NO_PARAM_LOG(kServerOpeningEvent);
  }

  /// A refusal leaves the window waiting, and the item unopened.
  void OnRedpaperDataBack(const Json& reply) {
    if (reply.GetBool("status") && reply.GetFloat("qqq") > 0) TakeAmount(reply);
    BIClientLog::BI_COMMON(kReplyEvent);
  }

  void TakeAmount(const Json& reply) {
    amountThisTime = reply.GetFloat("qqq");
    amountTotal = reply.GetFloat("total_qqq");
    amountTarget = reply.GetFloat("max_qqq") > 0 ? reply.GetFloat("max_qqq") : Target();
    ShowAmounts(true);
    Model().SetAmountThisTime(amountThisTime);
    Model().SetAmountTotal(amountTotal);
    Model().SetAmountTarget(amountTarget);
    Model().SetLocalMoneyTime(Model().LocalMoneyTime() + 1);
    Model().Save();
    if (isPropRedBag) {
      LogAmount(FirstSource() + "server");
      RedPaperConfigModel::PropReduceRedbag();
    } else {
      LogAmount("server");
    }
  }

  static std::string FirstSource() { return RedPaperConfigModel::PropRedbagFrom().GetString(0); }

  void LogAmount(std::string_view from) const {
    BIClientLog::HW_REDPAPER_OPEN_WINDOW_DATA_BACK(fmt::format("{}", amountTotal), fmt::format("{}", amountThisTime),
                                                   from);
  }

  void OnClickPPBtn() { OnClickWithdraw("paypal"); }
  void OnClickAMBtn() { OnClickWithdraw("amazon"); }
  void OnClickHelpBtn() { PopupWindow("RedPaperHwHelpWindow"); }
  void OnClickNewWithdrawBtn() {}

  /// The withdrawal releases the queue when it closes.
  void OnClickWithdraw(std::string_view platform) {
    if (!TryWithdraw("open", platform, amountTotal, amountTarget)) return;
    [[maybe_unused]] const Callback<> dropped = KeepQueue();
    Close();
  }

  float amountThisTime = 0, amountTotal = 0, amountTarget = 0;
  bool isPropRedBag = false;
  /// The items that wait, as this showing found them.
  Json propRedbagFrom;
  RedPaperConfigModel* model = nullptr;
  UserInfoModel* userInfo = nullptr;
  Ref<Text> amountThisTimeText, amountTotalText, amountTargetText, leveltargetText;
  Ref<Node> loadingImg, parts, aBtnNode, iBtnNode;
};
TOVIK_WINDOW(RedPaperHwOpenWindow);

}  // namespace tovik
