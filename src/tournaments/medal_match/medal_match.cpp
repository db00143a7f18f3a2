/*
 * Holds the rules that the medal match's button and windows share: the names and images of the
 * grades, the filter for prize lists, the granting of prizes and the claim of the rank prize. A
 * claim runs in steps: OfferRankPrize stores the prize, ClaimRankPrize sends its sn, and the reply
 * then grants the stored prize, marks the player's record and opens the window of the grade's
 * change. The entry and the record are fetched from the player's models at each call, so no copy
 * is kept here.
 */
#include "tournaments/medal_match/medal_match.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/document/user_info_model.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"
#include "tournaments/rankings/match_claim.h"

namespace tovik::MedalMatch {
namespace {

constexpr char kPath[] = "Skin1/images/ui/medal_match/";
constexpr char kClaimKey[] = "match_receive_prize";
/// The reply's own prize list is left alone: the prize is the one that the ranking showed.
const MatchPrizeKind kKind{.type = "league", .source = KvConst::PROP_FROM::None};

/// The grade's change, its window and its name in analytics.
struct Change {
  const char* result;
  const char* window;
  const char* logged;
  /// The grades before and after, from the grade of the match.
  int (*before)(int grade);
  int (*after)(int grade);
};
// The functions keep the step between grades inside the ladder of 1 to 6. Going up from 3 shows 3
// to 4, and at the top grade 6 shows 5 to 6. Going down from 4 shows 4 to 3, and at the bottom
// grade 1 shows 2 to 1.
constexpr Change kChanges[] = {
    {"up", "MedalMatchGradeUpWindow", "league_up", [](int g) { return std::min(g, kGrades - 1); },
     [](int g) { return std::min(g, kGrades - 1) + 1; }},
    {"hold", "MedalMatchGradeMidWindow", "league_keep", [](int g) { return g; }, [](int g) { return g; }},
    {"down", "MedalMatchGradeDownWindow", "league_down", [](int g) { return std::max(g, 2); },
     [](int g) { return std::max(g, 2) - 1; }},
};

/// The claim that waits for its reply. It outlives the ranking window, which the player may close meanwhile.
class PendingClaim final : public NoticeListener, public Singleton<PendingClaim> {
 public:
  PendingClaim() { Listen(ProtocolConfig::NoticeOf(kClaimKey), &PendingClaim::OnReply); }

  /// A claim whose reply never came may be sent again; the server grants it only once.
  void Offer(RankPrize next) {
    prize = std::move(next);
    isWaiting = false;
  }

  void Send() {
    // The prize is tested first, so a call without one leaves the flag clear. With a prize the
    // flag is set in the same step, and further calls send nothing until a reply or a new offer
    // clears it.
    if (!prize || std::exchange(isWaiting, true)) return;
    MatchClaim::Send(kKind, prize->sn);
  }

 private:
  void OnReply(const Json& reply) {
    // The order matters: a reply of another type must not clear the flag of a claim that still
    // waits. A reply that comes when none is awaited, such as a second one, stops at the flag.
    if (reply.GetString("type") != kKind.type || !std::exchange(isWaiting, false) || !prize) return;
    // The prize is taken out before it is granted, so that one offer can't be granted twice. A
    // refusal empties it too, and another claim then needs a new offer.
    const RankPrize claimed = *std::exchange(prize, std::nullopt);
    if (MatchClaim::IsGranted(reply, kKind.type)) OnReceiveFinish(claimed);
    if (const auto window = GetWindow("MedalMatchRankWindow")) window->Close();
  }

  /// Grants the prize, marks the match claimed and shows where its rank leads.
  static void OnReceiveFinish(const RankPrize& claimed) {
    const Json entry = Entry();
    const int grade = GradeOf(entry);
    std::vector<BIValue> logged = {claimed.sn, NameOf(grade), entry.GetString("group_id"), claimed.ranking};
    if (!claimed.prizes.empty()) {
      Grant(claimed.prizes, "league_competition");
      std::vector<BIValue> granted = logged;
      for (const BIValue& text : PrizeTexts(claimed.prizes)) granted.push_back(text);
      Log(BI::PrizeGranted, granted);
    }
    Record().Set("hasClaim", true);
    UserInfoModel::Instance().Save();

    const Change* change = std::ranges::find(kChanges, claimed.result, &Change::result);
    // An unknown result opens no window, but the claimed mark has been saved by then.
    if (change == std::end(kChanges)) return;
    PopupWindow(change->window);
    Log(BI::GradeShown, {claimed.sn, change->logged, entry.GetString("group_id"), claimed.ranking,
                         NameOf(change->before(grade)), NameOf(change->after(grade))});
  }

  std::optional<RankPrize> prize;
  bool isWaiting = false;
};

}  // namespace

void Log(BI event, const std::vector<BIValue>& values) { BIClientLog::BI_COMMON(static_cast<int>(event), values); }

Json Entry() { return ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::leagueMatch); }

// The result refers to the player's document itself, so a Set on it is kept by the next Save.
Json Record() { return UserInfoModel::Instance().Server().Ensure("medalMatch"); }

int GradeOf(const Json& entry) { return std::clamp(entry.GetInt("grade"), 1, kGrades); }

// Limits the grade itself, because not every caller passes it through GradeOf: a missing grade of
// 0 becomes 1 and reads the name at index 0.
std::string NameOf(int grade) { return KvConst::MedalMatchName.at(std::clamp(grade, 1, kGrades) - 1); }

std::string Emblem(int grade) { return kPath + ("mc_league_" + NameOf(grade)); }

std::string TitleEmblem(int grade) { return kPath + ("mc_league_up_" + NameOf(grade)); }

std::string LeagueWord(int grade) { return Word::GetWord("league_" + NameOf(grade)); }

std::string LeagueResultWord(int grade) { return Word::GetWord("league_" + NameOf(grade) + "2"); }

std::vector<PropInfo> PrizesIn(const Json& list) {
  std::vector<PropInfo> prizes;
  for (const Json& entry : list.Items()) {
    const PropInfo prize = PropInfo::FromJson(entry);
    // Entries that are skipped take up no place, so the limit counts only the prizes that are
    // kept.
    if (entry.IsObject() && prize.IsValidReward() && prizes.size() < kMostPrizes) prizes.push_back(prize);
  }
  return prizes;
}

// A prize with id 3, count 2 and 600 seconds becomes "3_2_600".
std::vector<BIValue> PrizeTexts(const std::vector<PropInfo>& prizes) {
  std::vector<BIValue> texts;
  texts.reserve(prizes.size());
  for (const PropInfo& prize : prizes)
    texts.push_back(fmt::format("{}_{}_{}", prize.propId, prize.count, prize.seconds));
  return texts;
}

void Grant(const std::vector<PropInfo>& prizes, std::string_view source) {
  for (const PropInfo& prize : prizes) {
    PropHelper::LogGain(prize, source);
    PropHelper::ChangePropCount(prize.propId, prize.count, KvConst::PROP_FROM::None, prize.seconds, prize.imgId);
  }
}

void OfferRankPrize(RankPrize prize) { PendingClaim::Instance().Offer(std::move(prize)); }

void ClaimRankPrize() { PendingClaim::Instance().Send(); }

}  // namespace tovik::MedalMatch
