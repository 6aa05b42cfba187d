/*
 * Appends vertices, indices and batches to the overlay, after whatever it already holds. Each
 * shape or glyph first settles its batch through `Begin` or `UseTexture` and only then adds
 * triangles, because `AddTriangle` counts its indices into the last batch. A batch runs on until
 * the texture or the clip changes. Vertices are stored in pixels with the tint applied, and smooth
 * edges come from extra vertices with no coverage.
 */
#include "platform/ui/paint/flat_brush.h"

#include "platform/math/polygon.h"
#include "platform/scene/application.h"
#include "platform/ui/paint/glyph_atlas.h"
#include "platform/ui/paint/typefaces.h"

namespace platform {
namespace {

float GradientShare(Sprite::Gradient gradient, Vec2 share) {
  switch (gradient) {
    case Sprite::Gradient::kDown:
      return 1 - share.y;
    case Sprite::Gradient::kAcross:
      return share.x;
    case Sprite::Gradient::kOutwards:
      break;
  }
  // 0 at the centre, 1 at the middle of a side and about 1.41 in a corner.
  return glm::length(share * 2.0f - 1.0f);
}

}  // namespace

FlatBrush::FlatBrush(Overlay& overlay, const Affine& toPixels, const Rect& clip, Color tint)
    : overlay_(overlay),
      toPixels_(toPixels),
      clip_(glm::round(Vec4(clip.min, clip.max))),
      tint_(tint),
      pixelsPerUnit_(std::sqrt(std::abs(glm::determinant(toPixels.axes)))) {}

void FlatBrush::Fill(const Outline& outline, const Ink& ink) {
  if (outline.size() < 3) {
    return;
  }
  Begin(ink);
  const auto count = static_cast<std::uint32_t>(outline.size());
  const std::vector<Vec2> mitres = Mitres(outline, true);
  const std::uint32_t first = NextVertex();
  for (std::uint32_t i = 0; i < count; ++i) {
    // The fringe straddles the outline. Each point gives an inner vertex at full coverage and an
    // outer one at none, so the inner vertex of point i is `first + 2 * i`. The outline must run
    // anticlockwise for its mitres to point outwards.
    const Vec2 reach = mitres[i] * Fringe(ink) / 2.0f;
    AddVertex(outline[i] - reach, ink);
    AddVertex(outline[i] + reach, ink, 0);
  }
  const auto inner = [=](std::uint32_t i) { return first + 2 * (i % count); };
  for (std::uint32_t i = 0; i < count; ++i) {
    AddQuad(inner(i), inner(i) + 1, inner(i + 1) + 1, inner(i + 1));
  }

  // Triangles between outline points alone would have no vertex in the middle to carry the `from`
  // colour, so this gradient is drawn as a fan around the centre.
  if (ink.gradient == Sprite::Gradient::kOutwards) {
    const std::uint32_t center = AddVertex(ink.area.Center(), ink);
    for (std::uint32_t i = 0; i < count; ++i) {
      AddTriangle(center, inner(i), inner(i + 1));
    }
    return;
  }
  for (const auto& [a, b, c] : Triangulate(outline)) {
    AddTriangle(inner(a), inner(b), inner(c));
  }
}

void FlatBrush::Stroke(const Outline& outline, bool closed, float width, const Ink& ink) {
  if (outline.size() < 2) {
    return;
  }
  Begin(ink);
  const float fringe = Fringe(ink);
  // With a fringe of 1, width 3 is solid to 1 on either side and fades out at 2, which puts half
  // coverage at 1.5. Width 0.25 has no solid part and peaks at a coverage of 0.25.
  const float solid = std::max(width - fringe, 0.0f) / 2;
  const float coverage = std::min(width / fringe, 1.0f);  // A hairline is fainter, not thinner.
  const auto count = static_cast<std::uint32_t>(outline.size());
  const std::vector<Vec2> mitres = Mitres(outline, closed);
  const std::uint32_t first = NextVertex();
  for (std::uint32_t i = 0; i < count; ++i) {
    AddVertex(outline[i] - mitres[i] * (solid + fringe), ink, 0);
    AddVertex(outline[i] - mitres[i] * solid, ink, coverage);
    AddVertex(outline[i] + mitres[i] * solid, ink, coverage);
    AddVertex(outline[i] + mitres[i] * (solid + fringe), ink, 0);
  }
  // Four vertices to a point make three lanes: fade, solid, fade. A closed outline also joins its
  // last point to the first.
  for (std::uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
    const std::uint32_t here = first + 4 * i;
    const std::uint32_t next = first + 4 * ((i + 1) % count);
    for (std::uint32_t lane = 0; lane < 3; ++lane) {
      AddQuad(here + lane, here + lane + 1, next + lane + 1, next + lane);
    }
  }
}

void FlatBrush::FillBox(const Ink& ink) {
  Begin(ink);
  const std::uint32_t first = NextVertex();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    AddVertex(ink.area.At(corner), ink);
  }
  AddQuad(first, first + 1, first + 2, first + 3);
}

void FlatBrush::DrawGlyph(Font font, unsigned glyph, Vec2 pen, float size, Color color) {
  // At rest a glyph is copied pixel for pixel. While it is scaled or turned it is resampled from
  // one of a few sizes, so that an animation does not fill the atlas.
  const float restScale = Screen::Size().y / Canvas::kHeight;
  // Zero when the widget is neither turned nor scaled beyond the screen's own factor, which is 2
  // on a screen 2160 pixels high.
  const glm::mat2 offRest = toPixels_.axes / restScale - glm::mat2(1);
  const bool atRest = glm::length(offRest[0]) + glm::length(offRest[1]) < 0.002f;
  const float wanted = size * pixelsPerUnit_;
  const bool exact = atRest && wanted <= GlyphAtlas::kLargestEm;
  // Sizes rise by the square root of two: a wanted 100 doubles its logarithm to 13.3, goes up to
  // 14 and becomes 2^7 = 128.
  const float stepped = std::exp2(std::ceil(2 * std::log2(std::max(wanted, 4.0f))) / 2);
  const float em = exact ? wanted : std::min(stepped, GlyphAtlas::kLargestResampledEm);

  Vec2 origin = toPixels_(pen);
  float shift = 0;
  glm::mat2 axes = toPixels_.axes * (size / em);
  if (exact) {
    // The bitmap is rendered with the fraction in it, so the pen keeps only the whole pixel: x of
    // 10.4 becomes 10 with a shift of 0.4. The axes drop to identity because the entry's box is
    // already in pixels.
    shift = origin.x - std::floor(origin.x);
    origin = {std::floor(origin.x), std::round(origin.y)};
    axes = glm::mat2(1);
  }
  const GlyphAtlas::Entry& entry = SystemOf<GlyphAtlas>().Get(font, glyph, em, shift);
  // A blank leaves before `UseTexture`, so it cannot start a batch.
  if (!entry.page) {
    return;
  }
  UseTexture(entry.page);
  const std::uint32_t first = NextVertex();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    overlay_.vertices.push_back(
        {origin + axes * entry.box.At(corner), entry.uv.At(corner), color * tint_});
  }
  AddQuad(first, first + 1, first + 2, first + 3);
}

void FlatBrush::DrawIcon(const std::string& name, Vec2 center, float size, Color color) {
  Typeface& icons = SystemOf<Typefaces>().Get(Font::kIcons);
  if (const unsigned glyph = icons.RequireNamed(name)) {
    // The pen is a left end on the baseline, so it stands half an em left of the centre, 20 for a
    // size of 40, and `Middle()` ems below it.
    DrawGlyph(Font::kIcons, glyph, center - Vec2(0.5f, icons.Middle()) * size, size, color);
  }
}

void FlatBrush::Begin(const Ink& ink) {
  // Plain shapes take the white corner of a page of glyphs, so panels and their text can share
  // one draw call: a screen alternates between the two all the time.
  const bool joinsGlyphs = !ink.texture && !overlay_.batches.empty() &&
                           SystemOf<GlyphAtlas>().IsPage(overlay_.batches.back().texture);
  // Passes a copy, as `UseTexture` may grow the vector that holds the original.
  UseTexture(joinsGlyphs ? TexturePtr(overlay_.batches.back().texture) : ink.texture);
}

void FlatBrush::UseTexture(const TexturePtr& texture) {
  std::vector<OverlayBatch>& batches = overlay_.batches;
  if (!batches.empty() && batches.back().clip == clip_ && !batches.back().texture &&
      SystemOf<GlyphAtlas>().IsPage(texture)) {
    batches.back().texture = texture;  // Its plain shapes read white there too.
    return;
  }
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip_) {
    batches.push_back({texture, clip_, static_cast<std::uint32_t>(overlay_.indices.size())});
  }
}

std::uint32_t FlatBrush::AddVertex(Vec2 point, const Ink& ink, float coverage) {
  const Vec2 share = ink.area.ShareOf(point);
  Color color = Lerp(ink.from, ink.to, GradientShare(ink.gradient, share)) * tint_;
  color.a *= coverage;
  // Fringe vertices lie outside the area, so their share is clamped to stay on the texture.
  const Vec2 uv = ink.texture ? glm::clamp(share, 0.0f, 1.0f) : GlyphAtlas::kWhiteUv;
  overlay_.vertices.push_back({toPixels_(point), uv, color});
  return NextVertex() - 1;
}

void FlatBrush::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  overlay_.indices.insert(overlay_.indices.end(), {a, b, c});
  overlay_.batches.back().indexCount += 3;
}

void FlatBrush::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

}  // namespace platform
