/*
 * Turns each draw item into a shader choice, uniforms, GL state and one draw call. `Begin` uploads
 * what the whole view shares and must come before any drawing, since the other methods read the
 * view it stores. `Draw` and `DrawProjected` then work out a set of feature bits, get the program
 * for it from `Use`, and pass it through `ApplyMaterial` and `Submit`. The same bits decide which
 * uniforms are set, so they must agree with what the shader was compiled for.
 */
#include "platform/render/gl/surface_painter.h"

#include <GLES3/gl3.h>

#include <bit>

#include "platform/scene/scenes.h"

namespace platform {
namespace {

constexpr float kShadowLiftTexels = 1.3f;
constexpr float kRoughestCubeSize = 4;  // Pixels along a face, as matt paint sees it.
constexpr float kGlassCoat = 1.6f;

unsigned FeaturesOf(const Material& material) {
  // In the order of `Shading`.
  constexpr unsigned kByShading[] = {
      kLitFeature, 0, kLitFeature | kGlowFeature, kGlossFeature, kGlossFeature, kAddFeature};
  // A glow map counts only for self-illuminated materials; on others it is ignored even when
  // present.
  const std::pair<bool, unsigned> options[] = {
      {material.texture != nullptr, kTextureFeature},
      {material.emissionMap && material.shading == Shading::kSelfIlluminated, kGlowMapFeature},
      {material.Blended(), kBlendFeature},
      {material.alphaCutoff > 0, kCutoutFeature}};
  unsigned features = kByShading[static_cast<int>(material.shading)];
  for (const auto& [wanted, feature] : options) {
    features |= wanted ? feature : 0;
  }
  return features;
}

ViewUniforms UniformsOf(const View& view) {
  const Environment& environment = view.environment;
  const Vec3 above = Linear(environment.ambientSky);
  const Vec3 below = Linear(environment.ambientGround);
  // Without a sky the zenith takes the fog's colour, the same as the horizon, so the gradient is
  // flat.
  const SkyLook sky = environment.sky.value_or(SkyLook{.zenith = environment.fogColor});
  const Vec3 forward = view.pose.rotation * kForward;
  // Fog starts at a share of the far distance. With 0.4 of 1000 m it starts at 400 and has 600 to
  // grow in, so a point 700 m ahead gets 0.5 from `fogPlane`. The lower bound of 1 avoids dividing
  // by zero when the fog starts at the far plane.
  const float fogStart = environment.fogStart * view.camera.farClip;
  const float fogDepth = std::max(view.camera.farClip - fogStart, 1.0f);
  return {
      .toClip = view.toClip,
      .toShadow = ToUnitCube(view.toShadow.value_or(Mat4(1))),
      .eye = {view.pose.position, 1},
      .toLight = {view.sun ? -view.sun->transform().Forward() : kUp, 0},
      .lightColor = {view.sun ? Linear(view.sun->color) * view.sun->intensity : Vec3(), 0},
      .ambientMean = {(above + below) / 2.0f, 0},
      .ambientRise = {(above - below) / 2.0f, 0},
      .reflectionTint = {Linear(environment.reflectionTint), 0},
      .horizon = Channels(environment.fogColor),
      .zenith = Channels(sky.zenith),
      .skyGlow = Channels(sky.glow),
      .toSun = {sky.toSun, 0},
      .fogPlane = Vec4(forward, -glm::dot(forward, view.pose.position) - fogStart) / fogDepth,
      .shadow = {view.shadowTexel, view.shadowTexel * view.shadowMetres * kShadowLiftTexels, 0, 0}};
}

/// Metallic, glossiness, the clear coat's strength and the cube map's level.
Vec4 GlossOf(const Material& material, const CubeMap& cube) {
  const float gloss = Clamp01(material.glossiness);
  // A strength of 1 gives a coat of 1, and 4 gives 1.6, as much as glass; no strength reaches 2.
  const float strength = std::max(material.reflectStrength, 0.0f);
  // The strength levels off, so that the strongest coat still shows the paint.
  const float coat =
      material.shading == Shading::kGlass ? kGlassCoat : 2 * strength / (1 + strength);
  // Rough surfaces read a smaller, blurrier level: a cube of 128 pixels has five halvings down to
  // 4, so a glossiness of 0.5 gives 0.25 * 5 = 1.25.
  const float level = (1 - gloss) * (1 - gloss) * std::log2(cube.size / kRoughestCubeSize);
  return {Clamp01(material.metallic), gloss, coat, level};
}

}  // namespace

Mat4 ToUnitCube(const Mat4& toClip) {
  return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * toClip;
}

void ChooseFaces(const DrawItem& item, const Mat4& model) {
  Switch(GL_CULL_FACE, !item.material->doubleSided);
  // Front faces wind clockwise. A negative determinant, such as from a scale of -1 along one axis,
  // reverses the winding, and without the switch the inside would show. The shadow pass uses this
  // too, so both agree on the faces.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
}

void SurfacePainter::Begin(const View& view) {
  // Each compiled shader holds about a megabyte in a software driver, and a scene needs 20 to 30
  // of its own; those it shares with the last one are compiled again from the driver's cache.
  if (const int scene = Scenes::OpenedCount(); scene != scene_) {
    scene_ = scene;
    programs_.clear();
  }
  // Only the pointer is kept, so the view must outlive the drawing that follows.
  view_ = &view;
  const ViewUniforms uniforms = UniformsOf(view);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(uniforms), &uniforms, GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  // Equal depths must pass, because `DrawProjected` draws the same triangles again over
  // themselves.
  glDepthFunc(GL_LEQUAL);
  // Expects colours already multiplied by their alpha, as the fragment shader writes them. Colour
  // with an alpha of zero is simply added.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SurfacePainter::Draw(const DrawItem& item) {
  const Material& material = *item.material;
  unsigned features = FeaturesOf(material) | item.features;
  // The number of lamps is stored above the feature flags, so each count gets a program of its
  // own.
  features += kOneLampFeature * std::popcount(item.lamps);
  if (view_->Foggy() && material.fog) {
    features |= kFogFeature;
  }
  // An item with the shadow feature requires the view to have a sun.
  if ((features & kShadowFeature) && view_->sun->shadows == LightShadows::kSoft &&
      device_.quality != RenderQuality::kLow) {
    features |= kSoftShadowFeature;
  }
  Program& program = Use(features);
  ApplyMaterial(program, material, features);
  if (item.lamps != 0) {
    std::vector<Vec4> uniforms;
    // Each set bit is an index into the view's lamps, and each pass clears the lowest: 0b1010
    // takes lamps 1 and 3. The shader's array has room for three.
    for (unsigned rest = item.lamps; rest != 0; rest &= rest - 1) {
      const Lamp& lamp = view_->lamps[std::countr_zero(rest)];
      uniforms.insert(uniforms.end(), lamp.uniforms.begin(), lamp.uniforms.end());
    }
    program.Set("uLamps", uniforms);
  }
  Submit(program, item);
}

void SurfacePainter::DrawProjected(const DrawItem& part, const Material& picture,
                                   const Mat4& toPicture) {
  // The texture feature is forced on, so `picture` must have a texture. Faces and depth offset
  // still come from the material of `part`, which lets the second drawing match the depth of the
  // first.
  const unsigned features =
      kProjectedFeature | kTextureFeature | kBlendFeature | (FeaturesOf(picture) & kAddFeature);
  Program& program = Use(features);
  ApplyMaterial(program, picture, features);
  program.Set("uProjector", toPicture);
  Submit(program, part);
}

Program& SurfacePainter::Use(unsigned features) {
  // The first use of a combination compiles it. The reference returned stays valid until `Begin`
  // clears the map for a new scene.
  std::unique_ptr<Program>& program = programs_[features];
  if (!program) {
    program = CompileSurfaceShader(features);
  }
  program->Use();
  return *program;
}

void SurfacePainter::ApplyMaterial(Program& program, const Material& material, unsigned features) {
  const bool blended = features & kBlendFeature;
  Switch(GL_BLEND, blended);
  // Blended things must not hide what is drawn behind them later, nor the sky anything at all.
  glDepthMask(!blended && !(features & kDistantFeature));

  // Intensity brightens the colour only of additive materials; for glowing ones it scales the
  // emission below.
  const float gain = features & kAddFeature ? material.intensity : 1;
  program.Set("uColor", Channels(material.color) * Vec4(Vec3(gain), material.opacity));
  if (features & (kTextureFeature | kGlowMapFeature)) {
    program.Set("uUvMap", Vec4(material.uvScale, material.uvOffset));
  }
  if (features & kTextureFeature) {
    device_.textures.Bind(kTextureUnit, *material.texture);
  }
  if (features & kGlowMapFeature) {
    device_.textures.Bind(kSecondUnit, *material.emissionMap);
  }
  if (features & (kGlowFeature | kCutoutFeature)) {
    program.Set(
        "uEmission",
        Channels(material.emission.Shaded(material.intensity).WithAlpha(material.alphaCutoff)));
  }
  if (features & kGlossFeature) {
    // The material's own cube map goes first, then the surroundings', then a general outdoor one,
    // made at first need and kept.
    CubeMapPtr cube = material.cube ? material.cube : view_->environment.reflection;
    if (!cube) {
      outdoors_ = outdoors_ ? outdoors_ : CubeMap::Outdoors();
      cube = outdoors_;
    }
    device_.textures.BindCube(*cube);
    program.Set("uGloss", GlossOf(material, *cube));
    program.Set("uOverlay", Channels(material.overlayColor));
  }
}

void SurfacePainter::Submit(Program& program, const DrawItem& item) {
  const Mat4 model = item.transform ? item.transform->Matrix() : Mat4(1);
  program.Set("uModel", model);
  // The inverse transpose keeps normals square to their surface under uneven scaling, where the
  // model matrix would tilt them.
  program.Set("uNormalModel", Mat4(glm::transpose(glm::inverse(glm::mat3(model)))));
  ChooseFaces(item, model);
  const auto decal = static_cast<float>(item.material->decalOrder);
  Switch(GL_POLYGON_OFFSET_FILL, decal != 0);
  // Negative offsets pull a decal towards the viewer, higher orders further: order 2 gives -0.6
  // and -8.
  glPolygonOffset(-0.3f * decal, -4 * decal);
  item.mesh->Bind();
  device_.DrawTriangles(item.indices);
}

}  // namespace platform
