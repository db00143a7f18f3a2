#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/words/word.h"
#include "tournaments/chests/chest_reveal.h"
#include "tournaments/chests/opened_chest.h"

namespace tovik {
namespace {

using KvConst::PROP_FROM;
using KvConst::ADBtnPos::MainChestDouble;

constexpr float kCloseControlDelay = 1, kControlSeconds = 0.3f, kLingerSeconds = 0.8f;
constexpr int kMaxPlus = 100;
/// By the number of rate prompts shown so far.
constexpr std::array kRatePromptLevels = {20, 40};

Json RateRecord() { return UserInfoModel::Instance().Game().Ensure("guideRate"); }

bool MayAskForRating() {
  return LayerConfigModel::Instance().GetInt("rate_open") == 1 && !RateRecord().GetBool("state");
}

void AskForRatingIfDue() {
  UserInfoModel& user = UserInfoModel::Instance();
  const int shown = RateRecord().GetInt("openNum");
  if (shown < 0 || shown >= std::ssize(kRatePromptLevels) || user.currentLevel() < kRatePromptLevels[shown]) return;
  RateRecord().Set("openNum", shown + 1);
  user.Save();
  PopupWindow("HallGuideRateWindow");
  BIClientLog::HALL_WINDOW_SHOW("HallGuideRateWindow");
}

/// What an advertisement multiplies the rewards by; none if that is not configured at all.
std::optional<int> AdMultiple() {
  const Json entries = GlobalFunc::GetAdRewardJson(KvConst::ADBtnPos::MainDailyDouble);
  if (!entries) return {};
  int plus = 1;
  for (const Json& entry : entries.Items()) {
    if (entry.Has("plus")) plus = entry.GetInt("plus");
  }
  return std::clamp(plus, 1, kMaxPlus);
}

}  // namespace

/// Opens the chest of the `KvConst::PROP_FROM` that it is shown with. The rewards are granted once, when they are
/// claimed; a chest whose window is lost to a scene switch stays full.
class OpenChestWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/OpenChest/open_chest_window";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override { Clock::SetTimeScale(1); }

  std::string AdWindowName() const { return fmt::format("open_chest_window_{}", chest.Name()); }
  void OpenChestAni();
  void ShowClaimControls();
  void CheckCanShowAd();
  void OnClickContinue() { plus ? OnPlayAd() : OnClickClaimWordBtn(); }
  void OnClickClaimWordBtn();
  void OnClickCloseBtn();
  void OnPlayAd();
  void GetReward(int multiple);
  void Finish(int multiple);
  void CloseBeforeTheQueueGoesOn();

  OpenedChest chest;
  /// Set while the advertised claim is offered.
  std::optional<int> plus;
  bool isCollecting = false;

  Ref<ChestReveal> reveal;
  Ref<Node> btnClaimNode, closeObj, claimAdBtn, claimWordBtn, claimCommonBtn;
  Ref<Text> claimText;
};
TOVIK_WINDOW(OpenChestWindow);

void OpenChestWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind("reveal", reveal);
  bind("btnClaimNode", btnClaimNode);
  bind("closeObj", closeObj);
  bind("claimAdBtn", claimAdBtn);
  bind("claimAdBtn/label", claimText);
  bind("claimWordBtn", claimWordBtn);
  bind("claimCommonBtn", claimCommonBtn);
  bind("OpenChestAni", &OpenChestWindow::OpenChestAni);
  bind("OnClickContinue", &OpenChestWindow::OnClickContinue);
  bind("OnClickClaimWordBtn", &OpenChestWindow::OnClickClaimWordBtn);
  bind("OnClickCloseBtn", &OpenChestWindow::OnClickCloseBtn);
}

void OpenChestWindow::OnShow(const Args& args) {
  if (IsShow()) return;
  chest = OpenedChest(args.Get<PROP_FROM>(0));
  reveal->Begin(chest.Kind(), chest.Props(), {this, [this] { ShowClaimControls(); }});
}

void OpenChestWindow::OpenChestAni() {
  if (reveal->Open() && chest.Kind().style == ChestKind::Style::Box) chest.LogButton("open1");
}

void OpenChestWindow::ShowClaimControls() {
  if (chest.Kind().style == ChestKind::Style::Flying) CheckCanShowAd();
  btnClaimNode->SetActive(true);
  claimAdBtn->SetActive(plus.has_value());
  claimWordBtn->SetActive(plus.has_value());
  claimCommonBtn->SetActive(!plus);
  if (plus) claimText->SetText(Word::Format("Ads_DClaimR", *plus));
}

void OpenChestWindow::CheckCanShowAd() {
  After(kCloseControlDelay, [this] {
    if (isCollecting) return;
    closeObj->SetActive(true);
    tween::Scale(closeObj, 1, kControlSeconds).SetEase(Ease::OutBack);
  });
  if (RewardedAd::IsOffered(MainChestDouble)) plus = AdMultiple();
  if (plus) BIClientLog::REWARD_AD_BUTTON_SHOW(AdWindowName());
}

void OpenChestWindow::OnClickClaimWordBtn() {
  if (isCollecting) return;
  chest.LogButton("claim");
  GetReward(1);
}

void OpenChestWindow::OnClickCloseBtn() {
  if (isCollecting) return;
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(AdWindowName(), "close");
  GetReward(1);
}

void OpenChestWindow::OnPlayAd() {
  if (isCollecting) return;
  RewardedAd{.window = AdWindowName(), .placement = MainChestDouble, .onReward = [this] { GetReward(*plus); }}.Play(
      this);
  BIClientLog::REWARD_AD_BUTTON_CLICK(fmt::format("open_chest_window_ClickAD_{}", chest.Name()), openTime);
}

void OpenChestWindow::GetReward(int multiple) {
  if (std::exchange(isCollecting, true)) return;
  tween::Kill(closeObj);
  for (const Ref<Node> control : {btnClaimNode, closeObj}) tween::Scale(control, 0, kControlSeconds);
  reveal->Leave({this, [this, multiple] { Finish(multiple); }});
}

void OpenChestWindow::Finish(int multiple) {
  chest.Grant(multiple);
  const PROP_FROM from = chest.Kind().from;
  const bool mayAsk = from == PROP_FROM::LEVEL_CHEST && MayAskForRating();
  if (from != PROP_FROM::TEAM_CHEST && !mayAsk) return CloseBeforeTheQueueGoesOn();
  tween::Fade(windowMask, 0, kLingerSeconds);
  After(kLingerSeconds, [this, mayAsk] {
    if (mayAsk) AskForRatingIfDue();
    CloseBeforeTheQueueGoesOn();
  });
}

/// The rewards are announced in the next pass of the timers, and what they open then, such as the piggy bank that they
/// fill, comes before the next popup.
void OpenChestWindow::CloseBeforeTheQueueGoesOn() {
  const Callback<> release = KeepQueue();
  Close();
  Timer::Register({.onComplete = [release] { release(); }});
}

}  // namespace tovik
