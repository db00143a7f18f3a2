/*
 * Writes a ready-made amount on its label and places its node at a flat point, with depth 0.
 */
#include "idle/flights/float_coin.h"

#include "engine/ui/text.h"

namespace tovik {

TOVIK_COMPONENT(FloatCoin);

void FloatCoin::Bind(Binder& bind) { bind("text_coin", text_coin); }

void FloatCoin::OnCreate() { animator = node->Get<Animator>(); }

void FloatCoin::SetData(Vec2 point, std::string_view amount) {
  text_coin->SetText(amount);
  node->SetLocalPosition({point.x, point.y, 0});
}

}  // namespace tovik
