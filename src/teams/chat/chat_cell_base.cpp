/*
 * Fills chat cells and keeps them in pools by kind. `Add` makes hidden cells ahead, `Take` lends a
 * waiting cell or makes one more, and `Give` hides a cell and puts it back under `home`. `Add` has
 * to come first, because `Give` does nothing without a home.
 */
#include "teams/chat/chat_cell_base.h"

namespace tovik {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void ChatCellBase::Bind(Binder& bind) { bind.Own(layout); }

void ChatCellBase::SetInformation(const Json& message, bool isRunAction) {
  data = message;
  // A reused cell may still be growing in; that tween would overwrite the scale set next.
  tween::Kill(node);
  isRunAction ? PopIn() : node->SetScale(1);
  Fill();
}

void ChatCellBase::PopIn() {
  node->SetScale(0);
  tween::Scale(node, 1, kPopSeconds);
}

void ChatCellPool::Add(int kind, std::string_view path, int count, Ref<Node> parent) {
  home = parent;
  const Template source = Template::TryLoad(path);
  if (!source) return;
  Kind& pool = kinds[kind];
  pool.source = source;
  for (int i = 0; i < count; ++i) {
    if (const Ref<ChatCellBase> cell = Make(pool)) Give(kind, cell);
  }
}

Ref<ChatCellBase> ChatCellPool::Make(Kind& kind) const {
  const Ref<Node> made = kind.source.Instantiate(home);
  return made ? made->Get<ChatCellBase>() : nullptr;
}

Ref<ChatCellBase> ChatCellPool::Take(int kind) {
  const auto found = kinds.find(kind);
  if (found == kinds.end()) return nullptr;
  std::vector<Ref<ChatCellBase>>& free = found->second.free;
  // References that went empty while waiting are dropped. The cell lent is still hidden, and the
  // row shows it once it is filled.
  while (!free.empty()) {
    const Ref<ChatCellBase> cell = free.back();
    free.pop_back();
    if (cell) return cell;
  }
  return Make(found->second);
}

void ChatCellPool::Give(int kind, Ref<ChatCellBase> cell) {
  if (!cell || !home) return;
  tween::Kill(cell->node);
  cell->SetActive(false);
  cell->node->SetParent(home);
  kinds[kind].free.push_back(cell);
}

void ChatCellPool::Clear() {
  for (auto& [kind, pool] : kinds) {
    for (const Ref<ChatCellBase> cell : pool.free) {
      if (cell) cell->node->Destroy();
    }
    pool.free.clear();
  }
}

}  // namespace tovik
