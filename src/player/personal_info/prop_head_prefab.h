#pragma once

#include "engine/ui/image.h"

namespace tovik {

/// The picture of a reward that is an avatar or a frame.
class PropHeadPrefab final : public Component {
 public:
  /// The first picture stands in for one that has not been downloaded yet.
  void SetInfo(int index, bool isFrame);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> img;
};

}  // namespace tovik
