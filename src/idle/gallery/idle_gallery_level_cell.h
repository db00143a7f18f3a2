#pragma once

#include "engine/engine.h"

namespace tovik {

class Image;
class Text;
struct IdleLevelConfig;

/// One building of the gallery, whose picture has its colours as far as it is built.
class IdleGalleryLevelCell final : public Component {
 public:
  /// The body of IDLE_GALLERY_EVENT when a building has been chosen.
  static constexpr std::string_view kExitEvent = "exit";
  /// The body of IDLE_GALLERY_EVENT when a group has folded or unfolded, and the list is to be laid out again.
  static constexpr std::string_view kRefreshEvent = "refresh";

  void SetData(const IdleLevelConfig& level);

 private:
  enum class State { Locked, Ongoing, Finished };

  void Bind(Binder& bind) override;
  void OnClick();

  Ref<Text> text_levelname, text_lod;
  Ref<Image> img_level, img_highlight;
  Ref<Node> lock;
  int levelid = 0;
  State state = State::Locked;
};

}  // namespace tovik
