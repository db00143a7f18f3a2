/*
 * Slides a recommended team into view when NOTICE_TEAM_INVITE_GUIDE comes, and out again on a
 * refusal, a finished team switch or the gain of a team. OnCreate asks for a team at once, and
 * SetTeamDate keeps the component active only if the reply named one. Whether the banner may
 * appear is read from the record of TeamHelper::InviteGuide, whose "enable", "state" and
 * "lastTime" are saved with the user's data. OnClickRefuseBtn raises "state", which picks the next
 * waiting time in SetShowData.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/layers/ab_strategy_model.h"
#include "shell/network/protocol_config.h"
#include "shell/network/tcp.h"
#include "teams/invitation/team_invitation.h"
#include "teams/joining/team_join.h"
#include "teams/shared/team_helper.h"

namespace tovik {

/// The home page's banner that recommends a team to a player without one. After each refusal it stays away longer.
class HallTeamGuideBtn final : public ViewComponent {
  static constexpr float kShownX = -165, kGoneX = -2000, kSlideSeconds = 1;
  static constexpr int kNeverRefused = -1;

  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("content", content);
    bind("invitation", invitation);
    bind("OnClickJoinBtn", &HallTeamGuideBtn::OnClickJoinBtn);
    bind("OnClickRefuseBtn", &HallTeamGuideBtn::OnClickRefuseBtn);
  }

  void OnCreate() override {
    Listen(ProtocolConfig::NoticeOf("team_recommand"), &HallTeamGuideBtn::SetTeamDate);
    Listen(NOTICE_TEAM_SWITCH_FINISH, &HallTeamGuideBtn::PlayHideAnimation);
    Listen(NOTICE_TEAM_INFO_CHANGED, &HallTeamGuideBtn::OnTeamChange);
    Listen(NOTICE_TEAM_INVITE_GUIDE, &HallTeamGuideBtn::SetShowData);
    Listen(NOTICE_TEAM_LEAVE, &HallTeamGuideBtn::OnTeamLeave);
    SetActive(false);
    Request("team_recommand");
  }

  void SetTeamDate(const Json& reply) {
    invitation->SetTeam(reply);
    SetActive(invitation->team.IsObject());
  }

  std::string Identity() const { return TeamHelper::Identity(invitation->team); }

  void SetShowData() {
    wasAsked = true;
    // A slide out that is still running would go on moving content and switch it off at its end.
    tween::Kill(content);
    content->SetActive(false);
    invitation->ShowReward();
    const Json guide = TeamHelper::InviteGuide();
    if (TeamHelper::OwnTeam() || !TeamHelper::IsUnlocked() || !guide.GetBool("enable")) return;

    const Json waits = ABStrategyModel::Instance().GetData("Teamduration");
    // Refusals beyond the list keep its last entry: with three waits, a state of 5 gives index 2.
    // A state of -1 skips the wait, and the first refusal raises it to 0, so the first entry
    // counts next. The entries are in seconds, the clock in milliseconds.
    const int wait = std::min(guide.GetInt("state"), waits.Size() - 1);
    const int64_t sinceRefusal = GlobalFunc::CurrentTimeMillis() - guide.GetLong("lastTime");
    if (wait != kNeverRefused && sinceRefusal < waits.GetLong(wait) * 1000) return;

    guide.Set("open", true);
    GameSetting::PlayEffect("UI_pupop_appear_small");
    content->SetActive(true);
    content->SetLocalX(-ViewHelper::UICanvas->Size().x);
    tween::LocalMoveX(content, kShownX, kSlideSeconds).SetEase(Ease::OutBack);
    UserInfoModel::Instance().Save();
    BIClientLog::TEAM_INVITE_GUIDE_SHOW(wait, Identity());
  }

  void PlayHideAnimation() {
    tween::Kill(content);
    tween::LocalMoveX(content, kGoneX, kSlideSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
      content->SetActive(false);
    });
  }

  void OnClickJoinBtn() {
    // Checked before the reset, so a tap without a connection leaves the guide record as it was.
    if (!TCP::IsConnected()) return TeamHelper::ShowTip("Team_nocnt_stn_big");
    TeamHelper::ResetInviteGuide();
    BIClientLog::TEAM_INVITE_GUIDE_JOIN_BTN(Identity());
    // Takes the identity by value and has no owner, because the reply may come after the banner is
    // gone.
    const auto log = [identity = Identity()] { BIClientLog::TEAM_INVITE_GUIDE_JOIN_SUCCESS(identity); };
    TeamJoin{.team = invitation->team, .onAccepted = {kNoOwner, log}}.Send();
  }

  void OnClickRefuseBtn() {
    const Json guide = TeamHelper::InviteGuide();
    guide.Set("lastTime", GlobalFunc::CurrentTimeMillis()).Set("state", guide.GetInt("state") + 1).Set("open", false);
    UserInfoModel::Instance().Save();
    PlayHideAnimation();
    BIClientLog::TEAM_INVITE_GUIDE_REFUSE_BTN(Identity());
  }

  // Only lets the banner be considered again; the refusal count and time are left alone, so a
  // running wait still holds.
  void OnTeamLeave() {
    TeamHelper::InviteGuide().Set("enable", true);
    UserInfoModel::Instance().Save();
  }

  /// For the ways into a team that have no join button: founding one, and being accepted.
  void OnTeamChange() {
    if (!wasAsked || !TeamHelper::OwnTeam() || !TeamHelper::InviteGuide().GetBool("enable")) return;
    TeamHelper::ResetInviteGuide();
    UserInfoModel::Instance().Save();
    PlayHideAnimation();
  }

  Ref<Node> content;
  Ref<TeamInvitation> invitation;
  /// The hall's queue has reached the banner in this visit.
  bool wasAsked = false;
};

TOVIK_COMPONENT(HallTeamGuideBtn);

}  // namespace tovik
