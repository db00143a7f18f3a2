#pragma once

#include "engine/scene/component.h"

namespace tovik {

/// Marks a panel at the bottom edge that a tall phone's rounded corners could reach: it remembers where its rectangle
/// was anchored when it was made, and how far it could move up. It moves nothing.
class IphoneXBottom final : public Component {
 public:
  Vec2 InitAnchoredPosition() const { return _initAncoredPosData; }
  float Offset() const { return _offset; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Node> _rectTrans;
  Vec2 _initAncoredPosData;
  float _offset = 36;
};

/// The same for a panel at the top edge, below a tall phone's notch.
class IponeXTop final : public Component {
 public:
  Vec2 InitAnchoredPosition() const { return _initAncoredPosData; }
  float Offset() const { return _offset; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Node> _rectTrans;
  Vec2 _initAncoredPosData;
  float _offset = 85;
};

/// Marks a rectangle that could give up room at both edges of a tall phone. It moves nothing.
class IphoneXRect final : public Component {
 public:
  float TopOffset() const { return _topOffset; }
  float BottomOffset() const { return _bottomOffset; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Node> _rectTrans;
  float _topOffset = 55, _bottomOffset = 15;
};

}  // namespace tovik
