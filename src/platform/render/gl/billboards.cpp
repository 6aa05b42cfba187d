/*
 * Fills a quad batch with what the view's camera can see of three kinds of billboard. Each
 * particle system and each visible sprite starts a run with its own material and distance, while
 * all lamp flares share one. A Start call must therefore come before the quads that belong to it.
 * Quads are given as a centre and two half-side vectors, and those out of sight are dropped before
 * they are added.
 */
#include "platform/render/gl/billboards.h"

#include "platform/render/lens_flare.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

constexpr float kFadeInShare = 0.1f;  // Of a puff's life.
// A particle fades as it comes within this many of its sizes of the camera, where it would fill the
// screen: that blinds the driver, and is dear to draw.
constexpr Vec2 kNearFade{1.2f, 2.6f};

bool Sees(const View& view, Vec3 centre, float radius) {
  // Tests the box around the sphere, so something just outside may pass, but nothing visible is
  // lost.
  return view.frustum.Touches({centre - radius, centre + radius});
}

Quad FacingQuad(const View& view, Vec3 centre, float size, float degrees, Color color) {
  // Half a side long. The up vector is this one turned by 90 degrees, (-y, x), which keeps the
  // quad square.
  const Vec2 turn =
      Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)) * size / 2.0f;
  return {centre, view.pose.rotation * Vec3(turn.x, turn.y, 0),
          view.pose.rotation * Vec3(-turn.y, turn.x, 0), color};
}

void AddParticles(const View& view, const ParticleSystem& system, const StockPictures& pictures,
                  QuadBatch& batch) {
  // A copy, since filling in a stock texture must not change the material that others share.
  Material material = system.material ? *system.material : Material();
  const bool additive = material.shading == Shading::kAdditive;
  if (!material.texture) {
    material.texture = additive ? pictures.glow : pictures.puff;
  }
  const Vec3 eye = view.pose.position;
  // One distance serves the whole system, measured from its object and not from each particle.
  batch.Start(std::move(material), glm::distance(system.transform().Position(), eye) - 1);
  for (const ParticleSystem::Particle& particle : system.Particles()) {
    const float age = system.AgeOf(particle);
    const float life = age / particle.lifetime;
    const Vec3 at = system.PositionAt(particle, age);
    const float size = particle.size * Lerp(1, system.endSize, life);
    Color color = particle.color * Lerp(kWhite, system.endTint, life);
    if (!additive) {
      // At a life of 0.05 a puff is half faded in. One of size 0.5 starts to show 0.6 m from the
      // eye and is full at 1.3 m. Additive particles skip both fades.
      color.a *= Clamp01(life / kFadeInShare) *
                 InverseLerp(kNearFade.x * size, kNearFade.y * size, glm::distance(at, eye));
    }
    // The whole size serves as radius, which covers the corners of a turned square at 0.71 of it.
    if (color.a <= 0 || !Sees(view, at, size)) {
      continue;
    }
    Quad quad = FacingQuad(view, at, size, particle.angle + particle.spin * age, color);
    // The way covered in the last `stretch` seconds, counted from birth for a younger particle.
    const Vec3 streak = at - system.PositionAt(particle, std::max(age - system.stretch, 0.0f));
    // With no stretch, or motion straight along the line of sight, there is no sideways direction
    // and the square facing quad stays.
    if (const Vec3 side = Normalized(glm::cross(streak, at - eye)); side != Vec3()) {
      quad.centre -= streak / 2.0f;
      quad.right = side * (size / 2);
      // Reaches half a size past both ends: a streak of 1 m at size 0.2 makes a quad 1.2 m long.
      quad.up = (streak + Normalized(streak) * size) / 2.0f;
    }
    batch.Add(quad);
  }
}

void AddSprite(const View& view, const SpriteRenderer& sprite, QuadBatch& batch) {
  const Transform& transform = sprite.transform();
  const Vec3 at = transform.Position();
  const Vec2 half = sprite.size * Vec2(transform.WorldScale()) / 2.0f;
  if (!Sees(view, at, glm::length(half))) {
    return;
  }
  Material material;
  material.shading = sprite.additive ? Shading::kAdditive : Shading::kUnlit;
  material.texture = sprite.texture;
  batch.Start(std::move(material), glm::distance(at, view.pose.position));
  const Quat facing = sprite.faceCamera ? view.pose.rotation : transform.Rotation();
  batch.Add({at, facing * kRight * half.x, facing * kUp * half.y, sprite.color});
}

void AddLampFlare(const View& view, const LensFlare& flare, QuadBatch& batch) {
  const Vec3 at = flare.transform().Position();
  const Vec3 toEye = Normalized(view.pose.position - at);
  // A one-sided lamp is dark from about 87 degrees off its axis and full within about 53.
  const float facing =
      flare.oneSided ? InverseLerp(0.05f, 0.6f, glm::dot(toEye, flare.transform().Forward())) : 1;
  const float strength = flare.brightness * facing;
  // The root makes the flare's area follow its strength: a quarter of the strength gives half the
  // width. Negative strength becomes size 0, which the next test drops.
  const float size = flare.size * std::sqrt(std::max(strength, 0.0f));
  if (size > 0 && Sees(view, at, size)) {
    // Brought forward, so that the lamp's own housing does not cut it.
    const Color color = flare.color.WithAlpha(flare.color.a * Clamp01(1.5f * strength));
    batch.Add(FacingQuad(view, at + toEye * (size / 2), size, 0, color));
  }
}

}  // namespace

void AddBillboards(const View& view, const StockPictures& pictures, QuadBatch& batch) {
  const LayerBits layers = view.camera.cullingMask;
  for (const ParticleSystem* system : ParticleSystem::All()) {
    if (!system->Particles().empty() && system->OnLayers(layers)) {
      AddParticles(view, *system, pictures, batch);
    }
  }
  for (const SpriteRenderer* sprite : SpriteRenderer::All()) {
    if (sprite->OnLayers(layers)) {
      AddSprite(view, *sprite, batch);
    }
  }
  // Lamp flares differ only in place, size and colour, so a single material serves them all.
  // Directional flares are left out below.
  batch.Start(*MakeMaterial(Shading::kAdditive, kWhite, pictures.flare), -1);
  for (const LensFlare* flare : LensFlare::All()) {
    if (!flare->directional && flare->OnLayers(layers)) {
      AddLampFlare(view, *flare, batch);
    }
  }
}

}  // namespace platform
