// A plain pause menu that any scene can take.
#pragma once

#include "core/prelude.h"
#include "platform/ui/ui.h"

namespace kits {

/// The toggle that pauses. Only the opaque part of its image takes touches.
class MenuPause : public Toggle {
 public:
  Ref<Image> image;
  // What was in force before the pause.
  float timeScaleRef = 1;
  float volumeRef = 1;
  bool paused = false;

  void MenuOn();
  void MenuOff();
  void OnMenuStatusChange();
  /// `local` is from the image's pivot.
  bool IsRaycastLocationValid(Vec2 local) const;

  void Start() override;
  bool Hits(Vec2 local) const override { return IsRaycastLocationValid(local); }
};

class MainMenu : public Component {
 public:
  Ref<MenuPause> menuPause;

  void SceneLoad();
  void Resume();
  void Quit() { Application::Quit(); }

  void Awake() override { menuPause = gameObject().GetInChildren<MenuPause>(); }
};

/// Places a menu, unless it has been given one.
class Menu : public Component {
 public:
  std::string menuTemplate;  ///< A model's path.
  Ref<GameObject> instMenuUI;

  void Awake() override;
};

class QuitGameButton : public Button {
 public:
  void OnClick() override { Application::Quit(); }
};

}  // namespace kits
