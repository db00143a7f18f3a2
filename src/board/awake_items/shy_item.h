#pragma once

#include "board/core/awake_item.h"

namespace tovik {

/// A blocker that a first hit opens and a second collects. Left alone, it closes at the end of the next move.
class ShyItem : public AwakeItem {
 public:
  int GetCurrentState() const override { return isOpen; }
  bool Use(const Hit& hit) override;

 protected:
  /// Call it first from an override.
  void Init(const ShapeSetup& setup) override;

  virtual bool Accepts(const Hit& hit) = 0;
  virtual bool MayClose() const { return true; }
  virtual void OnOpened() = 0;
  virtual void OnClosed() = 0;

  /// The moves left at the last end of a move that found it open.
  int wokenAt = 0;

 private:
  void UseFinished(Ref<Slot>) final;

  bool isOpen = false;
  /// The move in which it opened is over.
  bool canClose = false;
};

}  // namespace tovik
