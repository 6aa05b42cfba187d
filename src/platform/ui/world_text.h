// Lettering for the 3D world: signs, and the icons over starters.
#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/ui/font.h"

namespace platform {

class SpriteRenderer;

/// White lettering on a clear ground, cut to the text with a small margin; lines are centred.
/// With `Font::kIcons` the text is an icon's name. Equal requests share one texture.
TexturePtr TextPicture(const std::string& text, Font font = Font::kBoldItalic, int emPixels = 64);

/// Unlit lettering centred on its object, in the x-y plane, read by someone looking along +z.
class WorldText : public Component {
 public:
  Font font = Font::kBoldItalic;
  float size = 1;      ///< Metres to the em.
  float maxWidth = 0;  ///< Metres; above 0, longer text is made smaller.
  Color color = kWhite;

  const std::string& GetText() const { return text_; }
  /// Set the fields above first.
  void SetText(std::string text);

 private:
  std::string text_;
  Ref<SpriteRenderer> sprite_;
};

}  // namespace platform
