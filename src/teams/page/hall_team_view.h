#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "framework/views/view_component.h"

namespace tovik {

class HallTeamChatView;
class PageView;
class UserInfoModel;

/// Also the index of the layer that the team page shows.
enum class TeamStatus { lowLevel, noNet, noTeam, hasTeam, loading };

/// The hall's team page. It keeps the player's team and team counters in the save in step with the server, and shows
/// the layer that fits them. A load ends when the chat has the team's messages, or at once without a team.
class HallTeamView final : public ViewComponent {
 public:
  static TeamStatus UpdateStatus();

  /// The hall's pager, the player document and its "game" part, which holds the team and its counters.
  static Ref<PageView> _pageView();
  static UserInfoModel& model();
  static Json gameData();
  /// The layers and views of the page.
  Ref<HallTeamChatView> _hallTeamChatView() const { return chatView; }
  Ref<Node> _noTeamView() const { return stateLayers.at(static_cast<size_t>(TeamStatus::noTeam)); }
  Ref<Node> _hallTeamMyTeamView() const { return stateLayers.at(static_cast<size_t>(TeamStatus::hasTeam)); }
  Ref<Node> _hallTeamSearchView() const { return _noTeamView()->FindDeep("HallTeamSearchView"); }
  Ref<Node> _hallTeamCreateView() const { return _noTeamView()->FindDeep("HallTeamCreateView"); }

  void Init(const Args& args = {}) override;

 private:
  void Bind(Binder& bind) override;
  void ChangeState(TeamStatus status);

  void LoadTeam();
  void ReloadWithSpinner();
  void SwitchTeam();
  void TryShowLoading();
  void HideLoadingAndShowTeam();
  void OnTeamInfoReceive(const Json& reply);
  void OnLoadMessageFinish();
  void OnExitTeam(const Json& reply);
  /// Takes the team counters from the reply of "profile_status".
  static void UpdateTeamRed(const Json& reply);
  void OnConnectError();

  std::vector<Ref<Node>> stateLayers;
  Ref<Node> maskNode;
  Ref<Text> joinLabel;
  Ref<HallTeamChatView> chatView;
  bool isNeedShowLoad = true;
  /// The page turns to itself when this load ends.
  bool isSwitchTeam = false;
};

}  // namespace tovik
