/*
 * Dresses a cell from its border description: each entry picks the piece for the sprite at the
 * same index, and a negative one hides that sprite.
 */
#include "board/core/slot_border.h"

#include "rules/constants/const.h"
#include "rules/resources/resource_preloader.h"

namespace tovik {

TOVIK_COMPONENT(SlotBorder);

void SlotBorder::Bind(Binder& bind) {
  bind.Children("pieces", sprites);
  bind("tile", tile);
}

void SlotBorder::SetBorder(const BorderStruct& description) {
  for (size_t place = 0; place < description.borders.size(); ++place) {
    const int piece = description.borders[place];
    // `at` checks the index for the plain access below.
    sprites.at(place)->SetActive(piece >= 0);
    if (piece >= 0) sprites[place]->SetSprite(ResourcePreloader::BorderSprite(piece));
  }
  tile->SetActive(description.borders[Const::BorderFlag::Center] >= 0);
}

}  // namespace tovik
