/*
 * Paints text or an icon into a texture and shows it on a sprite in the world. `TextPicture`
 * paints only when `PictureCache` has no live texture for the same text, font and resolution.
 * Glyphs are placed in ems from the bottom left, `Paint` turns those into pixels, and
 * `WorldText::SetText` turns the pixels into metres.
 */
#include "platform/ui/world_text.h"

#include <limits>
#include <map>
#include <tuple>

#include "platform/render/sprite_renderer.h"
#include "platform/ui/paint/glyph_atlas.h"
#include "platform/ui/paint/text_layout.h"
#include "platform/ui/paint/typefaces.h"

namespace platform {
namespace {

constexpr float kMargin = 0.15f;  ///< Ems; italics and tails reach beyond the line.
constexpr int kWorldEmPixels = 96;

struct PictureCache : System {
  // Weak, so a picture lives only while someone uses it; its entry stays and is filled again on
  // the next request.
  std::map<std::tuple<std::string, Font, int>, std::weak_ptr<Texture>> pictures;
};

/// `glyphs` pairs each glyph with its pen, in ems from the bottom left of a block of `size`.
TexturePtr Paint(Typeface& face, const std::vector<std::pair<unsigned, Vec2>>& glyphs, Vec2 size,
                 float em) {
  // A block of one em at 64 pixels to the em needs 1.3 * 64 = 83.2 pixels, rounded up to 84.
  const glm::ivec2 pixels = glm::ceil((size + 2 * kMargin) * em);
  const auto picture = std::make_shared<Texture>(pixels.x, pixels.y, kWhite.WithAlpha(0));
  picture->repeat = false;
  for (const auto& [glyph, pen] : glyphs) {
    const GlyphBitmap bitmap = face.Render(glyph, em, 0);
    const glm::ivec2 origin = glm::round((pen + kMargin) * em);
    StampGlyph(*picture, bitmap, origin + glm::ivec2(bitmap.left, bitmap.bottom));
  }
  return picture;
}

TexturePtr PaintText(const std::string& text, Font font, float em) {
  Typeface& face = SystemOf<Typefaces>().Get(font);
  if (font == Font::kIcons) {
    return Paint(face, {{face.RequireNamed(text), {0, 0.5f - face.Middle()}}}, Vec2(1), em);
  }
  const TextLayout layout(text, font, 0, std::numeric_limits<float>::max());
  std::vector<std::pair<unsigned, Vec2>> glyphs;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const Vec2 start{(layout.Width() - layout.lines[i].width) / 2,
                     layout.Height() - TextLayout::Baseline(i)};
    for (const TextLayout::Glyph& glyph : layout.lines[i].glyphs) {
      glyphs.emplace_back(glyph.index, start + Vec2(glyph.x, 0));
    }
  }
  return Paint(face, glyphs, {layout.Width(), layout.Height()}, em);
}

}  // namespace

TexturePtr TextPicture(const std::string& text, Font font, int emPixels) {
  std::weak_ptr<Texture>& known = SystemOf<PictureCache>().pictures[{text, font, emPixels}];
  TexturePtr picture = known.lock();
  if (!picture) {
    picture = PaintText(text, font, static_cast<float>(emPixels));
    known = picture;
  }
  return picture;
}

void WorldText::SetText(std::string text) {
  text_ = std::move(text);
  if (!sprite_) {
    sprite_ = gameObject().Add<SpriteRenderer>();
  }
  sprite_->texture = TextPicture(text_, font, kWorldEmPixels);
  sprite_->color = color;
  // 192 pixels at a `size` of 0.5 make 1 metre, margins included.
  const Vec2 metres = Vec2(sprite_->texture->width, sprite_->texture->height) * size /
                      static_cast<float>(kWorldEmPixels);
  // At a `maxWidth` of 2, 4 by 1 metres become 2 by 0.5; narrower text is not enlarged.
  sprite_->size = maxWidth > 0 ? metres * std::min(maxWidth / metres.x, 1.0f) : metres;
}

}  // namespace platform
