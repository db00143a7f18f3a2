#include "board/blockers/layered_item.h"

namespace tovik {

/// A shelf that loses a set of books to each of four hits.
class BookShelf final : public LayeredItem {
 public:
  BookShelf()
      : LayeredItem({.goal = "Hanoi",
                     .layers = 4,
                     .docked = true,
                     .scoresRefusal = true,
                     .sound = "item_bookshelf_explode",
                     .effect = "effect_bookshelf_dudur"}) {}

  int GetCurrentState() const override { return thick; }

 private:
  void OnLayerLost(const Hit&) override {
    PlayFeedback("item_bookshelf_transform", "effect_bookshelf_books");
    ani->Play(fmt::format("effect_bookshelf_0{}", HitsTaken()));
  }
};

TOVIK_COMPONENT(BookShelf);

}  // namespace tovik
