#include "ads/analytics/bi_client_log.h"
#include "engine/ui/layout.h"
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
    bind("scroll", scroll);
    bind("OnClickClose", &IdleGalleryView::OnClickClose);
  }

  void Init(const Args& args) override {
    BaseWindow::Init(args);
    AllLevelData = IdleDataModel::Instance().GroupConfig;
  }

  void OnEnable() override {
    BaseWindow::OnEnable();
    Listen(IDLE_GALLERY_EVENT, [this](const std::string& event) {
      if (event == IdleGalleryLevelCell::kExitEvent) onClose();
      if (event == IdleGalleryLevelCell::kRefreshEvent) After(kLayoutSeconds, [this] { Layout::Force(content); });
    });
  }

  void OnDisable() override {
    RemoveListener(IDLE_GALLERY_EVENT, this);
    BaseWindow::OnDisable();
  }

  void OnShow(const Args&) override {
    // The groups' rows are built afresh, so a window shown again does not list its buildings twice.
    RemoveAllCell();
    const std::vector<IdleLevelGroup>& groups =
        AllLevelData.empty() ? IdleDataModel::Instance().GroupConfig : AllLevelData;
    for (const IdleLevelGroup& group : groups) {
      const Ref<IdleGalleryCell> cell = Instantiate<IdleGalleryCell>("idle_gallery_cell", content);
      cell->node->SetScale(1);
      cell->SetContent(group);
    }
  }

  void RemoveAllCell() { content->DestroyChildren(); }

  void OnClickClose() {
    BIClientLog::IDLE_MAP_BTN("close", "");
    Close();
  }

  // The gallery's own close, for a cell that leaves for the site; not the window's OnClose hook.
  void onClose() { Close(); }  // NOLINT(bugprone-virtual-near-miss)

  /// A group's row settles before the list is laid out again.
  static constexpr float kLayoutSeconds = 0.04f;

  Ref<Node> content, scroll;
  std::vector<IdleLevelGroup> AllLevelData;
};

TOVIK_WINDOW(IdleGalleryView);

}  // namespace tovik
