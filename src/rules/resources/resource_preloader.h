#pragma once

#include <set>
#include <span>
#include <string>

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

  /// A piece of the board's frame, by the index that `BorderStruct` gives.
  static Sprite BorderSprite(int piece);

  /// The sounds loaded for the level's items, which `Release` unloads.
  static inline std::set<std::string, std::less<>> loadedAudioName;
};

}  // namespace tovik
