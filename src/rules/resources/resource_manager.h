#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/json.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/routine.h"
#include "engine/scene/timer.h"
#include "rules/level/level_loader.h"
#include "rules/resources/resource_preloader.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

/// The gateway to what ships with the game, by path. Sprites need no preparing: an atlas page is loaded when one of its
/// sprites is first drawn. The named atlases of a scene are searched by sprite name alone.
class ResourceManager : public LevelLoader, public ResourcePreloader, public ShapeFactory {
 public:
  /// Loads the level that is to be played next and preloads what it needs, then calls `callback`, whatever failed on
  /// the way; a failure skips the rest of the preload. `type` names the kind of scene ("game"). False when a step
  /// failed or there was no such level.
  static bool Preload(std::string_view type, const std::function<void()>& callback = {});
  /// Lets go of what the scene had: its windows, pools, sounds, sprites and atlases, at every scene switch.
  static void Release();

  /// The text of a resource, named without its ending (".json" or ".txt"); none, and a recorded error, when it is
  /// missing.
  static std::optional<std::string> Load(std::string_view path);
  /// A `Template`, `Sprite` or `Material`, or none. A sprite is first looked for in the loaded atlases.
  template <class T>
  static T Load(std::string_view path) {
    if constexpr (std::is_same_v<T, Sprite>) {
      if (const Sprite sprite = GetSprite(path)) return sprite;
    }
    return T::TryLoad(path);
  }
  /// The kinds of resource that `Load` with a type gives.
  enum class ResourceType { Text, Template, Sprite, Material };
  using Resource = std::variant<std::monostate, std::string, Template, Sprite, Material>;
  /// The resource of that kind at `path`, straight from the store (no atlas is asked); empty when there is none.
  static Resource Load(std::string_view path, ResourceType type);

  /// A load that finishes on a later frame: `co_await request.Done()`, then read `Asset()`.
  template <class T>
  class LoadRequest {
   public:
    bool isDone() const { return state->done; }
    Wait Done() const {
      return Wait::Until([state = state] { return state->done; });
    }
    /// None until it is done, and when there is no such resource.
    const T& Asset() const { return state->asset; }

   private:
    friend class ResourceManager;
    struct State {
      bool done = false;
      T asset;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
  };
  template <class T>
  static LoadRequest<T> LoadAsy(std::string_view path) {
    LoadRequest<T> request;
    Timer::RegisterOnComplete(0, kNoOwner, [state = request.state, path = std::string(path)] {
      state->asset = Load<T>(path);
      state->done = true;
    });
    return request;
  }
  /// Loads every template and sprite of the skin's particle effects, which are kept under "effects/".
  static void PreloadDirs();

  /// The sprite at that path, from the loaded atlases first; none, and a recorded error, when there is no such sprite.
  static Sprite Load_Sprite(std::string_view path) {
    if (const Sprite sprite = Load<Sprite>(path)) return sprite;
    return Sprite::Load(path);
  }

  /// A text file named without its ending, ".json" or ".txt".
  static std::optional<std::string> LoadText(std::string_view path);
  /// A fresh tree of a document such as "Configs/UserInfo". None, and a recorded error, when it is missing or
  /// malformed.
  static Json LoadConfig(std::string_view path);

  // Atlases (atlases.cpp).
  /// Loads the atlases of a kind of scene, "game" or "hall", that are not loaded yet; then calls `callback`.
  static void PreloadAtlasResByType(std::string_view type, const std::function<void()>& callback = {});
  /// Answers the engine's requests for an atlas by tag. Once at start-up.
  static void PreloadAtlasRes();
  /// From the loaded atlases, by the last segment of `name`; none for a name under "Skin2/", "Skin3/" or "Skin4/".
  static Sprite GetSprite(std::string_view name);
  /// From the atlases when `skin` is "Skin1/", else from the preloaded loose sprites; none when neither has it.
  static Sprite GetFrame(std::string_view k, std::string_view skin);
  /// Makes a sound under "Skin1/sounds/" ready and gives its name to play; none when there is no such sound.
  static std::optional<std::string> GetAudioClip(std::string_view name);
  /// Unloads the atlases and forgets what was found in them; at every scene switch.
  static void ReleasAtlas();

  static constexpr std::string_view GameAtlas[] = {"Skin1/Atlas/game", "Skin1/Atlas/game_ui", "Skin1/Atlas/goal"};
  static constexpr std::string_view HallAtlas[] = {"Skin1/Atlas/medal_match", "Skin1/Atlas/team_leader"};

  /// By path, in the order in which they were loaded.
  static inline std::vector<std::pair<std::string, std::shared_ptr<SpriteAtlas>>> atlasAsset;
  /// What the atlases gave, by the name as asked without "(Clone)".
  static inline StringMap<Sprite> atlasSprites;
  /// The names of the sounds that `GetAudioClip` made ready.
  static inline std::set<std::string, std::less<>> audioClipDict;
  /// An icon that the shell downloads.
  static inline Sprite ThirdIconSprite;
};

}  // namespace tovik
