/*
 * Sends the request to join and handles its reply for whichever screen asked. A refusal runs
 * onRefused and shows the tip for its code. An acceptance runs onAccepted, saves and announces the
 * switch, in an order set by isLoggedFirst; a request that must wait for review ends there with a
 * tip and a call for a new search.
 */
#include "teams/joining/team_join.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/words/word.h"
#include "teams/shared/team_helper.h"

namespace tovik {
namespace {

constexpr int kAwaitsReview = 601009;
constexpr std::pair<int, std::string_view> kRefusalTips[] = {{501012, "Tips_team_bekick"},
                                                             {501014, "Tips_team_full"},
                                                             {501015, "Tips_team_havekick"},
                                                             {501016, "Tips_team_lvlimit"}};

void OnRefused(const TeamJoin& join, int code) {
  join.onRefused();
  // A code missing from the table shows no tip.
  for (const auto& [refusal, tip] : kRefusalTips) {
    if (refusal == code) TeamHelper::ShowTip(tip);
  }
}

void OnReply(const TeamJoin& join, const Json& reply) {
  if (const int code = reply.GetInt("code"); code != 0) return OnRefused(join, code);
  const auto logSuccess = [&join] {
    join.onAccepted();
    BIClientLog::SendOperatingLog(KvConst::BIOperatingRoot::JOIN_TEAM);
  };
  if (join.isLoggedFirst) logSuccess();
  UserInfoModel& user = UserInfoModel::Instance();
  user.Save();
  SendNotification(NOTICE_TEAM_SWITCH);
  if (!join.isLoggedFirst) logSuccess();
  if (reply.GetInt("result_code") == kAwaitsReview) {
    TeamHelper::ShowTip("Tips_team_1havehad");
    return SendNotification(NOTICE_SEARCH_TEAM_AGAIN);
  }
  // Not reached while the request awaits review, so TeamInvitation goes on promising coins until a
  // join goes through.
  if (reply.GetBool("is_first")) SendNotification(NOTICE_JOIN_TEAM_FIRST);
  user.Game().Set("showCoinsLabel", false);
}

}  // namespace

bool TeamJoin::RequireLevel() {
  if (!TeamHelper::IsUnlocked()) ShowToast(Word::Format("Tips_team_joinlow", TeamHelper::LastLockedLevel()));
  return TeamHelper::IsUnlocked();
}

void TeamJoin::Send() const {
  // Copies the whole struct, since callers build it as a temporary that is gone before the reply.
  TeamHelper::RequestLatest("team_join", Json::Object({{"team_id", team.GetInt("id")}}),
                            {kNoOwner, [join = *this](const Json& reply) { OnReply(join, reply); }});
}

}  // namespace tovik
