#pragma once

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace tovik {

class Button;
class Image;

/// One avatar or frame to choose from.
class HeadPrefab final : public Component {
 public:
  /// Shows that entry of `PersonalInfoModel`.
  void Show(int entryIndex, bool isFrameEntry);
  void SetTick(bool ticked);
  /// A locked picture shows its lock instead of itself.
  void SetLock(bool locked);
  /// Takes the "new" badge off. It does not save.
  void MarkSeen();
  /// Tells how the locked picture of that index is won, or leads there.
  void OnClickLockState(int index, bool isFrame) const;

  Ref<Node> tickObj, lockObj;
  Ref<Image> lockImage, image;
  Ref<Button> btn;
  std::string comeFrom, sn;
  bool canLock = false, isLock = false;
  Ref<Node> loadingText, isnewImg;

 private:
  void Bind(Binder& bind) override;
  Json Entry() const;

  int index = 0;
  bool isFrame = false;
};

}  // namespace tovik
