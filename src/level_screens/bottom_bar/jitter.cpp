/*
 * Shakes nodes by giving them a new random offset from a remembered rest position on each update,
 * then tweens them back. DoShake records the positions, OnUpdate moves the nodes until the
 * duration is used up, and Settle returns them. The recorded positions are kept until that return
 * completes.
 */
#include "level_screens/bottom_bar/jitter.h"

namespace tovik {
namespace {

constexpr float kSettleTime = 0.1f;
/// The board's root is placed in world units.
constexpr float kBoardDivisor = 100;

}  // namespace

TOVIK_COMPONENT(Jitter);

void Jitter::DoShake(const std::vector<Ref<Node>>& nodes, const Style& newStyle) {
  settling.Kill();
  // try_emplace leaves a known node's entry alone, because a node that is still shaking or
  // settling is away from its rest position.
  for (const Ref<Node> target : nodes) restPositions.try_emplace(target, target->LocalPosition());
  style = newStyle;
  isShake = true;
}

void Jitter::OnUpdate() {
  if (!isShake) return;
  if (nowTime >= style.duration) return Settle();
  for (const auto& [target, rest] : restPositions) target->SetLocalPosition(rest + Offset(*target));
  nowTime += Clock::Delta();
}

Vec3 Jitter::Offset(const Node& target) {
  const float sign = random.Float() > 0.5f ? -1 : 1;
  const auto along = [&](Direction spared) {
    return style.direction == spared ? 0 : sign * (style.max + style.min) * random.Float() - style.min;
  };
  // Each component names the direction that holds it at 0, so Direction::Y zeroes the first one
  // and Direction::X the second.
  const Vec3 offset{along(Direction::Y), along(Direction::X)};
  return target.name == "Root" ? offset / kBoardDivisor : offset;
}

void Jitter::Settle() {
  isShake = false;
  nowTime = 0;
  const Ease ease = style.direction == Direction::Y ? Ease::Linear : Ease::OutBack;
  settling = tween::Sequence().OnComplete(this, [this] { restPositions.clear(); });
  for (const auto& [target, rest] : restPositions) {
    settling.Insert(0, tween::LocalMove(target, rest, kSettleTime).SetEase(ease));
  }
}

}  // namespace tovik
