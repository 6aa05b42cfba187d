/*
 * Builds what guides the player: the marker on the hud, the boss's invitation and talk, the prompt
 * at a gate and the phone that asks about going back to the garage. Each builder creates the
 * game's component, fills its fields with the parts just made and ties the buttons to its methods.
 * BuildGuide and BuildPrompts are the ways in, and need a hud or canvas that already exists. The
 * talk, its camera and the phone are left inactive, to be switched on through the references kept
 * here.
 */
#include "content/drive/drive_screens.h"
#include "content/drive/layers.h"
#include "content/ui/boss.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "world/guide/boss_ctrl.h"
#include "world/guide/gates.h"
#include "world/guide/ui_boss_mess.h"
#include "world/guide/ui_tut_pos.h"
#include "world/menu_controller.h"

namespace content {
namespace {

using namespace ui;
using world::MenuController;

constexpr Vec2 kMarkerSize{60, 60};

// Both markers get the same size, outline and shape, so that swapping one sprite for the other
// changes no more than colour and icon.
Sprite MarkerSprite(Style style, const char* icon) {
  const Sprite face = Face(style);
  return Sprite::Circle()
      .Graded(face.from, face.to)
      .Outlined(kWhite, 4)
      .WithIcon(icon, InkOn(style))
      .Sized(kMarkerSize);
}

void BuildMarker(MenuController& mc, Node hud) {
  // Starts without a sprite, since the component holds the two to choose from. The anchor is the
  // hud's bottom left corner and the placement goes by the centre, so a position counts from that
  // corner to the marker's middle.
  Image& image = Picture(hud, "uiTutPos", Around(kBottomLeft, {}, kMarkerSize), {});
  // Moves it behind its siblings. The hud is already built by now, so the marker would otherwise
  // be drawn over the controls.
  image.rect().SetSiblingIndex(0);
  auto& marker = image.gameObject().Add<world::UITutPos>();
  marker.image = image;
  marker.sprNewPos = MarkerSprite(Style::kPrimary, "map-marker");
  marker.sprGasStation = MarkerSprite(Style::kCash, "gas-station");
  marker.distanceTxt = Label(image, "distanceTxt", "", Around(kCenter, {}, {110, 32}),
                             kCaption.Sized(28).Shadowed());
  mc.uiTutPos = marker;
}

void BuildInvitation(Node canvas) {
  using world::UIBossMess;
  RectTransform& root = Group(canvas, "UIBossMess");
  auto& mess = root.gameObject().Add<UIBossMess>();
  // The last two vectors are the ends of the slide. They differ in height alone, so the card moves
  // straight up and down.
  mess.rectPopUp = SlideIn(root, "rectPopUp", At(kTop, {0, -116}, {570, 200}), {0, 285}, {0, 1000});
  Image& plate = Panel(mess.rectPopUp, "plate", Inside());
  BossPortrait(plate, "portrait", At(kMidLeft, {28, 0}, Vec2(150)));
  Label(plate, "invitation", "I'VE GOT A JOB FOR YOU!", At(kTopLeft, {196, -16}, {340, 54}),
        kCaption.Sized(34).Left());
  mess.imageSlider = Bar(plate, "imageSlider", At(kTopLeft, {196, -74}, {336, 12}));
  TextButton(plate, "MoreDetails", "SHOW ME", "flag-checkered",
             At(kBottomLeft, {190, 24}, {250, 72}), Style::kPrimary,
             Call(mess, &UIBossMess::MoreDetails));
  // Stands just right of the other button, which ends at 190 + 250 = 440.
  IconButton(plate, "ClosePopUpAuto", "close", At(kBottomLeft, {442, 24}, {88, 72}),
             Style::kSecondary, Call(mess, &UIBossMess::ClosePopUpAuto));
}

// The eye hangs 3 above and 8 behind the pivot, so turning the pivot swings it round whatever
// stands there. Tilted down by 12 degrees, it looks at a height of about 3 - 8 × 0.21 = 1.3 over
// the pivot.
void BuildMissionCamera(world::BossCtrl& boss) {
  GameObject& rig = GameObject::Create("cameraMission");
  GameObject& pivot = rig.AddChild("camPivot");
  GameObject& eye = pivot.AddChild("Camera", {0, 3, -8}, Euler(12, 0, 0));
  Camera& camera = eye.Add<Camera>();
  camera.farClip = 350;
  camera.cullingMask = kWorldLayers;
  eye.Add<AudioListener>();
  // The rig is not under the talk's canvas, so hiding the talk does not hide it and it needs its
  // own switch. Its camera and its listener both stay off until then.
  rig.SetActive(false);
  boss.cameraMission = rig;
  boss.camPivot = pivot.transform();
}

void BuildTalk(MenuController& mc, Node canvas) {
  RectTransform& root = Group(canvas, "bossCtrl");
  auto& boss = root.gameObject().Add<world::BossCtrl>();
  boss.bgCanvas = Fader(root, "bgCanvas", 0);
  // Slides sideways along the bottom: the ends differ in x, 200 against -500, and share their
  // height.
  boss.rect = SlideIn(root, "figure", At(kBottomLeft, {}, kBossSize), {200, -200}, {-500, -200});
  Boss(boss.rect, "boss", Inside());
  const BubbleParts bubble =
      SpeechBubble(root, "talkObj", "textTalk", At(kBottomLeft, {480, 390}, {760, 200}));
  boss.talkObj = bubble.root.gameObject();
  boss.textTalk = bubble.text;
  boss.animTalk = bubble.animator;
  boss.nameMissionRect =
      SlideIn(root, "nameMissionRect", At(kTop, {0, -196}, {720, 110}), {25, 0}, {3000, 0});
  boss.nameMissionTxt =
      Heading(boss.nameMissionRect, "nameMissionTxt", "", "flag-checkered", Inside());
  BuildMissionCamera(boss);
  // Comes after the parts are built and tied together; the reference stored next stays good while
  // the object is inactive.
  root.SetActive(false);
  mc.bossCtrl = boss;
}

void BuildGatePrompt(MenuController& mc, Node canvas) {
  const PopUpParts popUp = PopUp(canvas, "uiAskLoadMap", "NEW GROUND", "road-variant", {760, 400});
  // The component goes on the pop-up's root, while the window and the group that it works on come
  // from the pop-up's parts.
  auto& prompt = popUp.root.gameObject().Add<world::UIAskLoadMap>();
  prompt.rect = popUp.window;
  prompt.canvas = popUp.group;
  Label(popUp.body, "note", "Opening the gate...", TopRow(10, 80), kBody);
  // The sole button is the refusal, and Escape does the same.
  TextButton(popUp.body, "No", "NOT NOW", "close", At(kBottom, {}, kButtonSize), Style::kSecondary,
             Call(prompt, &world::UIAskLoadMap::No))
      .BindKeys({"Escape"});
  mc.uiAskLoadMap = prompt;
}

void BuildPhone(world::GarageReturn& garageReturn, Node canvas) {
  using world::GarageReturn;
  // Slides in from 1000 units to the right and carries its children along. The cover reaches 4500
  // to either side of the phone's centre, so with the phone fully out it still extends 3500 to the
  // left of the phone's resting centre.
  RectTransform& slider =
      SlideIn(canvas, "phoneBackGara", At(kMidRight, {-90, 0}, {440, 820}), {}, {1000, 0});
  // Wide enough to cover the screen from wherever the phone has slid to.
  Blocker(slider, "cover", kNight.WithAlpha(0.45f))
      .rect()
      .SetPlacement(Around(kCenter, {}, {9000, Canvas::kHeight}));
  Image& phone =
      Picture(slider, "phone", Inside(), Sprite::Box(56).Colored(kBlack).Outlined(kMuted, 5));
  Image& screen = Picture(phone, "screen", Inside(18), Sprite::Box(40).Graded(kPanel, kNight));
  Picture(screen, "speaker", At(kTop, {0, -16}, {110, 16}), Sprite::Box(8).Colored(kBlack));
  Label(screen, "caller", "THE BOSS", TopRow(56, 40), kSmall);
  BossPortrait(screen, "portrait", At(kTop, {0, -110}, Vec2(230)));
  Label(screen, "question", "Coming back to the garage?", TopRow(364, 130, 36), kBody.Sized(42));
  TextButton(screen, "YesBackGara", "YES", "home", At(kBottom, {0, 160}, kButtonSize),
             Style::kPrimary, OneDeal(slider, On(garageReturn, &GarageReturn::YesBackGara)));
  TextButton(screen, "NoBackGara", "NOT NOW", "close", At(kBottom, {0, 48}, kButtonSize),
             Style::kSecondary, OneDeal(slider, On(garageReturn, &GarageReturn::NoBackGara)))
      .BindKeys({"Escape"});
  // The slider is the parent of the cover and the phone, so this one switch hides or shows them
  // together.
  slider.SetActive(false);
  garageReturn.phoneBackGara = slider;
}

}  // namespace

void BuildGuide(MenuController& mc, Node hud, Node canvas) {
  // The marker goes on the hud, to slot in among the driving controls; the invitation and the talk
  // share the guide's own canvas.
  BuildMarker(mc, hud);
  BuildInvitation(canvas);
  BuildTalk(mc, canvas);
}

void BuildPrompts(MenuController& mc, Node canvas) {
  BuildGatePrompt(mc, canvas);
  BuildPhone(mc.garageReturn, canvas);
}

}  // namespace content
