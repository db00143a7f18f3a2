/*
 * Turns XML definitions into the clip sets that animators play, and keeps them for the rest of the
 * run. `ClipSet::Load` looks a path up in the index from `Sources` and has the file parsed at its
 * first use, while `Define` adds a set from text given in code. Parsing goes from the set through
 * its definitions and clips down to tracks and keys. Bad input throws `std::invalid_argument`, to
 * which `ReadSet` adds the place of the definition.
 */
#include "engine/animation/clips.h"

#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/templates/values.h"
#include "engine/templates/xml.h"

namespace tovik {
namespace {

using Kind = ClipTrack::Kind;

// The place in `kNames` becomes the kind, so the names must keep the order of the enum. A name
// that is not listed gives 7, one past the last, which has to be `Attribute`.
Kind KindOf(std::string_view property) {
  constexpr std::string_view kNames[] = {"move", "pos", "rot", "scale", "alpha", "color", "active"};
  return static_cast<Kind>(std::ranges::find(kNames, property) - std::begin(kNames));
}

std::array<float, 4> Numbers(Vec3 v) { return {v.x, v.y, v.z, 0}; }

/// Reads "time: value" with an optional ease or "Step" at its end.
ClipTrack::Key ReadKey(std::string_view text, Kind kind, Ease ease) {
  // For example, "0.5: 1.2 InOutSine" gives time 0.5, value 1.2 and its own ease in place of the
  // track's. Without a colon the time stays 0.
  ClipTrack::Key key{.ease = ease};
  if (const size_t colon = text.find(':'); colon != text.npos) {
    key.time = Parse<float>(Trim(text.substr(0, colon)));
    text = Trim(text.substr(colon + 1));
  }
  // A capital letter marks the last word as an ease or "Step", so a text value of several words
  // cannot end in a capitalised one.
  if (const size_t space = text.rfind(' ');
      space != text.npos && std::isupper(static_cast<unsigned char>(text[space + 1]))) {
    key.jumps = text.substr(space + 1) == "Step";
    if (!key.jumps) key.ease = Parse<Ease>(text.substr(space + 1));
    text = Trim(text.substr(0, space));
  }

  if (kind == Kind::Move || kind == Kind::Position) {
    key.numbers = Numbers(Parse<Vec3>(text));
  } else if (kind == Kind::Rotation) {
    key.numbers = Numbers(ParseRotation(text));
  } else if (kind == Kind::Scale) {
    key.numbers = Numbers(ParseScale(text));
  } else if (kind == Kind::Color) {
    const auto color = Parse<Color>(text);
    key.numbers = {color.r, color.g, color.b, color.a};
  } else if (kind == Kind::Active) {
    key.numbers[0] = Parse<bool>(text);
    key.jumps = true;
  } else if (kind == Kind::Alpha || ToNumber(text)) {
    key.numbers[0] = Parse<float>(text);
  } else {
    key.text = text;
    // Text cannot be blended, so the key before it holds until this one's time.
    key.jumps = true;
  }
  return key;
}

void ReadTracks(const XmlElement& source, Clip& clip) {
  const auto ease = Parse<Ease>(source.Get("ease", "InOutSine"));
  for (const std::string_view node : Split(source.Get("node", "."))) {
    // Each node gets a track for each property: two nodes with `pos` and `alpha` make four.
    for (const auto& [property, keys] : source.attributes) {
      if (property == "node" || property == "ease") continue;
      ClipTrack track{std::string(node), property, KindOf(property)};
      for (const std::string_view key : Split(keys, ";")) track.keys.push_back(ReadKey(key, track.kind, ease));
      // `ShowPose` searches the keys by time and reads the first without a check, so there must be
      // one and they must be sorted.
      if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &ClipTrack::Key::time)) {
        throw std::invalid_argument(property + " needs keys in time order");
      }
      clip.tracks.push_back(std::move(track));
    }
  }
}

Clip ReadClip(const XmlElement& source, const ClipSet& set) {
  Clip clip;
  // Copies all of a clip defined earlier in this set. The children below add to its tracks and
  // events and do not replace them.
  if (const std::string* like = source.Find("like")) {
    if (!set.clips.contains(*like)) throw std::invalid_argument("no earlier clip is called " + *like);
    clip = set.clips.at(*like);
  }
  clip.name = source.Get("name");
  if (const std::string* length = source.Find("length")) clip.length = Parse<float>(*length);
  if (const std::string* loop = source.Find("loop")) clip.loops = Parse<bool>(*loop);
  if (const std::string* next = source.Find("next")) clip.next = *next;

  for (const XmlElement& child : source.children) {
    if (child.tag == "Track") {
      ReadTracks(child, clip);
    } else if (child.tag == "Event") {
      clip.events.push_back({Parse<float>(child.Get("time", "0")), std::string(child.Get("name")),
                             Parse<int>(child.Get("int", "0")), std::string(child.Get("text")),
                             std::string(child.Get("call"))});
    } else {
      throw std::invalid_argument("unknown element " + child.tag);
    }
  }
  // `Begin` and `Advance` need events in time order. Being stable, the sort keeps those of equal
  // time as written, inherited ones first.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  // Without a length of its own, a clip lasts to its latest key or event, but no less than an
  // inherited length: keys to 0.8 and an event at 1 give 1.
  if (!source.Find("length")) {
    for (const ClipTrack& track : clip.tracks) clip.length = std::max(clip.length, track.keys.back().time);
    if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
  }
  return clip;
}

void ReadDefinition(const XmlElement& source, ClipSet& set) {
  if (source.tag == "Clip") {
    Clip clip = ReadClip(source, set);
    // A later clip of the same name replaces the earlier one.
    set.clips[std::string(source.Get("name"))] = std::move(clip);
  } else if (source.tag == "Skin") {
    auto& settings = set.skins[std::string(source.Get("name"))];
    for (const XmlElement& child : source.children) {
      for (const auto& [attribute, value] : child.attributes) {
        if (attribute != "node") settings.push_back({std::string(child.Get("node", ".")), attribute, value});
      }
    }
  } else if (source.tag == "Transition") {
    set.transitions.push_back(
        {std::string(source.Get("parameter")), Parse<int>(source.Get("value")), std::string(source.Get("clip"))});
  } else {
    throw std::invalid_argument("unknown element " + source.tag);
  }
}

ClipSet ReadSet(std::string_view xml, std::string_view fileName) {
  ClipSet set;
  const XmlElement root = XmlElement::Parse(xml, fileName);
  for (const XmlElement& child : root.children) {
    try {
      ReadDefinition(child, set);
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(child.where + ": " + error.what());
    }
  }
  return set;
}

struct Source {
  std::string file;
  // Empty until the first `Load` that reads the file successfully; after a failure the next `Load`
  // tries again.
  std::optional<ClipSet> set;
};

AssetIndex<std::unique_ptr<Source>>& Sources() {
  static auto& index = *[] {
    auto* result = new AssetIndex<std::unique_ptr<Source>>;
    for (const std::string& file : Assets::List("animations")) {
      // The index key is the file name without its four-character ending. The pointer keeps each
      // `Source` in place as the index grows, since animators hold addresses inside it.
      if (file.ends_with(".xml")) result->Add(file.substr(0, file.size() - 4), std::make_unique<Source>(Source{file}));
    }
    return result;
  }();
  return index;
}

}  // namespace

const ClipSet* ClipSet::Load(std::string_view path) {
  const std::unique_ptr<Source>* found = Sources().Find(path);
  if (!found) {
    Errors::Record(fmt::format("missing or ambiguous clips \"{}\"", path));
    return nullptr;
  }
  Source& source = **found;
  if (!source.set) Guarded("clips", [&] { source.set = ReadSet(Assets::Read(source.file).value_or(""), source.file); });
  return source.set ? &*source.set : nullptr;
}

void ClipSet::Define(std::string_view path, std::string_view xml) {
  // Parsed at once, so an error in the text reaches the caller here and not at the first `Load`.
  Sources().Add(path, std::make_unique<Source>(Source{std::string(path), ReadSet(xml, path)}));
}

}  // namespace tovik
