#include "engine/audio/audio.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "rules/resources/resource_manager.h"
#include "rules/resources/resource_preloader.h"
#include "rules/resources/shape_factory.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using PreloadTest = PlayerTest;

/// A missing sprite or sound is recorded, and so fails the test.
TEST_F(PreloadTest, EveryNameOfEveryKindResolves) {
  const Json lists = ResourceManager::LoadConfig("Configs/Preload");
  std::vector<Json> entries{lists["everyLevel"]};
  for (const auto& [bit, kind] : lists["kinds"].Members()) entries.push_back(kind);
  ASSERT_GT(entries.size(), 30u);
  int count = 0;
  const auto each = [&](const Json& entry, const char* list, const auto& use) {
    const std::string names = entry.GetString(list);
    for (const std::string_view name : Split(names)) use(name), ++count;
  };
  for (const Json& entry : entries) {
    each(entry, "items", [](auto name) { EXPECT_TRUE(ShapeFactory::ItemTemplate(name)) << name; });
    each(entry, "effects", [](auto name) { EXPECT_TRUE(ShapeFactory::EffectTemplate(name)) << name; });
    each(entry, "sounds", Audio::Preload);
  }
  for (const char* list : {"commonSound", "gameCommonSound", "hallCommonSound"}) each(lists, list, Audio::Preload);
  for (int piece = 0; piece < 16; ++piece) EXPECT_TRUE(ResourcePreloader::BorderSprite(piece)) << piece;
  EXPECT_GT(count, 200);
}

}  // namespace
}  // namespace tovik
