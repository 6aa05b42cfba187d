/*
 * Letters the signs of speed cameras, spawns the icons over starters and opens the map's
 * information panel at a cursor. A camera's limit is lowered in its own Start, and the icon below
 * it reads the result.
 */
#include "world/challenge/markers.h"

#include "platform/ui/world_text.h"
#include "world/challenge/event_properties.h"
#include "world/keys.h"

namespace world {
namespace {

constexpr float kKmhPerLowering = 10;
constexpr float kInfoStartScale = 0.1f;

}  // namespace

void SpeedCameraKeeper::Start() {
  const int lowerings =
      Prefs::GetInt(TheManager.currentPlayerName +
                    saved::LowerSpeed(TheManager.LeagueIndex(), Get<EventProperties>()->eventNo));
  // Changes the field in place, so it must run once per loaded camera. A limit of 150 with 2 saved
  // lowerings becomes 130.
  requiredSpeed -= kKmhPerLowering * static_cast<float>(lowerings);
}

void EventIconKeeper::Start() {
  const Ref<EventProperties> event = gameObject().GetInParents<EventProperties>();
  if (event->eventType != kSpeedCamera) {
    return;
  }
  const float speed = event->Get<SpeedCameraKeeper>()->requiredSpeed * TheManager.mileMultiplier;
  eventNameLabel->SetText("SPEED CAMERA");
  // Rounded up, so that the sign never shows less than the limit: with a multiplier of 0.62, 130
  // km/h is 80.6 and reads 81.
  eventPurposeLabel->SetText(FormatFixed(std::ceil(speed)) + " " + TheManager.currentSpeedUnit);
  eventCashLabel->SetText(FormatGrouped(event->cashReward));
}

void EventIconSpawner::Awake() {
  Instantiate("Events/Icons/" + iconNameToSpawn, transform().Position(), Quat(), gameObject());
}

void ChallengeMapInfoButton::OnClick() {
  cp = gameObject().Parent()->Get<CursorProperties>();
  const Ref<GameObject> panel = TheManager.mapChallengeInfoParent;
  if (!panel) {
    return;
  }
  // Copies a local position, so the panel lands on the cursor only if both parents share the same
  // space.
  panel->transform().SetLocalPosition(cp->transform().LocalPosition());
  const Ref<GameObject> content = panel->Child(0);
  content->transform().SetLocalScale(kInfoStartScale);
  Show(panel);
  TheManager.AlphaTweener(content);
  TheManager.ScaleTweener(content);
  TheManager.mapChallengeBetLabel->text = FormatGrouped(cp->eventProperties->winCash);
  TheManager.mapChallengeNameLabel->text = cp->cursorEventName;
}

}  // namespace world
