/*
 * Opens each font through FreeType when it is first asked for and keeps it open until the system
 * ends. Letters are measured in font units and cached, so layout does not depend on pixel size;
 * bitmaps are made anew for each call to Render, which leaves its size and transform set on the
 * face.
 */
#include "platform/ui/paint/typefaces.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/base/log.h"

namespace platform {
namespace {

constexpr float kFixedPoint = 64;  ///< FreeType's steps to the pixel.

/// In the order of `Font`.
constexpr std::array kFontFiles{
    "roboto/unhinted/RobotoCondensed-Regular.ttf",
    "roboto/unhinted/RobotoCondensed-Italic.ttf",
    "roboto/unhinted/RobotoCondensed-Bold.ttf",
    "roboto/unhinted/RobotoCondensed-BoldItalic.ttf",
    "materialdesignicons-webfont/materialdesignicons-webfont.ttf",
};

std::filesystem::path FontFolder() {
  const char* folder = std::getenv("KERBLINE_FONTS");
  return folder ? folder : "/usr/share/fonts/truetype";
}

}  // namespace

// When this throws, no destructor runs and `Typefaces::Get` keeps no entry, so a later call tries
// the file again.
Typeface::Typeface(FT_LibraryRec_* library, const std::filesystem::path& file) {
  if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) {
    throw std::runtime_error(
        fmt::format("The font {} cannot be read; scripts/setup.sh installs it.", file.string()));
  }
}

Typeface::~Typeface() {
  FT_Done_Face(face_);
}

Typeface::Letter Typeface::LetterOf(char32_t code) {
  const auto [entry, added] = letters_.try_emplace(code);
  if (added) {
    const unsigned glyph = FT_Get_Char_Index(face_, code);
    FT_Fixed advance = 0;
    // Unscaled, so the size last set by `Render` plays no part. An advance of 1024 in a face of
    // 2048 units per em is 0.5.
    FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
    entry->second = {glyph, static_cast<float>(advance) / face_->units_per_EM};
  }
  return entry->second;
}

unsigned Typeface::Named(const std::string& name) const {
  return FT_Get_Name_Index(face_, name.c_str());
}

unsigned Typeface::RequireNamed(const std::string& name) {
  // A failed lookup is stored as 0 too, which is what keeps the error from being logged again.
  const auto [entry, added] = names_.try_emplace(name);
  if (added) {
    entry->second = Named(name);
    if (entry->second == 0) {
      Log::Error(fmt::format("There is no icon named \"{}\".", name));
    }
  }
  return entry->second;
}

float Typeface::Middle() const {
  // The descender is normally negative: 800 and -200 in a face of 1000 units give 0.3.
  return static_cast<float>(face_->ascender + face_->descender) / 2 / face_->units_per_EM;
}

GlyphBitmap Typeface::Render(unsigned glyph, float emPixels, float shiftPixels) {
  // Scaled by the transform, since the face's own size is rounded to whole pixels.
  const float whole = std::max(std::ceil(emPixels), 1.0f);
  // For 20.5 pixels the face is set to 21 and shrunk by 20.5 / 21, which is 63976 in 16.16 fixed
  // point. The lower bound of 1 on `whole` keeps a size of zero from dividing by zero.
  const FT_Fixed scale = std::lround(emPixels / whole * 0x10000);
  FT_Matrix matrix{scale, 0, 0, scale};
  FT_Vector shift{std::lround(shiftPixels * kFixedPoint), 0};
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(whole));
  FT_Set_Transform(face_, &matrix, &shift);
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
    return {};
  }
  // This belongs to the face and is overwritten by the next glyph loaded, hence the copy.
  const FT_Bitmap& source = face_->glyph->bitmap;
  const int height = static_cast<int>(source.rows);
  GlyphBitmap bitmap{static_cast<int>(source.width), height, face_->glyph->bitmap_left,
                     face_->glyph->bitmap_top - height};
  // Turns the rows over, as FreeType's first row is the top one. Rows lie `pitch` bytes apart,
  // which can be more than their width. In the same way `bottom` comes from the top edge: a top of
  // 14 and a height of 18 give -4, below the baseline.
  for (int row = height - 1; row >= 0; --row) {
    const std::uint8_t* line = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), line, line + bitmap.width);
  }
  return bitmap;
}

Typefaces::Typefaces() {
  if (FT_Init_FreeType(&library_) != 0) {
    throw std::runtime_error("FreeType cannot be started.");
  }
}

Typefaces::~Typefaces() {
  // Must come before the library is closed, which frees any face still open; the members' own
  // destructors would run too late and free them again.
  faces_.clear();
  FT_Done_FreeType(library_);
}

// The reference stays good while other fonts are added, because a map does not move its entries.
Typeface& Typefaces::Get(Font font) {
  if (const auto face = faces_.find(font); face != faces_.end()) {
    return face->second;
  }
  const std::filesystem::path file = FontFolder() / kFontFiles[static_cast<std::size_t>(font)];
  return faces_.try_emplace(font, library_, file).first->second;
}

// Opens every file at once, so a missing one throws here and not when some text first needs it.
void RequireFonts() {
  for (std::size_t i = 0; i < kFontFiles.size(); ++i) {
    SystemOf<Typefaces>().Get(static_cast<Font>(i));
  }
}

bool IconExists(std::string_view name) {
  return SystemOf<Typefaces>().Get(Font::kIcons).Named(std::string(name)) != 0;
}

}  // namespace platform
