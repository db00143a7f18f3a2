// The offer of another game, whose picture, text and link come from the player's layer.

#include "ads/analytics/bi_client_log.h"
#include "engine/net/browser.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "hall/popups/queue_steps.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/popup_queue/queued_window.h"

namespace tovik {
namespace {

constexpr int kButtonShownEvent = 202491152, kButtonTappedEvent = 202491153;
constexpr int kWindowShownEvent = 202491154, kWindowTappedEvent = 202491155;
// The count of automatic showings is saved under this text, so changing it would lose the counts
// that players already have.
constexpr char kShowingsKey[] = "pupopNewPackageTimes";

const LayerConfigModel::NewPackage& Offer() { return LayerConfigModel::Instance().GetNewPackage(); }

}  // namespace

/// Opened with whether the popup queue, rather than the player, asked for it.
class HallNewPackageWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_newpackage";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("img", img);
    bind("description", label);
    bind("OnClickCloseBtn", &HallNewPackageWindow::OnClickCloseBtn);
    bind("OnClickPlayBtn", &HallNewPackageWindow::OnClickPlayBtn);
  }

  void OnShow(const Args& args) override {
    // Without an argument the flag keeps its value, which is false in a new window.
    if (args.Has(0)) _isAuto = args.Get<bool>(0);
    // An offer without a picture leaves the image as it is.
    if (Offer().sprite) img->SetSprite(Offer().sprite);
    label->SetText(Offer().word);
    BIClientLog::BI_COMMON(kWindowShownEvent, {Opener()});
  }

  void OnClickCloseBtn() {
    BIClientLog::BI_COMMON(kWindowTappedEvent, {Opener(), "close"});
    Close();
  }

  // Opens the link but leaves the window up; it is OnClickCloseBtn that closes it.
  void OnClickPlayBtn() {
    BIClientLog::BI_COMMON(kWindowTappedEvent, {Opener(), "playgame"});
    Browser::Open(Offer().url);
  }

  // The first value of both window records, so that showings and taps can be told apart by who
  // opened the window.
  const char* Opener() const { return _isAuto ? "auto" : "click"; }

  Ref<Image> img;
  Ref<Text> label;
  /// The popup queue asked for it, rather than the player.
  bool _isAuto = false;
};

/// Shows the offer on a tap, and by itself after the first few wins.
class HallNewPackageBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("OnClickBtn", &HallNewPackageBtn::OnClickBtn);
  }

  void OnCreate() override {
    Listen(NOTICE_BACK_TO_HALL, &HallNewPackageBtn::SetShowData);
    Listen(NOTICE_AUTO_SHOW_NEW_PACKAGE_WINDOW, AutoShowWindow);
  }

  // Runs on each return to the hall, so the offer can appear or vanish between levels. The record
  // is sent only when the button is really shown, and again on each such return.
  void SetShowData() {
    if (!_data) _data = LayerConfigModel::Instance().Data().Find("new_package");
    SetActive(LayerConfigModel::Instance().CheckCanShowNewPackage());
    if (node->IsActiveSelf()) BIClientLog::BI_COMMON(kButtonShownEvent);
  }

  static void AutoShowWindow() {
    UserInfoModel& user = UserInfoModel::Instance();
    const int showings = user.GetInt(kShowingsKey);
    // With a maxCount of 3, saved counts of 0, 1 and 2 open the window, and from 3 on the turn
    // goes straight to the next task. A maxCount of 0 never opens it this way.
    if (showings >= Offer().maxCount) return HallFacade::DoNextTask(true);
    // Counted and saved before the window opens, so a showing cut short still uses up one of the
    // allowed times.
    user.SetDataValue(kShowingsKey, showings + 1);
    user.Save();
    OpenOrRelease(ClassName<HallNewPackageWindow>(), true);
  }

  void OnClickBtn() {
    BIClientLog::BI_COMMON(kButtonTappedEvent);
    // A tap passes false and leaves the saved count alone, so the player can open the offer any
    // number of times.
    PopupWindow<HallNewPackageWindow>(false);
  }

  /// The layer's "new_package" block.
  Json _data;
};

TOVIK_WINDOW(HallNewPackageWindow);
TOVIK_COMPONENT(HallNewPackageBtn);

}  // namespace tovik
