/*
 * Steps the engine's loop by set amounts of time and measures effects by the points they would
 * send to be drawn. Nodes come from templates, some through the pool, so that a second use can be
 * compared with the first.
 */
#include <gtest/gtest.h>

#include "engine/effects/particle_emitter.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"

namespace tovik {
namespace {

/// The corners of everything that would be drawn now, one pixel to a design unit.
std::vector<DrawList::Point> Drawn() {
  DrawList list;
  list.Build(Screen::Size(), true);
  return {list.Points().begin(), list.Points().end()};
}

// A particle is a quad of four points, so a burst of 5 gives 20 points.
size_t CountQuads() { return Drawn().size() / 4; }

// Something must be drawn when this is called, since an empty range has no smallest or largest
// point.
float DrawnWidth() {
  const auto [left, right] =
      std::ranges::minmax(Drawn(), {}, [](const DrawList::Point& point) { return point.pixel.x; });
  return right.pixel.x - left.pixel.x;
}

TEST(Effects, APooledBurstPlaysAnewAndLeavesTheGamesDiceAlone) {
  const Template burst = Template::FromText(R"(<ParticleEmitter sprites="fx_dot" count="5" delay="0.2" life="0.5"/>)");
  // A copy of the shared generator. If the burst drew numbers from the shared one, the two would
  // differ at the end.
  Rng untouched = Random();
  for (int use = 0; use < 2; ++use) {
    const Ref<Node> node = Pools::Spawn(burst);
    // The looks are at 0, 0.3, 0.6 and 0.9 seconds. The particles live from 0.2 to 0.7, so the two
    // in the middle see them.
    for (const size_t expected : {0, 5, 5, 0}) {
      EXPECT_EQ(CountQuads(), expected);
      Loop::Run(0.3);
    }
    Pools::Recycle(node);
  }
  EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST(Effects, AStoppedStreamRunsOut) {
  const auto stream = Template::FromText(R"(<ParticleEmitter sprites="fx_dot" rate="10" life="1"/>)").Instantiate();
  // The odd 0.05 keeps the look away from the moment when one particle starts and another ends.
  Loop::Run(100.05);
  EXPECT_EQ(CountQuads(), 10);
  ParticleEmitter::StopAll(stream);
  Loop::Run(0.5);
  EXPECT_EQ(CountQuads(), 5);
  Loop::Run(0.6);
  EXPECT_FALSE(stream->Get<ParticleEmitter>()->IsPlaying());
}

TEST(Effects, AParticleIsAsLargeAmongWidgetsAsInTheWorld) {
  for (const char* holder :
       {"<Node>{}</Node>", "<Canvas>{}</Canvas>", R"(<Canvas><Node scale="75">{}</Node></Canvas>)"}) {
    const auto xml = fmt::format(fmt::runtime(holder), R"(<ParticleEmitter sprites="fx_dot" width="100"/>)");
    const Ref<Node> node = Template::FromText(xml).Instantiate();
    Loop::Step();
    EXPECT_NEAR(DrawnWidth(), 100, 2) << holder;
    // Hidden so that the next holder is measured alone.
    node->SetActive(false);
  }
}

TEST(Effects, WhatTrailsStaysBehindButNotFromAnEarlierUse) {
  for (const char* xml : {R"(<Trail life="1" width="2"/>)",
                          R"(<ParticleEmitter sprites="fx_dot" width="2" rate="60" trailing="true"/>)"}) {
    const Template source = Template::FromText(xml);
    for (const float y : {-4.f, 4.f}) {
      const Ref<Node> node = Pools::Spawn(source);
      node->SetPosition({1, y});
      Loop::Step();
      tween::MoveX(node, 3, 0.3f);
      Loop::Run(0.3);
      // The node went from x = 1 to x = 3 in 0.3 seconds, less than the life of 1, so the whole
      // path of two world units still shows.
      EXPECT_NEAR(DrawnWidth(), 2 * kDesignUnitsPerWorldUnit, 4) << xml;
      Pools::Recycle(node);
    }
  }
}

}  // namespace
}  // namespace tovik
