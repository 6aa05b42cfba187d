/*
 * Brings the game up to its first scene in a fixed order: runtime, local services, fonts,
 * registered content, then the scene request and its opening. Content has to be registered before
 * a scene can be looked up by name. A named scene skips the splash, so the state and services it
 * would have left are prepared first.
 */
#include "app/game.h"

#include "content/content.h"
#include "content/scenes/services.h"
#include "core/save/first_run.h"
#include "core/the_manager.h"
#include "platform/services/services.h"
#include "platform/ui/font.h"

namespace app {
namespace {

using namespace core;

constexpr int kSplashIndex = 0;
constexpr char kSplashName[] = "Splash";

/// Leaves behind what the splash and a first visit to the garage would have.
void SkipToScene(const std::string& scene) {
  // Checked before anything is seeded, so a mistyped name ends the start without touching the
  // player's state.
  if (!Scenes::Exists(scene)) {
    throw std::runtime_error("there is no scene \"" + scene + "\"");
  }
  SeedAsAfterFirstVisit();
  TheManager.GetMoney();
  TheManager.theGameHour = kFirstGameHour;
  if (scene != kSplashName) {
    // The scope closes with this block, before the scene is requested.
    const BuildScope scope;
    content::BuildServices(content::Launch::kIntoScene);
  }
  Scenes::Load(scene);
}

}  // namespace

Game::Game(const Options& options) : runtime_(options.runtime) {
  SystemOf<Services>().UseLocal(
      {options.config, options.offline, options.storeId, options.opensLinks});
  RequireFonts();
  content::RegisterContent();
  if (options.scene.empty()) {
    Scenes::Load(kSplashIndex);
  } else {
    SkipToScene(options.scene);
  }
  runtime_.OpenRequestedScene();
}

RenderQuality ChosenQuality() {
  constexpr RenderQuality kByLevel[] = {RenderQuality::kLow, RenderQuality::kMedium,
                                        RenderQuality::kHigh};
  // A stored level outside the table is pulled to its nearest end: 7 gives high and -1 gives low.
  return kByLevel[std::clamp(TheManager.currentGraphicsLevel(), 0, 2)];
}

}  // namespace app
