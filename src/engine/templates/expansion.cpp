/*
 * Turns the XML of a template into a tree of elements in two passes. The first walks the XML,
 * decides conditions and repeats, puts the roots of pieces and includes in place of their uses,
 * and merges styles, attributes and Set changes into the elements. The second takes the node's own
 * attributes out of the finished elements and parses them; it must come last because a later
 * override may still replace a value. A Context handed down the walk carries variables, scope,
 * nesting depth and waiting children, while one Expander numbers the scopes of the whole
 * expansion.
 */
#include "engine/templates/expansion.h"

#include <array>

#include "engine/templates/substitution.h"
#include "engine/templates/template_library.h"
#include "engine/templates/values.h"

namespace tovik {
namespace {

constexpr int kMaxNesting = 32;

/// An error that already says where it happened.
struct PlacedError : std::invalid_argument {
  using invalid_argument::invalid_argument;
};

template <class Action>
void At(const std::string& where, Action&& action) {
  // Calls to `At` nest as elements do. The innermost one adds its place and the outer ones pass
  // the error on, so a message names one place. PlacedError must be caught first because it is
  // itself an invalid_argument.
  try {
    action();
  } catch (const PlacedError&) {
    throw;
  } catch (const std::invalid_argument& error) {
    throw PlacedError(where + ": " + error.what());
  }
}

// Nullopt means the attribute was absent, which callers can tell from one with an empty value.
// Removing it also keeps it from reaching the components.
std::optional<std::string> Remove(std::vector<Attribute>& attributes, std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return std::nullopt;
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

bool IsTrue(const std::string& text) { return !text.empty() && text != "false" && text != "0"; }

// Searches level by level, so the match closest to `top` wins, and `top` itself is not considered.
// For "buy/label" it settles on the first "buy" and looks for "label" at any depth below it,
// without trying another "buy".
Element* FindByName(Element& top, std::string_view path) {
  const size_t slash = path.find('/');
  std::vector<Element*> queue{&top};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (Element& child : queue[i]->children) {
      if (child.name == path.substr(0, slash))
        return slash == path.npos ? &child : FindByName(child, path.substr(slash + 1));
      queue.push_back(&child);
    }
  }
  return nullptr;
}

/// What the elements of one file, or of one use of a piece, can see.
struct Context {
  Variables variables;
  int scope = 0;
  int nesting = 0;
  /// The elements written inside the use of the piece, until `<Children/>` takes them.
  std::vector<Element>* children = nullptr;
};

class Expander {
 public:
  explicit Expander(const TemplateLibrary& library) : library(library) {}

  Element Root(const XmlElement& source, const Context& context) {
    std::vector<Element> result;
    Append(source, context, result);
    // The root goes through `Append` like other elements, so a condition that drops it gives zero
    // nodes and a Repeat may give several. Both end here.
    if (result.size() != 1) throw PlacedError(source.where + ": must give exactly one node");
    return std::move(result.front());
  }

 private:
  void Append(const XmlElement& source, const Context& context, std::vector<Element>& siblings) {
    At(source.where, [&] {
      // A Set makes no node. `MakeElement` applies it once the surrounding element is complete.
      if (source.tag == "Set") return;
      if (const std::string* test = source.Find("if"); test && !IsTrue(Substitute(*test, context.variables))) return;
      if (const std::string* test = source.Find("unless"); test && IsTrue(Substitute(*test, context.variables))) return;
      // The conditions above are decided once for the whole Repeat, before its loop variables
      // exist.
      if (source.tag == "Repeat") return AppendRepeats(source, context, siblings);
      if (source.tag == "Children") {
        // The exchange leaves the list empty, so a second Children element in the same piece adds
        // nothing.
        if (context.children) std::ranges::move(std::exchange(*context.children, {}), std::back_inserter(siblings));
        return;
      }
      siblings.push_back(MakeElement(source, context));
    });
  }

  // `context` is a copy, so the loop variables end with the repeat and an inner repeat can reuse a
  // name without changing the outer one.
  void AppendRepeats(const XmlElement& source, Context context, std::vector<Element>& siblings) {
    const std::string list = Substitute(source.Get("each"), context.variables);
    // One semicolon makes semicolons the only separators, so "a 1;b 2" gives two items. The items
    // are views into `list`, which must outlive the loop.
    const std::vector<std::string_view> items = list.find(';') != list.npos ? Split(list, ";") : Split(list);
    // `count` is read only when there is no `each`; zero or less repeats nothing.
    const int count =
        source.Find("each") ? items.size() : Parse<int>(Substitute(source.Get("count"), context.variables));
    for (int i = 0; i < count; ++i) {
      // With a count of 3, the index runs 0, 1, 2 and `n` runs 1, 2, 3.
      context.variables[std::string(source.Get("index", "i"))] = std::to_string(i);
      context.variables["n"] = std::to_string(i + 1);
      if (!items.empty()) context.variables["item"] = items[i];
      for (const XmlElement& child : source.children) Append(child, context, siblings);
    }
  }

  Element MakeElement(const XmlElement& source, const Context& context) {
    std::vector<Attribute> attributes = AttributesOf(source, context);
    // Children are expanded in the context of the file or piece that wrote them, before the piece
    // around them is entered. They therefore see the writer's variables and not the piece's
    // parameters.
    std::vector<Element> children;
    for (const XmlElement& child : source.children) Append(child, context, children);

    Element element;
    if (source.tag == "Include") {
      const std::string path = Remove(attributes, "template").value_or("");
      const XmlElement* included = library.FindSource(path);
      if (!included) throw std::invalid_argument("missing or ambiguous template \"" + path + "\"");
      // An included template starts with no variables and no waiting children, so nothing of the
      // including template shows inside it.
      element = Root(*included, Inner(context));
      if (element.name.empty()) element.name = LastSegment(path);
    } else if (const XmlElement* piece = library.FindPiece(source.tag)) {
      element = UsePiece(*piece, attributes, children, context);
    } else if (source.tag != "Node") {
      AddComponent(element, source.tag, context.scope);
    }
    element.where = source.where;
    // For a piece, these are the children that no Children element took; they follow the root's
    // own children.
    std::ranges::move(children, std::back_inserter(element.children));
    // Runs after the piece or include has been built, so what is written at the use wins over what
    // the piece says.
    Override(element, std::move(attributes), context.scope);

    // Comes last so that a target can lie inside the piece or among the added children. A later
    // Set wins over an earlier one.
    for (const XmlElement& child : source.children) {
      if (child.tag == "Set") At(child.where, [&] { ApplySet(child, element, context); });
    }
    return element;
  }

  Context Inner(const Context& outer) {
    // Depth is the only sign of a cycle here: 32 levels inside each other pass, and entering one
    // more throws.
    if (outer.nesting >= kMaxNesting) throw std::invalid_argument("a piece or template contains itself");
    return {.scope = ++lastScope, .nesting = outer.nesting + 1};
  }

  Element UsePiece(const XmlElement& piece, std::vector<Attribute>& attributes, std::vector<Element>& children,
                   const Context& outer) {
    if (piece.children.size() != 1) throw PlacedError(piece.where + ": a piece has exactly one root");
    Context inner = Inner(outer);
    inner.children = &children;
    // A fallback may use parameters handled earlier in this loop: with w="40" and h="$w", a use
    // that gives w="60" makes both 60. Parameters are removed from `attributes`, and what remains
    // overrides the piece's root.
    for (const auto& [name, fallback] : piece.attributes) {
      if (name == "id") continue;
      const std::optional<std::string> given = Remove(attributes, name);
      inner.variables[name] = given ? *given : Substitute(fallback, inner.variables);
    }
    return Root(piece.children.front(), inner);
  }

  void ApplySet(const XmlElement& set, Element& top, const Context& context) {
    std::vector<Attribute> attributes = AttributesOf(set, context);
    const std::string path = Remove(attributes, "target").value_or("");
    Element* target = FindByName(top, path);
    if (!target) throw std::invalid_argument("no node named \"" + path + "\"");
    for (const XmlElement& child : set.children) Append(child, context, target->children);
    Override(*target, std::move(attributes), context.scope);
  }

  static std::vector<Attribute> AttributesOf(const XmlElement& source, const Context& context) {
    std::vector<Attribute> attributes;
    attributes.reserve(source.attributes.size());
    for (const auto& [name, text] : source.attributes) {
      if (name == "id" || name == "if" || name == "unless") continue;
      // An attribute written as empty text is kept and can replace an earlier value.
      std::string value = Substitute(text, context.variables);
      // An unset parameter leaves the attribute out, so that the default holds.
      if (!value.empty() || text.empty()) attributes.push_back({name, std::move(value), context.scope});
    }
    return attributes;
  }

  static void AddComponent(Element& element, std::string_view type, int scope) {
    const ComponentTypes::Factory factory = ComponentTypes::Find(type);
    if (!factory) throw std::invalid_argument(fmt::format("no piece or component is called {}", type));
    element.components.push_back({std::string(type), factory, scope});
  }

  // Merges from weakest to strongest: styles in the order listed, then the element's own
  // attributes. With style="a b", a color in b replaces that of a, and a color on the element
  // replaces both. Styles are expanded without variables. Components add up instead of replacing
  // each other.
  void Override(Element& element, std::vector<Attribute> attributes, int scope) {
    const std::string styles = Remove(attributes, "style").value_or("");
    for (const std::string_view id : Split(styles)) {
      const XmlElement* style = library.FindStyle(id);
      if (!style) throw std::invalid_argument(fmt::format("no style is called {}", id));
      Override(element, AttributesOf(*style, {.scope = scope}), scope);
    }
    const std::string types = Remove(attributes, "component").value_or("");
    for (const std::string_view type : Split(types)) AddComponent(element, type, scope);
    if (std::optional<std::string> name = Remove(attributes, "name")) {
      element.name = std::move(*name);
      // The scope moves with the name: a piece's root that is named by its use is found from the
      // using template, while an unnamed one stays in the piece's scope.
      element.nameScope = scope;
    }
    element.attributes.reserve(element.attributes.size() + attributes.size());
    for (Attribute& attribute : attributes) {
      const auto found = std::ranges::find(element.attributes, attribute.name, &Attribute::name);
      if (found == element.attributes.end()) {
        element.attributes.push_back(std::move(attribute));
      } else {
        *found = std::move(attribute);
      }
    }
  }

  const TemplateLibrary& library;
  int lastScope = 0;
};

/// The attributes that belong to the node itself rather than to its components, in the order in which they are read.
enum NodeAttribute {
  kPos,
  kSize,
  kPivot,
  kAnchor,
  kAnchorMax,
  kStretch,
  kMargin,
  kTag,
  kRot,
  kScale,
  kAlpha,
  kLayer,
  kActive,
  kEnabled,
  kNodeAttributes
};
// Must keep the order of NodeAttribute, because `TakeOwn` uses a name's position here as the index
// of its value.
constexpr std::array<std::string_view, kNodeAttributes> kNodeAttributeNames = {
    "pos", "size", "pivot", "anchor", "anchorMax", "stretch", "margin",
    "tag", "rot",  "scale", "alpha",  "layer",     "active",  "enabled"};
using NodeValues = std::array<std::optional<std::string>, kNodeAttributes>;

/// Takes the node's own attributes out of the element's, in one pass that keeps the others in their order. An
/// element names each attribute once.
NodeValues TakeOwn(std::vector<Attribute>& attributes) {
  NodeValues own;
  auto kept = attributes.begin();
  for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute) {
    if (const auto found = std::ranges::find(kNodeAttributeNames, attribute->name);
        found != kNodeAttributeNames.end()) {
      own[found - kNodeAttributeNames.begin()] = std::move(attribute->value);
    } else {
      // Moving an attribute onto itself could lose its text, so nothing moves until a gap has
      // opened.
      if (kept != attribute) *kept = std::move(*attribute);
      ++kept;
    }
  }
  attributes.erase(kept, attributes.end());
  return own;
}

void SetRectangle(Element& element, const NodeValues& own) {
  if (own[kPos]) element.position = Parse<Vec3>(*own[kPos]);
  if (own[kSize]) element.sizeDelta = Parse<Vec2>(*own[kSize]);
  if (own[kPivot]) element.pivot = ParseAlignment(*own[kPivot]);
  // One anchor sets both corners, so `anchorMax` has to be read after it.
  if (own[kAnchor]) element.anchorMin = element.anchorMax = ParseAlignment(*own[kAnchor]);
  if (own[kAnchorMax]) element.anchorMax = ParseAlignment(*own[kAnchorMax]);

  auto margin = own[kMargin] ? Parse<std::vector<float>>(*own[kMargin]) : std::vector<float>{0};
  if (!own[kStretch]) return;
  if (margin.size() == 1) margin.resize(4, float{margin[0]});
  if (margin.size() != 4) throw std::invalid_argument("a margin is one number, or left, top, right and bottom");
  // The position in the list serves as a bit mask: x is 1, y is 2 and both is 3, so the order of
  // the names matters.
  const int axes = ParseChoice(*own[kStretch], {"none", "x", "y", "both"});
  const auto span = [&](float Vec2::*axis, float& position, float low, float high) {
    element.anchorMin.*axis = 0;
    element.anchorMax.*axis = 1;
    // Margins of 10 and 30 with a pivot of 0.5 give a size of -40 and move the position by 10 - 20
    // = -10. In a parent 100 wide the node then covers 10 to 70. A given position is added to,
    // while a given size is replaced on this axis.
    element.sizeDelta.*axis = -low - high;
    position += low + element.sizeDelta.*axis * element.pivot.*axis;
  };
  if (axes & 1) span(&Vec2::x, element.position.x, margin[0], margin[2]);
  // The bottom margin is the low side on this axis, hence index 3 before 1.
  if (axes & 2) span(&Vec2::y, element.position.y, margin[3], margin[1]);
}

/// Reads the attributes that belong to the node itself, once, so that instantiating parses only the components'.
void TakeNodeAttributes(Element& element) {
  At(element.where, [&] {
    const NodeValues own = TakeOwn(element.attributes);
    SetRectangle(element, own);
    element.tag = own[kTag].value_or("");
    if (own[kRot]) element.rotation = ParseRotation(*own[kRot]);
    if (own[kScale]) element.scale = ParseScale(*own[kScale]);
    if (own[kAlpha]) element.alpha = Parse<float>(*own[kAlpha]);
    if (own[kLayer]) element.layer = Parse<RenderLayer>(*own[kLayer]);
    if (own[kActive]) element.active = Parse<bool>(*own[kActive]);
    if (own[kEnabled]) element.enabled = Parse<bool>(*own[kEnabled]);
  });
  for (Element& child : element.children) TakeNodeAttributes(child);
}

}  // namespace

Element Expand(const XmlElement& source, std::string_view name, const TemplateLibrary& library) {
  Element root = Expander(library).Root(source, {});
  // Tests the source and not the expanded root, so a name that came from a piece or a style gives
  // way to `name`.
  if (!source.Find("name")) root.name = name;
  TakeNodeAttributes(root);
  return root;
}

}  // namespace tovik
