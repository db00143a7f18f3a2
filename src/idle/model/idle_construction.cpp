// How `IdleDataModel` hands out the bricks of the pile and the parts of the building.

#include "framework/framework.h"
#include "idle/model/idle_data_model.h"

namespace tovik {

void IdleDataModel::SetPartsCount(int count) {
  parts.assign(std::max(count, 1), {});
  int built = PartsCount();
  if (Level == InBuildingLevel) {
    built = PartsUsed = std::min(PartsUsed, PartsCount());
    RefreshProgress();
  }
  std::fill_n(parts.begin(), built, Part{.placed = StagePerPart});
  partCursor = built;
  IsRefilling = false;
  RenewPile();
}

void IdleDataModel::RenewPile() {
  bricks.fill(BrickState::Free);
  brickCursor = ChunkSize - 1;
}

void IdleDataModel::RefreshProgress() {
  InBuildingProgress = static_cast<float>(PartsUsed) / static_cast<float>(PartsCount());
}

std::optional<int> IdleDataModel::GetNextBrick() {
  if (IsRefilling) return {};
  for (int index = brickCursor; index >= 0; --index) {
    if (bricks[index] == BrickState::Free) return brickCursor = index;
  }
  if (bricks.front() == BrickState::Taken) {
    IsRefilling = true;
    RenewPile();
    SendNotification(IDLE_CREATE_CHUNK);
  }
  return {};
}

bool IdleDataModel::SetBricks(int index, BrickState state) {
  if (index < 0 || index >= ChunkSize) return false;
  bricks[index] = state;
  if (state == BrickState::Taken) {
    SendNotification(IDLE_GET_BRICK, index);
    GetNextParts();
  }
  return true;
}

std::optional<int> IdleDataModel::GetNextParts() {
  for (int index = partCursor; index < PartsCount(); ++index) {
    if (NeedsWorker(parts[index])) return PartsUsed = partCursor = index;
  }
  return {};
}

bool IdleDataModel::SetParts(int index, PartEvent event) {
  if (index < 0 || index >= PartsCount()) return false;
  Part& part = parts[index];
  if (event == PartEvent::Assigned) {
    ++part.assigned;
    return true;
  }
  --part.assigned;
  const bool isBuilt = ++part.placed >= StagePerPart;
  if (isBuilt) RefreshProgress();
  SendNotification(IDLE_PUT_PART, {index, static_cast<float>(part.placed) / static_cast<float>(StagePerPart)});
  AddCoin(GetPartCoin());
  if (isBuilt && index == PartsCount() - 1) {
    FinishLevel(Level);
    SendNotification(IDLE_GAME_FINISH);
  }
  return true;
}

}  // namespace tovik
