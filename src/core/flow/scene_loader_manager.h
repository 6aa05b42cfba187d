// The loading scene, which stands between the garage and the world.
#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace core {

/// Its bar is for show: the next scene opens after a fixed wait, before the bar is full.
class SceneLoaderManager : public Component {
 public:
  static constexpr char kSceneName[] = "SceneLoader";
  static inline PerRun<std::string> sceneNameToLoad{std::string()};

  Ref<Image> loadingBar;
  Ref<Text> loadingText;  ///< Rides along the bar.
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  float loadingProgress = 0;

  /// Opens `scene` by way of the loading scene.
  static void LoadThrough(std::string scene) {
    sceneNameToLoad = std::move(scene);
    Scenes::Load(kSceneName);
  }

  void Start() override;
  void Update() override;

 private:
  Routine WaitAndLoad();
};

}  // namespace core
