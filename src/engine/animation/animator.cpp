/*
 * Plays keyframe clips by writing node properties in the animation phase of the frame. `Play` and
 * `Queue` lead to `Begin`, which puts back the previous clip's rest values, reads those of the new
 * targets and shows the first pose. A shared list then calls `Advance`, which moves the time,
 * shows the pose, fires the events that are due and ends the clip through `EndOfClip`. Hooks and
 * listeners may start another clip on the way, and a changed `run` reveals it.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/render/drawable.h"
#include "engine/scene/loop.h"
#include "engine/templates/binder.h"

namespace tovik {

TOVIK_COMPONENT(Animator);

namespace {

using Kind = ClipTrack::Kind;
using Numbers = std::array<float, 4>;

// Seconds of tolerance, so that rounding in the summed frame times does not put off a key, an
// event or the end by a frame.
constexpr float kSlack = 1e-4f;

Vec3 ToVec(const Numbers& n) { return {n[0], n[1], n[2]}; }
Numbers ToNumbers(Vec3 v) { return {v.x, v.y, v.z, 0}; }

Numbers Read(const Node& node, Kind kind) {
  switch (kind) {
    case Kind::Move:
    case Kind::Position:
      return {node.AnchoredPosition().x, node.AnchoredPosition().y, node.LocalPosition().z, 0};
    case Kind::Rotation:
      return ToNumbers(node.Rotation());
    case Kind::Scale:
      return ToNumbers(node.Scale());
    case Kind::Alpha:
      return {node.Alpha()};
    case Kind::Color: {
      const Color color = node.Get<Drawable>()->GetColor();
      return {color.r, color.g, color.b, color.a};
    }
    case Kind::Active:
      return {node.IsActiveSelf() ? 1.f : 0.f};
    case Kind::Attribute:
      break;
  }
  return {};
}

void Write(Node& node, Kind kind, const Numbers& value) {
  switch (kind) {
    case Kind::Move:
    case Kind::Position:
      node.SetAnchoredPosition({value[0], value[1]});
      if (value[2] != node.LocalPosition().z) node.SetLocalZ(value[2]);
      break;
    case Kind::Rotation:
      node.SetRotation(ToVec(value));
      break;
    case Kind::Scale:
      node.SetScale(ToVec(value));
      break;
    case Kind::Alpha:
      node.SetAlpha(value[0]);
      break;
    case Kind::Color:
      node.Get<Drawable>()->SetColor({value[0], value[1], value[2], value[3]});
      break;
    case Kind::Active:
      node.SetActive(value[0] != 0);
      break;
    case Kind::Attribute:
      break;
  }
}

void WriteAttribute(Node& node, std::string_view name, std::string_view value) {
  if (name == "active") return node.SetActive(Parse<bool>(value));
  for (const auto& component : node.Components()) {
    if (component->SetAttribute(name, value)) return;
  }
  Errors::Record(fmt::format("{} has no attribute {} to animate", node.Path(), name));
}

}  // namespace

void Animator::Bind(Binder& bind) {
  bind.Setter<std::vector<std::string>>("clips", [&](const std::vector<std::string>& paths) {
    sets.clear();
    for (const std::string& path : paths) {
      if (const ClipSet* set = ClipSet::Load(path)) sets.push_back(set);
    }
  });
  bind("play", autoPlay);
  bind("speed", speed);
  bind("realTime", realTime);
  bind.Setter<std::string>("skin", [&](const std::string& name) { SetSkin(name); });
}

void Animator::OnEnable() {
  // A clip asked for just before the node is shown wins over the template's.
  if (!autoPlay.empty() && playedInFrame != Clock::Frame()) {
    Play(autoPlay);
    // The template's clip does not count as asked for, so hiding and showing the node again within
    // this frame restarts it.
    playedInFrame = -1;
  }
  Schedule();
}

void Animator::OnDestroy() {
  onEvent.Clear();
  onComplete.Clear();
  onEnd = {};
}

const Clip* Animator::FindClip(std::string_view name) const {
  for (const ClipSet* set : sets) {
    if (const auto found = set->clips.find(name); found != set->clips.end()) return &found->second;
  }
  return nullptr;
}

const Clip* Animator::RequireClip(std::string_view name) const {
  const Clip* found = FindClip(name);
  if (!found) Errors::Record(fmt::format("{} has no clip \"{}\"", node->Path(), name));
  return found;
}

Ref<Node> Animator::RequireNode(std::string_view path) const {
  const Ref<Node> found = path == "." ? node : node->FindDeep(path);
  if (!found.WasSet()) Errors::Record(fmt::format("{} has no node \"{}\" to animate", node->Path(), path));
  return found;
}

// An unknown name changes nothing: the current clip, its queue and its `onEnd` carry on.
void Animator::Play(std::string_view name, PlayOptions options) {
  const Clip* found = RequireClip(name);
  if (!found) return;
  queue.clear();
  onEnd = {};
  playedInFrame = Clock::Frame();
  Begin({found, options});
}

void Animator::Play(std::string_view name, Owner owner, Action action) {
  Play(name, {.loop = false});
  const auto callback = Callback<>::WhileAlive(owner, std::move(action));
  if (HasClip(name)) {
    onEnd = callback;
  } else {
    // The miss is recorded; the game must not wait for ever on top of that.
    Loop::Post(kNoOwner, callback);
  }
}

void Animator::Queue(std::string_view name, PlayOptions options) {
  if (!playing) return Play(name, options);
  if (const Clip* found = RequireClip(name)) queue.push_back({found, options});
}

// The channels are kept, so the next `Begin` still puts the nodes back to their rest values. The
// raised `run` makes an `Advance` in progress skip its remaining events and the end of the clip.
void Animator::Stop() {
  ++run;
  playing = false;
  queue.clear();
  onEnd = {};
}

float Animator::Length(std::string_view name) const {
  const Clip* found = RequireClip(name);
  return found ? found->length : 0;
}

float Animator::Progress() const { return clip && clip->length > 0 ? Clamp01(time / clip->length) : 1; }

void Animator::SetSkin(std::string_view name) {
  for (const ClipSet* set : sets) {
    const auto skin = set->skins.find(name);
    if (skin == set->skins.end()) continue;
    for (const ClipSet::Setting& setting : skin->second) {
      if (const Ref<Node> target = RequireNode(setting.node)) WriteAttribute(*target, setting.attribute, setting.value);
    }
    return;
  }
  Errors::Record(fmt::format("{} has no skin \"{}\"", node->Path(), name));
}

void Animator::SetInteger(std::string_view parameter, int value) {
  const auto [entry, isNew] = integers.emplace(parameter, value);
  // A first value goes on even if it is 0, which `GetInteger` gave already. A value without a
  // transition is stored and the current clip carries on.
  if (!isNew && std::exchange(entry->second, value) == value) return;
  for (const ClipSet* set : sets) {
    for (const ClipSet::Transition& transition : set->transitions) {
      if (transition.parameter == parameter && transition.value == value) return Play(transition.clip);
    }
  }
}

int Animator::GetInteger(std::string_view parameter) const {
  const auto found = integers.find(parameter);
  return found != integers.end() ? found->second : 0;
}

void Animator::Begin(const Request& request) {
  ++run;
  // Must come before the reads below, or a clip cut short would leave its offset in the new rest
  // values: a node at x 100, moved by 20, would rest at 120.
  RestorePose();
  clip = request.clip;
  for (const ClipTrack& track : clip->tracks) {
    if (const Ref<Node> target = RequireNode(track.node))
      channels.push_back({&track, target, Read(*target, track.kind)});
  }
  playing = true;
  looping = request.options.loop.value_or(clip->loops);
  time = Clamp01(request.options.from) * clip->length;
  // Skips the events before the start. Begun from 0.5, a clip of 2 seconds starts at time 1, and
  // an event at exactly 1 fires in the first `Advance`.
  nextEvent = std::ranges::lower_bound(clip->events, time, {}, &ClipEvent::time) - clip->events.begin();
  ShowPose();
  Schedule();
}

void Animator::Schedule() {
  static std::vector<Ref<Animator>>& moving = *[] {
    auto* list = new std::vector<Ref<Animator>>;
    Loop::EachFrame(Phase::Animation, [list] {
      const auto moves = [](Ref<Animator> animator) { return animator && animator->playing && animator->IsRunning(); };
      // The count is fixed beforehand, so an animator added during the pass first advances in the
      // next one. Such an addition may move the list's storage, hence the copied reference below.
      for (size_t i = 0, count = list->size(); i < count; ++i) {
        const Ref<Animator> animator = (*list)[i];
        if (!moves(animator)) continue;
        const float seconds = (animator->realTime ? Clock::RealDelta() : Clock::Delta()) * animator->speed;
        Guarded("clip", [&] { animator->Advance(seconds); });
      }
      // Drops animators that are gone, stopped or disabled. Clearing `scheduled` lets `Schedule`
      // add them again, for a disabled one through `OnEnable`.
      std::erase_if(*list,
                    [&](Ref<Animator> animator) { return !animator || !(animator->scheduled = moves(animator)); });
    });
    return list;
  }();
  if (playing && IsRunning() && !std::exchange(scheduled, true)) moving.push_back(this);
}

void Animator::Advance(float seconds) {
  const int thisRun = run;
  time += seconds;
  ShowPose();
  // A handler or listener may play or stop; the changed `run` then ends the loop, as `clip` and
  // `nextEvent` no longer belong to this step.
  while (run == thisRun && nextEvent < clip->events.size() && clip->events[nextEvent].time <= time + kSlack) {
    const ClipEvent& event = clip->events[nextEvent++];
    if (!event.call.empty())
      Handler::Find(node, event.call)(event.text.empty() ? std::to_string(event.number) : event.text);
    onEvent(event);
  }
  if (run == thisRun && time + kSlack >= clip->length) EndOfClip();
}

void Animator::EndOfClip() {
  const Clip* ended = clip;
  // Taken out first, because the hooks and listeners called below may start a clip, which clears
  // or replaces `onEnd`.
  const Callback<> callback = std::exchange(onEnd, {});
  if (!queue.empty()) {
    const Request next = queue.front();
    queue.pop_front();
    Begin(next);
  } else if (looping) {
    // The overshoot carries into the next loop: with length 1, time 1.05 becomes 0.05. `max`
    // covers an end reached within the slack, slightly early.
    time = ended->length > 0 ? std::fmod(std::max(time - ended->length, 0.f), ended->length) : 0;
    nextEvent = 0;
  } else if (const Clip* next = ended->next.empty() ? nullptr : RequireClip(ended->next)) {
    Begin({next});
  } else {
    time = ended->length;
    playing = false;
    ShowPose();
  }
  onComplete(ended->name);
  callback();
}

void Animator::ShowPose() {
  // By index: showing a node runs its components' hooks, which may start another clip.
  for (size_t i = 0; i < channels.size(); ++i) {
    Channel& channel = channels[i];
    if (!channel.target) continue;
    const ClipTrack& track = *channel.track;
    const auto next = std::ranges::upper_bound(track.keys, time + kSlack, {}, &ClipTrack::Key::time);
    const ClipTrack::Key& key = next == track.keys.begin() ? *next : *std::prev(next);
    // The first key also holds before its time, the last one after it, and any key until a jumping
    // one takes over.
    const bool holds = next == track.keys.begin() || next == track.keys.end() || next->jumps;
    // A held key is written once, not in each frame.
    if (std::exchange(channel.shownKey, holds ? &key : nullptr) == &key && holds) continue;

    Numbers value = key.numbers;
    if (!holds) {
      // The ease is that of the key being approached. Between keys at 1 and 3, time 1.5 gives 0.25
      // before easing. `next` is later than `key`, so the divisor is never 0.
      const float t = Evaluate(next->ease, (time - key.time) / (next->time - key.time));
      for (size_t n = 0; n < value.size(); ++n) value[n] = Lerp(value[n], next->numbers[n], t);
    }
    // Move and rotation keys are offsets from the rest value, and scale keys are factors of it: a
    // rest scale of 2 with a key of 0.5 gives 1. Other kinds are absolute.
    if (track.kind == Kind::Move || track.kind == Kind::Rotation) value = ToNumbers(ToVec(channel.rest) + ToVec(value));
    if (track.kind == Kind::Scale) value = ToNumbers(ToVec(channel.rest).Scaled(ToVec(value)));
    if (track.kind == Kind::Attribute) {
      WriteAttribute(*channel.target, track.property, key.text.empty() ? fmt::format("{:g}", value[0]) : key.text);
    } else {
      Write(*channel.target, track.kind, value);
    }
  }
}

void Animator::RestorePose() {
  // Emptied before writing, since showing a node may start a clip that fills `channels` anew.
  // Attribute tracks are not put back, as `Write` ignores them.
  for (const Channel& channel : std::exchange(channels, {})) {
    if (channel.target) Write(*channel.target, channel.track->kind, channel.rest);
  }
}

}  // namespace tovik
