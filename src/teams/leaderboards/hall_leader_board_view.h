#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/ui/toggle.h"
#include "framework/constants/code_types.h"
#include "framework/views/view_component.h"
#include "player/widgets/table_show_self_view.h"
#include "teams/shared/team_labels.h"

namespace tovik {

/// Also the index of its tab.
enum class LeaderType { player, team, friends };

/// The keys of the boards, in replies, in the save and in the template.
namespace ViewType {
inline constexpr char UserAll[] = "user_all";
inline constexpr char UserLocation[] = "user_location";
inline constexpr char TeamAll[] = "team_all";
inline constexpr char TeamLocation[] = "team_location";
inline constexpr char FriendAll[] = "friend_all";
/// Kept for the friends of a linked social account, which no board shows.
inline constexpr char FriendFK[] = "friend_FK";
}  // namespace ViewType

/// The hall's page of the best players and teams, in the world and nearby. A board shows at once from the save, and is
/// asked for again when it is opened after its list has grown old.
class HallLeaderBoardView final : public ViewComponent {
 public:
  void Init(const Args& args = {}) override;

 private:
  struct Board {
    /// Names its list in replies, in the save and in the template.
    std::string_view key;
    std::string_view request;
    LeaderType type;
    Ref<TableShowSelfView> scroll;
    /// The game time of its last list.
    double lastUpdateTime = -std::numeric_limits<double>::infinity();
  };

  void Bind(Binder& bind) override;
  void SetFriendBtn();
  void StartInit();
  /// Names the local boards after the player's area, once the server has told it.
  void InitArea();

  void OnTabChanged(LeaderType type, bool isOn);
  void OnClickTogglesBtn(LeaderType type);
  void OnChangeArea(bool world);
  void HideAllScroll();
  void OnDragToPage(KvConst::PageType page);
  void OnGetListMessage(const Json& reply);
  static void Fill(const Board& board, const Json& list);

  void ShowFriends();
  /// On the friends tab: logged out only where the platform allows that panel.
  void ShowLoginStatus();
  /// Whatever the platform.
  void OnLoginStatusChange();
  void ChangeTopInfo();
  void OnClickHeadBtn();

  /// Of each type the world's board comes first. Nothing asks for the friends' board.
  std::array<Board, 5> boards{{{ViewType::UserAll, "top_user_all", LeaderType::player},
                               {ViewType::UserLocation, "top_user_location", LeaderType::player},
                               {ViewType::TeamAll, "top_team_all", LeaderType::team},
                               {ViewType::TeamLocation, "top_team_location", LeaderType::team},
                               {ViewType::FriendAll, "friend_all", LeaderType::friends}}};
  LeaderType leaderType = LeaderType::player;
  bool isWorld = true;

  std::vector<Ref<Toggle>> toggles;
  Ref<Toggle> localArea;
  Ref<Node> boardsPage, friendsPage, btn_login, frendLogOutStatus, linkedStatus, topObj, offlineHint, cupNode;
  Ref<PlayerPortrait> topPortrait, friendPortrait;
  Ref<TeamTitle> top_team;
  Ref<Text> top_name, top_level, personLevel, selfCups;
};

}  // namespace tovik
