/*
 * Renders a glyph the first time a font, size and shift ask for it, and returns the stored entry
 * from then on. Bitmaps are packed in rows on the last page, and a new page follows when one does
 * not fit. `Trim` drops entries and pages together, so a reference from `Get` must not be kept
 * across it.
 */
#include "platform/ui/paint/glyph_atlas.h"

#include <utility>

#include "platform/scene/scenes.h"
#include "platform/ui/paint/typefaces.h"

namespace platform {
namespace {

constexpr std::size_t kMostPages = 4;  // Each holds 8 MB: 4 in memory and 4 in the driver.
constexpr int kWhitePatch = 4;
constexpr float kSizeSteps = 4;   ///< Sizes are kept to a quarter of a pixel.
constexpr float kShiftSteps = 3;  ///< Places within a pixel, which keep small text evenly spaced.
constexpr float kShiftedBelow = 40;  ///< Pixels to the em.

}  // namespace

void StampGlyph(Texture& texture, const GlyphBitmap& bitmap, glm::ivec2 corner) {
  // Clips the bitmap to the texture: with a corner at y = -3, rows start at 3.
  for (int y = std::max(0, -corner.y); y < std::min(bitmap.height, texture.height - corner.y);
       ++y) {
    for (int x = std::max(0, -corner.x); x < std::min(bitmap.width, texture.width - corner.x);
         ++x) {
      std::uint8_t& alpha = texture.At(corner.x + x, corner.y + y).a;
      // The greater value wins, so an overlapping glyph does not erase its neighbour.
      alpha = std::max(alpha, bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x]);
    }
  }
}

const GlyphAtlas::Entry& GlyphAtlas::Get(Font font, unsigned glyph, float emPixels, float shift) {
  // 20.3 pixels give step 81 and are rendered at 20.25, so near sizes share an entry.
  const auto sizeStep = static_cast<std::uint64_t>(std::lround(emPixels * kSizeSteps));
  const auto shiftStep =
      static_cast<std::uint64_t>(emPixels < kShiftedBelow ? shift * kShiftSteps : 0);
  // The glyph has the low 32 bits, the size 20, the shift 4 and the font the rest. Size 512 is
  // step 2048, well within its field.
  const std::uint64_t key =
      glyph | sizeStep << 32 | shiftStep << 52 | static_cast<std::uint64_t>(font) << 56;
  if (const auto known = entries_.find(key); known != entries_.end()) {
    return known->second;
  }

  const GlyphBitmap bitmap =
      SystemOf<Typefaces>().Get(font).Render(glyph, static_cast<float>(sizeStep) / kSizeSteps,
                                             static_cast<float>(shiftStep) / kShiftSteps);
  // Stored before the test for a blank, so that a blank is not rendered again.
  Entry& entry = entries_[key];
  if (bitmap.coverage.empty()) {
    return entry;
  }
  // A clear pixel all round keeps neighbours out of a resampled glyph.
  const glm::ivec2 size{bitmap.width + 2, bitmap.height + 2};
  // Must precede `pages_.back()`, since it may add the page.
  const glm::ivec2 corner = Reserve(size);
  const Vec2 offset{bitmap.left - 1, bitmap.bottom - 1};
  entry = {pages_.back(),
           {Vec2(corner) / float{kPageSize}, Vec2(corner + size) / float{kPageSize}},
           {offset, offset + Vec2(size)}};
  StampGlyph(*entry.page, bitmap, corner + 1);
  ++entry.page->revision;
  return entry;
}

bool GlyphAtlas::IsPage(const TexturePtr& texture) const {
  return std::ranges::find(pages_, texture) != pages_.end();
}

void GlyphAtlas::Trim() {
  // `scene` now holds the count at the last trim and `scene_` the present one.
  const int scene = std::exchange(scene_, Scenes::OpenedCount());
  if (pages_.size() > kMostPages || (scene != scene_ && pages_.size() > 1)) {
    entries_.clear();
    pages_.clear();
  }
}

void GlyphAtlas::AddPage() {
  // White even where clear, because `StampGlyph` writes only alpha.
  const auto page = std::make_shared<Texture>(kPageSize, kPageSize, kWhite.WithAlpha(0));
  page->repeat = false;
  page->mipmaps = false;
  for (int i = 0; i < kWhitePatch * kWhitePatch; ++i) {
    page->At(i % kWhitePatch, i / kWhitePatch) = kWhite;
  }
  pages_.push_back(page);
  cursor_ = {kWhitePatch + 1, 0};
  rowHeight_ = kWhitePatch + 1;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (cursor_.x + size.x > kPageSize) {
    // From (1000, 300) in a row 40 high, a cell 30 wide moves to (0, 340). The page's height is
    // tested afterwards, as this step may pass it.
    cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  }
  if (pages_.empty() || cursor_.y + size.y > kPageSize) {
    AddPage();
  }
  const glm::ivec2 corner = cursor_;
  cursor_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);
  return corner;
}

}  // namespace platform
