#pragma once

#include "board/core/shape.h"

namespace tovik {

/// An item that fills up with the cleared cubes of one colour.
class CollectItem : public Shape {
 public:
  /// How many cubes fill it.
  int Capacity = 0;
  /// Among the collectors of one colour the lowest is fed first.
  int Order = 0;
  /// The colour it takes: 0 yellow to 5 orange.
  int MatchType = 0;

  bool IsAvailable() const { return _collectCount + WaitCount() < Capacity; }
  /// The cubes on their way to it.
  int WaitCount() const;
  /// A cube has set off towards it.
  virtual void OnCollectItemStart() {}
  /// A cube has arrived.
  virtual void OnCollectItemFinish() {}
  /// Where the cubes fly to, in the world.
  virtual Vec3 CollectPosition() const { return node->Position(); }

 protected:
  /// Reads "capacity", "order" and "matchType". Call it first from an override.
  void Init(const ShapeSetup& setup) override;
  /// Empty when the property is missing.
  static std::string_view TextProperty(const ShapeSetup& setup, std::string_view key);
  /// 0 when the property is missing or is no number.
  static int IntProperty(const ShapeSetup& setup, std::string_view key);

  /// Cubes that have arrived.
  int _collectCount = 0;
};

}  // namespace tovik
