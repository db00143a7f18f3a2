/*
 * Pays out an amount in step with an animation. Load splits the amount among the coins, each coin
 * gets its own delayed sequence, and Land credits a share as that sequence ends. The last coin
 * takes whatever is left, saves, reports back and destroys the object. What is still owed lives in
 * `unpaid`, which landings and early endings share, so that nothing is credited twice.
 */
#include "idle/flights/idle_fly_coin.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"

namespace tovik {
namespace {

constexpr std::string_view kCoinClip = "UIeffect_idle_coin", kDiamond = "diamond";
constexpr float kGapSeconds = 0.06f, kLegSeconds = 0.3f;
/// From a coin's appearance to its last leg.
constexpr float kHoverSeconds = 1.2f;

Vec3 Flat(Vec3 point) { return {point.x, point.y, 0}; }

}  // namespace

TOVIK_COMPONENT(IdleFlyCoin);

Ref<IdleFlyCoin> IdleFlyCoin::Create() { return Instantiate<IdleFlyCoin>("idle_fly_coin", ViewHelper::UICanvas); }

void IdleFlyCoin::Answer(Ref<Node> target, Vec3 start, int64_t coins, Callback<> onLanded) {
  Create()->FlyTo(target->Position(), start, coins, std::move(onLanded));
}

void IdleFlyCoin::Bind(Binder& bind) {
  bind.Children("ani_coins", ani_coins);
  bind("number", number);
  bind("spr_coin", spr_coin);
  bind("spr_diamond", spr_diamond);
}

void IdleFlyCoin::OnCreate() {
  _uieffect_idle_coin_hash = static_cast<int>(StringHash{}(kCoinClip));
  icons = node->GetAllInChildren<Image>();
  coin_size = spr_coin.Size();
  diamond_size = spr_diamond.Size();
  for (const Ref<Animator> coin : ani_coins) homes.push_back(coin->node->LocalPosition());
}

// Coin i lands at 0.06 * i + 1.2 + 0.3 seconds: the first after 1.5, the sixth after 1.8.
void IdleFlyCoin::FlyTo(Vec3 target, Vec3 start, int64_t coins, Callback<> onLanded) {
  Load(start, "coin", coins);
  onFinish = std::move(onLanded);
  for (int i = 0; i < std::ssize(ani_coins); ++i) {
    Launch(i).AppendInterval(kHoverSeconds).Append(tween::Move(ani_coins[i]->node, target, kLegSeconds));
  }
}

void IdleFlyCoin::FlyInCurve(Ref<Node> target, Vec3 middle, Vec3 start, std::string_view kind, int64_t amount,
                             Callback<> onLanded) {
  Load(start, kind == kDiamond ? kDiamond : "coin", amount);
  onFinish = std::move(onLanded);
  bouncer = target;
  // Measured after Load has moved the node, so the label keeps its offset from the coins when it
  // reappears at the middle point.
  const Vec3 firstLeg = Flat(middle - start), labelPosition = number->node->Position() + firstLeg;
  number->SetActive(false);
  for (int i = 0; i < std::ssize(ani_coins); ++i) {
    const Ref<Node> coin = ani_coins[i]->node;
    // The first leg's time is taken out of the hover, so a curved flight lasts as long as a
    // straight one: 0.3 + 0.9 + 0.3 = 1.5 seconds.
    Launch(i)
        .Append(tween::Move(coin, coin->Position() + firstLeg, kLegSeconds))
        .AppendCallback(this, [this, labelPosition] { PlayLabelAni(number, labelPosition); })
        .AppendInterval(kHoverSeconds - kLegSeconds)
        .Append(tween::Move(coin, target->Position(), kLegSeconds));
  }
}

void IdleFlyCoin::Load(Vec3 start, std::string_view kind, int64_t amount) {
  SetType(kind);
  node->SetPosition(Flat(start));
  number->SetText("+" + IdleDataModel::ConvertNumber(amount));
  unpaid = amount;
  // Rounded down; the last coin makes up the difference. With 8 coins, 100 gives seven shares of
  // 12 and a last one of 16, and 5 gives seven of 0 and a last one of 5.
  share = amount / std::ssize(ani_coins);
}

void IdleFlyCoin::SetType(std::string_view kind) {
  diamonds = kind == kDiamond;
  for (const Ref<Image> icon : icons) {
    icon->SetSprite(diamonds ? spr_diamond : spr_coin);
    icon->node->SetSize(diamonds ? diamond_size : coin_size);
  }
}

Tween IdleFlyCoin::Launch(int index) {
  const auto appear = [coin = ani_coins[index]] {
    coin->SetActive(true);
    coin->Play(kCoinClip);
  };
  // The callers append their legs to this sequence, so Land runs after the final leg and not after
  // the coin's appearance.
  return tween::Sequence()
      .AppendInterval(kGapSeconds * static_cast<float>(index))
      .AppendCallback(this, appear)
      .OnComplete(this, [this, index] { Land(index); });
}

void IdleFlyCoin::PlayLabelAni(Ref<Text> text, Vec3 position) {
  const Ref<Node> label = text->node;
  label->SetActive(true);
  label->SetPosition(position);
  label->SetScale(0);
  label->SetAlpha(0);
  // Every coin that reaches the middle restarts the label, so the earlier animation is stopped
  // before it can pull against the new one.
  labelAni.Kill();
  // Pops in by 0.35 seconds, rests until 1, rises until 1.9, and fades from 3 to 3.9.
  labelAni = tween::Sequence()
                 .Append(tween::Scale(label, 1, 0.35f).SetEase(Ease::OutBack))
                 .Join(tween::FadeGroup(label, 1, 0.35f))
                 .AppendInterval(0.65f)
                 .Append(tween::MoveY(label, position.y + 1, 0.9f))
                 .Insert(3, tween::FadeGroup(label, 0, 0.9f))
                 .OnComplete(this, [label] { label->SetActive(false); });
}

void IdleFlyCoin::Land(int index) {
  // Empty means that all has been settled already. An amount of 0 still counts as present, so such
  // a flight ends normally.
  if (!unpaid) return;
  ani_coins[index]->node->SetLocalPosition(homes[index]);
  ani_coins[index]->SetActive(false);
  const bool isLast = index == std::ssize(ani_coins) - 1;
  // With a single coin the button bounces twice at once.
  if (bouncer && index == 0) GlobalFunc::PlayHallBtnAni(bouncer, false, true);
  // Relies on the last coin landing last, which the growing delay in Launch ensures.
  if (!isLast) return Credit(share);
  if (bouncer) GlobalFunc::PlayHallBtnAni(bouncer, false, true);
  // Settling comes before the callback, which thus finds the full amount credited and saved. It
  // also leaves nothing for OnDestroy to pay.
  Settle();
  onFinish();
  DestroySelf();
}

void IdleFlyCoin::DestroySelf() { node->Destroy(); }

// Needs `unpaid` to hold a value. The amount is passed by value because Settle hands over
// `*unpaid` itself: through a reference, the subtraction would make it 0 before it was paid.
void IdleFlyCoin::Credit(int64_t amount) {
  *unpaid -= amount;
  IdleDataModel& model = IdleDataModel::Instance();
  diamonds ? model.AddDiamond(amount) : model.AddCoin(amount);
}

void IdleFlyCoin::Settle() {
  if (!unpaid) return;
  Credit(*unpaid);
  // Makes a second call harmless, as when the destruction follows the last landing.
  unpaid.reset();
  IdleDataModel::Instance().Save();
}

}  // namespace tovik
