/*
 * Shows the content of an opened surprise box and lets the player raise it by watching a video.
 * OnShow settles the reward and its multiple, ShowReward draws either the plain or the raised
 * state, and the claim button writes the outcome to AdsConfigModel before closing. The member
 * reward keeps its base count throughout; the multiple is applied only to what is displayed.
 */
#include "ads/analytics/bi_client_log.h"
#include "ads/config/ads_config_model.h"
#include "ads/rewarded_ad.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/surprise_box/surprise_box.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {

/// Opens the surprise box of a won level, and multiplies its reward for a video. It only stores the claim, as the
/// advertisement configuration's "SurprisedBox", and leads to the hall, which pays it.
class ADSurprisedBoxGameOverWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ad_surprisebox";

  // The back key is ignored, so it cannot close the window before the reward is claimed.
  void OnBackKey() override {}

 private:
  static constexpr int kClaimedWithAd = 1, kClaimedPlain = 2;

  void Bind(Binder& bind) override;
  void OnShow(const Args&) override;
  void OnClose() override { GameFacade::BackHall(); }

  void ShowReward(bool watched);
  void OnADClick();
  void OnClaimRewardsBtn();

  Ref<Text> textCountBtn;
  Ref<Node> patrnt, adRewardBtn, RewardBtn;
  /// The box's name and the cheer at its opening; the second shows.
  std::vector<Ref<Node>> titleObjs;
  PropInfo reward;
  int multiple = 2;
  bool isad = false;
};

TOVIK_WINDOW(ADSurprisedBoxGameOverWindow);

void ADSurprisedBoxGameOverWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("watch/label", textCountBtn);
  bind("patrnt", patrnt);
  bind("adRewardBtn", adRewardBtn);
  bind("RewardBtn", RewardBtn);
  bind.Children("titleObjs", titleObjs);
  bind("OnADClick", &ADSurprisedBoxGameOverWindow::OnADClick);
  bind("OnClaimRewardsBtn", &ADSurprisedBoxGameOverWindow::OnClaimRewardsBtn);
}

void ADSurprisedBoxGameOverWindow::OnShow(const Args&) {
  for (size_t i = 0; i < titleObjs.size(); ++i) titleObjs[i]->SetActive(i == 1);
  AdsConfigModel& ads = GetModel<AdsConfigModel>();
  ads.AddIncentiveUseTime(SurpriseBox::Placement());
  // Without a table the last box's reward comes again.
  const Json entry = GlobalFunc::GetAdRewardJson(SurpriseBox::Placement()).Find(0);
  reward = PropInfo::FromJson(entry ? entry : ads.GetValue("SurprisedBox"));
  // The table calls the multiple "plus", the stored claim "multiple". A value of 0 or less becomes
  // 1, so a watched video cannot shrink the reward.
  multiple = std::max(1, entry ? entry.GetInt("plus") : ads.GetInt("SurprisedBox", "multiple"));

  ShowReward(false);
  textCountBtn->SetText(Word::Format("Ads_DClaimR", multiple));
  BIClientLog::REWARD_AD_BUTTON_SHOW(TypeName());
}

void ADSurprisedBoxGameOverWindow::ShowReward(bool watched) {
  isad = watched;
  // Multiplying a copy keeps repeated calls from compounding: a count of 5 with multiple 3
  // displays 15 while reward.count stays 5.
  PropInfo shown = reward;
  if (watched) shown.count *= multiple;
  PropHelper::AddPropToBlockNode(patrnt, shown);
  adRewardBtn->SetActive(!watched);
  RewardBtn->SetActive(watched);
}

void ADSurprisedBoxGameOverWindow::OnADClick() {
  // The raised state depends on onReward; the click alone changes nothing on screen.
  RewardedAd{.window = std::string(TypeName()), .onReward = [this] { ShowReward(true); }, .log = AdRewardLog::Success}
      .Play(this);
  BIClientLog::REWARD_AD_BUTTON_CLICK(TypeName(), openTime);
}

void ADSurprisedBoxGameOverWindow::OnClaimRewardsBtn() {
  AdsConfigModel& ads = GetModel<AdsConfigModel>();
  // The count stored is the base one: after a watched video, 5 with multiple 3 is saved as count
  // 5, multiple 3 and isad 1.
  ads.data.Set("SurprisedBox", Json::Object({{"isad", isad ? kClaimedWithAd : kClaimedPlain},
                                             {"id", reward.propId},
                                             {"count", reward.count},
                                             {"multiple", multiple},
                                             {"seconds", reward.seconds},
                                             {"imgId", reward.imgId}}));
  // The claim must be saved before Close, because OnClose leads to the hall.
  ads.Save();
  Close();
  BIClientLog::REWARD_NOAD_BUTTON_CLICK("ADSurprisedBoxWindow", isad ? "ADReward_btn" : "NoAD_btn");
  if (isad) BIClientLog::PLAY_REWARD_RECEIVED(TypeName());
}

}  // namespace tovik
