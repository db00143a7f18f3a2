/*
 * Shows a building as locked, under construction or finished, and takes the player there at a
 * click. SetData derives the state and progress from the model, and OnClick later acts on that
 * stored state.
 */
#include "idle/gallery/idle_gallery_level_cell.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "idle/facade/idle_facade.h"
#include "idle/model/idle_data_model.h"
#include "idle/packs/asset_loader.h"
#include "player/words/word.h"

namespace tovik {

TOVIK_COMPONENT(IdleGalleryLevelCell);

void IdleGalleryLevelCell::Bind(Binder& bind) {
  bind("text_levelname", text_levelname);
  bind("text_lod", text_lod);
  bind("img_level", img_level);
  bind("img_highlight", img_highlight);
  bind("lock", lock);
  bind("OnClick", &IdleGalleryLevelCell::OnClick);
}

void IdleGalleryLevelCell::SetData(const IdleLevelConfig& level) {
  const IdleDataModel& model = IdleDataModel::Instance();
  levelid = level.levelid;
  float progress = 0;
  // Neither branch sets Locked, which is merely the initial value, so a cell is meant to be filled
  // once.
  if (levelid == model.InBuildingLevel) {
    state = State::Ongoing;
    progress = model.InBuildingProgress;
  } else if (model.IsLevelFinished(levelid)) {
    state = State::Finished;
    progress = 1;
  }
  text_levelname->SetText(level.name);
  lock->SetActive(state == State::Locked);
  // The highlight lies over the same picture and is filled by progress: 0.4 covers 40 percent of
  // it, and a locked building gets none.
  img_highlight->SetFill(progress);
  if (state != State::Locked) {
    // A building still under construction also reads as finished once its progress reaches 1.
    text_lod->SetText(progress >= 1 ? Word::GetWord("Finished") : IdleDataModel::ConvertPercent(progress));
  }
  AssetLoader::Instance().LoadImage(level.imgurl, this, [this](const Sprite& picture) {
    img_level->SetSprite(picture);
    img_highlight->SetSprite(picture);
  });
}

void IdleGalleryLevelCell::OnClick() {
  if (state == State::Locked) {
    ShowToast(Word::GetWord("Bu_tip2"));
  } else {
    // Announces the choice before the move. If the building is already on show, the move does
    // nothing and this event is the click's only effect besides the log.
    SendNotification(IDLE_GALLERY_EVENT, std::string(kExitEvent));
    state == State::Finished ? IdleFacade::GoToLevel(levelid) : IdleFacade::BackToCurrentLevel();
  }
  // Indexed by the state's value, so the words must keep the order of the enum: Finished is 2 and
  // logs "finish".
  constexpr std::array kStateWords = {"lock", "ongoing", "finish"};
  BIClientLog::IDLE_MAP_BTN(levelid, kStateWords.at(static_cast<size_t>(state)));
}

}  // namespace tovik
