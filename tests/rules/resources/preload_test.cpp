#include "engine/audio/audio.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_atlas.h"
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

TEST_F(PreloadTest, SpritesAreFoundInTheSceneAtlasesByNameAndCachedUntilTheSwitch) {
  int calls = 0;
  const auto count = [&] { ++calls; };
  ResourceManager::PreloadAtlasResByType("game", count);
  ASSERT_EQ(ResourceManager::atlasAsset.size(), 3u);
  const auto loaded = ResourceManager::atlasAsset.front().second;
  ResourceManager::PreloadAtlasResByType("game", count);
  ResourceManager::PreloadAtlasResByType("idle", count);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(ResourceManager::atlasAsset.size(), 3u);
  EXPECT_EQ(ResourceManager::atlasAsset.front().second, loaded);
  EXPECT_GT(loaded->SpriteCount(), 300);

  const Sprite bomb = Sprite::TryLoad("board/bomb");
  ASSERT_TRUE(bomb);
  EXPECT_EQ(ResourceManager::GetSprite("Skin1/images/game_show/bomb(Clone)"), bomb);
  EXPECT_TRUE(ResourceManager::atlasSprites.contains("Skin1/images/game_show/bomb"));
  EXPECT_EQ(ResourceManager::GetSprite("Skin5/bomb"), bomb);
  for (const char* refused : {"Skin2/bomb", "Skin3/images/game_show/bomb", "Skin4/bomb"}) {
    EXPECT_FALSE(ResourceManager::GetSprite(refused)) << refused;
    EXPECT_EQ(ResourceManager::Load<Sprite>(refused), bomb) << refused;
  }
  EXPECT_FALSE(ResourceManager::GetSprite("Skin1/no_such_picture"));
  EXPECT_FALSE(ResourceManager::atlasSprites.contains("Skin1/no_such_picture"));
  // A hall picture is not in the level's atlases; a frame that no atlas gives is the loose sprite.
  EXPECT_FALSE(ResourceManager::GetSprite("argentina"));
  EXPECT_EQ(ResourceManager::GetFrame("argentina", "Skin1/"), Sprite::TryLoad("images/ui/team_leader/argentina"));
  EXPECT_EQ(ResourceManager::GetFrame("bomb", "Skin2/"), bomb);
  EXPECT_FALSE(ResourceManager::atlasSprites.contains("argentina"));

  ResourceManager::PreloadBorderSprites();
  ASSERT_TRUE(ResourceManager::borderSprites);
  EXPECT_TRUE(std::ranges::all_of(*ResourceManager::borderSprites, [](const Sprite& piece) { return !!piece; }));
  EXPECT_TRUE(ResourceManager::atlasSprites.contains("Skin1/images/game_show/interior_borders_9"));

  ResourceManager::Release();
  EXPECT_FALSE(ResourceManager::borderSprites);
  EXPECT_TRUE(ResourceManager::atlasAsset.empty());
  EXPECT_TRUE(ResourceManager::atlasSprites.empty());
  EXPECT_FALSE(loaded->GetSprite("bomb"));
  EXPECT_FALSE(ResourceManager::GetSprite("bomb"));
}

TEST_F(PreloadTest, AnAtlasAskedForByTagIsDeliveredOnlyWhenItExists) {
  ResourceManager::PreloadAtlasRes();
  std::vector<std::string> delivered;
  const auto deliver = [&](std::shared_ptr<SpriteAtlas> atlas) { delivered.push_back(atlas->Name()); };
  SpriteAtlasManager::Request("goal", deliver);
  SpriteAtlasManager::Request("no_such_atlas", deliver);
  SpriteAtlasManager::Request("goal", deliver);
  EXPECT_EQ(delivered, (std::vector<std::string>{"goal", "goal"}));
  ASSERT_EQ(ResourceManager::atlasAsset.size(), 1u);
  EXPECT_EQ(ResourceManager::GetSprite("Goal_duck"), Sprite::TryLoad("board/goal_duck"));
}

}  // namespace
}  // namespace tovik
