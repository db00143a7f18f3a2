// How `IdleDataModel` hands out the bricks of the pile and the parts of the building.

#include "framework/framework.h"
#include "idle/model/idle_data_model.h"

namespace tovik {

void IdleDataModel::ParseLevelData(const IdleLevelConfig& record) {
  PartsCount = record.partCount;
  StagePerPart = record.stagePerPart;
  Name = std::to_string(record.levelid);
  LevelName = record.name;
  // Comes last, since it sizes the part lists by the new PartsCount and fills the finished parts
  // with the new StagePerPart.
  ResetSite();
}

void IdleDataModel::SetPartsCount(int count) {
  PartsCount = count;
  ResetSite();
}

void IdleDataModel::ResetSite() {
  PartsCount = std::max(PartsCount, 1);
  Bricks.fill(static_cast<int>(BrickState::Free));
  for (std::vector<int>* list : {&Parts, &PartsState, &PartsAsigned}) list->assign(PartsCount, 0);
  // A building other than the one under construction is shown complete. For that one PartsUsed
  // decides, cut to what the site holds: 12 on a site of 10 becomes 10. Bricks in a part that was
  // only begun are not restored.
  int built = PartsCount;
  if (Level == InBuildingLevel) {
    built = PartsUsed = std::min(PartsUsed, PartsCount);
    RefreshProgress();
  }
  std::fill_n(Parts.begin(), built, StagePerPart);
  std::fill_n(PartsState.begin(), built, Built);
  _partPt = built;
  _brickPt = ChunkSize - 1;
  IsRefilling = false;
}

void IdleDataModel::RefreshProgress() {
  InBuildingProgress = static_cast<float>(PartsUsed) / static_cast<float>(PartsCount);
}

std::optional<int> IdleDataModel::GetNextBrick() {
  if (IsRefilling || _brickPt < 0) return {};
  // The brick is not marked here; until SetBricks changes its state, the same index is returned
  // again.
  for (int index = _brickPt; index >= 0; --index) {
    if (Bricks[index] == static_cast<int>(BrickState::Free)) return _brickPt = index;
  }
  // A bottom brick that is only reserved does not order a pile yet. After the order, IsRefilling
  // blocks this method until onChunkRefilling.
  if (_brickPt == 0 && Bricks.front() == static_cast<int>(BrickState::Taken)) {
    IsRefilling = true;
    Bricks.fill(static_cast<int>(BrickState::Free));
    _brickPt = ChunkSize - 1;
    SendNotification(IDLE_CREATE_CHUNK);
  }
  return {};
}

bool IdleDataModel::SetBricks(int index, BrickState state) {
  if (index < 0 || index >= ChunkSize) return false;
  Bricks[index] = static_cast<int>(state);
  if (state == BrickState::Taken) {
    SendNotification(IDLE_GET_BRICK, index);
    // Called for its side effect: it moves PartsUsed, and with it the saved progress, on to the
    // first open part.
    GetNextParts();
  }
  return true;
}

std::optional<int> IdleDataModel::GetNextParts() {
  // Parts below _partPt are built or have all their bricks promised, so the search need not go
  // back. With 4 bricks to a part, 2 placed and 1 on its way leave it open; a second on its way
  // closes it.
  for (int index = _partPt; index < PartsCount; ++index) {
    const bool isOpen =
        PartsState[index] == NotStarted || (PartsState[index] == UnderConstruction && NeedsWorker(index));
    if (isOpen) return PartsUsed = _partPt = index;
  }
  return {};
}

bool IdleDataModel::SetParts(int index, PartEvent event) {
  if (index < 0 || index >= PartsCount) return false;
  if (event == PartEvent::Assigned) {
    PartsState[index] = UnderConstruction;
    ++PartsAsigned[index];
  } else if (event == PartEvent::Placed) {
    // Takes back the count of an earlier Assigned, so the sum of placed and promised bricks stays
    // the same.
    --PartsAsigned[index];
    const bool isBuilt = ++Parts[index] == StagePerPart;
    if (isBuilt) {
      PartsState[index] = Built;
      RefreshProgress();
    }
    SendNotification(IDLE_PUT_PART, index, static_cast<float>(Parts[index]) / static_cast<float>(StagePerPart));
    // The brick is paid before FinishLevel saves, so the save includes its coins.
    AddCoin(GetPartCoin());
    if (isBuilt && index == PartsCount - 1) {
      FinishLevel(Level);
      SendNotification(IDLE_GAME_FINISH);
    }
  }
  return true;
}

bool IdleDataModel::WillComplete() const {
  const int last = PartsCount - 1;
  // With 4 bricks to a part, 3 placed and 1 on its way are enough. Once the last part is Built
  // this is false again.
  return PartsState[last] == UnderConstruction && Parts[last] + PartsAsigned[last] >= StagePerPart;
}

}  // namespace tovik
