#include "idle/flights/float_coin.h"

#include "engine/ui/text.h"

namespace tovik {
namespace {

constexpr float kRise = 100, kRiseSeconds = 0.66f;

}  // namespace

TOVIK_COMPONENT(FloatCoin);

void FloatCoin::Bind(Binder& bind) { bind("text_coin", text_coin); }

void FloatCoin::SetData(Vec2 point, std::string_view amount) {
  text_coin->SetText(amount);
  node->SetLocalPosition({point.x, point.y, 0});
  tween::LocalMoveY(node, point.y + kRise, kRiseSeconds).OnComplete(this, [this] { node->Destroy(); });
}

}  // namespace tovik
