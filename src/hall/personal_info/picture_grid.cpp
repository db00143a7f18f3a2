#include "hall/personal_info/picture_grid.h"

#include "engine/ui/button.h"
#include "framework/framework.h"
#include "hall/personal_info/head_prefab.h"
#include "player/personal_info/personal_info_model.h"

namespace tovik {
namespace {

/// Four columns; the rows of frames lie further apart than those of avatars, and both grids start a little lower.
constexpr int kColumns = 4;
constexpr float kColumnPitch = 139, kLeftColumn = -204, kRowDrop = 60, kMargin = 12;
constexpr float kAvatarSpread = 594, kFrameSpread = 700, kAvatarOffset = -55, kFrameOffset = -100;

}  // namespace

TOVIK_COMPONENT(PictureGrid);

Vec2 PictureGrid::CellPosition(int index, bool isFrame) {
  const int column = index % kColumns, row = index / kColumns;
  const float spread = isFrame ? kFrameSpread : kAvatarSpread, offset = isFrame ? kFrameOffset : kAvatarOffset;
  return {column * kColumnPitch + kLeftColumn, spread * (2.5f - row) * 0.125f - kRowDrop * row + offset};
}

void PictureGrid::Build(bool isFrame, std::string_view cellTemplate) {
  if (!cells.empty()) return;
  origin = Node::Create("grid", node);
  origin->SetAnchors({0.5f, 1}, {0.5f, 1});
  float top = 0, bottom = 0;
  for (int index = 0; PersonalInfoModel::Instance().Entry(index, isFrame); ++index) {
    const Ref<HeadPrefab> cell = cells.emplace_back(Instantiate<HeadPrefab>(cellTemplate, origin));
    cell->Show(index, isFrame);
    this->isFrame = isFrame;
    cell->btn->onClick.Add(this, [this, index] { OnTap(index); });
    const Vec2 at = CellPosition(index, isFrame);
    cell->node->SetScale(1);
    cell->node->SetLocalPosition({at.x, at.y, 0});
    const float half = cell->node->Size().y / 2;
    top = index == 0 ? at.y + half : std::max(top, at.y + half);
    bottom = index == 0 ? at.y - half : std::min(bottom, at.y - half);
  }
  // The scrolled content is as tall as the rows, and the grid's origin lies so far below its top that the first row
  // meets the view's top edge.
  node->SetHeight(top - bottom + 2 * kMargin);
  origin->SetAnchoredPosition({0, -(top + kMargin)});
}

void PictureGrid::Select(int index) {
  for (int i = 0; i < std::ssize(cells); ++i) cells[i]->SetTick(i == index);
}

void PictureGrid::OnTap(int index) {
  if (cells[index]->isLock) return cells[index]->OnClickLockState(index, isFrame);
  cells[index]->MarkSeen();
  Select(index);
  onChosen(index);
}

}  // namespace tovik
