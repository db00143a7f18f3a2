#include "ads/analytics/bi_client_log.h"
#include "ads/daily/daily_gift.h"
#include "ads/rewarded_ad.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/facade/unity_facade.h"
#include "framework/framework.h"
#include "player/layers/layer_config_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {

/// The hall's daily gift. As the player's layer says, it is free ("normal"), costs an advertisement ("ad"), or is free
/// and multiplied by one ("adplus"). It pays at most once, and then waits unseen until its props have flown home.
class DailyAdRewardWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ad_daily_reward";

  void OnBackKey() override;

 private:
  enum class Kind { Normal, Ad, AdPlus };

  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void PlayShowAnimation() override { gift.props.empty() ? CloseWindow() : QueuedWindow::PlayShowAnimation(); }
  void ShowButtons();
  void ShowProps();

  void OnClickNormalClaimBtn(bool isCloseBtn) { Claim(isCloseBtn ? "close_btn" : "claim_btn"); }
  void OnClickAdClaimBtn(bool isClose);
  void OnClickAdPlusClaimBtn(bool isPlus);
  void OnClickCloseBtn() { Decline("close_btn"); }
  void Claim(std::string_view control);
  void Decline(std::string_view control);
  /// Plays the advertisement, which pays the gift, times `plus` for the ad-plus one.
  void CheckCanShowAd();
  void OnPlayAdSuccess();
  /// The window stays, so the player may try again.
  void OnPlayAdFail();
  void Grant(int multiple) {
    if (Pay(multiple)) Leave();
  }
  /// False when the gift has been paid already.
  bool Pay(int multiple);
  /// Hides the window until the props have flown home.
  void Leave();
  /// Releases the hall's queue, once, as it closes.
  void CloseWindow() { Close(); }

  void LogClick(std::string_view control);
  void LogClaim(std::string_view control) const;

  std::vector<Ref<Node>> btns;
  Ref<Node> propObj;
  Ref<Text> adPlusText;

  DailyGift gift;
  /// The live "daily_ad_reward" block and its model, which is saved after each change.
  Json dailyAdConfig;
  LayerConfigModel* layerModel = nullptr;
  std::vector<PropInfo>& _props = gift.props;
  /// The props are this claim's fixed list, so that claiming them moves on to the next.
  bool& haveTimes = gift.haveTimes;
  Kind kind = Kind::Normal;
  std::string btnType;
  int plus = 1, todayTimes = 0;
  /// The multiple and the gift as analytics hear them, and the control last reported.
  int plus_bi = 0;
  std::string rewardStr, btn_bi;
  bool isAdPlus = false, isGranted = false;
};

TOVIK_WINDOW(DailyAdRewardWindow);

namespace {

using namespace KvConst::PROP_ID;

constexpr char kBIName[] = "DailyAdRewardWindow";
constexpr float kCellSize = 120;
constexpr int kShowEvent = 202491176, kClickEvent = 202491177, kClaimEvent = 202491178;
constexpr int kLargestMultiple = 100;
/// Longer than any flight of props; the queue must go on even if none ends.
constexpr float kLongestFlightSeconds = 6;

Json Block() { return LayerConfigModel::Instance().Data().Ensure("daily_ad_reward"); }
Json Counters() { return Block().Ensure("daily_ad_other"); }

void Count(const Json& holder, std::string_view key) {
  holder.Set(key, holder.GetInt(key) + 1);
  LayerConfigModel::Instance().Save();
}

/// The others go to the hall's bars, which tell nobody when they have arrived.
bool IsCollectedOnHomePage(const PropInfo& prop) {
  return prop.propId != COIN && prop.propId != HEART && prop.propId != HEART_TIME;
}

}  // namespace

void DailyAdRewardWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind.Children("btns", btns);
  bind("propObj", propObj);
  bind("adPlusBtn/label", adPlusText);
  bind("OnClickNormalClaimBtn", &DailyAdRewardWindow::OnClickNormalClaimBtn);
  bind("OnClickAdClaimBtn", &DailyAdRewardWindow::OnClickAdClaimBtn);
  bind("OnClickAdPlusClaimBtn", &DailyAdRewardWindow::OnClickAdPlusClaimBtn);
  bind("OnClickCloseBtn", &DailyAdRewardWindow::OnClickCloseBtn);
}

void DailyAdRewardWindow::OnShow(const Args&) {
  Listen(NOTICE_ALL_PROP_REACH_END, [this] { CloseWindow(); });
  layerModel = &LayerConfigModel::Instance();
  dailyAdConfig = Block();
  const Json config = dailyAdConfig.Find("server_config");
  btnType = config.GetString("popup_type");
  kind = btnType == "ad" ? Kind::Ad : btnType == "adplus" ? Kind::AdPlus : Kind::Normal;
  plus = std::clamp(config.GetInt("plus"), 1, kLargestMultiple);
  ShowButtons();

  Count(Counters(), "popup_count");
  todayTimes = Counters().GetInt("times");
  gift = DailyGift::GetAdReward(config.Find("reward_config"), Counters().GetInt("day"), todayTimes);
  if (gift.props.empty()) return;
  ShowProps();
  rewardStr = gift.Describe();
  BIClientLog::BI_COMMON(kShowEvent, {todayTimes, btnType, rewardStr});
}

void DailyAdRewardWindow::ShowButtons() {
  for (int i = 0; i < std::ssize(btns); ++i) btns[i]->SetActive(i == static_cast<int>(kind));
  adPlusText->SetText(Word::Format("Ads_DClaimR", plus));
  plus_bi = kind == Kind::AdPlus ? plus : kind == Kind::Ad ? 1 : 0;
  if (kind != Kind::Normal) BIClientLog::REWARD_AD_BUTTON_SHOW(kBIName);
}

void DailyAdRewardWindow::ShowProps() {
  for (const PropInfo& prop : _props) {
    const Ref<Node> cell = propObj->Clone();
    cell->SetActive(true);
    PropHelper::AddPropToBlockNode(cell, prop, {.alignment = Vec2(1, 0), .width = kCellSize, .height = kCellSize});
  }
}

void DailyAdRewardWindow::OnBackKey() {
  if (isGranted) return;
  kind == Kind::Normal ? OnClickNormalClaimBtn(true) : OnClickCloseBtn();
}

void DailyAdRewardWindow::OnClickAdClaimBtn(bool isClose) {
  if (isClose) return Decline("no_thanks_btn");
  isAdPlus = false;
  CheckCanShowAd();
  LogClick("ad_btn");
}

void DailyAdRewardWindow::OnClickAdPlusClaimBtn(bool isPlus) {
  if (!isPlus) {
    // Here the props are recorded before the tap.
    if (!Pay(1)) return;
    LogClick("normal_claim_btn");
    LogClaim("normal_claim_btn");
    return Leave();
  }
  for (const PropInfo& prop : gift.props) PropHelper::LogGain(prop, "daily_ad", "daily_ad_");
  isAdPlus = true;
  LogClick("adPlus_btn");
  CheckCanShowAd();
  LogClaim("adPlus_btn");
}

void DailyAdRewardWindow::Claim(std::string_view control) {
  LogClick(control);
  LogClaim(control);
  Grant(1);
}

void DailyAdRewardWindow::Decline(std::string_view control) {
  LogClick(control);
  CloseWindow();
}

void DailyAdRewardWindow::CheckCanShowAd() {
  RewardedAd{.window = kBIName,
             .onReward = [this] { OnPlayAdSuccess(); },
             .onFail = [this] { OnPlayAdFail(); },
             .log = AdRewardLog::None,
             .reportsFail = false}
      .Play(this);
  BIClientLog::REWARD_AD_BUTTON_CLICK(kBIName, openTime);
}

void DailyAdRewardWindow::OnPlayAdSuccess() {
  if (!Pay(isAdPlus ? plus : 1)) return;
  Count(dailyAdConfig, "hasPlayAdTimes");
  Leave();
  BIClientLog::PLAY_AD_SUCCESS(kBIName, BICounts());
}

void DailyAdRewardWindow::OnPlayAdFail() {
  ShowToast(Word::GetWord("Tips_ads_failed"));
  BIClientLog::PLAY_AD_FAIL(kBIName);
}

bool DailyAdRewardWindow::Pay(int multiple) {
  if (std::exchange(isGranted, true)) return false;
  for (PropInfo prop : _props) {
    PropHelper::LogGain(prop, "daily_ad", "daily_ad_");
    prop.count *= multiple;
    PropHelper::ChangePropCount(prop);
  }
  if (haveTimes) Count(Counters(), "times");
  return true;
}

void DailyAdRewardWindow::Leave() {
  if (std::ranges::none_of(_props, IsCollectedOnHomePage)) return CloseWindow();
  SetActive(false);
  After(kLongestFlightSeconds, [this] { CloseWindow(); });
}

void DailyAdRewardWindow::LogClick(std::string_view control) {
  btn_bi = control;
  BIClientLog::BI_COMMON(kClickEvent, {todayTimes, btnType, rewardStr, control, plus_bi});
}

void DailyAdRewardWindow::LogClaim(std::string_view control) const {
  BIClientLog::BI_COMMON(kClaimEvent, {todayTimes, btnType, rewardStr, control});
}

}  // namespace tovik
