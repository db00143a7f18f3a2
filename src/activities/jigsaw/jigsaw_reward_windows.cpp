/*
 * Pays out what the jigsaw gives and shows its side windows. The reward window serves both cases:
 * CollectPiece pays the drawn props and notifies the puzzle window, which then spends the brushes,
 * while CollectPicture unlocks the chapter and finishes the jigsaw. The gift window adds the day's
 * brushes to the model and reopens the puzzle, whose bar then runs up to them. Model state links
 * these windows: currentReward holds a drawn reward until it is collected, and jigsawMultiple
 * carries the video's multiple into Finish.
 */
#include "activities/jigsaw/chapters.h"
#include "activities/jigsaw/jigsaw_hall_btn.h"
#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "engine/net/network.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/props/prop_helper.h"
#include "player/props/prop_info.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr int kCollectedEvent = 202491120, kGiftEvent = 202491114;
constexpr char kSource[] = "jigsaw_reward", kPropSource[] = "jigsaw_reward_", kGiftPlacement[] = "jigsaw_daily_login";

JigsawModel& Model() { return JigsawModel::Instance(); }

/// The reward of the next piece: the one drawn before, or one of the configured alternatives; none where the
/// configuration has no alternative for the piece.
Json GetReward() {
  JigsawModel& jigsaw = Model();
  // Keeps an earlier draw, so closing and reopening cannot draw another reward; CollectPiece
  // clears it.
  if (jigsaw.currentReward) return jigsaw.currentReward;
  // The configuration counts pieces from 1: with three revealed, the key is "4". The cap keeps the
  // key in range once all are revealed.
  const int piece = std::min(jigsaw.PuzzleCount() + 1, JigsawModel::kPieces);
  const Json choices = jigsaw.BrushCollectReward().Find(std::to_string(piece));
  if (!choices.IsArray() || choices.Size() == 0) return {};
  jigsaw.currentReward = choices.Find(Random().Int(choices.Size()));
  return jigsaw.currentReward;
}

}  // namespace

/// The reward of a full piece, or of the whole picture. Closing it collects it.
class JigsawRewardWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/jigsaw/activity_jigsaw_reward";

  void OnClickReturnBtn() override { OnClickCollectBtn(); }

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClickCollectBtn();
  void CollectPiece();
  void CollectPicture();

  Ref<Node> rewardPuzzleObj, rewardBrushObj, propObj, propList;
  Ref<Text> title;
  // The props shown, which are exactly those that CollectPiece pays.
  std::vector<PropInfo> _props;
  // The copies made of propObj, owned by this showing and destroyed at the next.
  std::vector<Ref<Node>> _rewards;
  // isCollected stops a second tap, or a tap followed by the return button, from paying twice.
  bool _isPuzzle = false, isCollected = false;
};
TOVIK_WINDOW(JigsawRewardWindow);

void JigsawRewardWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("rewardPuzzleObj", rewardPuzzleObj);
  bind("rewardBrushObj", rewardBrushObj);
  bind("propObj", propObj);
  bind("propList", propList);
  bind("title", title);
  bind("OnClickCollectBtn", &JigsawRewardWindow::OnClickCollectBtn);
}

void JigsawRewardWindow::OnShow(const Args& args) {
  _isPuzzle = args.GetOr(0, false);
  isCollected = false;
  rewardPuzzleObj->SetActive(_isPuzzle);
  rewardBrushObj->SetActive(!_isPuzzle);
  title->SetText(Word::GetWord(_isPuzzle ? "Jigsaw_picture_title" : "Jigsaw_reward_title"));
  // propObj is only the template for the copies below and stays hidden itself.
  propObj->SetActive(false);
  // A window that is kept for reuse shows only this reward.
  for (const Ref<Node> old : _rewards) old->Destroy();
  _rewards.clear();
  _props.clear();
  // The whole picture pays no props; its reward is the chapter.
  if (_isPuzzle) return;

  for (const Json& entry : GetReward().Items()) {
    const PropInfo prop{.propId = entry.GetInt("id"),
                        .count = entry.GetInt("count"),
                        .seconds = entry.GetInt("seconds"),
                        .imgId = entry.GetInt("imgId")};
    // An entry that fails this test is neither shown nor paid.
    if (!prop.IsValidReward()) continue;
    const Ref<Node> copy = propObj->Clone(propObj->Parent());
    copy->SetActive(true);
    PropHelper::AddPropToBlockNode(copy->FindDeep("icon"), prop, {.width = 100, .height = 100});
    _rewards.push_back(copy);
    _props.push_back(prop);
  }
}

void JigsawRewardWindow::OnClickCollectBtn() {
  if (std::exchange(isCollected, true)) return;
  _isPuzzle ? CollectPicture() : CollectPiece();
}

// Pays first, then clears the draw, then notifies, then closes. Without props it still reveals the
// piece.
void JigsawRewardWindow::CollectPiece() {
  std::vector<BIValue> record = {"reward_clip"};
  for (const PropInfo& prop : _props) {
    PropHelper::LogGain(prop, kSource, kPropSource);
    PropHelper::ChangePropCount(prop.propId, prop.count, KvConst::PROP_FROM::None, prop.seconds, prop.imgId);
    // One entry for each prop, as id, count and seconds: two of prop 3 without a duration give
    // "3_2_0".
    record.emplace_back(fmt::format("{}_{}_{}", prop.propId, prop.count, prop.seconds));
  }
  // One notice is enough, however many of the props are coins; it carries the position of the
  // list.
  if (std::ranges::any_of(_props, [](const PropInfo& prop) { return prop.propId == KvConst::PROP_ID::COIN; })) {
    SendNotification(NOTICE_GET_GOLD_POS_CALLBACK, GainCoinData{.pos = propList->Position()});
  }
  BIClientLog::BI_COMMON(kCollectedEvent, record);
  // Cleared before the notice raises the piece count, so the next GetReward draws for the next
  // piece.
  Model().currentReward = Json();
  // The puzzle window answers with AddPuzzle, which takes the brushes and reveals the piece.
  SendNotification(NOTICE_COLLECT_PUZZLE);
  Close();
}

void JigsawRewardWindow::CollectPicture() {
  JigsawModel& jigsaw = Model();
  Close();
  Chapters::Write(jigsaw.CurrentSn(), "lock", false);
  BIClientLog::BI_COMMON(kCollectedEvent, {"reward_puzzle"});
  // Must come before OnBackHall below, which hides the hall button once the jigsaw is finished.
  jigsaw.SetIsFinish(true);
  PopupWindow("UnlockAniWindow", {std::string(Chapters::kSummerBeach)});
  if (JigsawHallBtn::Instance) JigsawHallBtn::Instance->OnBackHall();
}

/// The jigsaw's rules.
class JigsawHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/jigsaw/jigsaw_help";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("levelStep/label", levelText);
  }
  void OnShow(const Args&) override {
    // The text takes its two numbers in this order.
    levelText->SetText(Word::Format("jigsaw_info2", Model().FirstTryCount(), Model().BrushAddPassLevel()));
  }

  Ref<Text> levelText;
};
TOVIK_WINDOW(JigsawHelpWindow);

/// The picture as far as it has been painted, large.
class JigsawResultWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/jigsaw/jigsaw_result";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind.Children("puzzles", pieces);
    bind("progress", progress);
  }
  void OnShow(const Args&) override {
    const Json state = Model().PuzzleState();
    // Sets each piece on or off, so nothing remains from an earlier showing.
    for (int i = 0; i < std::ssize(pieces); ++i) pieces[i]->SetActive(state.GetString(i) == "1");
    progress->SetText(fmt::format("{}/{}", Model().PuzzleCount(), JigsawModel::kPieces));
  }

  std::vector<Ref<Node>> pieces;
  Ref<Text> progress;
};
TOVIK_WINDOW(JigsawResultWindow);

/// The day's gift of brushes, as it is or multiplied by a video. Either way the puzzle comes back to paint them in.
class JigsawSurpriseAdWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/jigsaw/activity_jigsaw_ad";

  void OnClickReturnBtn() override;

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args&) override;
  void OnClickJigsawAdsBtn();
  /// The video was watched: the gift is paid with the advertisement's multiple.
  void OnPlayJigsawAdSuccess();
  /// The video could not be played; the plain gift is still there.
  void OnPlayJigsawAdFail();
  // The common end of both ways to take the gift.
  void Finish();

  Ref<Text> MultipleText, wordTip, giftText;
  // Set once the gift is paid; from then on both buttons do nothing.
  bool isFinished = false;
};
TOVIK_WINDOW(JigsawSurpriseAdWindow);

void JigsawSurpriseAdWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("adBtn/label", MultipleText);
  bind("wordTip", wordTip);
  bind("giftText", giftText);
  bind("OnClickJigsawAdsBtn", &JigsawSurpriseAdWindow::OnClickJigsawAdsBtn);
}

void JigsawSurpriseAdWindow::OnShow(const Args&) {
  JigsawModel& jigsaw = Model();
  isFinished = false;
  MultipleText->SetText(std::to_string(jigsaw.BrushDailyMultiple()));
  wordTip->SetText(Word::Format("Daily_ads_stn", jigsaw.BrushDailyMultiple()));
  giftText->SetText(fmt::format("+{}", jigsaw.BrushAddDaily()));
  // Back to the plain gift, or a multiple from an earlier video would still count.
  jigsaw.jigsawMultiple = 1;
  BIClientLog::REWARD_AD_BUTTON_SHOW(kGiftPlacement);
}

// Pays nothing by itself: the gift waits for onReward. Without a network no video is tried, and
// the window stays open for the plain gift.
void JigsawSurpriseAdWindow::OnClickJigsawAdsBtn() {
  if (isFinished) return;
  BIClientLog::REWARD_AD_BUTTON_CLICK(kGiftPlacement, openTime);
  if (!Network::IsReachable()) return ShowToast(Word::GetWord("Team_nocnt_stn_big"));
  RewardedAd{.window = kGiftPlacement,
             .onReward = [this] { OnPlayJigsawAdSuccess(); },
             .onFail = [this] { OnPlayJigsawAdFail(); },
             .reportsFail = false}
      .Play(this);
}

void JigsawSurpriseAdWindow::OnPlayJigsawAdSuccess() {
  // Set before Finish, which multiplies by it.
  Model().jigsawMultiple = Model().BrushDailyMultiple();
  Finish();
}

// isFinished stays false, so the player can try the video again or take the plain gift.
void JigsawSurpriseAdWindow::OnPlayJigsawAdFail() {
  ShowToast(Word::GetWord("Tips_ads_failed"));
  BIClientLog::PLAY_AD_FAIL(kGiftPlacement);
}

// Leaving takes the plain gift instead of losing it.
void JigsawSurpriseAdWindow::OnClickReturnBtn() {
  if (isFinished) return;
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(kGiftPlacement, "normal_click");
  Finish();
}

// Pays once, however it is reached. With 12 brushes, a gift of 5 and a multiple of 3, the player
// has 12 + 3 * 5 = 27.
void JigsawSurpriseAdWindow::Finish() {
  if (std::exchange(isFinished, true)) return;
  JigsawModel& jigsaw = Model();
  jigsaw.SetDailyLogin(false);
  // BrushCountLast is left alone, and that difference makes the reopened puzzle window run its
  // bar.
  jigsaw.SetBrushCount(jigsaw.BrushCount() + jigsaw.jigsawMultiple * jigsaw.BrushAddDaily());
  Close();
  PopupWindow("JigsawPuzzleWindow");
  // Reports the piece being worked on, which is one more than those revealed.
  BIClientLog::BI_COMMON(kGiftEvent, {jigsaw.PuzzleCount() + 1, jigsaw.BrushCount(), jigsaw.BrushCountMax()});
}

}  // namespace tovik
