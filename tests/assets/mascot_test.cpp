#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/clips.h"
#include "engine/scene/loop.h"
#include "engine/templates/template.h"

namespace tovik {
namespace {

// A node or a face that a clip names and a figure lacks is a recorded error, which fails the test.
TEST(Mascot, BothFiguresPlayEveryClipToItsEnd) {
  for (const char* figure : {"<Tovik/>", "<TovikHead/>"}) {
    const Ref<Animator> animator = Template::FromText(figure).Instantiate({})->Get<Animator>();
    for (const char* file : {"tovik", "tovik_poses"}) {
      for (const auto& [name, clip] : ClipSet::Load(file)->clips) {
        bool ended = false;
        animator->Play(name, animator, [&] { ended = true; });
        EXPECT_TRUE(Loop::RunUntil([&] { return ended; }, clip.length + 0.1f)) << figure << name;
      }
    }
  }
}

}  // namespace
}  // namespace tovik
