/*
 * Brings the garage scene up, plays its music and keeps the wallet's labels and saved values in
 * step. `Awake` seeds a first run, resets the shared state in `TheManager` and creates the cars;
 * `Start` then begins the music, sends a new player out and opens the requested view. Code that
 * changes cash or diamonds should call `UpdateMainLabels` afterwards, because that both redraws
 * and saves them.
 */
#include "garage/main_garage_manager.h"

#include "ads/analytics/firebase_ctrl.h"
#include "core/keys.h"
#include "core/save/first_run.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/light.h"

namespace garage {
namespace {

constexpr int kFrameRate = 60;
constexpr int kBonusDiamonds = 5;
constexpr int kCheatMoney = 9999999;
// Seconds.
constexpr float kMusicDelay = 0.1f;
constexpr float kIntroOverlap = 0.02f;

}  // namespace

void MainGarageManager::Awake() {
  SeedWallet();
  // `hourSet` is static and outlives this component, so only the first garage visit of a run sets
  // the hour; later visits keep the hour as it stands.
  if (!std::exchange(*hourSet, true)) {
    TheManager.theGameHour = kFirstGameHour;
  }
  TheManager.GetMoney();
  TheManager.menu = true;
  menus.currentMenu = menu::kGarage;
  // Records the rig's rest pose, so it has to come before anything that moves the camera.
  camera.Prepare();
  TheManager.currentPlayerName.clear();
  Application::SetTargetFrameRate(kFrameRate);
  TheManager.currentScene = kSceneName;
  TheManager.GetMaterials();

  currentGameStatus = Prefs::GetInt(keys::kGameStatus);
  Prefs::AddInt(keys::kMainGarageOpenedNew);
  if (currentGameStatus == 0) {
    SeedFirstRun();
  }
  GreetVisitor();

  lineUp.InstantiateCars();
  UpdateMainLabels();
  TheManager.SetBrakeMaterial(TheManager.brakeLightsOnDefaultEmmision);
  directionalLight->shadows = LightShadows::kNone;
  showroom.SetActiveArrows();
  menus.mainTitleLabel->text = Menus::kShowroomTitle;
  TheManager.cameraPosition = camera.myCamera;
  settings.Load();
}

void MainGarageManager::SeedFirstRun() {
  SetFirstTimeSettings();
  SeedFirstCar();
  currentGameStatus = 1;
  // The stored 1 makes `Awake` skip the seeding on later visits.
  Prefs::SetInt(keys::kGameStatus, currentGameStatus);
}

void MainGarageManager::GreetVisitor() {
  // The count is raised before the comparison, so the first visit sees 1 and gets the opening
  // fade. From the second visit on, the bank advisor appears instead, until the saved bank flag is
  // 1.
  const bool firstSinceLaunch = ++TheManager.mainGarageOpenedCount == 1;
  SetShown(fadeStart, firstSinceLaunch);
  Hide(driveOff.fadeLoading);
  // The pause flag is static, so one left on by another scene would silence the garage too.
  AudioListener::pause = false;
  if (!firstSinceLaunch && Prefs::GetInt(keys::kBankOpened) != 1) {
    FadeIn(bankAdvisorParent);
  }
}

void MainGarageManager::Start() {
  if (!ads::FirebaseCtrl::Instance->startTime) {
    ads::FirebaseCtrl::Instance->StartTimePlay();
  }
  StartRoutine(PlayLoop());
  // The key's presence is what matters, not its value: once written, the automatic first drive
  // does not happen again.
  if (!Prefs::HasKey(keys::kStory)) {
    driveOff.DriveFirstTime();
    Prefs::SetInt(keys::kStory, 1);
  }
  gauges.Refresh();
  showroom.myCarRect->SetAnchoredX(-Showroom::kAwayX);
  OpenRequest();
}

void MainGarageManager::OpenRequest() {
  switch (TheManager.openGaraWith) {
    case OpenGaraWith::showCarRw:
      menus.OpenVisual();
      break;
    case OpenGaraWith::showCarSuggest:
      showroom.UpdateShowingCarSuggest();
      break;
    case OpenGaraWith::showSkin:
    case OpenGaraWith::showWheel:
      tutCtrl->Appear();
      break;
    case OpenGaraWith::nothing:
      break;
  }
}

void MainGarageManager::UpdateMainLabels() {
  cashLabel->text = FormatGrouped(TheManager.cash);
  diamondLabel->text = FormatGrouped(TheManager.diamond);
  TheManager.SaveMoney();
}

void MainGarageManager::ShowRewardedVideo() {
  // Nothing is credited here; the diamonds are added when the callback runs.
  ShowRewardVideo(AdsRwPos::bonus_gara, [this] { HandleShowResult(); });
}

void MainGarageManager::HandleShowResult() {
  TheManager.diamond += kBonusDiamonds;
  Show(rewardAdSuccesParent);
  UpdateMainLabels();
}

void MainGarageManager::CloseRewardedAdSucces() {
  rewardAdSuccesParent->Close();
}

void MainGarageManager::Cheat() {
  Prefs::SetInt(keys::kCash, kCheatMoney);
  Prefs::SetInt(keys::kDiamond, kCheatMoney);
}

void MainGarageManager::CloseMarket() {
  UpdateMainLabels();
  Hide(TheManager.marketParent);
  Show(menus.mainMenuParent);
}

Routine MainGarageManager::PlayLoop() {
  co_await WaitSeconds(kMusicDelay);
  if (intro) {
    backgroundMusicSource->clip = intro;
    backgroundMusicSource->Play();
    // The loop begins 0.02 s before the intro's end, so a 10 s intro is followed after 9.98 s and
    // leaves no silent gap.
    co_await WaitSeconds(intro->Length() - kIntroOverlap);
  }
  // The same source plays both clips, so the loop replaces the intro's last moment rather than
  // sounding over it.
  backgroundMusicSource->clip = loop;
  backgroundMusicSource->loop = true;
  backgroundMusicSource->Play();
  if (IsShown(TheManager.marketParent)) {
    CloseMarket();
  }
}

}  // namespace garage
