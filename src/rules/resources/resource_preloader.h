#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"

namespace tovik {

class Level;

/// Fills the pools and loads the sounds of a scene before it is shown, so that the first big blast does not stutter.
/// Nothing depends on it: what was not preloaded is loaded when it is first asked for. The lists are in
/// "Configs/Preload".
class ResourcePreloader {
 public:
  enum class Sounds { Common, Game, Hall };

  /// The templates, and the sounds, of the kinds of item that the level uses.
  static void PreloadLevelRes(const Level& level);
  static void PreloadLevelSounds(const Level& level);
  /// The templates that every level needs.
  static void PreloadNormalRes();
  /// These stay loaded for good.
  static void PreloadCommonSounds(Sounds list);
  /// Unloads the sounds of the level's items. The pools end with their scene.
  static void Release();

  /// Loads the 16 pieces of the board's frame, once a scene.
  static void PreloadBorderSprites();
  /// A piece of the board's frame, by the index that `BorderStruct` gives.
  static Sprite BorderSprite(int piece);
  /// Unloads the sounds of the level's items.
  static void unloadSounds();
  /// Lets go of the frame's pieces.
  static void ReleaseSprite();
  /// The id of a sound in the native sound pool; -1, as the desktop has none.
  static int GetSound(std::string_view file);

  /// The frame's pieces, in the order of `BorderStruct`; none until `PreloadBorderSprites`.
  static inline std::optional<std::array<Sprite, 16>> borderSprites;
  /// Sound ids by name.
  static inline StringMap<int> soundPool;

  /// The sounds loaded for the level's items, which `Release` unloads.
  static inline std::set<std::string, std::less<>> loadedAudioName;
};

}  // namespace tovik
