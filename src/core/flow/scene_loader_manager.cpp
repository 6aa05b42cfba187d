/*
 * Fills a loading bar while a fixed wait runs, then opens the scene named in the static that
 * LoadThrough sets. The wait runs in its own routine and counts real seconds, so the bar and the
 * scene change don't depend on each other.
 */
#include "core/flow/scene_loader_manager.h"

#include "core/the_manager.h"

namespace core {
namespace {

constexpr float kWaitSeconds = 4;
// Each frame the bar moves as if it took a random whole number of seconds to fill.
constexpr int kFastestFillSeconds = 5;
constexpr int kSlowestFillSeconds = 9;

}  // namespace

void SceneLoaderManager::Start() {
  Resources::UnloadUnused();
  TheManager.GetCurrentCarValues(true);
  StartRoutine(WaitAndLoad());
}

void SceneLoaderManager::Update() {
  if (loadingProgress >= 1) {
    return;
  }
  // The upper bound is exclusive, so this gives 5 to 9 seconds.
  const int fillSeconds = Random().Int(kFastestFillSeconds, kSlowestFillSeconds + 1);
  loadingProgress = Clamp01(loadingProgress + Time::Delta() / static_cast<float>(fillSeconds));
  loadingBar->SetFillAmount(loadingProgress);
  loadingText->text = FormatFixed(loadingProgress * 100) + "%";

  Vec3 position = loadingText->transform().Position();
  position.x = Mix(startPos->Position().x, endPos->Position().x, loadingProgress);
  loadingText->transform().SetPosition(position);
}

Routine SceneLoaderManager::WaitAndLoad() {
  co_await WaitRealSeconds(kWaitSeconds);
  Scenes::Load(*sceneNameToLoad);
}

}  // namespace core
