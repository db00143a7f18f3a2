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

/// The doubling entries of the advertisement configuration; none if the doubled claim is not configured at all.
Json AdRewardEntries() { return GlobalFunc::GetAdRewardJson(KvConst::ADBtnPos::MainDailyDouble); }

/// What a watched advertisement multiplies the rewards by: the last "plus" of the entries, 1 without one.
int AdMultiple(const Json& entries) {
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
  void OnRevealed();
  void CheckCanShowAd();
  void OnChangeAdState();
  void OnClickContinue() { _canClaimWithAD ? OnPlayAd() : OnClickClaimWordBtn(); }
  void OnClickClaimWordBtn();
  void OnClickCloseBtn();
  void OnPlayAd();
  void GetReward(int multiple);
  void Finish(int multiple);
  void OnOpen(int multiple) {
    hallBoxData = model().Server()["hallBoxData"];
    chest.Grant(multiple);
  }
  void BoxChestButtonClick(std::string_view button) const { chest.LogButton(button); }
  void CloseBeforeTheQueueGoesOn();

  const std::vector<PropInfo>& props() const { return chest.Props(); }
  std::map<int, int> reward() const { return chest.Reward(); }
  Json huntList() const { return chest.HuntList(); }
  static UserInfoModel& model() { return UserInfoModel::Instance(); }

  KvConst::PROP_FROM type = {};
  OpenedChest chest;
  /// The player's chest counters as the grant found them; none before.
  Json hallBoxData;
  /// What a watched advertisement multiplies the rewards by.
  int plus = 2;
  bool _canClaimWithAD = false;
  /// The star and level chests fly in from their buttons.
  bool isNewOpen = false;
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
  type = args.Get<PROP_FROM>(0);
  chest = OpenedChest(type);
  isNewOpen = chest.Kind().style == ChestKind::Style::Flying;
  reveal->Begin(chest.Kind(), chest.Props(), {this, [this] { OnRevealed(); }});
}

void OpenChestWindow::OpenChestAni() {
  if (reveal->Open() && chest.Kind().style == ChestKind::Style::Box) BoxChestButtonClick("open1");
}

void OpenChestWindow::OnRevealed() {
  btnClaimNode->SetActive(true);
  if (isNewOpen) CheckCanShowAd();
  OnChangeAdState();
}

/// Without the doubling entries there is no advertised claim: it would play a video for nothing more.
void OpenChestWindow::OnChangeAdState() {
  if (!_canClaimWithAD) {
    claimAdBtn->SetActive(false);
    claimWordBtn->SetActive(false);
    claimCommonBtn->SetActive(true);
    return;
  }
  plus = AdMultiple(AdRewardEntries());
  claimText->SetText(Word::Format("Ads_DClaimR", plus));
  claimAdBtn->SetActive(true);
  claimWordBtn->SetActive(true);
  claimCommonBtn->SetActive(false);
}

void OpenChestWindow::CheckCanShowAd() {
  After(kCloseControlDelay, [this] {
    if (isCollecting) return;
    closeObj->SetActive(true);
    tween::Scale(closeObj, 1, kControlSeconds).SetEase(Ease::OutBack);
  });
  _canClaimWithAD = RewardedAd::IsOffered(MainChestDouble) && AdRewardEntries();
  if (_canClaimWithAD) BIClientLog::REWARD_AD_BUTTON_SHOW(AdWindowName());
}

void OpenChestWindow::OnClickClaimWordBtn() {
  if (isCollecting) return;
  BoxChestButtonClick("claim");
  GetReward(1);
}

void OpenChestWindow::OnClickCloseBtn() {
  if (isCollecting) return;
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(AdWindowName(), "close");
  GetReward(1);
}

void OpenChestWindow::OnPlayAd() {
  if (isCollecting) return;
  const auto onReward = [this] {
    BIClientLog::PLAY_AD_SUCCESS(AdWindowName(), BICounts{}, std::string());
    GetReward(plus);
    BIClientLog::PLAY_REWARD_RECEIVED(AdWindowName(), std::string());
  };
  RewardedAd{.window = AdWindowName(), .placement = MainChestDouble, .onReward = onReward, .log = AdRewardLog::None}
      .Play(this);
  BIClientLog::REWARD_AD_BUTTON_CLICK(fmt::format("open_chest_window_ClickAD_{}", chest.Name()), openTime);
}

void OpenChestWindow::GetReward(int multiple) {
  if (std::exchange(isCollecting, true)) return;
  tween::Kill(closeObj);
  for (const Ref<Node> control : {btnClaimNode, closeObj}) tween::Scale(control, 0, kControlSeconds);
  reveal->Leave({this, [this, multiple] { Finish(multiple); }});
}

void OpenChestWindow::Finish(int multiple) {
  OnOpen(multiple);
  const bool mayAsk = type == PROP_FROM::LEVEL_CHEST && MayAskForRating();
  if (type != PROP_FROM::TEAM_CHEST && !mayAsk) return CloseBeforeTheQueueGoesOn();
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
