#pragma once

#include <map>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/templates/template.h"
#include "engine/ui/recycling_list.h"

namespace tovik {

/// A cell that shows one message record of a chat. It lives in a pool of its kind and is lent to the row that shows a
/// message of that kind; its height is the row's.
class ChatCellBase : public Component {
 public:
  /// Fills the cell from `message`, which it keeps and shares with the chat's list. With `isRunAction` it grows in.
  virtual void SetInformation(const Json& message, bool isRunAction);
  /// The height that the cell's content asks for.
  float PreferredHeight() const { return layout->Size().y; }

  void PopIn();
  bool Shows(const Json& message) const { return data.IsSame(message); }

 protected:
  void Bind(Binder& bind) override;
  /// What the subclass shows of `data`.
  virtual void Fill() = 0;

  /// Shared with the chat's list.
  Json data;
  /// The node whose height the row takes: the cell's own.
  Ref<Node> layout;
};

/// The cells of a chat, made ahead from the template of each kind and lent to rows.
class ChatCellPool {
 public:
  /// Makes `count` cells of the kind, under `home`, where the cells wait hidden. A template that does not exist
  /// makes no pool.
  void Add(int kind, std::string_view path, int count, Ref<Node> home);
  /// None when the kind has no template.
  Ref<ChatCellBase> Take(int kind);
  void Give(int kind, Ref<ChatCellBase> cell);
  /// Destroys every cell that waits.
  void Clear();

 private:
  struct Kind {
    Template source;
    std::vector<Ref<ChatCellBase>> free;
  };
  Ref<ChatCellBase> Make(Kind& kind) const;

  std::map<int, Kind> kinds;
  Ref<Node> home;
};

/// A row of a chat's list. It holds one cell of the kind its entry calls for, from its chat's pool, and keeps it while
/// the entries it shows are of that kind.
template <class CellType>
class ChatRowControl : public ListCell {
 public:
  /// The row is to show the entry at `index` of its list.
  virtual void ScrollCell(int index) = 0;
  /// A row that leaves the view keeps its cell for its next entry.
  virtual void RecycleSlef() {}
  /// Gives the cell back to its pool and leaves the row empty.
  void RecycleCur() {
    if (_curChatCellBase && Pool()) Pool()->Give(static_cast<int>(_curChatCellType), _curChatCellBase);
    _curChatCellBase = nullptr;
    _curChatCellType = CellType::none;
  }
  /// The cell has gone without going back to its pool: the row is empty from now on.
  void ForgetCur() {
    _curChatCellBase = nullptr;
    _curChatCellType = CellType::none;
  }

 protected:
  void Reload(RecyclingList&, int index, Json) override { ScrollCell(index); }
  void OnRecycled() override { RecycleSlef(); }
  void OnDestroy() override { RecycleCur(); }

  virtual ChatCellPool* Pool() const = 0;

  /// A cell of `kind` in the row: the one it has, or one from the pool. None when that kind has no template.
  Ref<ChatCellBase> Hold(CellType kind) {
    if (kind == _curChatCellType && _curChatCellBase) return _curChatCellBase;
    RecycleCur();
    const Ref<ChatCellBase> cell = Pool() ? Pool()->Take(static_cast<int>(kind)) : nullptr;
    if (!cell) return nullptr;
    cell->node->SetParent(node);
    const Vec3 at = cell->node->LocalPosition();
    cell->node->SetLocalPosition({at.x, at.y, 0});
    _curChatCellBase = cell;
    _curChatCellType = kind;
    return cell;
  }

  /// Sets the row's height, and lets the list make room for it.
  void SetRowHeight(float height) { sizeControl()->SetHeight(height); }
  Ref<Node> sizeControl() const { return node; }

  Ref<ChatCellBase> _curChatCellBase;
  CellType _curChatCellType = CellType::none;
};

}  // namespace tovik
