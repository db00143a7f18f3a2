/*
 * Scrolls through a long list while giving nodes just to the rows in or near the view. `Setup`
 * leads to `Rebuild`, which sets the content's length in `Measure` and calls `ShowRows`, as
 * scrolling does; that releases rows out of sight into `spares` and takes nodes for new ones from
 * there. With `variable`, sizes begin as guesses and are corrected as rows appear, so the work
 * repeats until they hold. `showing` and `stale` put off a rebuild asked for while rows are being
 * filled or the list is hidden.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/layout.h"

namespace tovik {
namespace {

/// Rows exist this far outside the view, because their art may reach past their rectangle.
constexpr float kSightMargin = 30;
/// Rows whose size was only guessed may turn out smaller and leave room for more.
constexpr int kMaxMeasuringPasses = 32;

}  // namespace

TOVIK_COMPONENT(RecyclingList);

void RecyclingList::Bind(Binder& bind) {
  ScrollView::Bind(bind);
  bind("row", rowPath);
  bind("rowSize", rowSize);
  bind("spacing", spacing);
  bind("paddingStart", paddingStart);
  bind("paddingEnd", paddingEnd);
  bind("variable", variable);
  bind.Setter<int>("columns", [this](int value) { columns = std::max(value, 1); });
}

void RecyclingList::OnCreate() {
  ScrollView::OnCreate();
  Prepare();
}

void RecyclingList::OnEnable() {
  if (stale) Rebuild();
}

void RecyclingList::OnDestroy() {
  ScrollView::OnDestroy();
  fill = nullptr;
  chooseTemplate = nullptr;
}

/// Not left to `OnCreate`, because a list is often filled by its window first, or while it is hidden.
void RecyclingList::Prepare() {
  if (std::exchange(prepared, true)) return;
  const Ref<Node> holder = Content();
  // The content hangs from the edge where the rows start and stretches across the view, so offsets
  // grow from that edge.
  holder->SetPivot(IsHorizontal() ? Vec2(0, 0.5) : Vec2(0.5, 1));
  holder->SetAnchors(IsHorizontal() ? Vec2(0, 0) : Vec2(0, 1), IsHorizontal() ? Vec2(0, 1) : Vec2(1, 1));
  holder->SetOffsets({}, {});
  if (!rowPath.empty()) {
    rowTemplate = Template::Load(rowPath);
  } else if (holder->ChildCount() > 0) {
    prototype = holder->Child(0);
    prototype->SetActive(false);
  }
}

void RecyclingList::Setup(Json newEntries) {
  entries = std::move(newEntries);
  count = entries.IsArray() ? entries.Size() : 0;
  Rebuild();
}

void RecyclingList::Setup(int newCount) {
  entries = {};
  count = std::max(newCount, 0);
  Rebuild();
}

Json RecyclingList::Entry(int index) const {
  return entries.IsArray() && index >= 0 && index < entries.Size() ? entries[index] : Json();
}

void RecyclingList::SetFill(Owner owner, std::function<void(Ref<Node>, int)> function) {
  fill = Callback<Ref<Node>, int>::WhileAlive(owner, std::move(function));
}

void RecyclingList::SetRowTemplate(Template source) {
  Prepare();
  rowTemplate = source;
}

void RecyclingList::SetRowTemplates(Owner owner, std::function<Template(int)> choose) {
  chooseTemplate = Callback<int, Template&>::WhileAlive(
      owner, [choose = std::move(choose)](int index, Template& source) { source = choose(index); });
}

Template RecyclingList::SourceOf(int index) const {
  Template source = rowTemplate;
  chooseTemplate(index, source);
  return source;
}

Ref<Node> RecyclingList::CreateRow(Ref<Node> parent, int index) {
  Prepare();
  const Template source = SourceOf(index);
  const Ref<Node> row = source ? source.Instantiate(parent) : prototype->Clone(parent);
  row->SetActive(true);
  return row;
}

void RecyclingList::FillRow(Ref<Node> row, int index) {
  Guarded(node->name, [&] {
    if (const Ref<ListCell> cell = row->Get<ListCell>()) {
      cell->rowIndex = index;
      cell->Reload(*this, index, Entry(index));
    }
    fill(row, index);
  });
}

Ref<Node> RecyclingList::RowNode(int index) const {
  const auto found = rows.find(index);
  return found != rows.end() ? found->second.node : nullptr;
}

std::vector<Ref<Node>> RecyclingList::VisibleRows() const {
  std::vector<Ref<Node>> nodes;
  for (const auto& [index, row] : rows) nodes.push_back(row.node);
  return nodes;
}

float RecyclingList::RowOffset(int index) const {
  if (!variable || starts.empty()) return paddingStart + static_cast<float>(index / columns) * RowPitch();
  return starts[std::clamp(index, 0, static_cast<int>(starts.size()) - 1)];
}

float RecyclingList::SizeOf(int index) const { return variable ? sizes.at(index) : rowSize; }

int RecyclingList::FirstRowAt(float distance) const {
  // The last start not beyond the distance: with starts of 0, 50 and 130, a distance of 60 gives
  // 1. Needs `count` above 0 for the clamp below.
  const auto line = variable ? static_cast<float>(std::ranges::upper_bound(starts, distance) - starts.begin() - 1)
                             : (distance - paddingStart) / std::max(RowPitch(), 1.f);
  return static_cast<int>(std::clamp(line, 0.f, static_cast<float>((count - 1) / columns))) * columns;
}

void RecyclingList::ScrollToRow(int index, float align, float seconds) {
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  const Vec2 from = Offset();
  // Arriving may measure rows and change the content's length, so the target is worked out again
  // until the length holds.
  for (int pass = 0; pass < (variable ? kMaxMeasuringPasses : 1); ++pass) {
    const float start = RowOffset(index) - (index < columns ? paddingStart : 0);
    const float end = RowOffset(index) + SizeOf(index) + (index == count - 1 ? paddingEnd : 0);
    // For a row from 200 to 260 in a view of 100, align 0 goes to 200, 1 to 160 and 0.5 to 180.
    const Vec2 target = AsOffset(Lerp(start, end - Along(Viewport()->Size()), align));
    if (seconds > 0 && !variable) return void(ScrollTo(target, seconds));
    const float length = Along(Content()->Size());
    SetOffset(target);
    if (Along(Content()->Size()) == length) break;
  }
  if (seconds <= 0) return;
  const Vec2 target = Offset();
  // The jump to the target was for measuring; the visible scroll starts from where the list stood.
  Shift(from - target);
  ScrollTo(target, seconds);
}

void RecyclingList::Rebuild() {
  Prepare();
  // A row that sets the list up again while it is being filled is served once that is over.
  stale = showing || !node->IsActiveInHierarchy();
  // A hidden list goes on to measure, but `ShowRows` does nothing while `stale` is set, and
  // `OnEnable` rebuilds.
  if (showing) return;
  // Without a given size, a real row is measured; the sample goes to the spares, where it can be
  // reused.
  if (rowSize <= 0 && count > 0) {
    const Row sample{CreateRow(Content()), SourceOf(0)};
    rowSize = std::max(Along(sample.node->Size()), 1.f);
    sample.node->SetActive(false);
    spares[sample.source].push_back(sample.node);
  }
  // Sizes measured earlier are kept as guesses; new rows start with `rowSize`.
  if (variable) sizes.resize(count, rowSize);
  Measure();
  if (!IsDragging() && Along(Offset()) > Along(MaxOffset())) Shift(MaxOffset() - Offset());
  // In reverse, so that each row in sight is handed the node that it had.
  for (const auto old = std::exchange(rows, {}); const auto& [index, row] : old | std::views::reverse) Release(row);
  ShowRows();
}

void RecyclingList::RemeasureRow(int index) {
  const Ref<Node> resized = RowNode(index);
  if (!variable || !resized) return;
  sizes.at(index) = Along(resized->Size());
  Measure();
  for (const auto& [shown, row] : rows) Place(row.node, shown);
  ShowRows();
}

void RecyclingList::Measure() {
  if (variable) {
    // Holds one entry more than there are rows: padding of 10, sizes of 50 and 80 and a spacing of
    // 5 give 10, 65 and 150.
    starts.assign(1, paddingStart);
    for (const float size : sizes) starts.push_back(starts.back() + size + spacing);
  }
  const float length = count > 0 ? RowOffset(count - 1) + SizeOf(count - 1) + paddingEnd : 0;
  Content()->SetSizeDelta(AsOffset(length));
}

void RecyclingList::OnScrolled() { ShowRows(); }

void RecyclingList::ShowRows() {
  if (showing || stale) return;
  // A fill function may call back in, for example through `RemeasureRow`; the flag turns such
  // calls away, and makes `Rebuild` mark the list stale instead.
  showing = true;
  Guarded(node->name, [&] {
    for (int pass = 0; pass < kMaxMeasuringPasses && !stale && UpdateRowsInSight(); ++pass) {
    }
  });
  showing = false;
  if (stale) Rebuild();
}

/// Returns whether rows turned out to be of another size than expected.
bool RecyclingList::UpdateRowsInSight() {
  if (count == 0) return false;
  const float offset = Along(Offset());
  const int first = FirstRowAt(offset - kSightMargin);
  // Takes in the whole last line but stays within the list: with 3 columns and 10 rows, a line
  // starting at 9 also ends at 9.
  const int last = std::min(FirstRowAt(offset + Along(Viewport()->Size()) + kSightMargin) + columns, count) - 1;
  std::erase_if(rows, [&](const auto& row) {
    const bool outOfSight = row.first < first || row.first > last;
    if (outOfSight) Release(row.second);
    return outOfSight;
  });

  const int firstKept = rows.empty() ? first : rows.begin()->first;
  bool resized = false;
  float growthAbove = 0;
  for (int index = first; index <= last && !stale; ++index) {
    if (rows.contains(index)) continue;
    const Ref<Node> row = AddRow(index);
    if (!variable) continue;
    Layout::Force(row);
    // A row guessed at 50 and measured at 80 grows by 30. Above the rows already in sight, that
    // growth has to be made up by a shift, or they would jump.
    const float size = Along(row->Size()), growth = size - std::exchange(sizes.at(index), size);
    resized |= growth != 0;
    if (index < firstKept) growthAbove += growth;
  }
  if (resized && !stale) {
    Measure();
    Shift(AsOffset(growthAbove));
    for (const auto& [index, row] : rows) Place(row.node, index);
  }
  return resized;
}

Ref<Node> RecyclingList::AddRow(int index) {
  Row row{nullptr, SourceOf(index)};
  // Empty references to nodes destroyed meanwhile are dropped until a live one turns up.
  for (std::vector<Ref<Node>>& free = spares[row.source]; !row.node && !free.empty(); free.pop_back()) {
    row.node = free.back();
  }
  if (!row.node) row.node = CreateRow(Content(), index);
  row.node->SetAsLastSibling();
  row.node->SetActive(true);
  // Entered before it is filled, so that `RowNode` finds it from the fill function.
  rows[index] = row;
  Place(row.node, index);
  FillRow(row.node, index);
  return row.node;
}

void RecyclingList::Release(const Row& row) {
  if (!row.node) return;
  if (const Ref<ListCell> cell = row.node->Get<ListCell>()) Guarded(node->name, [&] { cell->OnRecycled(); });
  row.node->SetActive(false);
  spares[row.source].push_back(row.node);
}

void RecyclingList::Place(Ref<Node> row, int index) const {
  // The size is read before the anchors change and set again after, so a row keeps it whatever it
  // was anchored to.
  const Vec2 size = row->Size(), pivot = row->Pivot();
  const float middle = RowOffset(index) + (variable ? Along(size) : rowSize) / 2;
  // With 2 columns, row 3 is in the second lane, centred at (1 + 0.5) / 2 = 0.75 of the way
  // across.
  const float lane = (static_cast<float>(index % columns) + 0.5f) / static_cast<float>(columns);
  const Vec2 anchor = IsHorizontal() ? Vec2(0, 1 - lane) : Vec2(lane, 1);
  row->SetAnchors(anchor, anchor);
  row->SetSize(size);
  row->SetAnchoredPosition((IsHorizontal() ? Vec2(middle, 0) : Vec2(0, -middle)) + size.Scaled(pivot - Vec2(0.5, 0.5)));
}

}  // namespace tovik
