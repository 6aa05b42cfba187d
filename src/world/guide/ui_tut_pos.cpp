#include "world/guide/ui_tut_pos.h"

#include "world/game_play_manager.h"
#include "world/guide/boss_ctrl.h"
#include "world/keys.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/service/ui_lost_gar_ctrl.h"

namespace world {
namespace {

constexpr float kScreenMargin = 30;  // Pixels.
constexpr float kLabelDrop = 50;     // Canvas units.
/// What the boss says on reaching each point.
constexpr std::array kTalks = {BossStart::firstUrban, BossStart::firstDes, BossStart::firstGara};

}  // namespace

void UITutPos::Awake() {
  ActiveTut();
  // A series begins its challenge before this is created, and the marker stays away from it.
  if (TheManager.menuController && TheManager.menuController->challenge.isEvent) {
    DisableTut();
  }
}

void UITutPos::ActiveTut() {
  SetPicture(sprNewPos);
  indexTrs = std::max(Prefs::GetInt(saved::kTutPoint), 0);
  ShowPoint(indexTrs >= std::ssize(kTalks));
}

void UITutPos::NextPoint() {
  ++indexTrs;
  Prefs::SetInt(saved::kTutPoint, indexTrs);
  SetPicture(sprNewPos);
  ShowPoint(false);
  if (indexTrs <= std::ssize(kTalks)) {
    BossCtrl& boss = *MenuController::Instance->bossCtrl;
    boss.OpenAnim(false);
    boss.SetText(kTalks[indexTrs - 1]);
  }
}

void UITutPos::DisableTut() {
  ShowPoint(true);
}

void UITutPos::ShowPoint(bool done) {
  const bool leading = !done && indexTrs < std::ssize(trsNewPos);
  for (int i = 0; i < std::ssize(trsNewPos); ++i) {
    SetShown(trsNewPos[i], leading && i == indexTrs);
  }
  if (leading) {
    pos = trsNewPos[indexTrs]->Position();
  }
  SetActive(leading);
}

void UITutPos::ActiveGasStation() {
  const Vec3 eye = CarCamera().cam->transform().Position();
  const Ref<Transform> nearest = std::ranges::min(trsGasStation, {}, [eye](Ref<Transform> station) {
    return station->gameObject().ActiveInHierarchy() ? glm::distance(eye, station->Position())
                                                     : std::numeric_limits<float>::max();
  });
  pos = nearest->Position();
  SetPicture(sprGasStation);
  GamePlayManager::Instance->gasPumpCtrl = nearest->Get<GasPumpCtrl>();
}

void UITutPos::SetPicture(const Sprite& sprite) {
  image->sprite = sprite;
  image->SetNativeSize();
}

void UITutPos::LateUpdate() {
  // The camera is taken once, in a frame of its own.
  if (!cam) {
    cam = CarCamera().cam;
    return;
  }
  const Vec3 projected = cam->WorldToScreenPoint(pos);
  const bool behind = projected.z < 0;
  viewportPos = {Clamp(behind ? 0 : projected.x, kScreenMargin, Screen::Size().x - kScreenMargin),
                 Clamp(projected.y, kScreenMargin, Screen::Size().y - kScreenMargin)};
  rect().SetAnchoredPosition(viewportPos * Canvas::kHeight / Screen::Size().y);
  // The label hangs below the marker, and gives way at the edges so that it stays whole.
  const Vec2 marker = rect().AnchoredPosition();
  const Vec2 half = distanceTxt->rect().Size() / 2.0f;
  const float drop = marker.y > kLabelDrop + half.y ? -kLabelDrop : kLabelDrop;
  distanceTxt->rect().SetAnchoredPosition(
      {Clamp(marker.x, half.x, Canvas::Size().x - half.x) - marker.x, drop});
  dis = glm::distance(cam->transform().Position(), pos);
  distanceTxt->text = FormatFixed(dis, 1, 2) + "M";
}

}  // namespace world
