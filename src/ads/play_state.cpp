#include "ads/play_state.h"

namespace tovik {

// TODO(ads): read these from the models.
std::optional<int> PlayState::CurrentLevel() { return {}; }
int PlayState::UserId() { return 0; }
int PlayState::Coins() { return 0; }
int PlayState::MaxLives() { return 0; }
bool PlayState::IsGaming() { return false; }
bool PlayState::IsInSideLevel() { return false; }
int PlayState::SideLevelIndex() { return 0; }
bool PlayState::IsInMasterMatch() { return false; }
int PlayState::MasterStage() { return 0; }
std::string PlayState::LastPlayTime() { return "-1"; }
std::string PlayState::LevelName() { return "noLevel"; }
std::string PlayState::LevelVersion() { return "null"; }
std::string PlayState::ClientVersion() { return {}; }
std::optional<std::string> PlayState::StrategySerial() { return {}; }
std::optional<std::string> PlayState::AdSerial() { return {}; }
std::optional<bool> PlayState::ShopType() { return {}; }

}  // namespace tovik
