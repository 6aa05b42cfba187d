/*
 * Builds a canvas as a scaled rectangle and converts between screen pixels and its world plane.
 * Both conversions use the same factor, pixel height over world height, and put the screen's
 * centre at the origin.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/application.h"
#include "platform/scene/system.h"
#include "platform/ui/touch/touch_router.h"
#include "platform/ui/widget_tree.h"

namespace platform {

Canvas& Canvas::Create(std::string name, int sortOrder, float worldHeight, Ref<GameObject> parent) {
  RectTransform& root = RectTransform::Create(std::move(name), parent, {.size = Size()});
  // Layout below stays in canvas units whatever the world height: with 10, the scale is 10 / 1080.
  root.SetLocalScale(worldHeight / kHeight);
  Canvas& canvas = root.gameObject().Add<Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.worldHeight_ = worldHeight;
  SystemOf<WidgetTree>().Add(canvas);
  SystemOf<TouchRouter>();  // From now on fingers have something to touch.
  return canvas;
}

Vec2 Canvas::Size() {
  return {kHeight * Screen::Size().x / Screen::Size().y, kHeight};
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 pixel) const {
  return {(pixel - Screen::Size() / 2.0f) / PixelsPerWorldUnit(), 0};
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const {
  return Vec2(world) * PixelsPerWorldUnit() + Screen::Size() / 2.0f;
}

float Canvas::PixelsPerWorldUnit() const {
  return Screen::Size().y / worldHeight_;
}

}  // namespace platform
