/*
 * Runs a claim from the offer to the payment. A derived window hands its offer to `UpdateView`,
 * which keeps it; the plain claim, the close control and a finished advertisement then all meet in
 * `Pay`, which works from that kept offer and not from the model.
 */
#include "idle/rewards/idle_reward_window.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "engine/net/network.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/idle.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "player/words/word.h"

namespace tovik {
namespace {

/// Beside the advertisement the plain claim is only a link.
constexpr float kLinkFontSize = 45, kButtonFontSize = 65;

}  // namespace

void IdleRewardWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("text_money", text_money);
  bind("text_adplus", text_adplus);
  bind("text_btn", text_btn);
  bind("btn_ad", btn_ad);
  bind("btn_ad_img", btn_ad_img);
  bind("OnClaimClick", &IdleRewardWindow::OnClaimClick);
  bind("OnCloseClick", &IdleRewardWindow::OnCloseClick);
  bind("OnAdClaimClick", &IdleRewardWindow::OnAdClaimClick);
}

void IdleRewardWindow::UpdateView(const Offer& shown) {
  // `name` is only a view, so what it points to must last as long as the window; a string literal
  // does.
  offer = shown;
  text_money->SetText(IdleDataModel::ConvertNumber(offer.benifit));
  text_adplus->SetText(fmt::format("X{}", ToIdleAmount(offer.adPlus)));
  btn_ad->SetActive(offer.hasAdsLeft);
  btn_ad_img->SetActive(!offer.hasAdsLeft);
  TextStyle style = text_btn->Style();
  style.underline = offer.hasAdsLeft;
  style.fontSize = offer.hasAdsLeft ? kLinkFontSize : kButtonFontSize;
  text_btn->SetStyle(style);
}

void IdleRewardWindow::OnAdClaimClick() {
  // Recorded before the network check, so clicks made offline count too. Those end in a toast,
  // with the window still open.
  BIClientLog::REWARD_AD_BUTTON_CLICK(offer.name, openTime);
  if (!Network::IsReachable()) return ShowToast(Word::GetWord("Team_nocnt_stn_big"));
  RewardedAd{.window = std::string(offer.name),
             .onReward = [this] { OnPlayAdSuccess(); },
             .onFail = [this] { OnPlayAdFail(); }}
      .Play(this);
}

void IdleRewardWindow::Pay(Claim claim) {
  // Paying only once rests on this check, since clicks and the advertisement's callback can each
  // lead here.
  if (!isShown) return;
  // With a benefit of 200 and an `adPlus` of 3, the advertisement pays 600 and the plain claim
  // 200.
  const int64_t amount =
      claim == Claim::WithAd ? ToIdleAmount(offer.adPlus * static_cast<float>(offer.benifit)) : offer.benifit;
  SendNotification(NOTICE_IDLE_FLY_COIN, text_money->node->Position(), amount);
  OnClaimed(claim, amount);
  CloseSelf();
}

void IdleRewardWindow::LogCoinChange(int64_t amount) const {
  // The record takes `Coin` as the balance before the payment and adds the amount itself for the
  // balance after.
  const int64_t coins = IdleDataModel::Instance().Coin;
  BIClientLog::IDLE_COIN_CHANGE(amount, coins, SaturatedSum(coins, amount), offer.name);
}

}  // namespace tovik
