// Turns one widget's shapes and glyphs into overlay triangles. Edges are smoothed by a fringe one
// pixel wide, so a plain shape needs no texture, which is what makes it cheap to fill in software.
#pragma once

#include "platform/render/overlay.h"
#include "platform/ui/font.h"
#include "platform/ui/paint/outline.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_tree.h"

namespace platform {

/// What a shape is filled with, laid over `area`.
struct Ink {
  Rect area;
  Color from;
  Color to;
  Sprite::Gradient gradient = Sprite::Gradient::kDown;
  TexturePtr texture;
  float softness = 0;
};

/// Everything is given in the widget's own space.
class FlatBrush {
 public:
  FlatBrush(Overlay& overlay, const Affine& toPixels, const Rect& clip, Color tint);

  float PixelsPerUnit() const { return pixelsPerUnit_; }

  void Fill(const Outline& outline, const Ink& ink);
  /// A band along the outline, half on either side.
  void Stroke(const Outline& outline, bool closed, float width, const Ink& ink);
  /// With hard edges, so that boxes join without a seam.
  void FillBox(const Ink& ink);
  /// `pen` is on the baseline and `size` is the em.
  void DrawGlyph(Font font, unsigned glyph, Vec2 pen, float size, Color color);
  /// An icon's em square is `size` across.
  void DrawIcon(const std::string& name, Vec2 center, float size, Color color);

 private:
  void Begin(const Ink& ink);
  void UseTexture(const TexturePtr& texture);
  std::uint32_t AddVertex(Vec2 point, const Ink& ink, float coverage = 1);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  std::uint32_t NextVertex() const { return static_cast<std::uint32_t>(overlay_.vertices.size()); }
  float Fringe(const Ink& ink) const { return std::max(ink.softness, 1 / pixelsPerUnit_); }

  Overlay& overlay_;
  Affine toPixels_;
  Vec4 clip_;
  Color tint_;
  float pixelsPerUnit_;
};

}  // namespace platform
