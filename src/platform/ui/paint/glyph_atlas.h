// The glyphs that have been drawn, each at the sizes it was drawn at, packed into a few textures.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/system.h"
#include "platform/ui/font.h"
#include "platform/ui/rect_transform.h"

namespace platform {

struct GlyphBitmap;

/// Draws a glyph in white, with its bottom left pixel at `corner`.
void StampGlyph(Texture& texture, const GlyphBitmap& bitmap, glm::ivec2 corner);

class GlyphAtlas : public System {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr float kLargestEm = 512;  ///< Pixels.
  /// Of a glyph that is resampled while it zooms or turns. A count-down's digits, zooming in from
  /// twice this, filled most of a page at each of the two steps above it.
  static constexpr float kLargestResampledEm = 256;
  /// Solid white on every page.
  static constexpr Vec2 kWhiteUv{2.0f / kPageSize};

  struct Entry {
    TexturePtr page;  ///< None for a blank.
    Rect uv;
    Rect box;  ///< Pixels from the pen.
  };

  /// `shift` is the part of a pixel, 0..1, by which the pen stands to the right.
  const Entry& Get(Font font, unsigned glyph, float emPixels, float shift);
  bool IsPage(const TexturePtr& texture) const;
  /// Starts afresh when resizing has left too many pages behind, or when a scene has gone, and
  /// most of what its screens drew with it.
  void Trim();

 private:
  void AddPage();
  glm::ivec2 Reserve(glm::ivec2 size);

  std::unordered_map<std::uint64_t, Entry> entries_;
  std::vector<TexturePtr> pages_;
  glm::ivec2 cursor_;  ///< On the last page, which is filled in rows.
  int rowHeight_ = 0;
  int scene_ = 0;  ///< The count of scenes opened when it last trimmed.
};

}  // namespace platform
