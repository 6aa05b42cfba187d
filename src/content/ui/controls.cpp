/*
 * Builds the touchable parts of screens by putting behaviour on top of pictures and labels.
 * Buttons follow one path: a face is drawn for a style, then `Tappable` adds the component that
 * clicks and holds the action. Sizes are read back from the placed rectangle, so a picture must
 * exist before its caption, knob or icon can be measured. `OneDeal` wraps actions so that those
 * with the same scope share a latch kept on that object. Sliders and lists add their component to
 * a group and hand it the parts it moves.
 */
#include "content/ui/controls.h"

#include "content/sounds/clips.h"
#include "content/ui/pieces.h"
#include "core/keys.h"
#include "platform/audio/audio_source.h"

namespace content::ui {
namespace {

constexpr double kClosingSeconds = 1.25;  ///< The slowest screen has gone by then.
// `Track` shortens the track by this much and `TrackSlider` uses half of it as end margin, so the
// two stay in step.
constexpr float kThumbWidth = 34;

// Clicks through the override, which leaves `onClick` free for the caller's action.
class ClickingButton : public Button {
 public:
  void OnClick() override { PlayClick(); }
};

class DealLatch : public Component {
 public:
  // Tests and closes the latch in one step. A deal taken at 10.0 s sets `openAt_` to 11.25: a tap
  // at 11.0 is refused, one at 11.25 is taken.
  bool Take() {
    if (Time::Real() < openAt_) {
      return false;
    }
    openAt_ = Time::Real() + kClosingSeconds;
    return true;
  }

  // A screen shown again takes a deal at once, even within the closing time of the last one.
  void OnEnable() override { openAt_ = 0; }

 private:
  double openAt_ = 0;
};

ScrollView& List(Node parent, std::string name, const Placement& place, const Placement& content) {
  GameObject& object = Group(parent, std::move(name), place).gameObject();
  object.Add<RectMask>();
  auto& view = object.Add<ScrollView>();
  view.content = Group(object, "content", content);
  return view;
}

}  // namespace

Action OneDeal(Node scope, Action action) {
  // Reuses the scope's latch if there is one. With a latch for each action, two buttons of one
  // screen could both go through.
  const Ref<DealLatch> known = scope->Get<DealLatch>();
  const Ref<DealLatch> latch = known ? *known : scope->Add<DealLatch>();
  return [latch, action = std::move(action)] {
    // The latch closes before the action runs, so a guarded action of the same scope called from
    // within it is refused.
    if (latch->Take()) {
      action();
    }
  };
}

void PlayClick() {
  static Ref<AudioSource> source;
  // The source is made at the first click and again if the reference has become empty. The volume
  // is read at each click, so a changed setting counts from the next one.
  if (!source) {
    GameObject& object = GameObject::Create("Clicks");
    object.KeepAcrossScenes();  // The click that changes the scene is heard to its end.
    source = object.Add<AudioSource>();
  }
  source->PlayOneShot(Clip(clips::kGeneralClick), Prefs::GetFloat(keys::kSoundFxVolume, 1));
}

Button& Tappable(Node node, Action action) {
  auto& button = node->Add<ClickingButton>();
  button.onClick = std::move(action);
  return button;
}

Image& ButtonFace(Node parent, std::string name, std::string caption, std::string icon,
                  const Placement& place, Style style) {
  Image& face = Picture(parent, std::move(name), place, Face(style));
  // Capped so that captions stop growing on tall faces: 100 high gives a size of 46, while 200
  // high counts as 130 and gives 59.8.
  const float height = std::min(face.rect().Size().y, 130.0f);
  Text& label =
      Label(face, "caption", std::move(caption), Inside(height * 0.3f, 0, height * 0.3f, 0),
            kCaption.Sized(height * 0.46f).Colored(InkOn(style)));
  label.icon = std::move(icon);
  return face;
}

Text& CaptionOf(Node button) {
  return *button->GetInChildren<Text>();
}

Button& TextButton(Node parent, std::string name, std::string caption, std::string icon,
                   const Placement& place, Style style, Action action) {
  return Tappable(
      ButtonFace(parent, std::move(name), std::move(caption), std::move(icon), place, style),
      std::move(action));
}

Button& IconButton(Node parent, std::string name, std::string icon, const Placement& place,
                   Style style, Action action) {
  const Sprite face = Face(style).WithIcon(std::move(icon), InkOn(style), 0.62f);
  return Tappable(Picture(parent, std::move(name), place, face), std::move(action));
}

Button& TileButton(Node parent, std::string name, std::string caption, std::string icon,
                   const Placement& place, Style style, Action action) {
  Image& face = Picture(parent, std::move(name), place, Face(style));
  const float height = face.rect().Size().y;
  // Takes over just the slant that a panel of this height would have; the colours remain those of
  // the style.
  face.sprite.slant = PanelSprite(height).slant;
  // On a tile 170 high the icon is 85 across and ends 64.6 above the bottom, while the caption's
  // box ends at 57.8, so the two do not touch.
  Icon(face, std::move(icon), Around(kCenter, {3, height * 0.13f}, Vec2(height * 0.5f)),
       style == Style::kSecondary ? kAccentLight : InkOn(style));
  Label(face, "caption", std::move(caption), Inside(16, height * 0.08f, 30, height * 0.66f),
        kCaption.Sized(height * 0.19f).Colored(InkOn(style)));
  return Tappable(face, std::move(action));
}

TabLooks Tab(Node parent, std::string name, std::string caption, std::string icon,
             const Placement& place, Action action) {
  // Copies the strings because the second look needs them too. This look gets no button, so the
  // tab being shown has no action of its own.
  Image& on = ButtonFace(parent, name + "On", caption, icon, place, Style::kPrimary);
  on.SetActive(false);
  Button& off = TextButton(parent, std::move(name), std::move(caption), std::move(icon), place,
                           Style::kSecondary, std::move(action));
  // Text and icon have separate colours, so both must be muted.
  CaptionOf(off).color = kMuted;
  CaptionOf(off).iconColor = kMuted;
  return {on, off};
}

Toggle& Switch(Node parent, std::string name, const Placement& place,
               std::function<void(bool)> onChanged) {
  auto& toggle = Group(parent, std::move(name), place).gameObject().Add<Toggle>();
  const Vec2 knob = toggle.rect().Size() * Vec2(0.45f, 0.76f);
  const auto look = [&](Style style, Vec2 side, Color knobColor) -> GameObject& {
    Image& face = Picture(toggle, "look", Inside(), Face(style));
    // The factor turns the side into an inset towards the middle: -8 from the right edge, +8 from
    // the left.
    Picture(face, "knob", At(side, (kCenter - side) * 16.0f, knob),
            Sprite::Slanted(kSlant, 5).Colored(knobColor));
    return face.gameObject();
  };
  toggle.onLook = look(Style::kPrimary, kMidRight, kWhite);
  toggle.offLook = look(Style::kSecondary, kMidLeft, kMuted);
  // Set before `onChanged` is attached, so that building the switch does not report a change.
  toggle.SetOn(false);
  toggle.onClick = PlayClick;
  toggle.onChanged = std::move(onChanged);
  return toggle;
}

TrackParts Track(Node parent, std::string name, const Placement& place, Color color) {
  RectTransform& root = Group(parent, std::move(name), place);
  // The track is one thumb narrower than the root. In a root 400 wide it runs from 17 to 383, and
  // a thumb centred on either end stays inside.
  Image& fill = Bar(root, "fill", {kMidLeft, kMidRight, kCenter, {}, {-kThumbWidth, 16}}, color);
  const Node track = fill.transform().Parent();
  Image& thumb = Picture(track, "thumb", Around(kMidLeft, {}, {kThumbWidth, 46}),
                         Sprite::Slanted(kSlant, 5).Graded(kWhite, Color::Hex(0xcbd4e6)));
  fill.SetFillAmount(0);
  return {root, fill, thumb.rect(), Group(track, "start", Around(kMidLeft, {}, {})),
          Group(track, "end", Around(kMidRight, {}, {}))};
}

Slider& TrackSlider(Node parent, std::string name, const Placement& place, Color color) {
  const TrackParts parts = Track(parent, std::move(name), place, color);
  auto& slider = parts.root.gameObject().Add<Slider>();
  slider.fill = parts.fill;
  slider.thumb = parts.thumb;
  // Matches the 17 units by which the track is inset at each end of the root, which is the area
  // that takes touches.
  slider.endMargin = kThumbWidth / 2;
  return slider;
}

ScrollView& VerticalList(Node parent, std::string name, const Placement& place, float length) {
  return List(parent, std::move(name), place, TopRow(0, length));
}

ScrollView& HorizontalList(Node parent, std::string name, const Placement& place, float length) {
  ScrollView& view =
      List(parent, std::move(name), place, {kBottomLeft, kTopLeft, kMidLeft, {}, {length, 0}});
  view.horizontal = true;
  view.vertical = false;
  return view;
}

}  // namespace content::ui
