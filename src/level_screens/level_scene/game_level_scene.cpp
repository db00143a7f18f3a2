/*
 * Runs a level from its setup to the start of play. `Init` makes the views and lets the topics,
 * which are components of the same node, set themselves up; the first frame then calls
 * `GameStart`, which resets the counters, opens the intro and builds the board. Play waits for the
 * intro's notice, on which `OnStartAniFinish` enters `Playing`. `GameStart` can run again on the
 * same scene, so whatever belongs to one game has to be reset there.
 */
#include "level_screens/level_scene/game_level_scene.h"

#include "framework/constants/kv_const.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/play.h"
#include "level_screens/info_view/game_info_view.h"
#include "level_screens/intro/game_start_animation_window.h"
#include "level_screens/level_scene/board_builder.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "level_screens/level_scene/level_topic.h"
#include "player/master_match/master_match_helper.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/collectors/collect_item_manager.h"
#include "rules/difficulty/diff_manager.h"
#include "rules/difficulty/fall_diff_booster_score_manager.h"
#include "rules/goals/collection_manager.h"
#include "rules/level/level.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

/// New items enter this far above the information panel's marker, out of sight.
constexpr float kFallStartMargin = 0.6f;
constexpr float kTutorialDelay = 0.3f;

/// The first levels bring in one booster each.
void SetBoosterThresholds(int mainLevel) {
  // On level 3 rockets and bombs need their usual number, while discos still need `ITEM_MAX_NUM`;
  // from level 4 on all three are usual. The numbers are shared by the whole program, so each game
  // sets them again.
  Const::ITEM_NEED_NUM::ROCKET = mainLevel > 1 ? Const::ITEM_ACT_NUM::ROCKET : Const::ITEM_MAX_NUM;
  Const::ITEM_NEED_NUM::BOMB = mainLevel > 2 ? Const::ITEM_ACT_NUM::BOMB : Const::ITEM_MAX_NUM;
  Const::ITEM_NEED_NUM::DISCO = mainLevel > 3 ? Const::ITEM_ACT_NUM::DISCO : Const::ITEM_MAX_NUM;
}

}  // namespace

TOVIK_SCENE(GameLevelScene);

void GameLevelScene::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("Root", ballRoot);
  bind("BorderRoot", borderRoot);
  bind("Canvas", canvas);
  bind("Guide", guide);
  bind("guanqia", guanqia);
  bind("swallowTouch", swallowTouch);
  bind("start_animation", intro);
}

// Makes a new list on each call, in the order of the components, so a loop over it is not
// disturbed if a topic adds a component to the node.
std::vector<Ref<LevelTopic>> GameLevelScene::Topics() const {
  std::vector<Ref<LevelTopic>> topics;
  for (const auto& component : node->Components()) {
    if (auto* topic = dynamic_cast<LevelTopic*>(component.get())) topics.emplace_back(topic);
  }
  return topics;
}

void GameLevelScene::Init(const Args& args) {
  ViewComponent::Init(args);
  // A scene opened without an argument gets default entry data.
  enterData = args.GetOr(0, SwitchSceneData());
  // The level belongs to `ResourceManager`. The pointer also tells `OnFirstFrame` and `OnDisable`
  // whether `Init` has run.
  level = &ResourceManager::level;
  currentLevel = GetModelData(ModelName::kUserInfo).GetInt("server", "currentLevel");
  lvName = level->Name();
  lvVersion = level->Version();
  CreateViews();

  Listen(NOTICE_STAET_ANI_FINISH, &GameLevelScene::OnStartAniFinish);
  Listen(NOTICE_GUIDE_START, &GameLevelScene::NewHandGuideAddBooster);
  // The views exist by now, so a topic can reach them while it sets itself up.
  for (const Ref<LevelTopic> topic : Topics()) topic->OnSceneInit();
  SendNotification(NOTICE_GAMESCENE_INIT_FINISH);
}

void GameLevelScene::CreateViews() {
  const auto make = [](std::string_view name, Ref<Node> parent) {
    // The skin's location goes in front of the path, so a skin brings its own set of these
    // prefabs.
    return Instantiate(fmt::format("{}prefabs/game_prefabs/{}", GetSkinLocation("ViewSkin"), name), parent);
  };
  prop = make("prop_view", node);
  bottom = make("bottom", guanqia);
  info = make("info", guanqia);
  newGuide = make("new_hand_guide", guide);
  // Must follow the making of `info`; `GameStart` needs `infoView` for the goals and for the
  // height at which items enter.
  InitProperty();
}

void GameLevelScene::InitProperty() { infoView = info->Get<GameInfoView>(); }

void GameLevelScene::OnFirstFrame() {
  if (level) GameStart();
}

void GameLevelScene::OnDisable() {
  if (!level) return;
  // The board and the falls are cleared while the level's resources are still held, and `Release`
  // comes last.
  LevelManager::Clear();
  FallManager::Clear();
  if (const Ref<CollectItemManager> collectors = CollectItemManager::Instance()) collectors->Reset();
  ResourceManager::Release();
}

void GameLevelScene::GameStart(std::optional<SwitchSceneData> data) {
  // Without new data the last entry data stays, as for playing the same level again.
  if (data) enterData = std::move(*data);
  SetBoosterThresholds(currentLevel);
  // Blocks input before anything is rebuilt, and drops a decision that the last game may still
  // have owed.
  Topic<EndOfTurn>().Enter(TurnPhase::Starting);
  enableForShuffle = false;
  currentScore = 0;
  starCount = resurgentCount = 0;
  LevelManager::isGuide = true;

  Topic<FallDiffBoosterScoreManager>().Init();
  // The reload has to come before the moves and the goals are read from the level below.
  level->Reload();
  Topic<DiffManager>().Init();
  // `allMove` keeps the number that the game began with, while `moveCount` changes as moves are
  // spent.
  moveCount = allMove = level->GetMoveCount();
  intro->Open(level->GetGoalList());
  Topic<CollectionManager>().Init(level->GetGoalList(), infoView->GoalRoot);
  if (const Ref<CollectItemManager> collectors = CollectItemManager::Instance()) collectors->Init();

  InitLevelSlots();
  InitToyHorseArrow();

  // The topics hear of the game only when the counters, the goals and the board are ready.
  for (const Ref<LevelTopic> topic : Topics()) topic->OnGameStart();
}

void GameLevelScene::InitLevelSlots() {
  // What the last board kept goes with it; what the new one takes while it is built stays.
  FallManager::Clear();
  BoardBuilder(ballRoot, borderRoot).InitLevelSlots(*level);
  // A marker at height 5 makes new items enter at 5.6.
  FallManager::Init(infoView->fallStartPosTrans->Position().y + kFallStartMargin);
  enableForGroup = true;
  // The groups are worked out at once rather than at the next late update, so the starting board
  // already has them.
  LevelManager::UpdateGroups();
}

void GameLevelScene::InitToyHorseArrow() { BoardBuilder::InitToyHorseArrow(); }

void GameLevelScene::NewHandGuideAddBooster() {
  // A tutorial step brings no booster of its own: those of the level start are already on the board.
}

// Tells each item on the board that play has begun; empty cells are passed over, and locks are not
// told.
void GameLevelScene::CheckAllSlotGroups() {
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (cell->shape) cell->shape->OnPlayStart();
  }
}

// The banner sets its instance when it is enabled and clears it when it is disabled, so its mere
// presence is the answer.
bool GameLevelScene::IsIntroShowing() const { return static_cast<bool>(GameStartAnimationWindow::Instance()); }

bool GameLevelScene::HasTutorial() const {
  // A level's tutorial is left out when a robot plays and in a master match.
  return level->data.Find("Guide") && !isRobotPlaying && !MasterMatchHelper::isPlayMaster();
}

void GameLevelScene::OnStartAniFinish(const std::optional<std::map<int, int>>& grant) {
  if (HasTutorial()) {
    // Here `isGuide` stays true and `enableForShuffle` stays false, so `EndOfTurn` cannot shuffle
    // the board that the tutorial points at. The phase changes 0.3 s later, which means the topics
    // below hear of the start while it is still `Starting`.
    After(kTutorialDelay, [this] {
      Topic<EndOfTurn>().Enter(TurnPhase::Playing);
      newGuide->SetActive(true);
    });
  } else {
    Topic<EndOfTurn>().Enter(TurnPhase::Playing);
    LevelManager::isGuide = false;
    enableForGroup = enableForShuffle = true;
  }
  // The grant is passed on as it came, empty if no video was watched; adding the extra moves is
  // left to the topics.
  for (const Ref<LevelTopic> topic : Topics()) topic->OnPlayStart(grant);
  CheckAllSlotGroups();
  GameSetting::replaceClip(KvConst::GAMEPLAY_MUSIC);
}

void GameLevelScene::SetSceneLayer(RenderLayer layer) {
  borderRoot->SetLayerDeep(layer);
  // The cells are handled one by one rather than through their root, because an item and its lock
  // may need different layers.
  for (const Ref<Slot> cell : LevelManager::slots) SetCellLayer(*cell, layer);
}

void GameLevelScene::SetCellLayer(const Slot& cell, RenderLayer layer) {
  if (cell.shape) cell.shape->SetAllChildLayer(layer);
  if (!cell.lockNode) return;
  // Items fall through a bubble, and must pass behind it.
  const bool staysAbove = cell.lockNode->bit == Const::LOCK_BUBBLE && layer == RenderLayer::Default;
  // In the default layer a bubble goes to `Item` while other locks stay in `Default`. When the
  // scene is raised to `Top` for a prop, bubbles go up with everything else.
  cell.lockNode->SetAllChildLayer(staysAbove ? RenderLayer::Item : layer);
}

}  // namespace tovik
