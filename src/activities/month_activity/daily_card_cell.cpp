/*
 * Runs one card through its flight, its idle loop and its turn. The flight ends in StartToShake,
 * and from then on each clip that ends calls LoopShake, which draws the next one through Play,
 * until TurnCard breaks the chain. The one timer holds the pending end of the current clip, so
 * whoever starts a clip must cancel it first.
 */
#include "activities/month_activity/daily_card_cell.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "framework/framework.h"
#include "player/props/prop_helper.h"

namespace tovik {
namespace {

constexpr Vec2 kStart{0, -800};
constexpr int kDrawCount = 40, kShakeCount = 4;
constexpr float kSparkleLead = 0.5f;

}  // namespace

TOVIK_COMPONENT(DailyCardCell);

void DailyCardCell::Bind(Binder& bind) {
  bind("aniCard", aniCard);
  bind("nodeBgFront", nodeBgFront);
  bind("nodeProp", nodeProp);
  bind("particle", particle);
}

void DailyCardCell::SetProp(int propId, int propCount, int seconds) {
  PropHelper::AddPropToBlockNode(nodeProp, {.propId = propId, .count = propCount, .seconds = seconds});
}

// The flight takes half the time to pass the target, a quarter to swing back and a quarter to
// settle. With a target of (0, 200) and a rate of 0.1, `way` is (0, 100), so the legs end at (0,
// 300), (0, 130) and (0, 200).
void DailyCardCell::MoveToPos(Vec2 target, float time, int ease, float rate) {
  node->SetLocalPosition({kStart.x, kStart.y, 0});
  const Vec2 way = (target - kStart) * rate;
  const auto at = [](Vec2 point) { return Vec3{point.x, point.y, 0}; };
  const Ease given = static_cast<Ease>(std::max(ease, 0)), first = static_cast<Ease>(std::max(ease - 1, 0));
  tween::Kill(node);
  tween::Sequence()
      .Append(tween::LocalMove(node, at(target + way), time * 0.5f).SetEase(first))
      .Append(tween::LocalMove(node, at(target - way * 0.7f), time * 0.25f).SetEase(given))
      .Append(tween::LocalMove(node, at(target), time * 0.25f).SetEase(given))
      .OnComplete(this, [this] { StartToShake(); })
      .SetTarget(node);
}

void DailyCardCell::StartToShake() { Play(aniShakeName.back()); }

void DailyCardCell::Play(std::string_view clip) {
  timer.Cancel();
  aniCard->Stop();
  timer = GlobalFunc::PlayAnimtorClip(aniCard, clip, this, [this] { LoopShake(); });
}

void DailyCardCell::LoopShake() {
  const int draw = CosmeticRandom().Int(kDrawCount);
  if (draw >= kShakeCount) nodeBgFront->SetActive(true);
  // Draws 0 to 3 pick a shake; 4 and above are all cut to index 4, the plain clip.
  Play(aniShakeName[std::min<size_t>(draw, aniShakeName.size() - 1)]);
}

float DailyCardCell::TurnCard(bool isSelect) {
  // Without this the end of the idle clip would start another one over the turn.
  timer.Cancel();
  const std::string_view turn = isSelect ? "UIeffect_Card_Animation_FanMian" : "UIeffect_Card_Animation_FanMian_PT";
  aniCard->Stop();
  timer =
      GlobalFunc::PlayAnimtorClip(aniCard, turn, this, [this] { aniCard->Play("UIeffect_Card_Animation_F_stand"); });
  return aniCard->Length(turn);
}

void DailyCardCell::Select() {
  GameSetting::PlayEffect("daily_bonus_card_turn");
  const float turn = TurnCard(true);
  After(turn, [] { GameSetting::PlayEffect("daily_bonus_card_land"); });
  // A turn of 1.2 seconds sparkles at 0.7; one shorter than the lead sparkles at once.
  After(std::max(turn - kSparkleLead, 0.f), [this] { particle->SetActive(true); });
}

}  // namespace tovik
