#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tovik {
namespace {

constexpr int kSprites = 2000, kTweens = 200, kLabels = 50;

/// Sprites in mixed sorting orders, all in view, a tenth of them moving, under outlined labels.
void LoadBusyScene(int64_t hiddenSprites) {
  tween::KillAll();
  Scene::Load("");
  Loop::Step();

  Rng random;
  const Ref<Node> shown = Node::Create("shown"), hidden = Node::Create("hidden");
  hidden->SetActive(false);
  for (int i = 0; i < kSprites + hiddenSprites; ++i) {
    const Ref<Node> node = Node::Create("sprite", i < kSprites ? shown : hidden);
    const float x = random.Float(-4, 4), y = random.Float(-7, 7);
    node->SetLocalPosition({x, y});
    const Ref<SpriteRenderer> sprite = node->Add<SpriteRenderer>();
    sprite->SetSprite(fmt::format("solidColor{}", 1 + i % 6));
    sprite->SetSortingOrder(random.Int(10));
    if (i < kTweens) tween::LocalMoveY(node, y + 1, 0.5f).SetLoops(Tween::kForever, LoopMode::Yoyo);
  }

  const Ref<Canvas> canvas = Node::Create("canvas")->Add<Canvas>();
  canvas->SetSortingOrder(10);
  for (int i = 0; i < kLabels; ++i) {
    const Ref<Text> label = Node::Create("label", canvas->node)->Add<Text>();
    label->node->SetLocalPosition(Vec2(i % 5 * 140 - 280, i / 5 * 100 - 450));
    label->SetText(fmt::format("Level {}", i));
    label->SetOutlineColor(Color::Black());
  }
}

/// Everything up to the batches of triangles that go to the graphics device.
void FrameWithDrawing(benchmark::State& state) {
  LoadBusyScene(state.range());
  DrawList list;
  list.Build(Screen::kDesignSize, true);
  for ([[maybe_unused]] const auto frame : state) {
    Loop::Step();
    list.Build(Screen::kDesignSize, false);
  }
  state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
  state.counters["batches"] = static_cast<double>(list.Batches().size());
}

/// The main thread's processor time, in seconds.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A drawn frame's processor time, averaged over a run of frames, in the scene with `hiddenSprites` more.
double DrawnFrameSeconds(int64_t hiddenSprites) {
  constexpr int kWarmFrames = 10, kFrames = 100;
  LoadBusyScene(hiddenSprites);
  DrawList list;
  list.Build(Screen::kDesignSize, true);
  for (int frame = 0; frame < kWarmFrames; ++frame) {
    Loop::Step();
    list.Build(Screen::kDesignSize, false);
  }
  const double start = ThreadSeconds();
  for (int frame = 0; frame < kFrames; ++frame) {
    Loop::Step();
    list.Build(Screen::kDesignSize, false);
  }
  return (ThreadSeconds() - start) / kFrames;
}

/// How much longer a drawn frame takes with 20,000 hidden sprites than without them. The two scenes take turns, each
/// round in the other order, and each round compares its own pair, so that what the machine does meanwhile falls on
/// both alike; the figure is the median of the rounds' differences.
void HiddenSpritesBesideShown(benchmark::State& state) {
  constexpr int kRounds = 25;
  constexpr int64_t kHidden = 20000;
  for ([[maybe_unused]] const auto run : state) {
    std::vector<double> slowerBy;
    for (int round = 0; round < kRounds; ++round) {
      const bool hiddenFirst = round % 2 != 0;
      const double first = DrawnFrameSeconds(hiddenFirst ? kHidden : 0);
      const double second = DrawnFrameSeconds(hiddenFirst ? 0 : kHidden);
      const double with = hiddenFirst ? first : second, without = hiddenFirst ? second : first;
      slowerBy.push_back(100 * (with / without - 1));
    }
    std::ranges::nth_element(slowerBy, slowerBy.begin() + kRounds / 2);
    state.counters["slower_by_pct"] = slowerBy[kRounds / 2];
  }
}

void FrameWithoutDrawing(benchmark::State& state) {
  LoadBusyScene(state.range());
  for ([[maybe_unused]] const auto frame : state) Loop::Step();
}

BENCHMARK(FrameWithDrawing)->ArgName("hidden")->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(HiddenSpritesBesideShown)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithoutDrawing)->ArgName("hidden")->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovik
