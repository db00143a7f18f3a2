/*
 * Connects a component's members to its template by running the component's `Bind` with a Binder
 * whose mode decides which of the listed members react. Fill and SetOne offer attributes and mark
 * those taken, while FindHandler offers none and keeps the method with the wanted name. A Handler
 * is found by running FindHandler on the components from a node upwards, so a Handler field bound
 * during Fill starts further `Bind` calls.
 */
#include "engine/templates/binder.h"

#include "engine/templates/element.h"

namespace tovik {

Handler Handler::Find(Ref<Node> from, std::string_view call) {
  Handler handler;
  const size_t open = call.find('(');
  // "OnClickTab(2)" gives the name "OnClickTab" and the constant "2". Without a parenthesis `open`
  // is npos, and `substr(0, open)` below keeps the whole call as the name.
  if (open != call.npos && call.ends_with(')')) handler.constant = call.substr(open + 1, call.size() - open - 2);
  for (Ref<Node> node = from; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      handler.function = Binder::HandlerOf(*component, call.substr(0, open));
      if (!handler.function) continue;
      handler.target = component.get();
      return handler;
    }
  }
  Errors::Record(fmt::format("{}: no component at or above it binds the handler {}", from->Path(), call));
  return {};
}

void Handler::operator()(std::string_view value) const {
  if (target) Guarded(target->TypeName(), [&] { function(constant ? *constant : value); });
}

void Binder::Fill(Component& component, const std::vector<Attribute>& attributes, std::vector<bool>& used) {
  Binder binder(component, Mode::Fill);
  binder.attributes = &attributes;
  binder.used = &used;
  try {
    component.Bind(binder);
  } catch (const std::exception& error) {
    // Members listed after the one that threw stay unbound; those before it keep what they got.
    binder.Report(error.what());
  }
}

bool Binder::Set(Component& component, std::string_view name, std::string_view value) {
  const std::vector<Attribute> attributes{{std::string(name), std::string(value)}};
  std::vector<bool> used(1);
  Binder binder(component, Mode::SetOne);
  binder.attributes = &attributes;
  binder.used = &used;
  component.Bind(binder);
  return used[0];
}

std::function<void(std::string_view)> Binder::HandlerOf(Component& component, std::string_view name) {
  Binder binder(component, Mode::FindHandler);
  binder.wanted = name;
  component.Bind(binder);
  // Empty when no name matched. When a class lists a name again after its base did, the later
  // method wins.
  return std::move(binder.found);
}

void Binder::operator()(std::string_view name, Handler& field) {
  if (const std::string* call = Take(name)) field = Handler::Find(component.node, *call);
}

const Attribute* Binder::TakeAttribute(std::string_view name) {
  // `attributes` is null while a handler is looked for, so attribute members then leave their
  // fields alone.
  for (size_t i = 0; attributes && i < attributes->size(); ++i) {
    if ((*attributes)[i].name != name) continue;
    (*used)[i] = true;
    return &(*attributes)[i];
  }
  return nullptr;
}

const std::string* Binder::Take(std::string_view name) {
  const Attribute* attribute = TakeAttribute(name);
  return attribute ? &attribute->value : nullptr;
}

Ref<Node> Binder::FindNode(std::string_view name, bool required) {
  if (mode != Mode::Fill) return {};
  const Attribute* redirect = TakeAttribute(name);
  const std::string_view path = redirect ? redirect->value : name;
  if (path == ".") return component.node;

  // A redirect is looked up in the scope where its attribute was written, a plain name in the
  // scope of the component.
  const int scope = redirect ? redirect->scope : component.source ? component.source->scope : 0;
  const size_t slash = path.find('/');
  const auto inScope = [&](const Node& node) {
    return node.name == path.substr(0, slash) && node.source && node.source->nameScope == scope;
  };
  // Only a redirect climbs to the parents; a plain name ends after the component's own subtree.
  for (Node* top = &*component.node; top; top = redirect ? top->parent : nullptr) {
    Ref<Node> node = top->FindNearest(inScope, Search::All);
    if (node && slash != path.npos) node = node->FindDeep(path.substr(slash + 1));
    if (!node) node = top->FindDeep(path);
    if (!node && redirect && top->name == path) node = top;
    if (node) return node;
  }
  if (required || redirect) Report(fmt::format("no node named \"{}\"", path));
  return {};
}

std::vector<Ref<Node>> Binder::FindAll(std::string_view name) const {
  std::vector<Ref<Node>> inScope, anywhere;
  component.node->FindIf([&](Node& node) {
    if (node.name != name || &node == &*component.node) return false;
    anywhere.push_back(&node);
    if (node.source && component.source && node.source->nameScope == component.source->scope) inScope.push_back(&node);
    return false;
  });
  if (anywhere.empty()) Report(fmt::format("no nodes named \"{}\"", name));
  // One match in the component's scope is enough to hide those from other scopes.
  return inScope.empty() ? anywhere : inScope;
}

void Binder::Report(std::string_view problem) const {
  const Node& node = *component.node;
  Errors::Record(
      fmt::format("{}: {}: {}", node.source ? node.source->where : node.Path(), component.TypeName(), problem));
}

void Binder::ReportWrongKind(std::string_view name, const std::type_info& type) const {
  Report(fmt::format("the node \"{}\" has no {}", name, ComponentTypes::NameOf(type)));
}

}  // namespace tovik
