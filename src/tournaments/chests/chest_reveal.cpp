/*
 * Plays the opening of a chest, from its entrance to its disappearance. `Begin` makes the cards
 * hidden and picks an entrance by style; a cards-only reward runs on to the end by itself, while
 * the other two wait for `Open`, which plays the lid and deals the cards from the chest's place.
 * Both routes finish in `EndReveal`, which calls back, and `Leave` then clears the stage. These
 * steps share the kind, the cards with their places, and `isOpen`.
 */
#include "tournaments/chests/chest_reveal.h"

#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/words/word.h"

namespace tovik {
namespace {

using Style = ChestKind::Style;

// Up to six cards fill two rows of three; seven to nine need a third row and the smaller face.
constexpr size_t kMostFullSizeCards = 6;
// 330 is the y of the top row in the layouts of up to six cards, and where the middle one of three
// settles after its throw to 380.
constexpr float kTopRowY = 330, kDropWithoutChest = 200;
constexpr float kBoxPopSeconds = 0.1f, kBoxShrinkSeconds = 0.13f, kFlyingChestShrinkSeconds = 0.6f;

constexpr char kPictureFolder[] = "Skin1/images/ui/activity/";
/// The nodes of a box's layers, from the back.
constexpr std::array<const char*, 6> kLayers = {"shadow", "closed", "inside", "openLid", "lid", "front"};
using Layers = std::array<std::string, kLayers.size()>;

/// The layers of a chest of the month, whose sprites differ only in their first part.
Layers MonthLayers(std::string_view prefix) {
  Layers layers;
  // In the order of `kLayers`, since the two are paired by index: "weeklychest_1_" gives
  // "weeklychest_1_Closure" for "closed".
  constexpr std::array<const char*, kLayers.size()> kEndings = {"toOpen_Shadow",  "Closure",        "toOpen_Di",
                                                                "toOpen_Cover02", "toOpen_Cover01", "toOpen_Di_mask"};
  for (size_t i = 0; i < kEndings.size(); ++i) layers[i] = fmt::format("{}{}", prefix, kEndings[i]);
  return layers;
}

/// The sprite of each layer, by kind; a kind without a row looks like the first chest of the month.
const std::map<KvConst::PROP_FROM, Layers> kImageRes = {
    {KvConst::PROP_FROM::STAR_CHEST,
     {"starChest_toOpen_Shadow", "starChest_Closure", "StarChest_toOpen_Di", "starChest_toOpen_Cover02",
      "starChest_toOpen_Cover01", "starChest_toOpen_Di_mask"}},
    {KvConst::PROP_FROM::LEVEL_CHEST,
     {"MilestoneChest_toOpen_Shadow", "MilestoneChest_Closure", "MilestoneChest_toOpen_Di",
      "MilestoneChest_toOpen_Cover02", "MilestoneChest_toOpen_Cover01", "MilestoneChest_toOpen_Di_mask"}},
    {KvConst::PROP_FROM::TREARSURE_HUNT,
     {"TreasureHunt_toOpen_Shadow", "Treasurehunt_Closure", "Treasurehunt_toOpen_Di", "Treasurehunt_toOpen_Cover02",
      "Treasurehunt_toOpen_Cover01", "Treasurehunt_toOpen_Di_mask"}},
    {KvConst::PROP_FROM::TEAM_CHEST,
     {"TeamChest_toOpen_Shadow", "TeamChest_Closure", "TeamChest_toOpen_Di", "TeamChest_toOpen_Cover02",
      "TeamChest_toOpen_Cover01", "TeamChest_toOpen_Di_mask"}},
    {KvConst::PROP_FROM::Month_chest1, MonthLayers("weeklychest_1_")},
    {KvConst::PROP_FROM::Month_chest2, MonthLayers("weeklychest_2_")},
    {KvConst::PROP_FROM::Month_chest3, MonthLayers("weeklychest_3_")},
};

/// The skins of the flying chest, by `chestId`: the level chest's, then the star chest's.
constexpr std::array<const char*, 2> kFlyingSkins = {"skin_yellow", "skin_blue"};

/// A box's part of its clips' names.
std::string_view GetAniName(KvConst::PROP_FROM from) {
  if (from == KvConst::PROP_FROM::TREARSURE_HUNT) return "Treasurehunt";
  // The chests of the month, and any source without a row, share the clips named after the star
  // chest.
  return from == KvConst::PROP_FROM::TEAM_CHEST ? "TeamChest" : "StarChest";
}

// For the team's chest, "_open" gives "UIeffect_gk_chest_TeamChest_open"; without an ending the
// name is that of the entrance clip.
std::string BoxClip(const ChestKind& kind, std::string_view ending = "") {
  return fmt::format("UIeffect_gk_chest_{}{}", GetAniName(kind.from), ending);
}

}  // namespace

TOVIK_COMPONENT(ChestReveal);

// Entry n - 1 holds the places of n cards, so four cards use the fourth: three on top and one
// centred at y 134. Nine is the most that has a layout.
const std::array<std::vector<Vec2>, 9> ChestReveal::propTipPostion2 = {{
    {{0, 330}},
    {{140, 330}, {-140, 330}},
    {{230, 330}, {0, 380}, {-230, 330}},
    {{230, 330}, {0, 330}, {-230, 330}, {0, 134}},
    {{230, 330}, {0, 330}, {-230, 330}, {140, 134}, {-140, 134}},
    {{230, 330}, {0, 330}, {-230, 330}, {230, 134}, {0, 134}, {-230, 134}},
    {{230, 423}, {0, 423}, {-230, 423}, {230, 277}, {0, 277}, {-230, 277}, {0, 121}},
    {{230, 423}, {0, 423}, {-230, 423}, {230, 277}, {0, 277}, {-230, 277}, {140, 121}, {-140, 121}},
    {{230, 423}, {0, 423}, {-230, 423}, {230, 277}, {0, 277}, {-230, 277}, {230, 121}, {0, 121}, {-230, 121}},
}};

// When each card leaves the chest and when it arrives, in seconds. The times repeat after three
// cards, so the first, fourth and seventh all leave at 0.25 and arrive at 0.5.
const std::array<ChestReveal::FlightTime, 9> ChestReveal::startOpenTime = {{
    {0.25f, 0.5f},
    {22 / 60.f, 29 / 60.f},
    {21 / 60.f, 35 / 60.f},
    {0.25f, 0.5f},
    {22 / 60.f, 29 / 60.f},
    {21 / 60.f, 35 / 60.f},
    {0.25f, 0.5f},
    {22 / 60.f, 29 / 60.f},
    {21 / 60.f, 35 / 60.f},
}};

void ChestReveal::Bind(Binder& bind) {
  bind("aniBox", aniBox);
  bind.Children("MilestoneStarPos", MilestoneStarPos);
  bind.Children("path_pos", path_pos);
  bind("cards", cards);
  bind("caption", caption);
  bind("caption/title", captionText);
  bind("titleImg", titleImg);
  bind("btnOpen", btnOpen);
  bind("btnSpeedUp", btnSpeedUp);
  bind("nodeMask", nodeMask);
  bind("rewardLight", rewardLight);
  bind("starParticle", starParticle);
  bind("openChestBg", openChestBg);
  bind("curve", curve);
  bind("ChangeSpeedUp", &ChestReveal::ChangeSpeedUp);
  bind("ChangeSpeedNormal", &ChestReveal::ChangeSpeedNormal);
}

void ChestReveal::OnDestroy() {
  // The time scale is global and would outlast this view, so it goes back to 1 if the view is
  // destroyed while the speed-up button is still shown.
  if (btnSpeedUp->IsActiveSelf()) ChangeSpeedNormal();
}

void ChestReveal::Begin(const ChestKind& chestKind, const std::vector<PropInfo>& props, Callback<> whenRevealed) {
  kind = chestKind;
  onRevealed = std::move(whenRevealed);
  // Taken before an entrance moves the chest, as `DealCard` starts the cards from here.
  home = aniBox->node->LocalPosition();
  ResetPropTips(props);
  btnOpen->SetScale(0);
  // There is no chest to dress or open, so the open button stays at scale 0.
  if (kind.style == Style::CardsOnly) return PopUpCards();
  Dress();
  kind.style == Style::Flying ? FlyIn() : ShowBoxAni();
}

void ChestReveal::ResetPropTips(const std::vector<PropInfo>& props) {
  // `at` throws for more than nine rewards. An empty list skips the lookup, where size - 1 would
  // wrap around.
  if (!props.empty()) propTipPostion = propTipPostion2.at(props.size() - 1);
  for (const PropInfo& prop : props) {
    const auto card = propList.emplace_back(Instantiate<ChestPropTipCell>(ChestPropTipCell::resourceFile, cards));
    card->SetProp(prop);
    if (props.size() > kMostFullSizeCards) card->MakeCompact();
    // Hidden by scale, not by activity, so the later tweens just have to grow it to 1.
    card->node->SetScale(0);
  }
}

void ChestReveal::Dress() {
  aniBox->SetActive(true);
  captionText->SetText(Word::GetWord(kind.titleWord));
  caption->SetActive(true);
  // A flying chest is told apart by a skin, which `FlyIn` sets; the layers below are for boxes.
  if (kind.style == Style::Flying) return;
  const auto row = kImageRes.find(kind.from);
  const Layers& sprites = row != kImageRes.end() ? row->second : kImageRes.at(KvConst::PROP_FROM::Month_chest1);
  for (size_t i = 0; i < kLayers.size(); ++i) {
    aniBox->node->FindDeep(kLayers[i])->Get<Image>()->SetSprite(fmt::format("{}{}", kPictureFolder, sprites[i]));
  }
}

void ChestReveal::FlyIn() {
  const Ref<Node> chest = aniBox->node;
  std::vector<Vec3> path;
  path.reserve(path_pos.size());
  for (const Ref<Node> point : path_pos) path.push_back(point->LocalPosition());
  // One index picks both the skin and the starting place, so the children of "MilestoneStarPos"
  // must follow the order of `kFlyingSkins`.
  chestId = kind.from == KvConst::PROP_FROM::STAR_CHEST ? 1 : 0;
  aniBox->SetSkin(kFlyingSkins.at(chestId));
  chest->SetLocalPosition(MilestoneStarPos.at(chestId)->LocalPosition());
  chest->SetScale(0.3f);
  const auto invite = [this] {
    aniBox->Play("UIeffect_gk_chest_MilestoneChest_S_loop_01");
    tween::Scale(btnOpen, 1, 0.2f);
  };
  // The chest grows from 0.3 to 0.6 in 0.1 s, then flies for 1.5 s. Its growth to full size is
  // laid over the flight and ends at 0.6 s, so the open button appears while the chest is still
  // moving.
  tween::Sequence()
      .Append(tween::Scale(chest, 0.6f, 0.1f))
      .Append(tween::LocalPath(chest, path, 1.5f).SetEase(Ease::OutBack))
      .Insert(0.1f, tween::Scale(chest, 1, 0.5f).OnComplete(this, invite));
}

void ChestReveal::ShowBoxAni() {
  propIndex = 0;
  openChestBg->SetActive(true);
  nodeMask->SetActive(true);
  // The mask goes when the entrance clip ends; the open button starts to grow after 0.2 s,
  // whatever the length of the clip.
  GlobalFunc::PlayAnimtorClip(aniBox, BoxClip(kind), this, [this] { nodeMask->SetActive(false); });
  GameSetting::PlayEffect("chest_fly");
  After(0.2f, [this] { tween::Scale(btnOpen, 1, 0.3f); });
}

void ChestReveal::PopUpCards() {
  // Makes `Open` turn down a call, since these cards come out without one.
  isOpen = true;
  titleImg->SetActive(true);
  titleImg->SetScale(0);
  const Tween show = tween::Sequence().Append(tween::Scale(titleImg, 1, 0.4f).SetEase(Ease::OutBack));
  for (int i = 0; i < std::ssize(propList); ++i) {
    const Ref<ChestPropTipCell> card = propList[i];
    card->node->SetLocalPosition(PlaceOfCard(i) - Vec3(0, kDropWithoutChest, 0));
    // Inserted at 0.4 s, so the cards grow together once the title has its full size, and the
    // whole ends at 0.7 s. A card whose place is at y 330 is shown at 130 here.
    show.Insert(0.4f, tween::Scale(card->node, 1, 0.3f).SetEase(Ease::OutBack));
  }
  show.OnComplete(this, [this] { EndReveal(); });
}

bool ChestReveal::Open() {
  // A second call changes nothing and gets false, so the cards are dealt once.
  if (std::exchange(isOpen, true)) return false;
  // The button may still be growing from the entrance.
  tween::Kill(btnOpen);
  btnOpen->SetActive(false);
  kind.style == Style::Flying ? StartToOpenChest() : OpenOldChestAni();
  DealCards();
  return true;
}

void ChestReveal::StartToOpenChest() {
  nodeMask->SetActive(true);
  rewardLight->SetActive(true);
  aniBox->Play("UIeffect_gk_chest_MilestoneChest_open");
}

void ChestReveal::OpenOldChestAni() {
  btnSpeedUp->SetActive(true);
  starParticle->SetActive(false);
  // Drops the callback of an earlier clip, which could otherwise start the loop in the middle of
  // this one.
  calBackTimer.Cancel();
  calBackTimer =
      GlobalFunc::PlayAnimtorClip(aniBox, BoxClip(kind, propIndex == 0 ? "_open" : "_open_01"), this, [this] {
        aniBox->Play(BoxClip(kind, "_loop"));
        starParticle->SetActive(true);
        calBackTimer = {};
      });
}

Vec3 ChestReveal::PlaceOfCard(int index) const { return propTipPostion.at(index); }

void ChestReveal::DealCards() {
  // Without cards there is no flight to end the reveal, and the caller still has to be called
  // back.
  if (propList.empty()) return EndReveal();
  Tween last;
  for (int i = 0; i < std::ssize(propList); ++i) last = DealCard(i);
  last.OnComplete(this, [this] { EndReveal(); });
}

Tween ChestReveal::DealCard(int index) {
  const Ref<ChestPropTipCell> card = propList[index];
  const auto [start, arrival] = startOpenTime.at(index);
  card->node->SetLocalPosition(home);
  const Tween flight = tween::Sequence()
                           .AppendInterval(start)
                           .AppendCallback(this, [] { GameSetting::PlayEffect("chest_card_fly"); })
                           .Append(tween::LocalMove(card->node, PlaceOfCard(index), arrival - start).SetEase(curve))
                           .Join(tween::Scale(card->node, 1, arrival - start).SetEase(Ease::OutBack));
  // The middle one of three is thrown too high, and settles.
  if (propList.size() == 3 && index == 1) flight.Append(tween::LocalMoveY(card->node, kTopRowY, 0.1f));
  // `Duration` counts the settling move added above. The middle one of three arrives at about 0.48
  // s and is done at 0.58, so its sound falls on the arrival; a card without that move sounds 0.1
  // s before it lands. The first sound also ends a speed-up.
  After(flight.Duration() - 0.1f, [this] {
    GameSetting::PlayEffect("daily_bonus_card_land");
    ChangeSpeedNormal();
  });
  return flight;
}

void ChestReveal::EndReveal() {
  nodeMask->SetActive(false);
  btnSpeedUp->SetActive(false);
  ChangeSpeedNormal();
  // The callback is moved out before it runs, so nothing is left to call afterwards: each `Begin`
  // must lead here just once.
  std::exchange(onRevealed, nullptr)();
}

void ChestReveal::Leave(const Callback<>& onGone) {
  tween::Scale(kind.style == Style::CardsOnly ? titleImg : caption, 0, 0.4f);
  for (const Ref<ChestPropTipCell> card : propList) tween::Scale(card->node, 0, 0.13f);
  // A flying chest has no box to pop, and shrinks away slowly once its rewards are granted.
  const bool flying = kind.style == Style::Flying;
  // `onGone` is copied into the closure, as the caller's reference may be gone by the time it
  // runs.
  const auto clear = [this, onGone, flying] {
    for (const Ref<Node> part : {rewardLight, starParticle}) part->SetActive(false);
    if (flying) {
      // Runs on for 0.6 s after `onGone` is called, so the view must outlast that call for the
      // shrinking to be seen.
      tween::Scale(aniBox->node, 0, kFlyingChestShrinkSeconds).OnComplete(this, [this] { aniBox->SetActive(false); });
    } else {
      aniBox->SetActive(false);
    }
    tween::Fade(openChestBg, 0, 0.8f);
    onGone();
  };
  const Tween leave = tween::Sequence().AppendInterval(0.3f);
  if (flying) {
    // Waits as long as a box takes to pop and shrink, so `onGone` comes after 0.3 + 0.1 + 0.13 =
    // 0.53 s in either case.
    leave.AppendInterval(kBoxPopSeconds + kBoxShrinkSeconds);
  } else {
    leave.Append(tween::Scale(aniBox->node, 1.1f, kBoxPopSeconds))
        .Append(tween::Scale(aniBox->node, 0, kBoxShrinkSeconds));
  }
  leave.OnComplete(this, clear);
}

// Doubles the speed of whatever runs on the clock's scale, not just of these cards, until a
// landing card or `EndReveal` sets it back.
void ChestReveal::ChangeSpeedUp() { Clock::SetTimeScale(2); }

void ChestReveal::ChangeSpeedNormal() { Clock::SetTimeScale(1); }

}  // namespace tovik
