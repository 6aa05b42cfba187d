/*
 * Holds the source of the one shader behind all surfaces and compiles it for a given set of
 * features. `CompileSurfaceShader` writes the features as constants ahead of the shared code, and
 * both stages branch on them. Colours stay in display form and are squared to get light and rooted
 * to get back, which is why the vertex stage multiplies colour by the square root of the light. It
 * passes on one colour with sunlight and one without, and the fragment stage mixes them by the
 * shadow map.
 */
#include "platform/render/gl/surface_shader.h"

#include <fmt/format.h>

#include <array>

namespace platform {
namespace {

// In the order of the bits of `SurfaceFeature`.
constexpr std::array kFeatureNames = {"LIT",         "TEXTURE",   "GLOW",    "GLOW_MAP", "GLOSS",
                                      "BLEND",       "ADD",       "CUTOUT",  "FOG",      "SHADOW",
                                      "SOFT_SHADOW", "PROJECTED", "DISTANT", "SKY"};

// The features are constants, so the compiler drops the code and the varyings that are not used.
constexpr char kShared[] = R"(
layout(std140) uniform View {
  mat4 toClip, toShadow;
  vec4 eye, toLight, lightColor, ambientMean, ambientRise, reflectionTint;
  vec4 horizon, zenith, skyGlow, toSun, fogPlane, shadow;
} view;

VARYING vec4 vColor;
VARYING vec3 vSunlit, vShaded, vPosition, vNormal, vMapped;
VARYING vec2 vUv;
VARYING vec4 vFog;

vec3 Ambient(vec3 normal) {
  // A little more from some sides than from others, so that corners still show in the shade.
  float side = 1.0 + 0.16 * normal.x * normal.x - 0.1 * normal.z * normal.z;
  return (view.ambientMean.rgb + view.ambientRise.rgb * normal.y) * side;
}
vec3 Sunlight(vec3 normal) { return view.lightColor.rgb * max(dot(normal, view.toLight.xyz), 0.0); }
)";

// A distant position has w = 0, which drops the camera's translation, and its depth is set just
// short of the far plane, so it stays behind solid things. `invariant` makes different programs
// give equal depths for the same vertex, which drawing a part twice relies on. For shadows, the
// position is lifted along the normal before the lookup, or surfaces would shade themselves. A
// projected picture fades by angle: it is full up to 60 degrees from facing the projector, and
// gone at 90. In `SkyToward`, the horizon's share is a fourth power: a height of 0.5 leaves
// 0.0625.
constexpr char kVertex[] = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel, uNormalModel, uProjector;
uniform vec4 uColor, uUvMap;
invariant gl_Position;

vec3 SkyToward(vec3 direction) {
  float low = 1.0 - saturate(direction.y);
  low *= low;
  low *= low;
  float sunward = saturate(dot(direction, view.toSun.xyz) * 0.5 + 0.5);
  sunward *= sunward;
  sunward *= sunward;
  return mix(view.zenith.rgb, view.horizon.rgb, low) +
         view.skyGlow.rgb * (sunward * sunward * (0.35 + 0.65 * low));
}

void main() {
  vec4 position = DISTANT ? vec4(aPosition.xyz, 0.0) : uModel * aPosition;
  vec3 normal = normalize(mat3(uNormalModel) * aNormal);
  gl_Position = view.toClip * position;
  if (DISTANT) gl_Position.z = gl_Position.w * 0.999999;

  vPosition = position.xyz;
  vNormal = normal;
  vUv = aUv * uUvMap.xy + uUvMap.zw;
  vColor = SKY ? vec4(SkyToward(aPosition.xyz), 1.0) : uColor * aColor;
  vShaded = vColor.rgb * sqrt(Ambient(normal));
  vSunlit = vColor.rgb * sqrt(Ambient(normal) + Sunlight(normal));
  vFog = vec4(SkyToward(normalize(position.xyz - view.eye.xyz)), dot(view.fogPlane, position));
  vMapped = (view.toShadow * vec4(position.xyz + normal * view.shadow.y, 1.0)).xyz;
  if (PROJECTED) {
    vMapped = (uProjector * position).xyz;
    vec3 along = normalize(vec3(uProjector[0].z, uProjector[1].z, uProjector[2].z));
    vColor = vec4(uColor.rgb, uColor.a * saturate(-2.0 * dot(normal, along)));
  }
}
)";

// Shadows fade to full sun near the map's border, from 0.417 off its centre to 0.5, so that its
// edge does not show. In `Glossy`, the cube map's alpha extends its range: 1 keeps the colour, 0
// makes it eight times brighter. Its body colour already includes the cover, so `main` must not
// multiply glossy colours by alpha again. The order at the end matters: additive alpha becomes 0
// only after the colour was multiplied by it, and before the fog, which then fades added light to
// black instead of adding its own colour.
constexpr char kFragment[] = R"(
uniform sampler2D uTexture, uSecond;
uniform sampler2DShadow uShadowMap;
uniform samplerCube uCube;
uniform vec4 uEmission;  // The alpha is the cut-off.
uniform vec4 uOverlay;
uniform vec4 uGloss;     // Metallic, glossiness, clear coat, and the cube map's level.
uniform vec4 uLamps[9];  // For each: position and 1 / range; the cone; the colour and 1 / near range.

float SunShare() {
  if (!SHADOW) return 1.0;
  float share;
  if (SOFT_SHADOW) {
    // Two filtered taps a pixel, across one diagonal or the other like a chequerboard: next to
    // each other they look as soft as four, at half the cost.
    vec3 a = vec3(0.8, 0.35, 0.0) * view.shadow.x;
    vec3 across = fract(dot(gl_FragCoord.xy, vec2(0.5))) > 0.25 ? a : vec3(-a.y, a.x, 0.0);
    share = 0.5 * (texture(uShadowMap, vMapped + across) + texture(uShadowMap, vMapped - across));
  } else {
    share = texture(uShadowMap, vMapped);
  }
  vec3 offCentre = abs(vMapped - 0.5);
  return max(share, saturate(max(max(offCentre.x, offCentre.y), offCentre.z) * 12.0 - 5.0));
}

vec3 LampLight(vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 3 * LAMPS; i += 3) {
    vec3 ray = vPosition - uLamps[i].xyz;
    float reach = length(ray);
    ray /= reach;
    // Squared below. Within the near range a lamp gives less, down to a fifth right before it,
    // and it fades out at its range.
    float fade = saturate(1.0 - reach * uLamps[i].w) * clamp(reach * uLamps[i + 2].w, 0.45, 1.0);
    float cone = saturate(dot(ray, uLamps[i + 1].xyz) + uLamps[i + 1].w);
    // Grazing light counts for more than it should, or head lights would not show on the road.
    float facing = saturate(0.45 - 0.9 * dot(ray, normal));
    sum += uLamps[i + 2].rgb * (fade * fade * cone * cone * (3.0 - 2.0 * cone) * facing);
  }
  return sum;
}

// Paint under a clear coat, or glass. The alpha is the share that is reflection.
vec4 Glossy(vec3 base, float cover) {
  vec3 normal = normalize(vNormal);
  vec3 ray = normalize(vPosition - view.eye.xyz);
  vec3 bounce = reflect(ray, normal);
  float glancing = 1.0 - min(abs(dot(ray, normal)), 1.0);
  vec4 seen = textureLod(uCube, bounce, uGloss.w);
  vec3 around = seen.rgb * seen.rgb * view.reflectionTint.rgb * (8.0 - 7.0 * seen.a);

  float share = SunShare();
  // A faint light from the camera keeps a car's colour readable at night.
  vec3 diffuse = Ambient(normal) + Sunlight(normal) * share + LampLight(normal) +
                 0.14 * (1.0 - glancing);
  float offSun = 1.0 - dot(bounce, view.toLight.xyz);
  float glint = 1.0 / (1.0 + offSun * exp2(2.0 + 6.5 * uGloss.y));
  float sheen = 1.0 / (1.0 + offSun * 3.0);
  vec3 sun = view.lightColor.rgb * share;

  vec3 metal = (0.4 * diffuse + 0.7 * min(mix(around, around.ggg, 0.6), 2.0)) * (1.15 - 0.7 * glancing) +
               sun * (1.3 * sheen * sheen);
  vec3 body = base * base * mix(diffuse, metal, uGloss.x);
  float coat = uGloss.z * (0.04 + 0.45 * pow(glancing, 5.0));
  vec3 light = body * (cover * cover * (1.0 - coat)) + around * coat +
               sun * (glint * glint * (0.08 + 2.2 * uGloss.y * uGloss.y));
  // Whatever is too bright for its own channel spills into the others.
  light += 0.25 * max(max(max(light.r, light.g), light.b) - 1.0, 0.0);
  return vec4(sqrt(light), coat);
}

void main() {
  vec4 texel = TEXTURE ? texture(uTexture, PROJECTED ? vMapped.xy : vUv) : vec4(1.0);
  vec3 own = vColor.rgb * texel.rgb;
  float alpha = vColor.a * texel.a;
  if (PROJECTED) {
    vec3 offCentre = abs(vMapped - 0.5);
    alpha *= step(max(max(offCentre.x, offCentre.y), offCentre.z), 0.5) *
             saturate(2.0 - 2.0 * vMapped.z);
  }
  if (CUTOUT && alpha < uEmission.a) discard;

  vec3 color = own;
  if (GLOSS) {
    if (!BLEND) own = mix(vColor.rgb, texel.rgb * uOverlay.rgb, TEXTURE ? texel.a * uOverlay.a : 0.0);
    vec4 glossy = Glossy(own, BLEND ? alpha : 1.0);
    color = glossy.rgb;
    alpha = mix(alpha, 1.0, glossy.a);
  } else if (LIT) {
    color = (SHADOW ? mix(vShaded, vSunlit, SunShare()) : vSunlit) * texel.rgb;
    if (LAMPS > 0) color = sqrt(color * color + own * own * LampLight(vNormal));
  }
  if (GLOW) {
    vec3 glow = uEmission.rgb * (GLOW_MAP ? texture(uSecond, vUv).rgb : own * alpha);
    color = max(color, glow) + 0.3 * max(max(max(glow.r, glow.g), glow.b) - 1.0, 0.0);
  }

  // What is blended leaves with its colour already multiplied by its alpha.
  if (!BLEND) alpha = 1.0;
  if (!GLOSS) color *= alpha;
  if (ADD) alpha = 0.0;
  if (FOG) color = mix(color, vFog.rgb * alpha, smoothstep(0.0, 1.0, vFog.a));
  outColor = vec4(color, alpha);
}
)";

}  // namespace

std::unique_ptr<Program> CompileSurfaceShader(unsigned features) {
  // The flags lie below `kOneLampFeature`, so the division drops them and leaves the count. The
  // lamp loop reads three vectors for each, so the array of nine allows up to 3.
  std::string shared = fmt::format("const int LAMPS = {};\n", features / kOneLampFeature);
  for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
    // Bit 0 belongs to the first name: features of 0b101 make LIT and GLOW true and TEXTURE false.
    // A name out of order would silently switch the wrong code.
    shared += fmt::format("const bool {} = {};\n", kFeatureNames[bit], (features >> bit & 1) != 0);
  }
  // The constants come first because the code after them uses them, and both stages get the same
  // ones, so their varyings match.
  return std::make_unique<Program>(shared + kShared, kVertex, kFragment);
}

}  // namespace platform
