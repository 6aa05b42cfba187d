/*
 * Turns UTF-8 text into lines of glyph positions that hold at whatever size they are drawn. The
 * constructor does the work in one pass: it decodes the text, asks the typeface for each letter,
 * and carries the last word to a new line once it overflows.
 */
#include "platform/ui/paint/text_layout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "platform/ui/paint/typefaces.h"

namespace platform {
namespace {

std::u32string Decode(std::string_view utf8) {
  std::u32string codes;
  for (const unsigned char byte : utf8) {
    const int leadingOnes = std::countl_one(byte);
    // Drops the length marker: C3 A9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
    const char32_t bits = byte & (0x7f >> leadingOnes);
    if (leadingOnes == 1 && !codes.empty()) {
      codes.back() = codes.back() << 6 | bits;
    } else {
      codes.push_back(bits);
    }
  }
  return codes;
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, Font font, float tracking, float wrapWidth,
                       float indent)
    : lines{{.width = indent}} {
  Typeface& face = SystemOf<Typefaces>().Get(font);
  std::size_t wordStart = 0;  // Index in the last line; 0 while that has only one word.
  float widthBeforeWord = 0;
  for (const char32_t code : Decode(utf8)) {
    if (code == '\n') {
      lines.emplace_back();
      wordStart = 0;
      continue;
    }
    Line& line = lines.back();
    const Typeface::Letter letter = face.LetterOf(code);
    if (code == ' ') {
      widthBeforeWord = line.width;
      wordStart = line.glyphs.size() + 1;
    }
    line.glyphs.push_back({letter.glyph, line.width});
    line.width += letter.advance + tracking;
    // A word alone on its line has `wordStart` 0, so it stays whole however wide it is.
    if (code != ' ' && wordStart > 0 && line.width > wrapWidth) {
      const float wordX = line.glyphs[wordStart].x;
      Line next{.width = line.width - wordX};
      for (std::size_t i = wordStart; i < line.glyphs.size(); ++i) {
        next.glyphs.push_back({line.glyphs[i].index, line.glyphs[i].x - wordX});
      }
      line.glyphs.resize(wordStart);
      // The space before the carried word keeps its glyph but not its width, so it does not upset
      // alignment.
      line.width = widthBeforeWord;
      // Comes last, since growing the vector may leave `line` dangling.
      lines.push_back(std::move(next));
      wordStart = 0;
    }
  }
}

float TextLayout::Width() const {
  return std::ranges::max_element(lines, {}, &Line::width)->width;
}

float TextLayout::Baseline(std::size_t line) {
  // 0.855 for the first line: capitals 0.71 high then leave 0.145 above and below.
  return (1 + Typeface::kCapHeight) / 2 + kLineHeight * static_cast<float>(line);
}

}  // namespace platform
