/*
 * Shows one gift box of the medal match, from its flight to the claim. OnShow stores the prizes
 * and flies the package in, OnUnwrap lays out the icons and allows the claim, and the claim button
 * then ends the window. A gold-medal gift is granted and marked in the player's record on the
 * spot, while a rank prize is only asked for and granted when the server's reply arrives. The
 * prizes come in through the arguments, so the opener decides what is shown.
 */
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "framework/views/gift_box_window.h"
#include "player/document/user_info_model.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"
#include "tournaments/medal_match/medal_match.h"

namespace tovik {
namespace {

using namespace MedalMatch;

constexpr float kMaskSeconds = 0.5f, kMaskAlpha = 0.8f, kClaimStartScale = 0.3f;
constexpr float kIconSize = 80;
// The value in "giftStatus" that marks a gift as taken.
constexpr int kClaimed = 2;

}  // namespace

/// One prize of the medal match, flown in as a gift and opened: a gold-medal gift, granted here, or the rank prize of
/// an ended match, which the server is asked for.
class MedalMatchGiftWindow final : public GiftBoxWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_medalcompetition_gift";

 private:
  void Bind(Binder& bind) override {
    GiftBoxWindow::Bind(bind);
    bind.All("giftPackage", giftPackages);
    bind("bgMask", bgMask);
    bind("propObj", propObj);
    bind("giftTitle", giftTitle);
    bind("OnClickClaimBtn", &MedalMatchGiftWindow::OnClickClaimBtn);
  }

  void OnShow(const Args& args) override;
  void OnUnwrap() override;
  void SetReward();
  void OnClickClaimBtn();

  int _giftIndex = 0;
  bool isMatchReward = false, isClaimable = false;
  std::vector<PropInfo> _props;
  std::vector<BIValue> rewardData;
  std::vector<Ref<Node>> propList;
  std::vector<Ref<Animator>> giftPackages;
  Ref<Image> bgMask;
  Ref<Node> propObj;
  Ref<Text> giftTitle;
};
TOVIK_WINDOW(MedalMatchGiftWindow);

void MedalMatchGiftWindow::OnShow(const Args& args) {
  // The arguments are the gift's index, the point the package flies from and the prizes. A
  // negative index stands for the rank prize, and the clamp then gives it the first package: -1
  // becomes 0.
  const int index = args.GetOr(0, 0);
  isMatchReward = index < 0;
  _giftIndex = std::clamp(index, 0, static_cast<int>(giftPackages.size()) - 1);
  _props = args.GetOr(2, std::vector<PropInfo>());
  // Stays false until the box is unwrapped, so a tap during the flight claims nothing.
  isClaimable = false;

  for (const Ref<Animator> gift : giftPackages) gift->SetActive(false);
  bgMask->SetAlpha(0);
  claimObj->SetScale(kClaimStartScale);
  claimObj->SetActive(false);
  giftObj->SetActive(false);
  giftTitle->SetActive(false);

  FlyIn(giftPackages.at(_giftIndex), args.GetOr(1, Vec3{}));
  tween::Fade(bgMask, kMaskAlpha, kMaskSeconds);
}

void MedalMatchGiftWindow::OnUnwrap() {
  SetReward();
  giftTitle->SetText(Word::GetWord(isMatchReward ? "mc_prize_title" : "mc_gift_title"));
  giftTitle->SetActive(true);
  isClaimable = true;
}

void MedalMatchGiftWindow::SetReward() {
  // Gifts are counted from 1 in the log, so index 0 is sent as "1".
  rewardData = {Entry().GetString("sn"), std::to_string(_giftIndex + 1)};
  for (const BIValue& text : PrizeTexts(_props)) rewardData.push_back(text);
  // Removes the icons of an earlier showing. They are clones; propObj itself is the pattern for
  // the new ones and must stay.
  for (const Ref<Node> icon : propList) icon->Destroy();
  propList.clear();
  for (size_t i = 0; i < _props.size(); ++i) {
    const Ref<Node> icon = propObj->Clone(propObj->Parent());
    icon->SetActive(true);
    icon->name = fmt::format("gift{}", i);
    propList.push_back(icon);
    PropHelper::AddPropToBlockNode(icon, _props[i], {.alignment = Vec2{1, 0}, .width = kIconSize, .height = kIconSize});
  }
  if (!isMatchReward) Log(BI::GiftShown, rewardData);
}

void MedalMatchGiftWindow::OnClickClaimBtn() {
  // The flag is cleared in the same step that tests it, so a second tap before the window has
  // closed can't grant the gift again.
  if (!std::exchange(isClaimable, false)) return;
  if (isMatchReward) {
    ClaimRankPrize();
  } else {
    Grant(_props, "league_reward");
    const Json gifts = Record().EnsureArray("giftStatus");
    // The check keeps a status list that is shorter than the gift's index from being written past
    // its end. The mark is saved before the notice goes out, so that listeners who read the record
    // find the gift taken.
    if (_giftIndex < gifts.Size()) gifts.Set(_giftIndex, kClaimed);
    UserInfoModel::Instance().Save();
    SendNotification(NOTICE_MEDAL_MATCH_UPDATE_GIFT);
    Log(BI::GiftClaimed, rewardData);
  }
  Close();
}

}  // namespace tovik
