/*
 * Reads and edits the cached team and invitation records inside `UserInfoModel`, and supplies
 * requests, tips and tab effects to the screens. `OwnTeam` and `InviteGuide` look their record up
 * again at each call, so a caller sees what the last `SetOwnTeam` stored.
 */
#include "teams/shared/team_helper.h"

#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"

namespace tovik::TeamHelper {
namespace {

// Its address identifies the listeners of `RequestLatest`; the value is not read.
constexpr char kReplyOwner = 0;
constexpr float kTabStepSeconds = 0.05f;

}  // namespace

Json OwnTeam() { return UserInfoModel::Instance().Game().Find("team"); }

void SetOwnTeam(const Json& team) { UserInfoModel::Instance().Game().Set("team", team.IsObject() ? team : Json()); }

int OwnUserId() { return UserInfoModel::Instance().GetInt("userId"); }

Json OwnTeamParams() { return Json::Object({{"team_id", OwnTeam().GetInt("id")}}); }

void CountOwnHelp() {
  const Json members = OwnTeam().Find("members");
  for (const Json& member : members.Items()) {
    // `Json` acts as a handle: `Set` changes the cached row itself, so "helps" goes from 4 to 5
    // without a write-back.
    if (member.GetInt("user_id") == OwnUserId()) member.Set("helps", member.GetInt("helps") + 1);
  }
}

std::string Identity(const Json& team) { return fmt::format("{}+{}", team.GetString("name"), team.GetInt("id")); }

Json InviteGuide() { return UserInfoModel::Instance().Server().Ensure("teamInviteGuide"); }

void ResetInviteGuide() { InviteGuide().Set("state", -1).Set("lastTime", 0).Set("open", false).Set("enable", false); }

// With "level" at 20 this gives 19, and `IsUnlocked` holds from a current level of 20 on.
int LastLockedLevel() { return InviteGuide().GetInt("level") - 1; }

bool IsUnlocked() { return UserInfoModel::Instance().currentLevel() > LastLockedLevel(); }

void RequestLatest(std::string_view key, const Json& params, Callback<const Json&> onReply) {
  const std::string notice = ProtocolConfig::NoticeOf(key);
  // The old listener goes first; otherwise the reply to this request would also run the callback
  // left over from a lost one.
  RemoveListener(notice, &kReplyOwner);
  RegisterListener(
      notice, &kReplyOwner, [onReply = std::move(onReply)](const Json& result) { onReply(result); }, true);
  Request(key, params);
}

void ShowTip(std::string_view wordKey) { ShowToast(Word::GetWord(wordKey)); }

void ShowTipAt(std::string_view wordKey, Vec3 point) {
  PopupWindow("HallTipWindow", {Word::GetWord(wordKey), Vec3(0, ViewHelper::UICanvas->ToLocal(point).y, 0)});
}

void PlayTabPress(Ref<Node> tab) {
  const Tween press = tween::Sequence();
  for (const float scale : {0.9f, 1.1f, 1.f}) press.Append(tween::Scale(tab, scale, kTabStepSeconds));
}

void ShowTabLooks(const std::vector<Ref<Toggle>>& tabs, Ref<Toggle> chosen) {
  const std::vector<Ref<Node>> parts = chosen->node->Children();
  // The first child of the chosen tab tells whether the tabs have these looks; others are left
  // alone.
  if (parts.empty() || parts.front()->name != "tab_chat1") return;
  for (const Ref<Toggle> tab : tabs) {
    // The chosen tab counts as on even if its toggle has not switched yet.
    const bool isOn = tab == chosen || tab->IsOn();
    if (const Ref<Node> on = tab->node->FindDeep("tab_chat")) on->SetActive(isOn);
    if (const Ref<Node> off = tab->node->FindDeep("tab_chat1")) off->SetActive(!isOn);
  }
}

}  // namespace tovik::TeamHelper
