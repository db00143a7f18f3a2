#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// What follows when the moves have run out: the offer to play on, or the end of the attempt.
class FailSequence final : public LevelTopic {
 public:
  /// Reports the failure and opens an offer a second later. Does nothing more meanwhile.
  void OnGameFail();
  /// The player leaves the level unfinished: opens the failed window and tells the server. Returns false, and does
  /// nothing, once the level has been won or given up.
  bool GiveUp();
  bool HasGivenUp() const { return hasGivenUp; }

 private:
  /// What the server has said about the special offer.
  enum class SaleAnswer { None, Sale, NoSale, Offline };

  void OnGameStart() override;
  void AskAboutSale();
  void Decide();
  /// Returns whether it is the sale.
  bool OpenOffer() const;

  Timer decision;
  SaleAnswer requestResult = SaleAnswer::None;
  bool hasGivenUp = false;
};

}  // namespace tovik
