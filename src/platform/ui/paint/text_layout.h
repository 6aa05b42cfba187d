// Breaks text into lines of glyphs. Every length is in ems.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/font.h"

namespace platform {

struct TextLayout {
  static constexpr float kLineHeight = 1.18f;

  struct Glyph {
    unsigned index = 0;
    float x = 0;  ///< From the start of its line.
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
  };

  std::vector<Line> lines;

  /// Lines break between words at `wrapWidth`. The first starts at `indent`.
  TextLayout(std::string_view utf8, Font font, float tracking, float wrapWidth, float indent = 0);

  float Width() const;
  /// An em for the first line, so that one line fits a box as high as its size.
  float Height() const { return 1 + kLineHeight * static_cast<float>(lines.size() - 1); }
  /// How far a line's baseline lies below the top; capitals sit in the middle of their em.
  static float Baseline(std::size_t line);
};

}  // namespace platform
