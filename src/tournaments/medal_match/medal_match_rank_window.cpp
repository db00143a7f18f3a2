/*
 * Runs the medal match's main window from the stored entry, the player's record and one server
 * reply. OnShow fills what is known locally, asks for the ranking and draws the medal bar;
 * OnMatchDataBack later sets up the list and, for an ended match with an unclaimed prize, offers
 * that prize. Gifts have two states that UpdateGift reconciles: the saved giftStatus array, which
 * clicks go by, and currentGiftStatus, which says what this window has already drawn.
 * MarkReachedGifts raises just the second, so a call of UpdateGift has to follow it. Gift details
 * from the bar and from the list share one bubble.
 */
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/medal_match/medal_match_config_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"
#include "tournaments/medal_match/medal_match.h"
#include "tournaments/medal_match/medal_match_scroll_view.h"

namespace tovik {
namespace {

using namespace MedalMatch;

constexpr int kGifts = MedalMatchConfigModel::kGifts;
constexpr float kFillSeconds = 0.5f, kOpenDelay = 0.5f, kGlowInset = 15;
constexpr float kSlotWidth = 100, kSlotIcon = 73;
constexpr Vec3 kGiftBubbleOffset{0.8f, -0.2f, 0}, kRowBubbleOffset{0.8f, 0, 0};
constexpr const char* kWindow = "mc_rank_window";

// The values are stored in the record as numbers and their order counts: UpdateGift merges two
// states by taking the larger, so a claimed gift cannot fall back to reached.
enum GiftState { kLocked, kReached, kClaimed };

MedalMatchConfigModel& Config() { return MedalMatchConfigModel::Instance(); }
std::vector<PropInfo> Gift(int index) { return PrizesIn(Config().GetValue("reward", index)); }

}  // namespace

/// The main window of the medal match: the group's ranking, the gold medals with their three gifts, and, once the
/// match has ended, its prize and the grade that it leads to.
class MedalMatchRankWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_medalcompetition";

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  // OnShow registers its listeners anew on each run, so they must not outlive the closing.
  void OnClose() override { RemoveAllLister(); }

  void OnMatchDataBack(const Json& reply);
  /// Shows the prize of the ended match, whose claim button asks the server for it.
  void OpenRewardWindow();
  void UpdateSlider();
  void UpdateGift(const Args& args);
  void MarkReachedGifts(int medals);
  void OnClickGiftBtn(int index);
  void OpenGift(int index);
  void ShowGiftDetail(int index);
  void ShowCellGiftDetail(const Json& body);
  void CreateGiftContent(const std::vector<PropInfo>& props, Vec3 position);
  void HideGiftDetail();
  void PlaceGlow();
  void OnClickCloseBtn();
  void OnClickHelpBtn();
  void OnClickCupBtn();
  void LogButton(const std::string& button) { Log(BI::WindowButton, {sn, kWindow, button}); }

  // _isEndAndNoReward makes the close button claim instead of closing. hasPlaySliderAni is not
  // reset by OnShow, so one window object animates its bar at most once.
  bool isEnd = false, _isEndAndNoReward = false, hasPlaySliderAni = false, hasRanking = false;
  Json simpleData;
  std::string sn, gradeResult;
  int ranking = 0;
  std::vector<PropInfo> selfRewardList;
  // Medals needed for each gift, in rising order as the bar uses them: the last one is also the
  // bar's full length.
  int giftsScore[kGifts] = {};
  int _maxGoldCount = 6;
  // The state that each gift's animation shows now. It starts as kLocked, so the first UpdateGift
  // plays the animation of each gift that is stored as reached or claimed.
  int currentGiftStatus[kGifts] = {};
  // Width of the fill node, measured in OnShow; PlaceGlow needs it to turn a fill fraction into a
  // position.
  float progressW = 0;

  Ref<MedalMatchScrollView> listView;
  Ref<Node> listScroll, progressAni, giftDetail, maskNode, waittingPos, propTran;
  Ref<Image> progress, titleIcon;
  Ref<Text> progressText, titleText;
  Ref<CountDownTimer> countDown;
  std::vector<Ref<Animator>> giftPackages;
  // _propTrans is a pool of bubble slots that grows to the longest prize shown so far and is then
  // reused.
  std::vector<Ref<Node>> giftTrans, _propTrans;
  std::vector<Ref<Text>> giftsScoreText;
};
TOVIK_WINDOW(MedalMatchRankWindow);

void MedalMatchRankWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind("listView", listView);
  bind("listScroll", listScroll);
  bind("bar/fill", progress);
  bind("progressAni", progressAni);
  bind("progressText", progressText);
  bind.All("giftPackage", giftPackages);
  bind.All("giftTran", giftTrans);
  bind.All("giftScore", giftsScoreText);
  bind("giftDetail", giftDetail);
  bind("propTran", propTran);
  bind("maskNode", maskNode);
  bind("titleIcon", titleIcon);
  bind("title", titleText);
  bind("countDown", countDown);
  bind("waittingPos", waittingPos);
  bind("OnClickCloseBtn", &MedalMatchRankWindow::OnClickCloseBtn);
  bind("OnClickHelpBtn", &MedalMatchRankWindow::OnClickHelpBtn);
  bind("OnClickCupBtn", &MedalMatchRankWindow::OnClickCupBtn);
  bind("OnClickGiftBtn", &MedalMatchRankWindow::OnClickGiftBtn);
  bind("HideGiftDetail", &MedalMatchRankWindow::HideGiftDetail);
}

void MedalMatchRankWindow::OnShow(const Args& args) {
  // Argument 0 tells an automatic opening from a click and matters just for the log; argument 1
  // says that the match is over. Both default to false.
  const bool isAuto = args.GetOr(0, false);
  isEnd = args.GetOr(1, false);
  _isEndAndNoReward = false;
  hasRanking = false;
  simpleData = Entry();
  if (!simpleData) return;

  const int grade = simpleData.GetInt("grade");
  titleIcon->SetSprite(TitleEmblem(grade));
  titleText->SetText(LeagueWord(grade));

  // The listener is in place before the request goes out, so the reply cannot come too early for
  // it.
  Listen(ProtocolConfig::NoticeOf("match_get_result_league"), &MedalMatchRankWindow::OnMatchDataBack);
  sn = simpleData.GetString("sn");
  Request("match_get_result_league", Json::Object({{"sn", sn}}));
  Log(BI::WindowShown, {sn, kWindow, isAuto ? "auto" : "click"});
  countDown->SetEndTime(simpleData.GetLong("end_time"));

  // The list stays hidden behind the loading sign until a reply with code 0 arrives.
  listScroll->SetActive(false);
  ShowLoading(false, waittingPos->Position());
  // Draws the stored states first, so that the pass after the bar's animation finds a difference
  // just for gifts that are newly reached.
  UpdateGift({});
  // PlaceGlow multiplies by this width, so the measurement has to come before it.
  progressW = progress->node->Size().x;
  PlaceGlow();
  progressAni->SetActive(false);
  UpdateSlider();

  // The lambda passes empty arguments on purpose: whatever the notice carries must not be read as
  // justReached, which would open a gift by itself.
  Listen(NOTICE_MEDAL_MATCH_UPDATE_GIFT, [this] { UpdateGift({}); });
  Listen(NOTICE_MEDAL_MATCH_CLICK_CELL_GIFT, &MedalMatchRankWindow::ShowCellGiftDetail);
}

void MedalMatchRankWindow::OnMatchDataBack(const Json& reply) {
  // An error is no answer: without a ranking there is no prize to hand out.
  if (reply.GetInt("code") != 0) return;
  HideLoading();
  selfRewardList = PrizesIn(reply.Find("prize_list"));
  gradeResult = reply.GetString("result_flag");
  ranking = reply.GetInt("ranking");
  hasRanking = true;

  listScroll->SetActive(true);
  listView->Setup(
      Json::Object(
          {{"up", reply.Find("up_list")}, {"hold", reply.Find("hold_list")}, {"down", reply.Find("down_list")}}),
      ranking);

  // A running match shows its ranking and no prize, and a prize already claimed is not offered
  // again.
  if (!isEnd || Record().GetBool("hasClaim")) return;
  // The offer precedes the branch because an empty prize needs it too: there the close button
  // starts the claim, without a reward window.
  OfferRankPrize({sn, selfRewardList, gradeResult, ranking});
  if (selfRewardList.empty()) {
    _isEndAndNoReward = true;
    return;
  }
  OpenRewardWindow();
}

void MedalMatchRankWindow::OpenRewardWindow() {
  // The index -1 stands where OpenGift passes a gift's index from 0, and so marks the prize of the
  // ranking. The first gift's position serves as the starting point.
  PopupWindow("MedalMatchGiftWindow", {-1, giftPackages.at(0)->node->Position(), selfRewardList});
  std::vector<BIValue> logged = {sn, NameOf(GradeOf(simpleData)), simpleData.GetString("group_id"), ranking};
  for (const BIValue& text : PrizeTexts(selfRewardList)) logged.push_back(text);
  Log(BI::PrizeShown, logged);
}

void MedalMatchRankWindow::UpdateSlider() {
  int now = Record().GetInt("goldCount");
  const Json gifts = Config().GiftConfig();
  if (gifts.Size() >= kGifts) {
    for (int k = 0; k < kGifts; ++k) {
      giftsScore[k] = gifts.GetInt(k);
      giftsScoreText.at(k)->SetText(std::to_string(giftsScore[k]));
    }
    // At least 1, because the maximum divides the fill and the gift positions below.
    _maxGoldCount = std::max(giftsScore[kGifts - 1], 1);
  }
  const float width = giftTrans.at(0)->Parent()->Size().x;
  // Positions count from the bar's middle: with a width of 600, a score of 2 and a maximum of 6, x
  // is 600 * 2 / 6 - 300 = -100. The last gift is left where the layout has it, as its score is
  // the end of the bar.
  for (int k = 0; k < kGifts - 1; ++k) {
    giftTrans[k]->SetLocalX(width * static_cast<float>(giftsScore[k]) / static_cast<float>(_maxGoldCount) - width / 2);
  }
  // A count beyond the maximum is shown as full, 8 of 6 as 6 of 6, and without animation, since
  // the last win did not move the bar.
  const bool clamped = now > _maxGoldCount;
  if (clamped) now = _maxGoldCount;
  progressText->SetText(Word::Format("mc_medal", now, _maxGoldCount));

  const LastGameData& last = GameRunningData::Instance().lastGameData;
  // The animation replays the step from now - 1 to now, so now must be above 0 or the fill would
  // start below zero.
  const bool animates = !hasPlaySliderAni && !clamped && last.winFlag && last.winPlayTimes == 1 &&
                        !MonthActivityHelper::IsInSideLevel() && now > 0;
  const auto fillOf = [this](int medals) { return static_cast<float>(medals) / static_cast<float>(_maxGoldCount); };
  // Without animation the gifts are marked at once and none opens by itself, since UpdateGift gets
  // no justReached.
  if (!animates) {
    MarkReachedGifts(now);
    progress->SetFill(fillOf(now));
    return UpdateGift({});
  }
  hasPlaySliderAni = true;
  progress->SetFill(fillOf(now - 1));
  progressAni->SetActive(true);
  progressAni->Get<Animator>()->Play("UIeffect_PiggyBank_ProgressBar");
  tween::Fill(progress, fillOf(now), kFillSeconds)
      .SetEase(Ease::Linear)
      .OnUpdate(this, [this] { PlaceGlow(); })
      .OnComplete(this, [this, now] {
        MarkReachedGifts(now);
        UpdateGift(true);
      });
}

void MedalMatchRankWindow::PlaceGlow() {
  // Half the width is taken off because x counts from the middle: at fill 0.5 and width 400 the
  // glow sits at 200 - 200 - 15 = -15.
  progressAni->SetLocalX(progress->Fill() * progressW - progressW / 2 - kGlowInset);
}

void MedalMatchRankWindow::MarkReachedGifts(int medals) {
  for (int k = 0; k < kGifts; ++k) {
    // Raises locked gifts only, so a claimed gift stays claimed. The change is neither drawn nor
    // saved before UpdateGift runs.
    if (giftsScore[k] <= medals && currentGiftStatus[k] == kLocked) currentGiftStatus[k] = kReached;
  }
}

void MedalMatchRankWindow::UpdateGift(const Args& args) {
  const bool justReached = args.GetOr(0, false);
  const Json stored = Record()["giftStatus"];
  if (!stored.IsArray()) return;
  for (int i = 0; i < kGifts && i < stored.Size(); ++i) {
    int status = stored.GetInt(i);
    if (status == currentGiftStatus[i]) continue;
    // Either side may be ahead: the record after a claim, this window after MarkReachedGifts.
    // Example: stored 1, 0, 0 and current 1, 1, 0 differ at the second gift, which becomes 1 in
    // both and is saved.
    status = std::max(status, currentGiftStatus[i]);
    currentGiftStatus[i] = status;
    stored.Set(i, status);
    UserInfoModel::Instance().Save();

    const Ref<Animator> gift = giftPackages.at(i);
    if (status == kClaimed) {
      gift->Play("task_reward_open");
    } else if (status == kLocked) {
      gift->Play("task_reward_Standby");
    } else if (!justReached) {
      gift->Play("Animation_task_reward_Standby", {.loop = true});
    } else {
      gift->Play("Animation_task_reward_Standby", {.loop = false});
      // Gives the single animation time to run before the gift opens. If a gift window is open by
      // then, this gift loops instead and waits for a click.
      After(kOpenDelay, [this, i] {
        if (IsWindowOpen("MedalMatchGiftWindow")) {
          giftPackages.at(i)->Play("Animation_task_reward_Standby", {.loop = true});
        } else {
          OpenGift(i);
        }
      });
    }
  }
}

void MedalMatchRankWindow::OpenGift(int index) {
  PopupWindow("MedalMatchGiftWindow", {index, giftPackages.at(index)->node->Position(), Gift(index)});
}

void MedalMatchRankWindow::OnClickGiftBtn(int index) {
  LogButton(fmt::format("gift{}", index));
  const Json stored = Record().Find("giftStatus");
  if (!stored.IsArray()) return;
  // Reads the saved state, not the drawn one. A locked gift shows its contents, a reached one
  // opens, and a claimed one gives a tip.
  const int status = stored.GetInt(index);
  if (status == kLocked) return ShowGiftDetail(index);
  if (status == kReached) return OpenGift(index);
  PopupWindow("HallTipWindow", {Word::GetWord("Task_tip2")});
}

void MedalMatchRankWindow::ShowGiftDetail(int index) {
  CreateGiftContent(Gift(index), giftPackages.at(index)->node->Position() + kGiftBubbleOffset);
}

void MedalMatchRankWindow::ShowCellGiftDetail(const Json& body) {
  const Vec3 at{body.GetFloat("x"), body.GetFloat("y"), 0};
  CreateGiftContent(PrizesIn(body.Find("prizeList")), at + kRowBubbleOffset);
}

void MedalMatchRankWindow::CreateGiftContent(const std::vector<PropInfo>& props, Vec3 position) {
  maskNode->SetActive(true);
  giftDetail->SetActive(true);
  giftDetail->SetPosition(position);
  giftDetail->SetWidth(kSlotWidth * static_cast<float>(props.size()));
  // Slots from a longer prize would stay visible, so all are hidden before the needed ones are
  // filled. Three props give a bubble 300 wide.
  for (const Ref<Node> slot : _propTrans) slot->SetActive(false);
  for (size_t k = 0; k < props.size(); ++k) {
    if (k >= _propTrans.size()) _propTrans.push_back(propTran->Clone(propTran->Parent()));
    _propTrans[k]->SetActive(true);
    PropHelper::AddPropToBlockNode(_propTrans[k], props[k],
                                   {.alignment = Vec2{1, 0}, .width = kSlotIcon, .height = kSlotIcon});
  }
}

void MedalMatchRankWindow::HideGiftDetail() {
  if (!giftDetail->IsActiveSelf()) return;
  for (const Ref<Node> slot : _propTrans) slot->SetActive(false);
  giftDetail->SetActive(false);
  maskNode->SetActive(false);
}

void MedalMatchRankWindow::OnClickCloseBtn() {
  LogButton("close");
  // The flag is cleared before the claim, so a second press closes the window even if no reply has
  // come.
  if (_isEndAndNoReward) {
    // Nothing to show, but the match's end must still be claimed; the reply closes the window.
    _isEndAndNoReward = false;
    return ClaimRankPrize();
  }
  Close();
}

void MedalMatchRankWindow::OnClickHelpBtn() {
  LogButton("help");
  PopupWindow("MedalMatchHelp1Window");
}

void MedalMatchRankWindow::OnClickCupBtn() {
  LogButton("cup");
  PopupWindow("MedalMatchHelp2Window");
}

}  // namespace tovik
