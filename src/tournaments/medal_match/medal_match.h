#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ads/analytics/bi_value.h"
#include "player/props/prop_info.h"

/// What the button and the windows of the medal match share.
namespace tovik::MedalMatch {

enum class BI {
  NewMatch = 202491138,
  RunningShown = 202491139,
  PointsFlown = 202491141,
  EndedShown = 202491142,
  GradeShown = 202491143,
  PrizeShown = 202491144,
  PrizeGranted = 202491145,
  GiftShown = 202491147,
  GiftClaimed = 202491148,
  HallButton = 202491149,
  WindowShown = 202491150,
  WindowButton = 202491151,
};

constexpr int kGrades = 6;
/// The most prizes that a gift or a rank shows; the server's lists may be of any length.
constexpr size_t kMostPrizes = 6;

void Log(BI event, const std::vector<BIValue>& values);

/// The running match's entry of the activity list; none when there is none.
Json Entry();
/// The player's block of the match: medals, gifts and the claim.
Json Record();
/// The entry's grade, limited to the ladder; a missing grade is the lowest.
int GradeOf(const Json& entry);
std::string NameOf(int grade);
/// The grade's shield, and the shield with wings that titles the windows.
std::string Emblem(int grade);
std::string TitleEmblem(int grade);
/// The league's title, and its name in the result windows.
std::string LeagueWord(int grade);
std::string LeagueResultWord(int grade);

/// The prizes of a server's or a configuration's list that can be handed over, at most `kMostPrizes`.
std::vector<PropInfo> PrizesIn(const Json& list);
/// Id, count and seconds of each prize, as analytics wants them.
std::vector<BIValue> PrizeTexts(const std::vector<PropInfo>& prizes);
/// Records each prize for the economy log under `source`, and grants it.
void Grant(const std::vector<PropInfo>& prizes, std::string_view source);

/// The rank prize of an ended match, as the ranking showed it.
struct RankPrize {
  std::string sn;
  std::vector<PropInfo> prizes;
  /// "up", "hold" or "down".
  std::string result;
  int ranking = 0;
};
/// Keeps the prize that the ranking showed until the player claims it.
void OfferRankPrize(RankPrize prize);
/// Claims the offered prize from the server, once. The reply grants it, whether the window that asked is still open or
/// not, and opens the window of the grade's change; a refusal grants nothing. Either closes the ranking window.
void ClaimRankPrize();

}  // namespace tovik::MedalMatch
