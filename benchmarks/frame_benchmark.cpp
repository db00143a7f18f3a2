#include <benchmark/benchmark.h>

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

void FrameWithoutDrawing(benchmark::State& state) {
  LoadBusyScene(state.range());
  for ([[maybe_unused]] const auto frame : state) Loop::Step();
}

BENCHMARK(FrameWithDrawing)->ArgName("hidden")->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithoutDrawing)->ArgName("hidden")->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovik
