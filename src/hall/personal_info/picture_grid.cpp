#include "hall/personal_info/picture_grid.h"

#include "engine/ui/button.h"
#include "framework/framework.h"
#include "hall/personal_info/head_prefab.h"
#include "player/personal_info/personal_info_model.h"

namespace tovik {

TOVIK_COMPONENT(PictureGrid);

void PictureGrid::Build(bool isFrame) {
  if (!cells.empty()) return;
  for (int index = 0; PersonalInfoModel::Instance().Entry(index, isFrame); ++index) {
    const Ref<HeadPrefab> cell = cells.emplace_back(Instantiate<HeadPrefab>("headPre", node));
    cell->Show(index, isFrame);
    cell->btn->onClick.Add(this, [this, index] { OnTap(index); });
  }
}

void PictureGrid::Select(int index) {
  for (int i = 0; i < std::ssize(cells); ++i) cells[i]->SetTick(i == index);
}

void PictureGrid::OnTap(int index) {
  if (cells[index]->IsLocked()) return cells[index]->OnClickLockState();
  cells[index]->MarkSeen();
  Select(index);
  onChosen(index);
}

}  // namespace tovik
