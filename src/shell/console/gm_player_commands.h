#pragma once

#include "shell/console/gm_line.h"

/// The console's commands that read or edit what the player has.
namespace tovik::gm {

void ChangeSelf(GmLine& line);
void ClearLiveList(GmLine& line);
void PreviewChests(GmLine& line);
void FinishOneTask(GmLine& line);
void ChangeCrownLevel(GmLine& line);
void ResetDailyChallenge(GmLine& line);
void CloseDailyChallenge(GmLine& line);
void AddJigsawBrush(GmLine& line);
void AddJigsawPuzzle(GmLine& line);
void ResetJigsawDaily(GmLine& line);
void ResetJigsaw(GmLine& line);

/// The hall jigsaw button's check on coming back to the hall, which "JigsawResetAll" runs; the button sets it.
inline void (*jigsawBackHall)() = nullptr;

}  // namespace tovik::gm
