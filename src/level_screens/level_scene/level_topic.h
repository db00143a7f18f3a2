#pragma once

#include <map>
#include <optional>

#include "framework/framework.h"
#include "level_screens/level_scene/game_level_scene.h"

namespace tovik {

/// One concern of the level scene: taps, moves, the score, the win and so on. To add one, derive from this and name the
/// class among the components of the scene's template; the hooks are called in that order. Topics share the scene's
/// public state, and reach each other with `Game().Topic<T>()`.
class LevelTopic : public Component {
 public:
  /// The views exist and the level is known; there is no board yet. The place to register listeners.
  virtual void OnSceneInit() {}
  /// The board has been built and the state of the game reset.
  virtual void OnGameStart() {}
  /// The start animation is over; `grant` holds the props that an advertisement granted, by id, if any.
  virtual void OnPlayStart([[maybe_unused]] const std::optional<std::map<int, int>>& grant) {}
  /// A tap has been accepted as a move, which has not been spent yet.
  virtual void OnTouchSuccessful() {}
  /// Moves have been spent; `MovesUsed` is up to date.
  virtual void OnMovesSpent() {}
  /// The board has come to rest, also after the level's end. Called before the win or the loss is decided.
  virtual void OnFallFinish() {}

 protected:
  GameLevelScene& Game() const {
    if (!scene) scene = node->Get<GameLevelScene>();
    return *scene;
  }

  template <class Name, class Function>
  void Listen(const Name& name, Function action) {
    RegisterListener(name, this, std::move(action));
  }

 private:
  mutable Ref<GameLevelScene> scene;
};

}  // namespace tovik
