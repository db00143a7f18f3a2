/*
 * Stores the loop setting before `PlayAni`, which passes it to the animator.
 */
#include "level_screens/props/prop_glove.h"

namespace tovik {

TOVIK_COMPONENT(PropGlove);

void PropGlove::Play(std::string_view name, bool loop) {
  loops = loop;
  PlayAni(name);
}

}  // namespace tovik
