// A label. Setting its fields costs nothing: it is laid out when it is drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class Align { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

class Text : public Graphic {
 public:
  std::string text;  ///< UTF-8; "\n" starts a new line.
  Font font = Font::kBold;
  float size = 36;     ///< Canvas units to the em.
  float tracking = 0;  ///< Ems added between letters.
  Align align = Align::kCenter;
  VerticalAlign verticalAlign = VerticalAlign::kMiddle;
  bool wrap = false;        ///< Breaks lines between words at the rectangle's width.
  bool shrinkToFit = true;  ///< Takes a smaller size where it would overflow.
  Color shadow = kClear;    ///< A copy drawn just below, for text over the scene.

  std::string icon;  ///< A glyph set before the first line and aligned together with it.
  Color iconColor = kWhite;

  /// The size of the block as it is drawn, in canvas units.
  Vec2 DrawnSize() const;

  void Draw(FlatBrush& brush, const Rect& area) const override;
};

/// Gives every label of the group that still exists the same text.
void SetTexts(const std::vector<Ref<Text>>& labels, const std::string& text);

}  // namespace platform
