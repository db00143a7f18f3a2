#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "player/popup_queue/queued_window.h"
#include "player/widgets/count_down_timer.h"
#include "tournaments/rankings/match_claim.h"

namespace tovik {

/// The base of the ranking and prize windows of the master, personal star and team star matches. Each showing asks
/// the server for the match's result and draws the stored state until it comes. Any reply to a claim closes the
/// window; coins that it grants fly to the counter, and the popup queue goes on when they have landed.
class MatchRankWindow : public QueuedWindow {
 public:
  /// How a match's window talks to the server.
  struct Match {
    MatchPrizeKind prize;
    /// The command of the result.
    std::string_view resultKey;
    /// Whether a result reply without "code" is a success.
    bool missingCodeIsSuccess = false;
  };

  /// Counts down to the end of a match, or says that it has finished.
  static void ShowTimeLeft(Ref<CountDownTimer> countDown, int64_t endTime, bool isFinished);

 protected:
  explicit MatchRankWindow(const Match& match) : match(match) {}

  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override { RemoveAllLister(); }

  /// The stored entry of the match; none while there is no match.
  virtual Json Entry() const = 0;
  virtual void SwitchState(int status) = 0;
  /// With a successful result, which `data` holds.
  virtual void ChangeMatchInfo() = 0;

  void OnDrawReward();
  void ShowTimeLeft(bool isFinished) { ShowTimeLeft(countDown, simpleData.GetLong("end_time"), isFinished); }
  /// Hides all four of `rankNum`, then shows the medal of ranks 1 to 3, or the fourth with the number. Nothing for a
  /// rank below 1.
  void ShowRankBadge(int ranking, Ref<Text> otherRank);
  /// Where the coins of a prize start from.
  Ref<Node> CoinPos() const { return coinPos; }

  Json simpleData;
  /// The last result; none until one has come.
  Json data;
  /// Coins were granted: their flight, not the close, lets the popup queue go on.
  bool _isGainCoin = false;
  Ref<CountDownTimer> countDown;
  Ref<Node> btnDrawReward;
  /// Ranks 1, 2, 3 and "other", for a subclass to bind.
  std::vector<Ref<Node>> rankNum;

 private:
  void OnResult(const Json& reply);
  void ReceiveReward(const Json& reply);

  Match match;
  Ref<Node> waittingPos;
  /// Where the coins of a prize start from.
  Ref<Node> coinPos;
};

}  // namespace tovik
