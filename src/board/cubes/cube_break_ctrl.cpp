/*
 * Looks a cube's bit up in the colour table and sets the result as the emitter's start colour.
 */
#include "board/cubes/cube_break_ctrl.h"

#include "rules/constants/item_tables.h"

namespace tovik {

TOVIK_COMPONENT(CubeBreakCtrl);

void CubeBreakCtrl::Bind(Binder& bind) { bind("part", part); }

void CubeBreakCtrl::ChangePartColor(int bit) {
  if (const auto color = Const::SHAPE_COLOR.find(bit); color != Const::SHAPE_COLOR.end()) {
    part->SetStartColor(color->second);
  }
}

}  // namespace tovik
