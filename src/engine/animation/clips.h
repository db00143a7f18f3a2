#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/strings.h"

namespace tovik {

/// Something that a clip announces at a moment of its time.
struct ClipEvent {
  float time = 0;
  std::string name;
  int number = 0;
  std::string text;
  /// A template handler to call, if any.
  std::string call;
};

/// How one property of one node changes during a clip.
struct ClipTrack {
  enum class Kind { Move, Position, Rotation, Scale, Alpha, Color, Active, Attribute };

  struct Key {
    float time = 0;
    std::array<float, 4> numbers{};
    /// The value of an attribute that is not a number.
    std::string text;
    /// Of the way to this key.
    Ease ease = Ease::Linear;
    bool jumps = false;
  };

  std::string node, property;
  Kind kind = Kind::Attribute;
  std::vector<Key> keys;
};

struct Clip {
  std::string name;
  float length = 0;
  bool loops = false;
  /// Played when this one ends and nothing is queued.
  std::string next;
  std::vector<ClipTrack> tracks;
  /// In time order.
  std::vector<ClipEvent> events;
};

/// The content of one file of assets/animations; see docs/animation.md.
struct ClipSet {
  struct Setting {
    std::string node, attribute, value;
  };
  struct Transition {
    std::string parameter;
    int value = 0;
    std::string clip;
  };

  /// Looks `path` up as `AssetIndex` does. Null, and a recorded error, when it is missing or malformed.
  static const ClipSet* Load(std::string_view path);
  /// Makes `xml` known as if it were the file `path`; for tests.
  static void Define(std::string_view path, std::string_view xml);

  StringMap<Clip> clips;
  StringMap<std::vector<Setting>> skins;
  std::vector<Transition> transitions;
};

}  // namespace tovik
