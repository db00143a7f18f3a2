/*
 * Turns elements or live nodes into new node trees and backs the template handle that callers
 * hold. Loading asks the library for an element; instantiating first makes the whole tree of nodes
 * and components, then attaches it, binds it from the leaves up and activates it. Cloning shares
 * that second half and also carries over the original's look. Nodes and components keep pointers
 * into their element, so it must outlive them.
 */
#include "engine/templates/template.h"

#include "engine/scene/scene.h"
#include "engine/templates/binder.h"
#include "engine/templates/element.h"
#include "engine/templates/template_library.h"

namespace tovik {

/// Makes node trees from elements and from live nodes. A tree is complete and bound before any component is created.
class TemplateBuilder {
 public:
  static Ref<Node> Instantiate(const Element& element, Ref<Node> parent) {
    Node* node = Build(element);
    Finish(*node, nullptr, parent);
    return node;
  }

  static Ref<Node> Clone(const Node& original, Ref<Node> parent) {
    Node* node = Copy(original);
    Finish(*node, &original, parent);
    return node;
  }

 private:
  static Node* Build(const Element& element) {
    Node* node = new Node(element.name);
    node->source = &element;
    node->tag = element.tag;
    node->localPosition.z = element.position.z;
    node->anchoredPosition = element.position.Xy();
    node->rotation = element.rotation;
    node->SetScale(element.scale);
    node->anchorMin = element.anchorMin;
    node->anchorMax = element.anchorMax;
    node->pivot = element.pivot;
    node->sizeDelta = element.sizeDelta;
    node->alpha = element.alpha;
    node->layer = element.layer;
    node->activeSelf = element.active;
    for (const ComponentSource& source : element.components) {
      Component* component = node->Add(source.factory());
      component->source = &source;
      component->enabled = element.enabled;
    }
    for (const Element& child : element.children) Build(child)->Attach(*node);
    return node;
  }

  static Node* Copy(const Node& original) {
    Node* node = new Node(original.name);
    node->source = original.source;
    node->tag = original.tag;
    node->localPosition = original.localPosition;
    node->anchoredPosition = original.anchoredPosition;
    node->rotation = original.rotation;
    node->scale = original.scale;
    node->anchorMin = original.anchorMin;
    node->anchorMax = original.anchorMax;
    node->pivot = original.pivot;
    node->sizeDelta = original.sizeDelta;
    node->alpha = original.alpha;
    node->layer = original.layer;
    node->activeSelf = original.activeSelf;
    for (const Component* component : Copyable(original)) {
      Component* copy = node->Add(ComponentTypes::Find(component->TypeName())());
      copy->source = component->source;
      copy->enabled = component->enabled;
    }
    for (const Node* child : original.children) Copy(*child)->Attach(*node);
    return node;
  }

  // `Copy` and `BindAll` both use this list and pair clone with original by position, so the
  // filter must give the same components in the same order both times. It also ensures that `Copy`
  // finds a factory for each.
  static std::vector<const Component*> Copyable(const Node& node) {
    std::vector<const Component*> result;
    for (const auto& component : node.components) {
      if (!component->IsDestroyed() && ComponentTypes::Find(component->TypeName())) result.push_back(component.get());
    }
    return result;
  }

  static void Finish(Node& node, const Node* original, Ref<Node> parent) {
    // A parent that was set but is gone differs from none: the new tree is destroyed instead of
    // landing under the scene root.
    if (parent.WasSet() && !parent) {
      node.Destroy();
    } else {
      node.Attach(parent ? *parent : *Scene::Root());
    }
    BindAll(node, original);
    // Comes last because components may be created here, and they must find the tree attached and
    // bound.
    node.RefreshActive();
  }

  /// Children first, so that a parent's setters find them ready.
  static void BindAll(Node& node, const Node* original) {
    // A copy, so that the loop holds if binding changes the node's children. The indices fit the
    // original because `Copy` attaches children in its order.
    const std::vector<Node*> children = node.children;
    for (size_t i = 0; i < children.size(); ++i) BindAll(*children[i], original ? original->children[i] : nullptr);

    const size_t count = node.components.size();
    if (node.source) {
      const std::vector<Attribute>& attributes = node.source->attributes;
      // Shared by all components of the node, so an attribute is unknown only when none of them
      // took it. Clones skip the report, as it would repeat that of the instantiation.
      std::vector<bool> used(attributes.size());
      for (size_t i = 0; i < count; ++i) {
        if (node.components[i]->source) Binder::Fill(*node.components[i], attributes, used);
      }
      for (size_t i = 0; i < attributes.size() && !original; ++i) {
        if (!used[i]) Errors::Record(fmt::format("{}: unknown attribute {}", node.source->where, attributes[i].name));
      }
    }
    if (original) {
      const std::vector<const Component*> originals = Copyable(*original);
      for (size_t i = 0; i < count; ++i) node.components[i]->CopyLook(*originals[i]);
      // Set once more after binding and `CopyLook`, so that the clone ends with the original's
      // size whatever they did to it.
      node.SetSizeDelta(original->sizeDelta);
    }
  }
};

Ref<Node> Node::Clone(Ref<Node> newParent) const {
  // With no argument the clone becomes a sibling of the original. A parent that was set but is
  // gone is passed on as it is, so `Finish` destroys the clone.
  return TemplateBuilder::Clone(*this, newParent.WasSet() ? newParent : Parent());
}

Template Template::Load(std::string_view path) {
  const Template result = TryLoad(path);
  if (!result) Errors::Record(fmt::format("missing or ambiguous template \"{}\"", path));
  return result;
}

Template Template::TryLoad(std::string_view path) { return Template(TemplateLibrary::Instance().Find(path)); }

// The counter gives each text a path of its own: `text/text1`, then `text/text2`.
Template Template::FromText(std::string_view xml) {
  static int count = 0;
  const std::string path = fmt::format("text/text{}", ++count);
  Define(path, xml);
  return Load(path);
}

void Template::Define(std::string_view path, std::string_view xml) {
  TemplateLibrary::Instance().Add(path, std::string(xml));
}

std::vector<std::string> Template::AllPaths() { return TemplateLibrary::Instance().Paths(); }

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
  return root ? TemplateBuilder::Instantiate(*root, parent) : nullptr;
}

}  // namespace tovik
