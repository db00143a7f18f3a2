/*
 * Builds a group's title, picture and building cells, and folds or unfolds them at a tap. Expand
 * and Fold set the state first and then let Turn animate the arrow, whose end shows the cell
 * according to that state. Since the cell's height changes with it, the gallery is told by an
 * event to lay out its list again.
 */
#include "idle/gallery/idle_gallery_cell.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "idle/gallery/idle_gallery_level_cell.h"
#include "idle/model/idle_data_model.h"
#include "idle/model/idle_notices.h"
#include "idle/packs/asset_loader.h"

namespace tovik {
namespace {

constexpr float kTurnSeconds = 0.03f, kSettleSeconds = 0.01f;

void AskForLayout() { SendNotification(IDLE_GALLERY_EVENT, std::string(IdleGalleryLevelCell::kRefreshEvent)); }

}  // namespace

TOVIK_COMPONENT(IdleGalleryCell);

void IdleGalleryCell::Bind(Binder& bind) {
  bind("text_title", text_title);
  bind("btn_title", btn_title);
  bind("img_flag", img_flag);
  bind("img_arrowup", img_arrowup);
  bind("img_arrowdown", img_arrowdown);
  bind("levelLayout", levelLayout);
  bind("OnTouchTitle", &IdleGalleryCell::OnTouchTitle);
}

void IdleGalleryCell::SetContent(const IdleLevelGroup& group) {
  text_title->SetText(group.name);
  for (const IdleLevelConfig& level : group.levels) {
    Instantiate<IdleGalleryLevelCell>("idle_gallery_level_cell", levelLayout)->SetData(level);
  }
  AssetLoader::Instance().LoadImage(group.imgurl, this,
                                    [this](const Sprite& picture) { img_flag->SetSprite(picture); });
  const int ongoing = IdleDataModel::Instance().InBuildingLevel;
  // The starting state goes through the same path as a tap, so it too is animated and logged as
  // "open" or "close".
  std::ranges::count(group.levels, ongoing, &IdleLevelConfig::levelid) > 0 ? Expand() : Fold();
}

void IdleGalleryCell::Expand() {
  state = kUnfolded;
  Turn(img_arrowdown);
  BIClientLog::IDLE_MAP_BTN("open", "");
}

void IdleGalleryCell::Fold() {
  state = kFolded;
  // Folding hides the buildings and asks for a new layout at once, whereas unfolding shows them
  // only when the arrow has turned.
  levelLayout->SetActive(false);
  AskForLayout();
  Turn(img_arrowup);
  BIClientLog::IDLE_MAP_BTN("close", "");
}

void IdleGalleryCell::Turn(Ref<Node> arrow) {
  img_arrowup->SetActive(arrow == img_arrowup);
  img_arrowdown->SetActive(arrow == img_arrowdown);
  // The end looks at `state`, not at the arrow it turned, so if another tap comes during the turn,
  // the latest choice wins. The rotation is reset because the opposite arrow takes over: unfolding
  // spins the down arrow, then shows the up arrow.
  tween::Spin(arrow, 180, kTurnSeconds).OnComplete(this, [this, arrow] {
    arrow->SetRotation(0);
    img_arrowup->SetActive(state == kUnfolded);
    img_arrowdown->SetActive(state == kFolded);
    levelLayout->SetActive(state == kUnfolded);
    // The buildings have only just been activated; the short wait lets their layout settle before
    // the list is arranged by the new height.
    if (state == kUnfolded) Timer::RegisterOnComplete(kSettleSeconds, this, AskForLayout);
  });
}

}  // namespace tovik
