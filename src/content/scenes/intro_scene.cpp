/*
 * Builds the story scene, in which a boss talks to the new driver, who then gets into the first
 * car and leaves for the city. Each part is handed to the next: the player holds the camera and
 * the car's door, and the screen holds the player, so they are built in that order. The buttons
 * pass taps to UIGaraCtrl, while the departure is driven by timed events on the EnterCar clip.
 */
#include "content/scenes/intro_scene.h"

#include "content/cars/car_models.h"
#include "content/people/person.h"
#include "content/scenes/intro_set.h"
#include "content/sounds/clips.h"
#include "content/ui/boss.h"
#include "content/ui/kit.h"
#include "core/flow/intro.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"

namespace content {
namespace {

constexpr int kIntroIndex = 4;

constexpr Vec3 kWalkStart{-0.7f, 0, -5.2f};
constexpr Vec3 kBesideCar{-1.4f, 0, -0.65f};
constexpr Vec3 kSeat{-0.4f, 0.38f, -0.15f};  ///< From the car's origin.

GameObject& Marker(const char* name, Vec3 position, Vec3 target) {
  GameObject& marker = GameObject::Create(name);
  // Turned to look from `position` to `target`, so the two must differ or there is no direction to
  // look in.
  marker.transform().SetPose(position, LookRotation(target - position));
  return marker;
}

CameraGaraCtrl& BuildCamera() {
  GameObject& eye = GameObject::Create("Camera");
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 42;
  camera.farClip = 1600;
  eye.Add<AudioListener>();

  auto& control = eye.Add<CameraGaraCtrl>();
  control.camera_1 = Marker("camera_1", {-6.6f, 1.3f, 5.2f}, {0, 1.3f, 0.2f});
  control.camera_2 = Marker("camera_2", {-5.8f, 1.9f, -2.6f}, {0, 0.75f, -0.8f});
  control.camera_3 = Marker("camera_3", {-2.2f, 2.6f, -8.2f}, {0.2f, 1.4f, 12});
  return control;
}

PlayerCtrl& BuildPlayer(CameraGaraCtrl& camera, GameObject& door) {
  GameObject& person =
      Marker("Player", kWalkStart, camera.camera_1->transform().Position() * Vec3(1, 0, 1));
  auto& player = person.Add<PlayerCtrl>();
  player.player_1 = Marker("player_1", kWalkStart, kBesideCar);
  player.player_2 = Marker("player_2", kBesideCar, kBesideCar + kForward);
  player.cam = camera;
  player.windown = door;
  // The seat as seen from where the person stands beside the car: (1, 0.38, 0.5). It can be a
  // plain difference because the car is at the origin and player_2 faces straight forward.
  player.anim = BuildPerson(person, {}, kSeat - kBesideCar);

  const Ref<AudioSource> sound = person.Add<AudioSource>();
  player.anim->Clip("EnterCar")
      .Event(kPullsDoorAt, ui::Call(player, &PlayerCtrl::OpenWindown))
      .Event(kSeatedAt, ui::Call(player, &PlayerCtrl::CloseWindown))
      .Event(kSeatedAt + 0.7f, [sound] { sound->PlayOneShot(Clip(clips::kEngineStart)); })
      .Event(kSeatedAt + 1.1f, ui::Call(player, &PlayerCtrl::MoveToCity));
  return player;
}

void BuildScreen(PlayerCtrl& player) {
  Canvas& canvas = Canvas::Create("Story");
  auto& story = canvas.gameObject().Add<UIGaraCtrl>();
  story.playerCtrl = player;
  story.talk = {
      "So you're the new driver. Welcome to Kerbline, kid. This is my garage.",
      "Across that bridge there are races to win, streets to drift and cash on every corner.",
      "Bring your winnings back here and I'll make you something faster. And prettier.",
      "That one's yours for now. Try to bring it back in one piece!",
  };

  // The shown and hidden places come from UIGaraCtrl's own constants, so the layout and the
  // controller agree on them.
  story.bossRec = ui::SlideIn(canvas, "bossRec", ui::At(ui::kBottomLeft, {10, 0}, ui::kBossSize),
                              {UIGaraCtrl::kBossShownX, 0}, {UIGaraCtrl::kBossHiddenX, 0});
  ui::Boss(story.bossRec, "boss", ui::Inside());
  const ui::BubbleParts bubble = ui::SpeechBubble(canvas, "talkObj", "talkText",
                                                  ui::At(ui::kBottomLeft, {430, 590}, {820, 190}));
  story.talkObj = bubble.root.gameObject();
  story.talkText = bubble.text;
  story.talkAnim = bubble.animator;

  // A tap anywhere goes on; the prompt in the corner is only a reminder.
  story.continueObj = ui::SlideIn(canvas, "TapToContinue", ui::Inside(), {0, 0}, {0, -1200});
  Button& anywhere = ui::Tappable(story.continueObj, ui::Call(story, &UIGaraCtrl::TapToContinue));
  // This button covers the whole canvas, so the usual change of size on a press would move
  // everything on it.
  anywhere.pressedScale = 1;
  anywhere.BindKeys({"Return", "Space"});
  ui::Pulse(
      ui::ButtonFace(anywhere, "prompt", "TAP TO CONTINUE", "chevron-double-right",
                     ui::Around(ui::kBottomRight, {-260, 84}, {430, 84}), ui::Style::kSecondary),
      1.04f);

  story.getCarObj =
      ui::SlideIn(canvas, "getCarObj", ui::At(ui::kBottomRight, {-48, 48}, {400, 120}), {0, 0},
                  {UIGaraCtrl::kGetCarHiddenX, 0});
  Button& getIn = ui::TextButton(story.getCarObj, "EnterCar", "GET IN", "steering", ui::Inside(),
                                 ui::Style::kPrimary, ui::Call(story, &UIGaraCtrl::EnterCar));
  // The same keys as the tap area, so a player at a keyboard can go through the story without
  // changing keys.
  getIn.BindKeys({"Return", "Space"});
  ui::Pulse(getIn, 1.04f);

  // The entrance fade starts opaque and the exit fade clear. They are made last so that they cover
  // the rest of the canvas.
  story.bg = ui::Fader(canvas, "entranceFade", 1);
  player.bg = ui::Fader(canvas, "exitFade", 0);
}

void BuildIntro() {
  BuildIntroSet();
  // front() needs at least one entry in the table.
  const CarEntry& first = CarTable().front();
  // The door is dereferenced below, so the car has to be built with one that opens.
  const DisplayCar car = AddDisplayCar(GameObject::Create("Car"), first, first.stock.stockColor,
                                       {.openingDoor = true});
  BuildScreen(BuildPlayer(BuildCamera(), *car.door));
}

}  // namespace

void RegisterIntro() {
  Scenes::Add("Intro", kIntroIndex, BuildIntro);
}

}  // namespace content
