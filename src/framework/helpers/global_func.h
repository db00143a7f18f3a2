#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/json.h"
#include "engine/core/random.h"

namespace tovik {

/// A moment on the device's calendar. Months and days count from 1, weekdays from 0 for Sunday.
struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, weekday = 0;

  auto operator<=>(const LocalDateTime&) const = default;
};

/// Small routines that every subsystem uses.
namespace GlobalFunc {

// JSON key paths of texts, read leniently as `Json::GetInt` and the others say: what is missing or will not convert
// reads as none, 0, false or the empty text. Without a path the typed readers read the node itself.

/// The node at the path; none for an empty path, a missing step, a null value or a step into anything but an object.
template <std::convertible_to<std::string_view>... Keys>
Json Get(const Json& node, const Keys&... keyorpath) {
  if constexpr (sizeof...(Keys) == 0) {
    return {};
  } else {
    return node.Find(std::string_view(keyorpath)...);
  }
}
template <std::convertible_to<std::string_view>... Keys>
int GetInt(const Json& node, const Keys&... keyorpath) {
  return node.GetInt(std::string_view(keyorpath)...);
}
template <std::convertible_to<std::string_view>... Keys>
int64_t Getlong(const Json& node, const Keys&... keyorpath) {
  return node.GetLong(std::string_view(keyorpath)...);
}
template <std::convertible_to<std::string_view>... Keys>
double GetDouble(const Json& node, const Keys&... keyorpath) {
  return node.GetDouble(std::string_view(keyorpath)...);
}
template <std::convertible_to<std::string_view>... Keys>
float GetFloat(const Json& node, const Keys&... keyorpath) {
  return node.GetFloat(std::string_view(keyorpath)...);
}
template <std::convertible_to<std::string_view>... Keys>
std::string GetString(const Json& node, const Keys&... keyorpath) {
  return node.GetString(std::string_view(keyorpath)...);
}
template <std::convertible_to<std::string_view>... Keys>
bool GetBool(const Json& node, const Keys&... keyorpath) {
  return node.GetBool(std::string_view(keyorpath)...);
}
/// The items of an array, in order; for anything else none, and the error "json must be array" is recorded.
std::vector<Json> ToArray(const Json& node);

// Clock.

/// Since 1970 in UTC.
int64_t CurrentTimeMillis();
double CurrentTimeSec();
/// Days since 1970; the number changes at midnight of the zone's whole-hour offset.
int CurrentLocalDays();
/// The local date and time as whole seconds since 1970, counted as if they were UTC.
int64_t GetTimeStamp();
LocalDateTime ToLocalDateTime(int64_t utcSeconds);
/// Now plus `seconds`.
LocalDateTime GetNewLocalDataTime(int64_t seconds = 0);
/// `pattern` with "yyyy", "MM", "dd", "HH", "mm" and "ss" replaced by the parts of `time`; everything else stays.
std::string FormatDateTime(const LocalDateTime& time, std::string_view pattern);

// Texts.

enum class ShowFormat {
  /// "01:30:00", or with `isFormat` "01h30m".
  hms,
  /// "90:00".
  ms,
  /// Every unit that is not 0: "1d1h1m1s".
  dh_m,
  /// The largest unit only, a part minute counted as a whole one: "02h", and 59 min 30 s gives "01h".
  d_h_m,
};

/// A duration whose numbers have at least `showLength` digits. The formats with days are empty below one second.
std::string ParseTime(ShowFormat format, int showLength, int64_t millisec, bool isFormat = false);
std::string PrefixInt(int value, int length);
/// Only the ASCII letters, digits and underscores of `source`.
std::string GetNumberAlpha(std::string_view source);

/// The position among `names` of the text in `node`, or the number that it spells; 0 for anything else.
int GetEnumIndex(const Json& node, std::initializer_list<std::string_view> names, bool ignoreCase);
template <class TEnum>
TEnum GetEnum(const Json& node, std::initializer_list<std::string_view> names, bool ignoreCase = false) {
  return static_cast<TEnum>(GetEnumIndex(node, names, ignoreCase));
}

// Lists.

/// The elements of both lists in turn, then the rest of the longer one. Either list alone if the other is empty. The
/// elements taken in turn leave their lists; the rest stays in the longer one too.
template <class T>
std::vector<T> GetCrossPropList(std::vector<T>& a, std::vector<T>& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const size_t pairs = std::min(a.size(), b.size());
  std::vector<T> crossed;
  for (size_t i = 0; i < pairs; ++i) {
    crossed.push_back(a[i]);
    crossed.push_back(b[i]);
  }
  a.erase(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(pairs));
  b.erase(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(pairs));
  crossed.insert(crossed.end(), a.begin(), a.end());
  crossed.insert(crossed.end(), b.begin(), b.end());
  return crossed;
}

/// The list turned round to begin at `start`; 0 picks the start at random.
template <class T>
std::vector<T> GetRandomListInOrder(const std::vector<T>& list, int start = 0) {
  const int count = static_cast<int>(list.size());
  if (count < 2) return list;
  if (start == 0) start = Random().Int(count);
  std::vector<T> turned;
  for (int i = 0; i < count; ++i) turned.push_back(list.at((start + i) % count));
  return turned;
}

// Rewards for an advertisement, from the placement's list for this day and viewing, or else its default list.

/// One prop id with its count, drawn by weight; empty without a list.
std::map<int, int> GetAdReward(std::string_view placement);
/// A list of entries: one drawn from the day's list, or the whole default list. None without either.
Json GetAdRewardJson(std::string_view placement);
/// Each prop id of the list once.
std::vector<int> GetAdRewardIDList(std::string_view placement);

// Display. Local coordinates, rotation, colour and active state are set on the node or drawable itself.

void SetLocalPositionX(Ref<Node> node, float x);
void SetLocalPositionY(Ref<Node> node, float y);
void SetPositionX(Ref<Node> node, float x);
void SetPositionY(Ref<Node> node, float y);
/// Writes `z` over the third component of the quaternion of the node's turn about z, keeping its fourth.
void SetRotation(Ref<Node> node, float z);
/// Of every drawable on the node and its active descendants.
void SetOpacity(Ref<Node> node, float alpha);
/// Of one image or text.
template <class T>
void SetOpacity(Ref<T> graphic, float alpha) {
  graphic->SetAlpha(alpha);
}
/// Shows or hides the node only if it is not so already.
void CheckAndSetActivite(Ref<Node> node, bool show);
/// Moves `node` under `parent`, with the rectangle and scale of `like`, or else at scale 1.
void SetParentTrans(Ref<Node> node, Ref<Node> parent, Ref<Node> like = {});

template <class T>
Ref<T> Seek(Ref<Node> root, std::string_view path) {
  const Ref<Node> found = root->Find(path);
  return found ? found->Get<T>() : nullptr;
}

/// Plays a clip from its start, stretched to `seconds` if that is positive. `onFinish` runs after the clip's length
/// even if another clip takes its place, unless `scope` is destroyed first. With `onFinish` or `seconds`, a clip that
/// the animator lacks plays nothing and gives no timer.
Timer PlayAnimtorClip(Ref<Animator> animator, std::string_view clip, Owner scope = {}, Action onFinish = {},
                      float seconds = 0);
/// The press of a hall button, or the bump of one that something has flown into.
Tween PlayHallBtnAni(Ref<Node> button, bool isNormal = true, bool isParticle = false);

}  // namespace GlobalFunc
}  // namespace tovik
