#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/json.h"
#include "engine/ui/toggle.h"

/// What the screens of teams, chat and leaderboards share.
namespace tovik::TeamHelper {

constexpr int kMaxMembers = 50;
/// A team's required level is a multiple of this.
constexpr int kLevelStep = 50;

/// The cached record of the player's team, live; none without a team.
Json OwnTeam();
/// None clears it. Does not save.
void SetOwnTeam(const Json& team);
int OwnUserId();
/// The parameters of a command about the player's team.
Json OwnTeamParams();
/// Counts a life that the player has sent in the player's own row of the cached team, which the members' list shows
/// until the next fetch replaces the record.
void CountOwnHelp();
/// How analytics names a team.
std::string Identity(const Json& team);
inline const char* JoinType(bool isOpen) { return isOpen ? "free" : "review"; }

/// The live record of the home page's recommendation.
Json InviteGuide();
/// Switches the recommendation off. Does not save.
void ResetInviteGuide();
/// Teams open when this level has been won.
int LastLockedLevel();
bool IsUnlocked();

/// Like `Request`, but `onReply` takes the place of a callback whose reply was lost with its socket.
void RequestLatest(std::string_view key, const Json& params, Callback<const Json&> onReply);

void ShowTip(std::string_view wordKey);
/// At the height of a world point.
void ShowTipAt(std::string_view wordKey, Vec3 point);
void PlayTabPress(Ref<Node> tab);
/// Where the tabs have the looks "tab_chat" (on) and "tab_chat1" (off), shows each tab's own.
void ShowTabLooks(const std::vector<Ref<Toggle>>& tabs, Ref<Toggle> chosen);

}  // namespace tovik::TeamHelper
