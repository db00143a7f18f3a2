/*
 * Builds the moving pieces of a gain from pooled nodes: icons that fly to a counter, a rising
 * label, a dip of the counter and a glitter. Each piece but the dip spawns its own node and gives
 * it back to the pool when its tween or timer completes. Start makes all icons at once and
 * staggers them by delays alone.
 */
#include "hall/flights/counter_flight.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/pools.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_helper.h"

namespace tovik {
namespace {

constexpr float kGapSeconds = 0.1f, kAppearSeconds = 0.5f, kSparkleSeconds = 1;

Template IconTemplate() { return Template::Load("flying_icon"); }
Template LabelTemplate() { return Template::Load("flying_label"); }
Template SparkleTemplate() { return Template::Load("counter_sparkle"); }

Ref<Node> SpawnAt(Template source, Vec3 position, Ref<Node> layer = ViewHelper::UICanvas) {
  const Ref<Node> node = Pools::Spawn(source, layer);
  node->SetPosition(position);
  return node;
}

Ref<Node> SpawnUnseen(Template source, Vec3 position, Ref<Node> layer) {
  const Ref<Node> node = SpawnAt(source, position, layer);
  // Icons are spawned before their turn comes, so they stay at zero scale and alpha until their
  // tween brings them in.
  node->SetScale(0);
  node->SetAlpha(0);
  return node;
}

Vec3 Scatter() {
  // The cluster is wider than it is high: up to half a unit to either side, but only 0.15 down and
  // 0.05 up.
  const float x = CosmeticRandom().Float(-0.5f, 0.5f);
  return {x, CosmeticRandom().Float(-0.15f, 0.05f), 0};
}

}  // namespace

Tween RaiseLabel(std::string_view text, Vec3 from, Ref<Node> layer) {
  const Ref<Node> label = SpawnUnseen(LabelTemplate(), from, layer);
  label->GetInChildren<Text>()->SetText(text);
  // Growth fills the first second and the rise seconds 1 to 4. The fade is inserted at 3 and done
  // by 3.9, so the label is unseen when it is recycled.
  return tween::Sequence()
      .Append(tween::Scale(label, 1, 1))
      .Join(tween::FadeGroup(label, 1, 0.9f))
      .Append(tween::MoveY(label, from.y + 1, 3))
      .Insert(3, tween::FadeGroup(label, 0, 0.9f))
      .OnComplete(label, [label] { Pools::Recycle(label); });
}

void CounterFlight::Prepare() {
  Pools::Prepare(IconTemplate(), 20);
  Pools::Prepare(LabelTemplate(), 6);
  Pools::Prepare(SparkleTemplate(), 10);
}

std::vector<Tween> CounterFlight::Start() const {
  std::vector<Tween> movements;
  const Ref<Node> layer = this->layer ? this->layer : ViewHelper::UICanvas;
  // Without icons there is no last arrival, so the finish is reported at once.
  if (count <= 0) onFinish();
  for (int i = 0; i < count; ++i) {
    // A single icon starts exactly at the given point; only several are scattered.
    const Ref<Node> icon = SpawnUnseen(IconTemplate(), count > 1 ? from + Scatter() : from, layer);
    icon->GetInChildren<Image>()->SetSprite(sprite);
    // The callbacks copy what they need instead of holding this, since a CounterFlight is often a
    // temporary that is gone before its icons land.
    const auto animate = [icon, spins = spins] {
      icon->Get<Animator>()->Play(spins ? "UIeffect_gold_Animation" : "flying_icon_beat");
    };
    // Each icon starts 0.1 seconds after the one before and takes as long, so the one with the
    // highest number lands last and carries onFinish.
    const auto arrive = [icon, i, arrived = onArrive, finished = i == count - 1 ? onFinish : nullptr] {
      Pools::Recycle(icon);
      arrived(i);
      finished();
    };
    // Icon i lands after 0.1 * i + 0.5 + seconds: the third of a two-second flight after 2.7. The
    // counter's position is read now, so the icons do not follow it if it moves.
    movements.push_back(tween::Sequence()
                            .AppendInterval(kGapSeconds * static_cast<float>(i))
                            .AppendCallback(icon, animate)
                            .Append(tween::Scale(icon, 1, kAppearSeconds))
                            .Join(tween::FadeGroup(icon, 1, kAppearSeconds))
                            .Append(tween::Move(icon, to->Position(), seconds).SetEase(ease))
                            .OnComplete(icon, arrive));
  }
  return movements;
}

Tween Bump(Ref<Node> counter) {
  // A dip cut short would leave the counter partly shrunk, so the scale is put back to 1 before
  // the new one begins.
  tween::Kill(counter);
  counter->SetScale(1);
  // The target is what lets the next Bump find this sequence and kill it.
  const Tween bump = tween::Sequence().SetTarget(counter);
  for (const float scale : {0.9f, 1.f}) bump.Append(tween::Scale(counter, scale, 0.1f).SetEase(Ease::InOutBack));
  return bump;
}

Timer Sparkle(Ref<Node> at) {
  const Ref<Node> sparkle = SpawnAt(SparkleTemplate(), at->Position());
  return Timer::RegisterOnComplete(kSparkleSeconds, sparkle, [sparkle] { Pools::Recycle(sparkle); });
}

}  // namespace tovik
