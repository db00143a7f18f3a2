/*
 * Shows one avatar or frame picture, asking PersonalInfoModel first whether the indexed entry is
 * downloaded and then for the sprite to draw.
 */
#include "player/personal_info/prop_head_prefab.h"

#include "player/personal_info/personal_info_model.h"

namespace tovik {

TOVIK_COMPONENT(PropHeadPrefab);

void PropHeadPrefab::Bind(Binder& bind) { bind("img", img); }

void PropHeadPrefab::SetInfo(int index, bool isFrame) {
  PersonalInfoModel& model = PersonalInfoModel::Instance();
  img->SetSprite(model.SetSprites(model.Entry(index, isFrame).GetBool("download") ? index : 0, isFrame));
}

}  // namespace tovik
