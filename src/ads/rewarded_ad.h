#pragma once

#include <string>
#include <string_view>

#include "ads/analytics/bi_value.h"
#include "engine/core/callback.h"

namespace tovik {

/// What analytics hear after a watched video, once `onReward` has run.
enum class AdRewardLog {
  /// PLAY_AD_SUCCESS and PLAY_REWARD_RECEIVED.
  Received,
  /// PLAY_AD_SUCCESS alone.
  Success,
  /// Nothing: `onReward` records what it has drawn.
  None,
};

/// "Watch an advertisement for this reward", for every window that offers one:
///
///     adButton->SetActive(RewardedAd::IsOffered(KvConst::ADBtnPos::MainLivesWindow));
///     …
///     BIClientLog::REWARD_AD_BUTTON_CLICK("pupop_outoflives", openTime);
///     RewardedAd{.window = "pupop_outoflives",
///                .placement = KvConst::ADBtnPos::MainLivesWindow,
///                .onReward = [this] { GrantLives(); }}.Play(this);
///
/// The window listens for no notice. Once the video has started, exactly one of the three actions runs, on a later
/// frame, unless the owner is destroyed first. A refusal or a failure shows the toast and records PLAY_AD_FAIL.
struct RewardedAd {
  /// The name in analytics.
  std::string window;
  /// Counted against its daily cap just before `onReward`. Leave it out for an offer that is counted elsewhere.
  std::string placement;

  /// Watched to its end.
  Action onReward;
  /// Closed early.
  Action onSkip;
  /// It started but could not be played.
  Action onFail;

  AdRewardLog log = AdRewardLog::Received;
  /// The "count" of the analytics records, and the props that PLAY_AD_SUCCESS lists.
  std::string count;
  BICounts reward;
  /// The name in the PLAY_AD_… records, where it is not `window`.
  std::string logName;
  /// The name in the PLAY_AD_FAIL record of a video that began but failed to play, where it is not `logName`.
  std::string failLogName;
  /// False for an offer that leaves without a word when the video fails. A refusal always shows the toast.
  bool toastsOnFail = true;
  /// False for an offer whose `onFail` shows the toast and records PLAY_AD_FAIL itself.
  bool reportsFail = true;

  /// Returns false, and runs none of the actions, when there is no video to play.
  bool Play(Owner owner) const;

  /// The placement's gate: the side-level one while a side level is played, else the general one.
  static bool IsOffered(std::string_view placement);
};

}  // namespace tovik
