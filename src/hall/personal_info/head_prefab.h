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
  void SetTick(bool ticked) { tickObj->SetActive(ticked); }
  bool IsLocked() const { return isLock; }
  /// Takes the "new" badge off. It does not save.
  void MarkSeen();
  /// Tells how the locked picture is won, or leads there.
  void OnClickLockState() const;

  Ref<Button> btn;

 private:
  void Bind(Binder& bind) override;
  Json Entry() const;

  Ref<Node> tickObj, lockObj, loadingText, isnewImg;
  Ref<Image> image, lockImage;
  int index = 0;
  bool isFrame = false, isLock = false;
};

}  // namespace tovik
