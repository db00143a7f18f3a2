/*
 * Draws templates, effects and sprites and hands each picture to `Sheets`. A template or effect is
 * built under a hidden holder, stripped of the game's own components, and only then revealed, run
 * for a while and captured. The window takes the shape of a tile before this, since sizes and zoom
 * are worked out against the screen. Each drawing function has to finish its sheets at the end, or
 * a partly filled last one would not be written.
 */
#include "tools/gallery/exhibits.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "tools/drive/staging.h"
#include "tools/gallery/sheets.h"

namespace tovik::gallery {
namespace {

constexpr float kSettleSeconds = 0.7f;
// Ascending, in seconds after the reveal, because the loop runs the difference between neighbours.
// Their number is also the number of columns, which gives each effect one row.
constexpr float kEffectTimes[] = {0.05f, 0.12f, 0.2f, 0.35f, 0.5f, 0.8f, 1.2f, 1.8f, 2.6f};
constexpr float kEffectZoom = 1.6f;
constexpr float kMinZoom = 0.3f, kMaxZoom = 5;

/// The game's own components need a running game around them; these need nothing.
bool IsPartOfTheLook(const Component& component) {
  // These are matched by exact type name, so a subclass with a name of its own would be removed,
  // while the casts below accept subclasses too.
  static constexpr std::string_view kClasses[] = {"Animator", "Camera",   "Canvas",       "FitToParent", "IgnoreLayout",
                                                  "Layout",   "RectMask", "SortingGroup", "ToggleGroup"};
  return dynamic_cast<const Drawable*>(&component) || dynamic_cast<const Control*>(&component) ||
         dynamic_cast<const ScrollView*>(&component) || std::ranges::count(kClasses, component.TypeName()) > 0;
}

/// A copy under a hidden holder of the canvas's size. It is bound as in the game, so mistakes in it are recorded.
Ref<Node> MakeLookOnly(const std::string& path, Ref<Node> canvas) {
  const Ref<Node> holder = Node::Create("holder", canvas);
  holder->Stretch();
  // Hidden before the copy is made, so that the copy does not become active while the game's
  // components are still on it.
  holder->SetActive(false);
  const Ref<Node> copy = Instantiate(path, holder);
  // An empty node takes the place of a template that could not be made, so callers still get a
  // copy with a holder.
  if (!copy) return Node::Create("nothing", holder);
  SpreadIfWindow(copy);
  for (const Ref<Component> component : copy->GetAllInChildren<Component>()) {
    if (!IsPartOfTheLook(*component)) component->DestroyComponent();
  }
  Loop::Step();
  // A template's root may itself be inactive, and showing the holder alone would then show
  // nothing.
  copy->SetActive(true);
  return copy;
}

/// What the pictures and texts cover, in world units.
std::optional<Rect> Bounds(Ref<Node> root) {
  std::optional<Rect> bounds;
  for (const Ref<Drawable> drawable : root->GetAllInChildren<Drawable>(Search::Active)) {
    const Ref<SpriteRenderer> sprite = drawable.As<SpriteRenderer>();
    const Rect area = sprite ? sprite->LocalBounds() : drawable->node->LocalRect();
    if (area.Size() == Vec2()) continue;
    // All four corners count because a node may be turned: a square of side 2 turned by 45 degrees
    // has `min` and `max` straight above each other, and those two alone would give no width.
    for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
      const Vec2 point = drawable->node->ToWorld(corner).Xy();
      // The first point starts a box of no size, so the origin is not counted in by mistake.
      const Rect known = bounds.value_or(Rect{point, point});
      bounds = {{std::min(known.min.x, point.x), std::min(known.min.y, point.y)},
                {std::max(known.max.x, point.x), std::max(known.max.y, point.y)}};
    }
  }
  return bounds;
}

void ZoomTo(Ref<Node> holder, Rect bounds) {
  const Vec2 room = Camera::View().Size() * 0.92f;
  // The tighter side decides: room of 920 by 1840 around bounds of 460 by 230 allows 2 and 8, so
  // the zoom is 2. The cap keeps tiny things from being blown up without limit.
  const float zoom = std::min({room.x / bounds.Size().x, room.y / bounds.Size().y, kMaxZoom});
  // Only a veil that reaches far past the screen is that large.
  if (zoom < kMinZoom) return;
  holder->SetScale(holder->Scale() * zoom);
  // For a holder at the origin, a zoom of 2 carries a centre at 3 to 6, so a shift of -6 brings it
  // back to the middle.
  holder->SetPosition(-bounds.Center() * zoom);
}

/// Shows the copy and gives its holder.
Ref<Node> Reveal(Ref<Node> copy) {
  const Ref<Node> holder = copy->Parent();
  // The holder moves rather than the copy, so the scale and position that callers set on it work
  // the same in the world and under the canvas.
  if (BelongsInWorld(copy)) holder->SetParent({});
  holder->SetActive(true);
  return holder;
}

/// The last two segments, which are enough to find the source.
std::string Label(const std::string& path) {
  const std::vector<std::string_view> segments = Split(path, "/");
  return segments.size() < 2 ? path : fmt::format("{}/{}", segments.end()[-2], segments.back());
}

}  // namespace

void DrawTemplates(const std::filesystem::path& folder, const std::vector<std::string>& paths) {
  Sheets screens(folder, "screens", {360, 640}, 5, 2), parts(folder, "parts", {240, 320}, 8, 4);
  for (const std::string& path : paths) {
    // The round before may have left the shape of the small tiles, and the test for a whole screen
    // below compares with the screen's height.
    screens.FitScreen();
    const Ref<Node> copy = MakeLookOnly(path, NewStage());
    const bool isScreen = IsScene(copy) || copy->Size().y > Screen::Height() / 2;
    if (!isScreen) parts.FitScreen();
    const Ref<Node> holder = Reveal(copy);
    Loop::Run(kSettleSeconds);
    // Measured after the run, so that the zoom fits what is there when the picture is taken.
    if (const std::optional<Rect> bounds = Bounds(holder); bounds && !isScreen) ZoomTo(holder, *bounds);
    (isScreen ? screens : parts).AddScreen(Label(path));
  }
  screens.Finish();
  parts.Finish();
}

void DrawEffects(const std::filesystem::path& folder, const std::vector<std::string>& paths) {
  Sheets sheets(folder, "effects", {210, 280}, std::size(kEffectTimes), 5);
  sheets.FitScreen();
  for (const std::string& path : paths) {
    const Ref<Node> holder = Reveal(MakeLookOnly(path, NewStage()));
    holder->SetScale(kEffectZoom);
    float now = 0;
    for (const float time : kEffectTimes) {
      Loop::Run(time - now);
      // `exchange` gives the time of the picture before, which is 0 only for the first, so that
      // tile carries the name and the others their time. For the second, at 0.12, the loop has run
      // another 0.07.
      sheets.AddScreen(std::exchange(now, time) == 0 ? std::string(LastSegment(path)) : fmt::format("{} s", time));
    }
  }
  sheets.Finish();
}

void DrawSprites(const std::filesystem::path& folder, const std::vector<std::string>& paths) {
  Sheets sheets(folder, "sprites", {132, 176}, 14, 7);
  sheets.FitScreen();
  const Ref<Image> image = Node::Create("sprite", NewStage())->Add<Image>();
  for (const std::string& path : paths) {
    image->SetSprite(path);
    const Vec2 size = image->GetSprite().Size();
    const Vec2 room = Screen::Size() * 0.94f;
    // The last term caps the sprite at 1.5 window pixels per unit of its size: a screen 660 wide
    // in a window 132 wide gives 1.5 * 660 / 132 = 7.5.
    image->node->SetScale(
        std::min({room.x / size.x, room.y / size.y, 1.5f * Screen::Width() / Screen::WindowSize().x}));
    sheets.AddScreen(std::string(LastSegment(path)));
  }
  sheets.Finish();
}

}  // namespace tovik::gallery
