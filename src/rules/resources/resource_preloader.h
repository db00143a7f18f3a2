#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/templates/template.h"

namespace tovik {

class Level;

/// Loads what a scene shows before it is shown, into the registries that the shape factory and the sprite look-up
/// read, and lets all of it go at the scene switch. The lists are in "Configs/Preload": fixed lists for every level,
/// and tables that add the resources and sounds of exactly the kinds of item that a level uses. A path is loaded under
/// a skin folder; one that holds "prefabs" is a template, any other a sprite, and either is known by its last segment.
class ResourcePreloader {
 public:
  /// At start-up, after the protocol table has been read: loads the grey material.
  static void Init() { GetUIGrayMaterial(); }

  /// The templates and sprites of the kinds of item that the current level uses.
  static void PreloadLevelRes();
  /// The sounds of those kinds, one load for each name of each kind's row: a sound that two kinds share is loaded
  /// twice, and unloaded once by `Release`.
  static void PreloadLevelSounds();
  /// `PreloadResources`, `PreLoadLevelDiffTip`, `PreLoadSolidResources` and `PreLoadBombResources`, each under its
  /// folder.
  static void PreloadNormalRes();
  /// Loads the relative paths of `files` under the folder `skinPath`, such as "Skin2/", in their order.
  static void PreLoadAllNormalRes(std::span<const std::string> files, std::string_view skinPath);
  /// Loads the 16 pieces of the board's frame, once a scene.
  static void PreloadBorderSprites();
  /// Loads sounds for good: `Release` does not unload them. `needRelease` changes nothing.
  static void PreloadCommonSounds(std::span<const std::string> res, bool needRelease = false);

  /// The grey look for an interface element that cannot be used; loaded on first use and kept.
  static Material GetUIGrayMaterial();

  /// The steps of a scene switch that are the preload's: the registries of templates, sounds and sprites empty.
  static void Release();
  /// Unloads the sounds of the level's items.
  static void unloadSounds();
  /// Lets go of the frame's pieces and the loose sprites.
  static void ReleaseSprite();
  /// Frees what no longer has a user: the pictures of sprites that are no longer referenced.
  static void UnLoadUnusedAssets();
  /// The id of a sound in `soundPool`; -1, as nothing fills it on the desktop.
  static int GetSound(std::string_view file);

  /// A piece of the board's frame, by the index that `BorderStruct` gives.
  static Sprite BorderSprite(int piece);

  /// Which table row the item bit `v` finds: its resources, and its sounds.
  static int ResourceKey(int v);
  static int SoundKey(int v);

  /// The lists and tables.
  static std::span<const std::string> PreloadResources();
  static std::span<const std::string> PreLoadLevelDiffTip();
  static std::span<const std::string> PreLoadSolidResources();
  static std::span<const std::string> PreLoadBombResources();
  static std::span<const std::string> commonSound();
  static std::span<const std::string> gameCommonSound();
  static std::span<const std::string> hallCommonSound();
  /// The copies that a template's pool starts with: 1 for a name that the table does not hold.
  static int PreLoadConfig(std::string_view name);
  /// The paths of the row of a resource key, and the sounds of the row of a sound key; empty without a row.
  static std::span<const std::string> LevelResConfig(int key);
  static std::span<const std::string> LevelAudioResConfig(int key);

  /// Template by name: what the shape factory hands out. Emptied at every scene switch.
  static inline StringMap<Template> gameObjectPool;
  /// Loose sprites by name. Emptied at every scene switch.
  static inline StringMap<Sprite> spritePool;
  /// The frame's pieces, in the order of `BorderStruct`; none until `PreloadBorderSprites`.
  static inline std::optional<std::array<Sprite, 16>> borderSprites;
  /// The sounds loaded for the level's items, which `Release` unloads.
  static inline std::set<std::string, std::less<>> loadedAudioName;
  /// The grey material once it is loaded.
  static inline Material uiGrayMaterial;
  /// Sound ids by name.
  static inline StringMap<int> soundPool;
};

}  // namespace tovik
