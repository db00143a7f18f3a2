#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "player/running/switch_scene_data.h"
#include "rules/board/level_play.h"

namespace tovik {

class GameInfoView;
class GameStartAnimationWindow;
class Slot;
class Level;
class LevelTopic;

/// The root of the level scene: it starts a game and holds what its topics share. All behaviour beyond that is in the
/// `LevelTopic` components beside it; see docs/level_scene.md. The board itself is reached through `LevelManager`.
class GameLevelScene final : public LevelPlay {
 public:
  static constexpr std::string_view resourceFile = "game_level_scene";

  /// Makes the views for the loaded level. The argument is a `SwitchSceneData`. The game starts with the first frame.
  void Init(const Args& args = {}) override;
  /// Builds the board anew. Input stays blocked until "NOTICE_STAET_ANI_FINISH".
  void GameStart(std::optional<SwitchSceneData> data = {});

  template <class T>
  T& Topic() const {
    return *node->Get<T>();
  }
  std::vector<Ref<LevelTopic>> Topics() const;

  /// Blocks or releases input.
  void SetSwallow(bool value) override { swallowTouch->SetActive(value); }
  bool IsSwallowing() const { return swallowTouch->IsActiveSelf(); }
  /// Moves the frame, the items and the locks to that render layer.
  void SetSceneLayer(RenderLayer layer);
  /// The same for the item and the lock of one cell.
  static void SetCellLayer(const Slot& cell, RenderLayer layer);
  int MovesUsed() const { return allMove - moveCount; }
  bool GetUpGroupFlag() const { return enableForGroup; }
  /// Stops and restarts finding groups in each frame.
  void DisableUpGroup() { enableForGroup = false; }
  void EnableUpGroup() { enableForGroup = true; }
  bool IsIntroShowing() const override;

  /// Null until `Init`.
  Level* level = nullptr;
  SwitchSceneData enterData;
  /// The player's main level, also in a side level.
  int currentLevel = 0;
  /// For the analytics.
  std::string crownLevel, lvName, lvVersion;

  /// Moves left, and moves granted in all.
  int moveCount = 0, allMove = 0;
  float currentScore = 0;
  int starCount = 0;
  /// Continues bought in this game.
  int resurgentCount = 0;

  /// Whether groups are found in each frame, and a board without any is shuffled.
  bool enableForGroup = false, enableForShuffle = false;

  /// The parents of cells and items, and of the frame.
  Ref<Node> ballRoot, borderRoot;
  /// The canvases of the windows and of the tutorial.
  Ref<Node> canvas, guide;
  /// The roots of the prop view, the two bars and the tutorial's window.
  Ref<Node> prop, bottom, info, newGuide;
  Ref<GameInfoView> infoView;

 private:
  void Bind(Binder& bind) override;
  void OnFirstFrame() override;
  void OnDisable() override;

  void CreateViews();
  /// Takes the parts of the information panel that the topics share.
  void InitProperty();
  /// Builds the cells, the frame and the items, and the fall above them.
  void InitLevelSlots();
  void InitToyHorseArrow();
  void NewHandGuideAddBooster();
  /// Joins the tiles of each billboard, once every item is on the board.
  void CheckAllSlotGroups();
  void OnStartAniFinish(const std::optional<std::map<int, int>>& grant);
  bool HasTutorial() const;

  Ref<Node> guanqia, swallowTouch;
  Ref<GameStartAnimationWindow> intro;
};

}  // namespace tovik
