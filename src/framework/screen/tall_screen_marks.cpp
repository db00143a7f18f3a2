/*
 * Each mark keeps its own node, and the two edge marks also copy its anchored position on
 * creation, so later moves of the panel do not change what they report.
 */
#include "framework/screen/tall_screen_marks.h"

namespace tovik {

TOVIK_COMPONENT(IphoneXBottom);
TOVIK_COMPONENT(IponeXTop);
TOVIK_COMPONENT(IphoneXRect);

void IphoneXBottom::Bind(Binder& bind) { bind("offset", _offset); }

void IphoneXBottom::OnCreate() {
  _rectTrans = node;
  _initAncoredPosData = node->AnchoredPosition();
}

void IponeXTop::Bind(Binder& bind) { bind("offset", _offset); }

void IponeXTop::OnCreate() {
  _rectTrans = node;
  _initAncoredPosData = node->AnchoredPosition();
}

void IphoneXRect::Bind(Binder& bind) {
  bind("topOffset", _topOffset);
  bind("bottomOffset", _bottomOffset);
}

void IphoneXRect::OnCreate() { _rectTrans = node; }

}  // namespace tovik
