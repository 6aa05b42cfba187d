#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include <optional>
#include <unordered_set>
#include <utility>

#include "platform/render/gl/billboards.h"
#include "platform/render/gl/overlay_pass.h"
#include "platform/render/gl/post_effects.h"
#include "platform/render/gl/projector_pass.h"
#include "platform/render/gl/shadow_pass.h"
#include "platform/render/gl/sky_pass.h"
#include "platform/scene/application.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr int kSamples = 4;

DrawTarget ScreenTarget() {
  return {0, {Screen::Width(), Screen::Height()}};
}

/// Clears the depth, and the colour too unless the picture will be painted over everywhere.
void Clear(DrawTarget target, std::optional<Color> color) {
  target.Bind();
  glDepthMask(GL_TRUE);
  if (color) {
    glClearColor(color->r, color->g, color->b, color->a);
  }
  glClear(color ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}

}  // namespace

class Renderer::Passes {
 public:
  void Plan(RenderQuality quality);
  void DrawShadowMap();
  RenderStats Draw(const Overlay& overlay);

 private:
  /// Where a picture is drawn when it cannot go straight to its target.
  struct Stages {
    FrameBuffer multisampled;
    FrameBuffer beforeEffects;
  };
  /// What one camera is to draw, worked out before any of it is drawn.
  struct Shot {
    View view;
    std::vector<DrawItem> casters;
    DrawList seen;
    bool shadowsDrawn = false;
  };

  Shot PlanCamera(const Camera& camera, PixelSize size);
  void DrawTargets(const Overlay& overlay);
  void DrawMainCamera();
  void DrawCamera(const Camera& camera, DrawTarget output);
  void DrawShot(Shot& shot, DrawTarget output);
  void DrawScene(const View& view, DrawList& list);

  GpuDevice device_;
  StockPictures pictures_;
  Environment plainEnvironment_;
  SurfacePainter painter_{device_};
  ShadowPass shadows_{device_};
  SkyPass sky_{pictures_};
  PostEffects effects_{device_};
  OverlayPass overlay_{device_};
  QuadBatch billboards_;
  std::map<std::pair<int, int>, Stages> targetStages_;  ///< By size.
  Stages screenStages_;

  /// The targets that surfaces showed in the last frame.
  std::unordered_set<const Texture*> shownTargets_;
  FrameBuffer held_;                       ///< The picture of a main camera that has been disabled.
  std::optional<std::int64_t> heldFrame_;  ///< The last in which that was shown.
  std::optional<Shot> planned_;            ///< The running main camera's, for this frame.
};

void Renderer::Passes::Plan(RenderQuality quality) {
  device_.quality = quality;
  device_.stats = {};
  planned_.reset();
  const Ref<Camera> camera = Camera::Main();
  if (camera && camera->Running()) {
    planned_.emplace(PlanCamera(*camera, ScreenTarget().size));
  }
}

Renderer::Passes::Shot Renderer::Passes::PlanCamera(const Camera& camera, PixelSize size) {
  Shot shot{.view = View(camera, plainEnvironment_, size)};
  shot.casters = shadows_.Plan(shot.view);
  shot.seen = FindVisible(shot.view);
  return shot;
}

void Renderer::Passes::DrawShadowMap() {
  if (planned_ && !std::exchange(planned_->shadowsDrawn, true)) {
    shadows_.Draw(planned_->view, planned_->casters);
  }
}

RenderStats Renderer::Passes::Draw(const Overlay& overlay) {
  DrawShadowMap();
  device_.textures.SetQuality(device_.quality);
  DrawTargets(overlay);
  DrawMainCamera();
  // In software the scene's last triangles are filled while the widgets are handed over.
  if (device_.software) {
    glFlush();
  }
  overlay_.Draw(overlay, ScreenTarget());
  effects_.ReleaseUnused();
  return device_.stats;
}

void Renderer::Passes::DrawTargets(const Overlay& overlay) {
  std::unordered_set<const Texture*> shown = std::exchange(shownTargets_, {});
  for (const OverlayBatch& batch : overlay.batches) {
    shown.insert(batch.texture.get());
  }
  const std::vector<Ref<Camera>> requested = Camera::TakeRenderRequests();
  std::vector<const Camera*> due;
  for (const Ref<Camera>& camera : requested) {
    if (camera && camera->targetTexture) {
      due.push_back(camera.Get());
    }
  }
  for (const Camera* camera : Camera::All()) {
    if (!camera->targetTexture) {
      continue;
    }
    const std::int64_t last = GpuTexture::Of(*camera->targetTexture).lastDrawnFrame;
    const bool stale = Time::Frame() - last >= camera->redrawInterval;
    if (last < 0 || (stale && shown.contains(camera->targetTexture.get()))) {
      due.push_back(camera);
    }
  }
  for (const Camera* camera : due) {
    GpuTexture& texture = GpuTexture::Of(*camera->targetTexture);
    if (texture.target) {
      texture.lastDrawnFrame = Time::Frame();
      DrawCamera(*camera, texture.target->Target());
    }
  }
}

void Renderer::Passes::DrawMainCamera() {
  const DrawTarget screen = ScreenTarget();
  const Ref<Camera> camera = Camera::Main();
  const std::optional<std::int64_t> heldFrame = std::exchange(heldFrame_, std::nullopt);
  if (!camera || camera->Running()) {
    // A paused picture is a screenful of colour and depth, not worth keeping through play.
    held_.Release();
  }
  if (!camera) {
    Clear(screen, kBlack);
  } else if (camera->Running()) {
    if (!planned_ || &planned_->view.camera != camera.Get()) {
      planned_.emplace(PlanCamera(*camera, screen.size));
    }
    DrawShot(*planned_, screen);
    planned_.reset();
  } else {
    // After frames that were not drawn, the picture at hand may be of an earlier pause.
    if (!heldFrame || Time::Frame() > *heldFrame + 1 || held_.Target().size != screen.size) {
      DrawCamera(*camera, held_.Prepare({.size = screen.size, .depth = true}));
    }
    heldFrame_ = Time::Frame();
    held_.Target().CopyTo(screen);
  }
}

void Renderer::Passes::DrawCamera(const Camera& camera, DrawTarget output) {
  Shot shot = PlanCamera(camera, output.size);
  DrawShot(shot, output);
}

void Renderer::Passes::DrawShot(Shot& shot, DrawTarget output) {
  const View& view = shot.view;
  const Camera& camera = view.camera;
  if (!std::exchange(shot.shadowsDrawn, true)) {
    shadows_.Draw(view, shot.casters);
  }

  const bool toTexture = camera.targetTexture != nullptr;
  Stages& stages = toTexture ? targetStages_[{output.size.x, output.size.y}] : screenStages_;
  // Multisampling is nearly free on a graphics chip, but triples the cost of a pixel in software,
  // where only the high level pays for it.
  const bool cheap = toTexture || !device_.software;
  const bool smooth = camera.multisample &&
                      device_.quality >= (cheap ? RenderQuality::kMedium : RenderQuality::kHigh);
  ActiveEffects effects(camera);
  // Samples can only be resolved into a buffer of their own format, which a window's may not be.
  const bool staged = effects.Any() || (smooth && output.name == 0);
  const FrameBuffer::Format format{.size = output.size, .depth = true};
  const DrawTarget resolved = staged ? stages.beforeEffects.Prepare(format) : output;
  const DrawTarget first =
      smooth
          ? stages.multisampled.Prepare({.size = output.size, .depth = true, .samples = kSamples})
          : resolved;
  // The screen's stages come and go with a pause's blur or a level's smoothing; a target's are
  // kept, since it is drawn only every so often.
  if (!toTexture && !staged) {
    stages.beforeEffects.Release();
  }
  if (!toTexture && !smooth) {
    stages.multisampled.Release();
  }

  // The sky is opaque and closes around the eye, so it leaves none of the background to be seen.
  const Color background = toTexture ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1);
  Clear(first, view.ShowsSky() ? std::nullopt : std::optional(background));
  DrawScene(view, shot.seen);
  if (smooth) {
    first.CopyTo(resolved, effects.occlusion != nullptr);
  }
  if (staged) {
    effects_.Apply(view, effects, stages.beforeEffects, output);
  }
}

void Renderer::Passes::DrawScene(const View& view, DrawList& list) {
  AddBillboards(view, pictures_, billboards_);
  std::ranges::copy(billboards_.Finish(), std::back_inserter(list.blended));
  list.Sort();

  const auto draw = [&](const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
      const TexturePtr& texture = item.material->texture;
      if (texture && texture == view.camera.targetTexture) {
        continue;
      }
      if (texture && texture->pixels.empty()) {
        shownTargets_.insert(texture.get());
      }
      painter_.Draw(item);
    }
  };
  painter_.Begin(view);
  draw(list.solid);
  DrawProjectors(view, list.solid, pictures_.blob, painter_);
  if (view.ShowsSky()) {
    sky_.Draw(view, painter_);
  }
  draw(list.blended);
}

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() {
  passes_.reset();
  GlObject::AbandonAll();
}

void Renderer::Plan(RenderQuality quality) {
  passes_->Plan(quality);
}

void Renderer::DrawShadowMap() {
  passes_->DrawShadowMap();
}

RenderStats Renderer::Draw(const Overlay& overlay) {
  return passes_->Draw(overlay);
}

void Renderer::Flush() {
  glFlush();
}

void Renderer::Finish() {
  glFinish();
}

Texture Renderer::ReadScreen() {
  Texture picture(Screen::Width(), Screen::Height());
  ScreenTarget().Bind();
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  for (Color32& pixel : picture.pixels) {
    pixel.a = 255;
  }
  return picture;
}

}  // namespace platform
