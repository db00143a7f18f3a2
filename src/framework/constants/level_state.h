#pragma once

#include <array>
#include <cstdint>
#include <string>

// What the hall, the level screens and the rules tell each other about the current level. None of it is saved.
namespace tovik::KvConst {

inline bool isInSideLevel = false;
/// The day of the side level.
inline int sideLevelIndex = 0;
/// 0 at the start, 1 once the surprise box has been offered, 2 once it has been opened.
inline int MainSurprisedBoxSwitch = 0, SideSurprisedBoxSwitch = 0;
/// Offers of extra moves made so far.
inline int OutOfMovesWindowNum = 0;
inline bool AutoShowTovikSkill = false;
/// When the free rocket, bomb and disco ball run out, in milliseconds; 0 where none is running.
inline std::array<int64_t, 3> boosterEndTime{};
/// Set again whenever a goal widget is reset; nothing reads it.
inline bool isFirstFinish = true;
/// The time stamp of the last press of the play button, for analytics.
inline std::string NowTime = "-1";
inline std::string ServerLevelDataDir;
inline bool NeedShowUpdateWindow = false;
/// Unused; keeps the name.
inline int passLevelPackage = 0;

}  // namespace tovik::KvConst
