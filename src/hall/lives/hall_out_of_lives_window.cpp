/*
 * Gives the player lives in exchange for coins, a watched advertisement or an inbox gift, in the
 * hall as well as during a level. OnShow reads the lives, the inbox and the advertisement's
 * availability and sets the buttons from them. A refill, an inbox life used in a level and an
 * advertisement's life landing in a level end in the Success callback; the close button ends in
 * Fail. While canClose is false, the buttons that could end the window do nothing. Whether a level
 * is running is asked anew at each step rather than stored.
 */
#include "ads/analytics/bi_client_log.h"
#include "ads/config/ads_config_model.h"
#include "ads/rewarded_ad.h"
#include "ads/vexra_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "hall/lives/gifted_life.h"
#include "hall/lives/life_flight.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/lives/heart_helper.h"
#include "player/props/coin_payment.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"

namespace tovik {

/// Offers lives: a refill for coins, some for an advertisement, and those of the inbox. Its optional argument is a
/// `CallbackData`, of which at most one action runs, once. It cannot be left while a life is on its way.
class HallOutOfLivesWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_outoflives";

  void Close() override {
    // Code that closes the window directly is held back too, not just the button, and gets no sign
    // of it.
    if (canClose) BaseWindow::Close();
  }
  void OnBackKey() override { OnClickCloseBtn(); }

  /// For a template: one life more, past the maximum if need be; the countdown starts again at `maxLiveCount`.
  void AddNowLiveCount(int index);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnShow(const Args& args) override;
  void ShowTitle();
  void ShowLives();
  void ShowInbox();
  void ShowAdButton();
  void OnCountDownFinish();

  void OnClickCloseBtn();
  void OnClickFreeLivesBtn();
  void OnClickFreeLivesGrayBtn() { ShowToast(Word::GetWord("Tips_nolives_inbox")); }
  void OnClickRefillBtn();
  void Refill();
  void OnClickAdsBtn();
  void GrantAdLives();
  void OnLifeLanded();
  // Taking the callbacks empties the field, so a second call gets an empty set: after Success has
  // run, a later Fail has nothing left to call.
  CallbackData TakeCallbacks() { return std::exchange(_callbackData, {}); }
  /// The group of buttons that the layer shows.
  Ref<Node> FreeLivesButton() const { return hasCoin ? freeLivesobj_hascoin : freeLivesobj_nocoin; }
  Ref<Node> FreeLivesGray() const { return hasCoin ? freeLivesGray_hascoin : freeLivesGray_nocoin; }

  CallbackData _callbackData;
  bool canClose = true;
  /// The player's document, its local and server parts, and the running game, as at the window's creation.
  Json gameData;
  /// Set only by a template.
  int maxLiveCount = 0;
  GameRunningData* runningModel = nullptr;
  Json serverData;
  UserInfoModel* userInfo = nullptr;
  /// The layer sells a refill.
  bool hasCoin = false;
  /// The lives that the label shows.
  int index = 0;

  /// Two groups of buttons, one with the refill for coins and one without.
  Ref<Node> node_hascoin, node_nocoin;
  Ref<Node> freeLivesobj_hascoin, freeLivesobj_nocoin, freeLivesGray_hascoin, freeLivesGray_nocoin;
  Ref<Text> freeLives_hascoin, freeLives_nocoin;
  Ref<Node> mainAdObj1, mainAdObj2;
  Ref<Text> adLabel1, adLabel2;
  /// The inbox's badges, their counts, and their two looks: the inbox holds lives, or none.
  std::vector<Ref<Image>> liveIconImages;
  std::vector<Ref<Text>> liveCountTexts;
  static constexpr std::array<const char*, 2> liveSprites = {"badge_red", "badge_grey"};
  Ref<Node> refillBtn, withLives, withoutLives;
  Ref<Text> outofOrMoreLiveLabel, heartLabel, refillPrice;
  Ref<CountDownTimer> nextLifeLabel;
};

TOVIK_WINDOW(HallOutOfLivesWindow);

namespace {

using KvConst::ADBtnPos::MainLivesWindow;
using KvConst::HeartData::MaxHeart;

constexpr char kBIName[] = "pupop_outoflives";
constexpr int kOpenInboxEvent = 202491130;
constexpr int kRefillPrice = 100;
constexpr int kMostLivesForAnotherAd = 3;
constexpr float kFlightGapSeconds = 0.5f, kLeaveSeconds = 1.4f;

bool IsInLevel() { return GameRunningData::Instance().isGaming; }
// These analytics strings differ in their capitals, _game here and _Game in ShownName, so one
// cannot stand in for the other.
const char* NameWithPlace() { return IsInLevel() ? "pupop_outoflives_game" : "pupop_outoflives_hall"; }
const char* ShownName() { return IsInLevel() ? "pupop_outoflives_Game" : "pupop_outoflives_Hall"; }
const char* ClickName() { return IsInLevel() ? "pupop_outoflives_game_ClickAD" : "pupop_outoflives_hall_ClickAD"; }
const char* Place() { return IsInLevel() ? "Game" : "Hall"; }
int InboxSize() { return UserInfoModel::Instance().LiveList().Size(); }

// Looks up the hearts in the reward for this button's place. A reward without hearts counts as 1,
// and the result is held between 1 and MaxHeart, so 0 becomes 1 and a number above MaxHeart
// becomes MaxHeart. The loop in GrantAdLives thus sends at least one life, without which nothing
// would set canClose back to true.
int DrawAdLives() {
  const std::map<int, int> reward = GlobalFunc::GetAdReward(MainLivesWindow);
  const auto lives = reward.find(KvConst::PROP_ID::HEART);
  return lives == reward.end() ? 1 : std::max(std::min(lives->second, MaxHeart), 1);
}

}  // namespace

void HallOutOfLivesWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("ribbon/title", outofOrMoreLiveLabel);
  bind("heartLabel", heartLabel);
  bind("nextLifeLabel", nextLifeLabel);
  bind("withLives", withLives);
  bind("withoutLives", withoutLives);
  bind("refillBtn", refillBtn);
  bind("refillBtn/price", refillPrice);
  bind("node_hascoin", node_hascoin);
  bind("node_nocoin", node_nocoin);
  bind("mainAdObj1", mainAdObj1);
  bind("mainAdObj1/label", adLabel1);
  bind("mainAdObj2", mainAdObj2);
  bind("mainAdObj2/label", adLabel2);
  bind("freeLivesobj_hascoin", freeLivesobj_hascoin);
  bind("freeLivesobj_hascoin/label", freeLives_hascoin);
  bind("freeLivesGray_hascoin", freeLivesGray_hascoin);
  bind("freeLivesobj_nocoin", freeLivesobj_nocoin);
  bind("freeLivesobj_nocoin/label", freeLives_nocoin);
  bind("freeLivesGray_nocoin", freeLivesGray_nocoin);
  bind.All("liveIconImages", liveIconImages);
  bind.All("liveCountTexts", liveCountTexts);
  bind("maxLiveCount", maxLiveCount);
  bind("GainAHeart", &HallOutOfLivesWindow::OnCountDownFinish);
  bind("AddNowLiveCount", &HallOutOfLivesWindow::AddNowLiveCount);
  bind("OnClickCloseBtn", &HallOutOfLivesWindow::OnClickCloseBtn);
  bind("OnClickFreeLivesBtn", &HallOutOfLivesWindow::OnClickFreeLivesBtn);
  bind("OnClickFreeLivesGrayBtn", &HallOutOfLivesWindow::OnClickFreeLivesGrayBtn);
  bind("OnClickRefillBtn", &HallOutOfLivesWindow::OnClickRefillBtn);
  bind("OnClickAdsBtn", &HallOutOfLivesWindow::OnClickAdsBtn);
}

void HallOutOfLivesWindow::OnCreate() {
  userInfo = &UserInfoModel::Instance();
  runningModel = &GameRunningData::Instance();
  gameData = userInfo->Game();
  serverData = userInfo->Server();
}

void HallOutOfLivesWindow::OnDestroy() {
  // Only in a level is the time stamped and the document saved here; in the hall this step writes
  // nothing.
  if (runningModel->isGaming) {
    gameData.Set("lastTime", Clock::Time());
    userInfo->Save();
  }
  BaseWindow::OnDestroy();
}

// Adds to the server part directly and not through HeartHelper, so no maximum is applied. The
// label and countdown are redrawn just when the count equals maxLiveCount: with 5 there, going
// from 4 to 5 redraws and going from 5 to 6 does not.
void HallOutOfLivesWindow::AddNowLiveCount(int) {
  const int lives = serverData.GetInt("heart") + 1;
  serverData.Set("heart", lives);
  if (lives == maxLiveCount) ShowLives();
  userInfo->Save(true);
}

void HallOutOfLivesWindow::OnShow(const Args& args) {
  _callbackData = args.GetOr<CallbackData>(0, {});
  canClose = true;
  // This is set before ShowInbox runs, which uses it to pick the button of the visible group.
  hasCoin = LayerConfigModel::Instance().GetBool("outoflives_hascoin");
  node_hascoin->SetActive(hasCoin);
  node_nocoin->SetActive(!hasCoin);
  refillPrice->SetText(kRefillPrice);
  // ShowLives has to run before ShowTitle, which reads the index set by it.
  ShowLives();
  // The title and Tovik keep to what the player came with, also once lives come in.
  ShowTitle();
  ShowInbox();
  ShowAdButton();
}

void HallOutOfLivesWindow::ShowTitle() {
  outofOrMoreLiveLabel->SetText(Word::GetWord(HeartHelper::GetHeart() == 0 ? "OutLives_title" : "OutLives_title1"));
  withLives->SetActive(index > 0);
  withoutLives->SetActive(index <= 0);
}

void HallOutOfLivesWindow::ShowLives() {
  index = HeartHelper::GetHeart();
  heartLabel->SetText(index);
  // A stamp of 0 or less is taken to mean that no life is due, and the label then says that the
  // lives are full.
  if (const int64_t next = HeartHelper::GetNextRecoverTimeStamp(); next > 0) {
    nextLifeLabel->SetEndTime(next);
  } else {
    nextLifeLabel->Stop();
    nextLifeLabel->SetLabel(Word::GetWord("H_lives_full"));
  }
}

void HallOutOfLivesWindow::OnCountDownFinish() {
  // In a level there is no top bar to credit the life.
  HeartHelper::GainAHeart();
  ShowLives();
}

void HallOutOfLivesWindow::ShowInbox() {
  const int count = InboxSize();
  // In the hall the button stays usable with an empty inbox, since it opens the inbox window. In a
  // level it spends a gift on the spot, so it needs at least one.
  const bool isOfUse = !IsInLevel() || count > 0;
  FreeLivesButton()->SetActive(isOfUse);
  FreeLivesGray()->SetActive(!isOfUse);
  for (const Ref<Text> label : {freeLives_hascoin, freeLives_nocoin})
    label->SetText(Word::GetWord(IsInLevel() ? "OutLives_btn_inbox" : "OutLives_btn_free"));
  for (const Ref<Image> icon : liveIconImages) icon->SetSprite(liveSprites[count >= 1 ? 0 : 1]);
  // An empty inbox clears the number instead of showing 0.
  for (const Ref<Text> text : liveCountTexts) text->SetText(count >= 1 ? std::to_string(count) : "");
}

void HallOutOfLivesWindow::ShowAdButton() {
  // Both conditions must hold: room for another life and a video that may be shown. Otherwise the
  // function leaves before it draws a reward or reports the button as shown.
  const bool offered =
      HeartHelper::GetHeart() < MaxHeart && VexraController::Instance().CheckCanShowAD(MainLivesWindow);
  mainAdObj1->SetActive(offered);
  mainAdObj2->SetActive(offered);
  if (!offered) return;
  const std::string label = Word::Format("Ads_Addlife", DrawAdLives());
  adLabel1->SetText(label);
  adLabel2->SetText(label);
  BIClientLog::REWARD_AD_BUTTON_SHOW(ShownName());
}

void HallOutOfLivesWindow::OnClickCloseBtn() {
  // The check has to precede TakeCallbacks: Close would refuse silently, but the callbacks would
  // already be spent.
  if (!canClose) return;
  TakeCallbacks().Fail();
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(NameWithPlace(), "close");
  Close();
}

void HallOutOfLivesWindow::OnClickFreeLivesBtn() {
  if (!canClose) return;
  if (!IsInLevel()) {
    using KvConst::LiveWindowFrom::AddLiveWindow;
    BIClientLog::REWARD_NOAD_BUTTON_CLICK(NameWithPlace(), "freeLives");
    BIClientLog::BI_COMMON(kOpenInboxEvent, {AddLiveWindow, InboxSize(), std::to_string(HeartHelper::GetHeart())});
    // Neither callback runs on this branch; the window just makes way for the inbox.
    PopupWindow("HallLivesWindow", AddLiveWindow);
  } else if (InboxSize() > 0) {
    // The first entry is used up without a list to choose from. Index 0 is valid because the inbox
    // was just found not to be empty.
    GiftedLife::Remove(0, "_GameUnBox");
    HeartHelper::AddOneHeart();
    TakeCallbacks().Success();
    BIClientLog::REWARD_NOAD_BUTTON_CLICK(NameWithPlace(), "useInboxLife");
  }
  Close();
}

void HallOutOfLivesWindow::OnClickRefillBtn() {
  if (!canClose) return;
  // Full lives are turned away before a payment begins, so no coins are touched.
  if (HeartHelper::GetHeart() >= MaxHeart) return ShowToast(Word::GetWord("Tips_lives_full"));

  using Outcome = CoinPayment::Outcome;
  const CoinPayment payment{.window = kBIName,
                            .price = kRefillPrice,
                            .shopReason = IsInLevel() ? std::optional(KvConst::TO_SHOP::BUY_PROP) : std::nullopt,
                            .onPaid = [this](bool) { Refill(); },
                            .onReturn = [this] { PopupWindow<HallOutOfLivesWindow>(_callbackData); }};
  const Outcome outcome = payment.Pay(this);
  // Only a payment made or a trip to the shop closes the window. After another outcome it stays
  // open, so the player can still choose something else.
  if (outcome != Outcome::Paid && outcome != Outcome::Shop) return;
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(NameWithPlace(), "refill");
  Close();
}

void HallOutOfLivesWindow::Refill() {
  // A bundle from the shop may have filled them meanwhile.
  if (HeartHelper::GetHeart() >= MaxHeart) {
    // The price has been paid by now, so it is handed back: 100 coins taken, 100 returned.
    PropHelper::ChangePropCount(KvConst::PROP_ID::COIN, kRefillPrice);
  } else {
    BIClientLog::HALL_REFILL_CLICK(Place(), HeartHelper::GetHeart());
    GameSetting::PlayEffect("ui_life_fill");
    HeartHelper::AddFullHeart();
  }
  // Both branches end in Success, since a player whose coins came back has full lives as well.
  TakeCallbacks().Success();
}

void HallOutOfLivesWindow::OnClickAdsBtn() {
  if (!canClose) return;
  // Lives are granted only through onReward. The click report below stands outside it and so does
  // not depend on the reward being earned.
  RewardedAd{
      .window = kBIName, .onReward = [this] { GrantAdLives(); }, .log = AdRewardLog::None, .logName = NameWithPlace()}
      .Play(this);
  BIClientLog::REWARD_AD_BUTTON_CLICK(ClickName(), openTime);
}

void HallOutOfLivesWindow::GrantAdLives() {
  // The cap is looked at before this video counts, so the button stays for the last video of the day.
  const bool isCapped = !VexraController::Instance().CheckCanShowAdByPlayTimes(MainLivesWindow);
  // The lives are counted before the new ones land. With 3 the button may stay; with 4 it goes,
  // even if more videos are allowed.
  if (isCapped || HeartHelper::GetHeart() > kMostLivesForAnotherAd) {
    mainAdObj1->SetActive(false);
    mainAdObj2->SetActive(false);
  }
  GetModel<AdsConfigModel>().AddUseTime(MainLivesWindow);

  // Set before the flights are scheduled, so that the window cannot be closed before the first
  // life lands.
  canClose = false;
  const int lives = DrawAdLives();
  for (int i = 0; i < lives; ++i) {
    // Flights start 0.5 seconds apart: three lives leave at 0, 0.5 and 1 second. Each is credited
    // by its own landing and not here.
    AfterEvenIfDestroyed(static_cast<float>(i) * kFlightGapSeconds, [this] {
      FlyLife(node, heartLabel->node, {this, [this] { OnLifeLanded(); }});
    });
    BIClientLog::LIVE_COIN_DETAIL("pro_hearts", "main_lives_window", lives);
  }
  BIClientLog::PLAY_REWARD_RECEIVED(kBIName);
}

// Runs once for each life that lands. The heart is added first, because ShowLives reads the new
// count, and the notice goes out after that so that listeners find it changed too.
void HallOutOfLivesWindow::OnLifeLanded() {
  HeartHelper::AddOneHeart();
  ShowLives();
  SendNotification(NOTICE_CHANGE_HEART);
  canClose = true;
  BIClientLog::PLAY_AD_SUCCESS(NameWithPlace(), BICounts());
  // In the hall the window stays open, and its callbacks wait for the player's next choice.
  if (!IsInLevel()) return;
  // In a level the window ends itself 1.4 seconds after a landing, which leaves the new count on
  // view for a moment. If several landings get this far, TakeCallbacks lets Success run only the
  // first time.
  After(kLeaveSeconds, [this] {
    // Another video may have been watched meanwhile; its lives will end the window.
    if (!canClose) return;
    TakeCallbacks().Success();
    Close();
  });
}

}  // namespace tovik
