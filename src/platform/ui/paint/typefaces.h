// The font files, read through FreeType. Lengths are in ems unless they are named pixels.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/system.h"
#include "platform/ui/font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace platform {

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;                        ///< Pixels from the pen.
  int bottom = 0;                      ///< Pixels above the baseline.
  std::vector<std::uint8_t> coverage;  ///< Row 0 is the bottom.
};

class Typeface {
 public:
  static constexpr float kCapHeight = 0.71f;

  struct Letter {
    unsigned glyph = 0;
    float advance = 0;
  };

  /// Throws `std::runtime_error` when the file cannot be read.
  Typeface(FT_LibraryRec_* library, const std::filesystem::path& file);
  Typeface(const Typeface&) = delete;
  ~Typeface();

  Letter LetterOf(char32_t code);
  /// 0 when no glyph has that name.
  unsigned Named(const std::string& name) const;
  /// The same, but an unknown name is logged as an error, once.
  unsigned RequireNamed(const std::string& name);
  /// The middle of the em square above the baseline.
  float Middle() const;
  /// `shiftPixels` moves the glyph right by part of a pixel.
  GlyphBitmap Render(unsigned glyph, float emPixels, float shiftPixels);

 private:
  FT_FaceRec_* face_ = nullptr;
  std::unordered_map<char32_t, Letter> letters_;
  std::map<std::string, unsigned> names_;
};

/// The files are looked for under $KERBLINE_FONTS when that is set, else where Debian puts them.
class Typefaces : public System {
 public:
  Typefaces();
  ~Typefaces() override;

  Typeface& Get(Font font);

 private:
  FT_LibraryRec_* library_ = nullptr;
  std::map<Font, Typeface> faces_;
};

}  // namespace platform
