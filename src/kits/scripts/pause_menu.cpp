/*
 * Pauses the game by stopping the global time scale and muting the listener, and puts back the
 * saved values on resume. The toggle's state drives this through OnMenuStatusChange, while
 * MainMenu calls MenuOff directly. Touches are tested against the alpha of the toggle's image.
 */
#include "kits/scripts/pause_menu.h"

#include "platform/audio/audio_listener.h"

namespace kits {
namespace {

constexpr float kTouchableAlpha = 0.1f;

bool Readable(const TexturePtr& texture) {
  return texture && !texture->pixels.empty();
}

float BilinearAlpha(const Texture& texture, Vec2 uv) {
  // Texel centres lie at half steps: in a texture 4 wide, 0.5 gives 1.5, midway between texels 1
  // and 2.
  const Vec2 texel = uv * Vec2(texture.width, texture.height) - 0.5f;
  const Vec2 first = glm::floor(texel);
  const auto alpha = [&](int right, int up) {
    // At the border the outer neighbour is clamped to the edge texel, so reads stay inside the
    // texture.
    const int x = std::clamp(static_cast<int>(first.x) + right, 0, texture.width - 1);
    const int y = std::clamp(static_cast<int>(first.y) + up, 0, texture.height - 1);
    return texture.At(x, y).ToColor().a;
  };
  const Vec2 share = texel - first;
  return Lerp(Lerp(alpha(0, 0), alpha(1, 0), share.x), Lerp(alpha(0, 1), alpha(1, 1), share.x),
              share.y);
}

}  // namespace

void MenuPause::Start() {
  image = Get<Image>();
  if (!image || !Readable(image->sprite.texture)) {
    Log::Error("MenuPause needs an image with a readable texture");
  }
}

void MenuPause::MenuOn() {
  timeScaleRef = Time::Scale();
  volumeRef = AudioListener::volume;
  Time::SetScale(0);
  AudioListener::volume = 0;
  paused = true;
}

void MenuPause::MenuOff() {
  Time::SetScale(timeScaleRef);
  AudioListener::volume = volumeRef;
  paused = false;
}

void MenuPause::OnMenuStatusChange() {
  // The paused check keeps a repeated call from saving the stopped time scale and the muted volume
  // as the values to restore.
  if (IsOn() && !paused) {
    MenuOn();
  } else if (!IsOn() && paused) {
    MenuOff();
  }
}

bool MenuPause::IsRaycastLocationValid(Vec2 local) const {
  // Without a readable texture the whole rectangle takes touches, so the toggle remains usable.
  return !image || !Readable(image->sprite.texture) ||
         BilinearAlpha(*image->sprite.texture, rect().LocalRect().ShareOf(local)) > kTouchableAlpha;
}

void MainMenu::SceneLoad() {
  // The time scale and volume are global and would outlast the scene, so they are restored before
  // the reload.
  menuPause->MenuOff();
  Scenes::Load(Scenes::ActiveName());
}

void MainMenu::Resume() {
  // Clears paused first, so a status change caused by the toggle finds nothing left to undo.
  menuPause->MenuOff();
  menuPause->SetOn(false);
}

void Menu::Awake() {
  if (!instMenuUI) {
    instMenuUI = Instantiate(menuTemplate);
  }
}

}  // namespace kits
