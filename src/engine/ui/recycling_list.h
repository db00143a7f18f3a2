#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/json.h"
#include "engine/templates/template.h"
#include "engine/ui/scroll_view.h"

namespace tovik {

class RecyclingList;

/// The base of a component on a row of a `RecyclingList` that fills the row itself.
class ListCell : public Component {
 public:
  /// The row is to show entry `index`. `entry` is none when the list was set up with a count.
  virtual void Reload(RecyclingList& list, int index, Json entry) = 0;
  /// The row has left the view and may be reused.
  virtual void OnRecycled() {}

  int Index() const { return rowIndex; }

 private:
  friend class RecyclingList;
  int rowIndex = -1;
};

/// A scroll view of any number of rows, of which only those in sight exist. Rows are copies of the template that `row`
/// names or else of the content's first child, and are filled by their `ListCell` and by the fill function.
class RecyclingList : public ScrollView {
 public:
  /// Shows these entries (an array), or so many rows. The scroll position is kept as far as possible.
  void Setup(Json entries);
  void Setup(int count);
  /// Fills the rows in sight again.
  void Refresh() { Rebuild(); }
  /// With rows of variable size: makes room for a row in sight whose node has been resized.
  void RemeasureRow(int index);
  int Count() const { return count; }
  /// None when there is no such entry.
  Json Entry(int index) const;

  void SetFill(Owner owner, std::function<void(Ref<Node> row, int index)> function);
  void SetRowTemplate(Template source);
  /// For rows of several kinds.
  void SetRowTemplates(Owner owner, std::function<Template(int index)> choose);

  /// Brings the row to the start of the view (`align` 0), its middle (0.5) or its end (1), as far as the ends allow.
  void ScrollToRow(int index, float align = 0, float seconds = 0);
  void ScrollToEnd(float seconds = 0) { ScrollToRow(count - 1, 1, seconds); }

  /// None while the row is out of sight.
  Ref<Node> RowNode(int index) const;
  std::vector<Ref<Node>> VisibleRows() const;
  /// From the start of the content to the start of that row.
  float RowOffset(int index) const;
  /// From the start of one row of the usual size to the start of the next.
  float RowPitch() const { return rowSize + spacing; }

  /// A row that the list does not manage, such as one pinned beside it.
  Ref<Node> CreateRow(Ref<Node> parent, int index = 0);
  void FillRow(Ref<Node> row, int index);

  /// What all rows share, for their cells to read.
  Json sharedData;

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnScrolled() override;

 private:
  struct Row {
    Ref<Node> node;
    Template source;
  };

  Template SourceOf(int index) const;
  void Prepare();
  float Along(Vec2 vector) const { return IsHorizontal() ? vector.x : vector.y; }
  Vec2 AsOffset(float distance) const { return IsHorizontal() ? Vec2(distance, 0) : Vec2(0, distance); }
  float SizeOf(int index) const;
  int FirstRowAt(float distance) const;

  void Rebuild();
  void Measure();
  void ShowRows();
  bool UpdateRowsInSight();
  Ref<Node> AddRow(int index);
  void Release(const Row& row);
  void Place(Ref<Node> row, int index) const;

  Json entries;
  int count = 0;
  Callback<Ref<Node>, int> fill;
  Callback<int, Template&> chooseTemplate;
  std::string rowPath;
  Template rowTemplate;
  Ref<Node> prototype;

  float rowSize = 0, spacing = 0, paddingStart = 0, paddingEnd = 0;
  int columns = 1;
  bool variable = false;

  /// Only with rows of variable size: each row's size as last measured, and the running sums.
  std::vector<float> sizes, starts;
  std::map<int, Row> rows;
  std::map<Template, std::vector<Ref<Node>>> spares;
  bool prepared = false, stale = false, showing = false;
};

}  // namespace tovik
