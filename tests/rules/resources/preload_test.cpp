/*
 * Checks that the names in the preload tables lead to real assets, and how ResourcePreloader and
 * ResourceManager keep what they load. Templates and sprites from a list go into the preloader's
 * pools, while scene atlases and the sprites found in them go into the manager's static
 * containers, where later lookups find them. ResourceManager::Release empties both sides. A
 * recorded error fails a test, so a test that provokes one has to collect it with Errors::Take.
 */
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_atlas.h"
#include "rules/constants/item_tables.h"
#include "rules/level/level_loader.h"
#include "rules/resources/resource_manager.h"
#include "rules/resources/resource_preloader.h"
#include "rules/resources/shape_factory.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using PreloadTest = PlayerTest;

/// A missing sound is recorded, and so fails the test.
TEST_F(PreloadTest, EveryNameOfEveryTableResolves) {
  const Json lists = ResourceManager::LoadConfig("Configs/Preload");
  std::vector<std::string> paths;
  for (const char* list :
       {"PreloadResources", "PreLoadLevelDiffTip", "PreLoadSolidResources", "PreLoadBombResources"}) {
    for (const Json& path : lists[list].Items()) paths.push_back(path.AsString());
  }
  // The rows of kinds that the game has no item for are there for the day it has.
  int rows = 0;
  for (const auto& [key, row] : lists["LevelResConfig"].Members()) {
    // The keys are hexadecimal text. They are read as long long because std::stoi throws for a key
    // above 0x7FFFFFFF, while the cast brings it into int range.
    const auto kind = Const::SHAPE_RES.find(static_cast<int>(std::stoll(key, nullptr, 16)));
    // A kind that SHAPE_RES lacks or leaves unnamed counts as having an item, so its paths are
    // still checked. Otherwise a template has to end in "items/" plus the name, with both sides
    // normalized so that they compare in the same form.
    const bool hasItem = kind == Const::SHAPE_RES.end() || kind->second.empty() ||
                         std::ranges::any_of(Template::AllPaths(), [&](const std::string& template_) {
                           return Assets::Normalize(template_).ends_with(Assets::Normalize("items/" + kind->second));
                         });
    if (!hasItem) continue;
    for (const Json& path : row.Items()) paths.push_back(path.AsString());
    ++rows;
  }
  // These lower bounds keep the test from passing on nothing, as it would if a renamed list came
  // back empty or the filter above skipped too much.
  EXPECT_GE(rows, 40);
  ASSERT_GT(paths.size(), 250u);
  for (const std::string& path : paths) {
    // The giant duck's rows still name the effect that it no longer shows when it is collected.
    if (path.ends_with("/effect_yazi_da")) continue;
    if (path.find("prefabs") != path.npos) {
      EXPECT_TRUE(Template::TryLoad(path)) << path;
    } else {
      EXPECT_TRUE(Sprite::TryLoad(path)) << path;
    }
  }
  int sounds = 0;
  for (const auto& [key, row] : lists["LevelAudioResConfig"].Members()) {
    for (const Json& name : row.Items()) Audio::Preload(name.AsString()), ++sounds;
  }
  for (const char* list : {"commonSound", "gameCommonSound", "hallCommonSound"}) {
    for (const Json& name : lists[list].Items()) Audio::Preload(name.AsString()), ++sounds;
  }
  EXPECT_GT(sounds, 140);
  for (int piece = 0; piece < 16; ++piece) EXPECT_TRUE(ResourcePreloader::BorderSprite(piece)) << piece;
  EXPECT_TRUE(ResourceManager::GetUIGrayMaterial().IsGrey());
}

/// The row of an item value: most kinds keep their colour or layers in the low bits, which the key drops.
TEST_F(PreloadTest, AnItemValueFindsTheRowsOfItsRange) {
  const struct {
    int value, resourceKey, soundKey;
    bool hasResources, hasSounds;
  } cases[] = {
      {0x10, 0x10, 0x10, true, true},
      {0x201, 0x200, 0x200, true, false},
      {0x1800, 0x1000, 0x1000, false, false},
      {0x4302, 0x4000, 0x4000, true, true},
      {0x80300, 0x80000, 0x80000, true, true},
      {0x1000800, 0x1000800, 0x1000000, true, false},
      {0x1000020, 0x1000000, 0x1000000, false, false},
      {0x1004102, 0x1004000, 0x1004000, true, true},
      {0x2000801, 0x2000800, 0x2000000, false, false},
      {-1, -1, -1, false, false},
  };
  // The two keys of one value can differ: 0x1000800 keeps its 0x800 for resources, but its sound
  // key is 0x1000000. A key without a row, such as 0x1000 from 0x1800, gives an empty list.
  for (const auto& [value, resourceKey, soundKey, hasResources, hasSounds] : cases) {
    SCOPED_TRACE(fmt::format("{:#x}", value));
    EXPECT_EQ(ResourcePreloader::ResourceKey(value), resourceKey);
    EXPECT_EQ(ResourcePreloader::SoundKey(value), soundKey);
    EXPECT_EQ(!ResourcePreloader::LevelResConfig(resourceKey).empty(), hasResources);
    EXPECT_EQ(!ResourcePreloader::LevelAudioResConfig(soundKey).empty(), hasSounds);
  }
  EXPECT_EQ(ResourcePreloader::PreLoadConfig("Cube"), 163);
  EXPECT_EQ(ResourcePreloader::PreLoadConfig("Crate"), 1);
}

TEST_F(PreloadTest, AListRegistersEachNameOnceAndOnlyAPathWithPrefabsIsATemplate) {
  const std::vector<std::string> files = {"prefabs/Items/Shop", "prefabs/Items/Shop", "images/prefabs/Items/Bubble",
                                          "images/game_show/balloon", "images/game_show/no_such_picture"};
  ResourcePreloader::PreLoadAllNormalRes(files, "Skin1/");
  // Five paths leave three entries. Shop is listed twice but pooled once, Bubble is a template
  // because "prefabs" occurs within its path, balloon is the one sprite, and the missing picture
  // leaves no entry.
  EXPECT_EQ(ResourcePreloader::gameObjectPool.size(), 2u);
  EXPECT_TRUE(ResourcePreloader::gameObjectPool.contains("Bubble"));
  EXPECT_EQ(ResourcePreloader::spritePool.size(), 1u);
  // The pool is keyed by the bare name, so a sprite preloaded under Skin1 is also found when Skin2
  // is asked for.
  EXPECT_EQ(ResourceManager::GetFrame("balloon", "Skin2/"), ResourcePreloader::spritePool.at("balloon"));
  ResourcePreloader::PreLoadAllNormalRes(ResourcePreloader::PreLoadLevelDiffTip(), "Skin2/");
  EXPECT_TRUE(ResourcePreloader::spritePool.contains("popup_titlebackground_superhard"));
  ResourceManager::Release();
  EXPECT_TRUE(ResourcePreloader::gameObjectPool.empty());
  EXPECT_TRUE(ResourcePreloader::spritePool.empty());
}

TEST_F(PreloadTest, AClipAskedForByNameIsUnloadedWithTheLevelsSounds) {
  ASSERT_TRUE(ResourceManager::GetAudioClip("item_bubble"));
  EXPECT_TRUE(ResourceManager::loadedAudioName.contains("item_bubble"));
  EXPECT_FALSE(ResourceManager::GetAudioClip("no_such_sound"));
  // Take also empties the record, so the expected error does not fail the test at its end.
  EXPECT_EQ(Errors::Take(), std::vector<std::string>{"Can not find audioclip no_such_sound"});
  ResourceManager::Release();
  EXPECT_TRUE(ResourceManager::loadedAudioName.empty());
  EXPECT_TRUE(ResourceManager::GetAudioClip("item_bubble"));
}

TEST_F(PreloadTest, TheLevelStartCallsBackWhateverFailed) {
  LevelLoader::forcedMainLevel = 99999;
  int calls = 0;
  // The callback has to run exactly once even though level 99999 does not exist; a caller that
  // goes on only from the callback would otherwise wait forever.
  EXPECT_FALSE(ResourceManager::Preload("game", [&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ResourceManager::level.GetLevelIndex(), 0);
  Errors::Take();
}

TEST_F(PreloadTest, ALoadFinishesOnALaterFrameAndALoadByTypeAsksNoAtlas) {
  // The request is still open when LoadAsy returns, even for an asset that exists, so a caller
  // must let frames pass and ask isDone before it reads Asset.
  const auto request = ResourceManager::LoadAsy<Template>("prefabs/Items/Cube");
  EXPECT_FALSE(request.isDone());
  Loop::Run(2);
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.Asset(), Template::TryLoad("prefabs/Items/Cube"));
  EXPECT_TRUE(std::holds_alternative<Sprite>(
      ResourceManager::Load("images/game_show/bomb", ResourceManager::ResourceType::Sprite)));
  EXPECT_TRUE(std::holds_alternative<std::string>(
      ResourceManager::Load("Configs/Preload", ResourceManager::ResourceType::Text)));
  // A missing asset comes back as the empty alternative of the variant, so callers test for
  // monostate.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(
      ResourceManager::Load("prefabs/Items/NoSuchItem", ResourceManager::ResourceType::Template)));
  EXPECT_TRUE(std::holds_alternative<Material>(
      ResourceManager::Load("common/material/UI_Gray", ResourceManager::ResourceType::Material)));
}

TEST_F(PreloadTest, SpritesAreFoundInTheSceneAtlasesByNameAndCachedUntilTheSwitch) {
  int calls = 0;
  const auto count = [&] { ++calls; };
  ResourceManager::PreloadAtlasResByType("game", count);
  ASSERT_EQ(ResourceManager::atlasAsset.size(), 3u);
  const auto loaded = ResourceManager::atlasAsset.front().second;
  // Asking again for the same scene, or for "idle", loads no further atlas but still calls back,
  // which makes three calls for three atlases. The pointer comparison shows that the first atlas
  // was kept and not replaced by an equal one.
  ResourceManager::PreloadAtlasResByType("game", count);
  ResourceManager::PreloadAtlasResByType("idle", count);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(ResourceManager::atlasAsset.size(), 3u);
  EXPECT_EQ(ResourceManager::atlasAsset.front().second, loaded);
  EXPECT_GT(loaded->SpriteCount(), 300);

  const Sprite bomb = Sprite::TryLoad("board/bomb");
  ASSERT_TRUE(bomb);
  // The lookup drops the "(Clone)" ending and the folders to find the picture, but the cache key
  // keeps the skin and folders, as the next check shows.
  EXPECT_EQ(ResourceManager::GetSprite("Skin1/images/game_show/bomb(Clone)"), bomb);
  EXPECT_TRUE(ResourceManager::atlasSprites.contains("Skin1/images/game_show/bomb"));
  EXPECT_EQ(ResourceManager::GetSprite("Skin5/bomb"), bomb);
  // GetSprite turns these three skins away even though the atlas holds the picture. Load<Sprite>
  // still finds it, so a caller that needs a picture for such a skin has to go that way.
  for (const char* refused : {"Skin2/bomb", "Skin3/images/game_show/bomb", "Skin4/bomb"}) {
    EXPECT_FALSE(ResourceManager::GetSprite(refused)) << refused;
    EXPECT_EQ(ResourceManager::Load<Sprite>(refused), bomb) << refused;
  }
  EXPECT_FALSE(ResourceManager::GetSprite("Skin1/no_such_picture"));
  // A miss is not cached, so the cache holds no empty sprite under that name.
  EXPECT_FALSE(ResourceManager::atlasSprites.contains("Skin1/no_such_picture"));
  // A hall picture is not in the level's atlases, and a frame is only looked for there and among the preloaded
  // sprites, whatever picture its name may have elsewhere.
  ASSERT_TRUE(Sprite::TryLoad("images/ui/team_leader/argentina"));
  EXPECT_FALSE(ResourceManager::GetSprite("argentina"));
  EXPECT_FALSE(ResourceManager::GetFrame("argentina", "Skin1/"));
  EXPECT_FALSE(ResourceManager::GetFrame("bomb", "Skin2/")) << "another skin does not ask the atlases";
  EXPECT_EQ(ResourceManager::GetFrame("bomb", "Skin1/"), bomb);
  EXPECT_FALSE(ResourceManager::atlasSprites.contains("argentina"));

  ResourceManager::PreloadBorderSprites();
  ASSERT_TRUE(ResourceManager::borderSprites);
  EXPECT_TRUE(std::ranges::all_of(*ResourceManager::borderSprites, [](const Sprite& piece) { return !!piece; }));
  EXPECT_TRUE(ResourceManager::atlasSprites.contains("Skin1/images/game_show/interior_borders_9"));

  ResourceManager::Release();
  EXPECT_FALSE(ResourceManager::borderSprites);
  EXPECT_TRUE(ResourceManager::atlasAsset.empty());
  EXPECT_TRUE(ResourceManager::atlasSprites.empty());
  // The test still holds this pointer, so the atlas object outlives Release. It must no longer
  // hand out sprites all the same.
  EXPECT_FALSE(loaded->GetSprite("bomb"));
  EXPECT_FALSE(ResourceManager::GetSprite("bomb"));
}

TEST_F(PreloadTest, AnAtlasAskedForByTagIsDeliveredOnlyWhenItExists) {
  // This loads nothing by itself: atlases are brought in by the requests below. Each request for
  // "goal" is delivered, yet the atlas is stored once, and the unknown tag gets no call at all.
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
