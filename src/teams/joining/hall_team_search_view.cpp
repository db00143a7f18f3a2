/*
 * Sends the typed word as "team_search" and lists the teams that come back, or fades in a hint
 * when there are none. Listeners are set on show and dropped on hide. A search disables its button
 * and shows the loading sign until EndWait, which the reply, a lost connection or the next show
 * calls.
 */
#include "engine/text/regex.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "framework/text/filter_sensitive_words.h"
#include "framework/text/input_regex.h"
#include "shell/network/protocol_config.h"
#include "teams/shared/team_helper.h"

namespace tovik {

/// The tab that finds teams by name. It hears nothing while it is hidden, and starts afresh when it is shown.
class HallTeamSearchView final : public ViewComponent {
  static constexpr float kNoResultFadeSeconds = 0.5f;

  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("edit", edit);
    bind("results", scroll);
    bind("btnSearch", btnSearch);
    bind("noResult", noResult);
    bind("OnClickSearchBtn", &HallTeamSearchView::OnClickSearchBtn);
    bind("OnClickDelBtn", &HallTeamSearchView::OnClickDelBtn);
    bind("EditChangeCallBack", &HallTeamSearchView::EditChangeCallBack);
  }

  void OnEnable() override {
    // Sent by TeamJoin when a request awaits review; searching again lets the team's cell show it
    // as waiting.
    Listen(NOTICE_SEARCH_TEAM_AGAIN, &HallTeamSearchView::OnClickSearchBtn);
    Listen(NOTICE_CONNECTON_CLOSE, &HallTeamSearchView::EndWait);
    // A reply that came while the view was hidden went unheard, so the button may still be
    // disabled from that search.
    EndWait();
    Reset(true);
  }

  void OnDisable() override { RemoveAllLister(); }

  void OnClickDelBtn() { Reset(true); }

  void EditChangeCallBack() { edit->node->Get<InputRegex>()->OnInputChange(); }

  /// `isAll` also empties the input and the list.
  void Reset(bool isAll) {
    noResult->SetActive(false);
    if (!isAll) return;
    edit->SetText("");
    scroll->Setup(0);
  }

  void OnClickSearchBtn() {
    // Any three characters in a row, line breaks included: "ab" fails, "abc" and longer words
    // pass.
    static const Regex longEnough("(?s).{3}");
    const std::string word = edit->GetText();
    if (FilterSensitiveWords::IsContainSensitiveWords(word)) return TeamHelper::ShowTip("Enter_name_invild");
    if (!longEnough.IsMatch(word)) {
      noResult->SetActive(false);
      return TeamHelper::ShowTip("Tips_search_3limit");
    }
    btnSearch->SetInteractable(false);
    ShowLoading(false);
    // Each search sets it up afresh.
    RemoveListener(ProtocolConfig::NoticeOf("team_search"), this);
    // The removal above keeps repeated searches from handling one reply twice.
    Listen(ProtocolConfig::NoticeOf("team_search"), &HallTeamSearchView::OnResults);
    Request("team_search", Json::Object({{"word", word}}));
  }

  void OnResults(const Json& reply) {
    EndWait();
    // A failed search leaves the earlier results on show.
    if (reply.GetInt("code") != 0) return;
    const Json teams = reply.Find("team_list");
    if (teams.Size() > 0) {
      noResult->SetActive(false);
      return scroll->Setup(teams);
    }
    Reset(false);
    scroll->Setup(0);
    noResult->SetActive(true);
    noResult->SetAlpha(0);
    tween::FadeGroup(noResult, 1, kNoResultFadeSeconds);
  }

  void EndWait() {
    HideLoading();
    btnSearch->SetInteractable(true);
  }

  Ref<InputField> edit;
  Ref<RecyclingList> scroll;
  Ref<Button> btnSearch;
  Ref<Node> noResult;
};

TOVIK_COMPONENT(HallTeamSearchView);

}  // namespace tovik
