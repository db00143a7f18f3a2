#pragma once

#include "engine/ui/text.h"
#include "player/widgets/rank_row.h"
#include "player/widgets/table_show_self_view.h"

namespace tovik {

/// Fills a rank list, and pins the row at the "ranking" of the last entry whose `idKey` is `ownId`, if there is one.
void FillRankList(TableShowSelfView& list, const Json& entries, std::string_view idKey, int ownId);

/// The base of the rows of members, players and teams: shows the "ranking" and "cups", and marks the player's row.
class RankedCell : public RankRow {
 public:
  void Reload(RecyclingList& list, int index, Json entry) final;

 protected:
  void Bind(Binder& bind) override;
  virtual bool IsOwn() const = 0;
  /// Shows the rest of `data`.
  virtual void Fill(const RecyclingList& list) = 0;

  Json data;
  /// Where the row's bubble points.
  Ref<Node> toggleBg;

 private:
  Ref<Text> cupNumber;
  Ref<Node> cup;
};

}  // namespace tovik
