/*
 * Connects the buttons of a test panel to actions on the running level: loading another level,
 * winning, spending moves, changing the group sizes for boosters or the game's speed. Bind wraps
 * each action in ForTester, which asks for the debug flag at the moment of the press. Typed
 * numbers go through NumberIn, which separates an empty field, a usable number and nonsense. Level
 * changes end in LoadLevel, which stores the level, empties the board and enters the game again.
 */
#include "engine/ui/input_field.h"
#include "framework/constants/notices/play.h"
#include "level_screens/debug/ani_adjust_tool.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "level_screens/level_scene/move_counter.h"
#include "level_screens/robot/regular_robot_tester.h"
#include "level_screens/win/win_sequence.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/constants/item_tables.h"
#include "rules/level/level_loader.h"
#include "shell/login/shell_facade.h"

namespace tovik {
namespace {

constexpr int kFastSpeed = 5, kMovesToSpend = 4;
constexpr int kSmallestGroup = 2, kLongestLevelNumber = 9999;

/// `ifEmpty` for an empty field; none for anything but a whole number in the range.
std::optional<int> NumberIn(const InputField& field, int least, int most, int ifEmpty) {
  if (field.GetText().empty()) return ifEmpty;
  const std::optional<int64_t> number = ToInteger(field.GetText());
  // The range is checked on the 64-bit number, before it is narrowed to int, so a huge entry
  // cannot wrap round into the range.
  return number && *number >= least && *number <= most ? std::optional<int>(*number) : std::nullopt;
}

}  // namespace

/// The tools of a player whom the server has marked as a tester. For anybody else nothing shows, and no action works.
/// A field that holds nonsense makes its action do nothing.
class DebugPanel final : public ViewComponent {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  // The action is a template argument, so each one gets its own function with the signature that
  // Bind needs, and the check is written once. A new button should be bound through it too.
  template <void (DebugPanel::*action)()>
  void ForTester() {
    if (ShellFacade::IsDebug) (this->*action)();
  }

  void OnDebugButton();
  void OnClickLoadMap();
  void OnClickNextLevel() { LoadLevel(UserInfoModel::Instance().currentLevel() + 1); }
  void OnClickItemOK();
  void OnCLickChangeSpeedBtn();
  void StartRegularRobotTester() { game->Topic<RegularRobotTester>().ChangeRobotStatus(); }
  void onClickWinLevel() { game->Topic<WinSequence>().OnGameWin(); }
  void OnClickReduceMovesBtn();
  // OnClickClose switches the tool's visibility, so the same button opens and closes it.
  void OnClickAniTool() { aniTool->OnClickClose(); }

  void LoadLevel(int level);
  /// Gives the items of the board back to their pools and empties it, before another level is built.
  void RecycleAllCubes();

  /// The panel stays open from level to level.
  static inline bool DebugEnabled = false;

  Ref<GameLevelScene> game;
  Ref<Node> debugButton, debugNode;
  Ref<InputField> levelName, rocket, bomb, disco, speed;
  Ref<AniAdjustTool> aniTool;
};

TOVIK_COMPONENT(DebugPanel);

void DebugPanel::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("debug_button", debugButton);
  bind("debug_node", debugNode);
  bind("LevelName", levelName);
  bind("rocket", rocket);
  bind("bomb", bomb);
  bind("disco", disco);
  bind("speed", speed);
  bind("aniTool", aniTool);
  bind("OnDebugButton", &DebugPanel::ForTester<&DebugPanel::OnDebugButton>);
  bind("OnClickLoadMap", &DebugPanel::ForTester<&DebugPanel::OnClickLoadMap>);
  bind("OnClickNextLevel", &DebugPanel::ForTester<&DebugPanel::OnClickNextLevel>);
  bind("OnClickItemOK", &DebugPanel::ForTester<&DebugPanel::OnClickItemOK>);
  bind("OnCLickChangeSpeedBtn", &DebugPanel::ForTester<&DebugPanel::OnCLickChangeSpeedBtn>);
  bind("StartRegularRobotTester", &DebugPanel::ForTester<&DebugPanel::StartRegularRobotTester>);
  bind("onClickWinLevel", &DebugPanel::ForTester<&DebugPanel::onClickWinLevel>);
  bind("OnClickReduceMovesBtn", &DebugPanel::ForTester<&DebugPanel::OnClickReduceMovesBtn>);
  bind("OnClickAniTool", &DebugPanel::ForTester<&DebugPanel::OnClickAniTool>);
}

void DebugPanel::OnCreate() {
  game = node->GetInParents<GameLevelScene>();
  debugButton->SetActive(ShellFacade::IsDebug);
  // An open panel comes back with this notice rather than on creation. The debug flag is read
  // again here, because DebugEnabled is static and outlives the scene.
  Listen(NOTICE_STAET_ANI_FINISH, [this] { debugNode->SetActive(DebugEnabled && ShellFacade::IsDebug); });
}

void DebugPanel::OnDebugButton() {
  // The new state is taken from what is on screen, then remembered in the static for the next
  // level.
  DebugEnabled = !debugNode->IsActiveSelf();
  debugNode->SetActive(DebugEnabled);
}

void DebugPanel::OnClickLoadMap() {
  const int current = UserInfoModel::Instance().currentLevel();
  // An empty field stands for the current level, so the button then simply restarts it.
  if (const auto level = NumberIn(*levelName, 1, kLongestLevelNumber, current)) LoadLevel(*level);
}

void DebugPanel::LoadLevel(int level) {
  UserInfoModel& user = UserInfoModel::Instance();
  // The current level may be loaded again without shipped data, but any other number needs it.
  // This also stops OnClickNextLevel after the last shipped level.
  if (level != user.currentLevel() && !LevelLoader::ShippedLevelData(level)) return;
  user.Server().Set("currentLevel", level);
  RecycleAllCubes();
  SwitchSceneData request = game->enterData;
  request.type = LoadingType::none;
  HallFacade::EnterGame(request);
}

void DebugPanel::RecycleAllCubes() {
  // The order matters: recyclable shapes leave their slots first, so that the destruction of the
  // remaining children of ballRoot does not take them along. The managers are cleared last, since
  // the loop above still needs the slots.
  game->DisableUpGroup();
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (cell->shape && cell->shape->canRecycle) cell->RemoveShape();
  }
  const std::vector<Ref<Node>> children = game->ballRoot->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
  LevelManager::Clear();
  FallManager::Clear();
}

void DebugPanel::OnClickItemOK() {
  const auto sizeIn = [](Ref<InputField> field, int ifEmpty) {
    return NumberIn(*field, kSmallestGroup, Const::ITEM_MAX_NUM, ifEmpty);
  };
  // All three fields are read before any size is changed, so nonsense in one leaves all the sizes
  // as they were. Empty fields give 3, 4 and 5.
  const std::optional<int> rocketSize = sizeIn(rocket, 3), bombSize = sizeIn(bomb, 4), discoSize = sizeIn(disco, 5);
  if (!rocketSize || !bombSize || !discoSize) return;
  Const::ITEM_ACT_NUM::ROCKET = *rocketSize;
  Const::ITEM_ACT_NUM::BOMB = *bombSize;
  Const::ITEM_ACT_NUM::DISCO = *discoSize;
  // The level is loaded again with the new sizes. It is the one in the level field, or the current
  // one if that is empty.
  OnClickLoadMap();
}

void DebugPanel::OnCLickChangeSpeedBtn() {
  // An empty field switches between two speeds: from 1 it goes to 5, and from 5 or more back to 1.
  // A typed number is used as it is, if it lies in the range.
  const int toggled = Clock::TimeScale() >= kFastSpeed ? 1 : kFastSpeed;
  if (const auto scale = NumberIn(*speed, 1, Clock::kMaxTimeScale, toggled)) Clock::SetTimeScale(*scale);
}

void DebugPanel::OnClickReduceMovesBtn() {
  // The moves are spent first, so that the decision about the turn is made with the lower count.
  game->Topic<MoveCounter>().UpdateMoves(kMovesToSpend, false);
  game->Topic<EndOfTurn>().DecideLate();
}

}  // namespace tovik
