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
  /// Starts afresh when resizing has left too many pages behind.
  void Trim();

 private:
  void AddPage();
  glm::ivec2 Reserve(glm::ivec2 size);

  std::unordered_map<std::uint64_t, Entry> entries_;
  std::vector<TexturePtr> pages_;
  glm::ivec2 cursor_;  ///< On the last page, which is filled in rows.
  int rowHeight_ = 0;
};

}  // namespace platform
