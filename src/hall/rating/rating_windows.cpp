#include "ads/analytics/bi_client_log.h"
#include "engine/ui/input_field.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/widgets/web_page.h"

namespace tovik {
namespace {

void MarkAnswered() {
  UserInfoModel::Instance().Game().Ensure("guideRate").Set("state", true);
  UserInfoModel::Instance().Save();
}

/// A window that a chest opens in its own turn of the hall's popup queue: while it shows, the next popup waits.
class QueueHoldingWindow : public BaseWindow {
 protected:
  void OnShow(const Args&) override {
    if (!heldQueue) heldQueue = HallFacade::HoldQueue();
  }
  void OnClose() override { LetGoOfQueue(); }
  void OnDestroy() override {
    LetGoOfQueue();
    BaseWindow::OnDestroy();
  }

 private:
  void LetGoOfQueue() { std::exchange(heldQueue, nullptr)(true); }

  Callback<bool> heldQueue;
};

}  // namespace

/// Takes a complaint in the player's own words and sends it to the server.
class HallGuideComplainWindow final : public QueueHoldingWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_guide_complain";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("txtContent", txtContent);
    bind("OnSubmitBtn", &HallGuideComplainWindow::OnSubmitBtn);
  }

  void OnSubmitBtn() {
    MarkAnswered();
    if (!txtContent->GetText().empty()) Request("tool_review", Json::Object({{"content", txtContent->GetText()}}));
    Close();
  }

  Ref<InputField> txtContent;
};

/// Asks whether the player likes the game, and leads to the store page or to the complaint.
class HallGuideRateWindow final : public QueueHoldingWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_guide_rate";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("OnClickRateBtn", &HallGuideRateWindow::OnClickRateBtn);
    bind("OnClickComplainBtn", &HallGuideRateWindow::OnClickComplainBtn);
  }

  void OnShow(const Args& args) override {
    QueueHoldingWindow::OnShow(args);
    BIClientLog::HALL_RATE_WINDOW_SHOW();
  }

  void OnClickRateBtn() {
    MarkAnswered();
    WebPage::Open("store_url");
    Close();
    BIClientLog::HALL_RATE_CLICK("window");
  }

  void OnClickComplainBtn() {
    PopupWindow<HallGuideComplainWindow>();
    BIClientLog::HALL_RATE_COMPLAIN_CLICK();
    Close();
  }
};

TOVIK_WINDOW(HallGuideComplainWindow);
TOVIK_WINDOW(HallGuideRateWindow);

}  // namespace tovik
