#include "ads/analytics/bi_client_log.h"
#include "framework/framework.h"
#include "idle/gallery/idle_gallery_cell.h"
#include "idle/gallery/idle_gallery_level_cell.h"
#include "idle/model/idle_data_model.h"

namespace tovik {

/// Lists all buildings by group, and leads to those that are finished or under construction.
class IdleGalleryView final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/idle/IdleGalleryView";

  void OnClickReturnBtn() override { OnClickClose(); }

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("content", content);
    bind("OnClickClose", &IdleGalleryView::OnClickClose);
  }

  void OnCreate() override {
    Listen(IDLE_GALLERY_EVENT, [this](const std::string& event) {
      if (event == IdleGalleryLevelCell::kExitEvent) Close();
    });
  }

  void OnShow(const Args&) override {
    content->DestroyChildren();
    for (const IdleLevelGroup& group : IdleDataModel::Instance().GroupConfig) {
      Instantiate<IdleGalleryCell>("idle_gallery_cell", content)->SetContent(group);
    }
  }

  void OnClickClose() {
    BIClientLog::IDLE_MAP_BTN("close", "");
    Close();
  }

  Ref<Node> content;
};

TOVIK_WINDOW(IdleGalleryView);

}  // namespace tovik
