/*
 * Gathers helpers that work on a live scene: a mesh subtraction at start, numbered screenshots on
 * a key, and a copier that rebuilds widgets under a canvas. The copier works through its sources
 * in order and records each copy, because children find their new parent among the copies made
 * before them. CheckImage then looks through the same list.
 */
#include "kits/scripts/developer_tools.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen_capture.h"
#include "platform/render/solid.h"
#include "platform/ui/ui.h"

namespace kits {
namespace {

constexpr double kCutTolerance = 0.00001;
constexpr int kWidgetLayer = 5;

// Adds the tweener only if the source has one, and carries over its enabled state, so a stopped
// animation stays stopped in the copy.
template <class T>
void CopyTweener(const GameObject& source, GameObject& copy) {
  if (const Ref<T> original = source.Get<T>()) {
    T& tweener = copy.Add<T>();
    tweener.from = original->from;
    tweener.to = original->to;
    tweener.duration = original->duration;
    tweener.delay = original->delay;
    tweener.ease = original->ease;
    tweener.loop = original->loop;
    tweener.SetEnabled(original->Enabled());
  }
}

void CopyWidgets(const GameObject& source, GameObject& copy) {
  if (const Ref<Image> image = source.Get<Image>()) {
    copy.Add<Image>().sprite = image->sprite;
  }
  if (const Ref<Text> label = source.Get<Text>()) {
    copy.Add<Text>().text = label->text;
  }
  if (source.Get<Button>()) {
    copy.Add<Button>();
  }
  CopyTweener<FadeTweener>(source, copy);
  CopyTweener<TintTweener>(source, copy);
  CopyTweener<MoveTweener>(source, copy);
  CopyTweener<TurnTweener>(source, copy);
  CopyTweener<SizeTweener>(source, copy);
}

}  // namespace

void RuntimeCSG::Start() {
  // Both objects must be in the scene under these exact names, each with a mesh renderer, as the
  // results are used unchecked.
  const Ref<MeshRenderer> cube = GameObject::Find("Cube")->Get<MeshRenderer>();
  const Ref<MeshRenderer> sphere = GameObject::Find("Sphere")->Get<MeshRenderer>();
  const Subtraction cut = Subtract({*cube->mesh, cube->transform().Matrix()},
                                   {*sphere->mesh, sphere->transform().Matrix()}, kCutTolerance);
  cube->SetActive(false);
  sphere->SetActive(false);

  // Triangles before firstHollowTriangle belong to the outer surface and the rest to the hollow.
  // Each takes three indices, so a first hollow triangle of 12 splits the list at index 36.
  const std::size_t surfaceIndices = std::size_t{3} * cut.firstHollowTriangle;
  // Cloned before the resize below, which drops the hollow's indices from the original. Each mesh
  // then keeps one half of the list and can have its own material.
  const MeshPtr lining = cut.mesh->Clone();
  const auto firstIndex = lining->triangles.begin();
  lining->triangles.erase(firstIndex, firstIndex + static_cast<std::ptrdiff_t>(surfaceIndices));
  cut.mesh->triangles.resize(surfaceIndices);
  result = GameObject::Create("Cube minus Sphere");
  result->Add<MeshRenderer>(cut.mesh, cube->material);
  result->AddChild("Hollow").Add<MeshRenderer>(lining, sphere->material);
  Log::Info(result->name);
}

void TakeScreenshot::Update() {
  if (!Input::KeyDown("f9")) {
    return;
  }
  std::filesystem::path file;
  // The count goes up before each test, so numbering starts at 1. It is kept between presses, so a
  // second press gets a new name even if the first file is not on disk yet.
  do {
    file = Application::SaveDirectory() / fmt::format("screenshot{}.png", ++count);
  } while (std::filesystem::exists(file));
  SystemOf<ScreenCapture>().files.push_back(file);
}

Ref<GameObject> Testtttt::ParentFor(const GameObject& source) const {
  const std::string& name = source.Parent()->name;
  // Searches from the newest copy back, so when names repeat, or LetGo has run before, the latest
  // match becomes the parent. Children of "UI Root" match nothing and fall back to the canvas.
  const auto found = std::find_if(copies.rbegin(), copies.rend(), [&name](const auto& copy) {
    return copy->name == name && name != "UI Root";
  });
  return found == copies.rend() ? canvas : *found;
}

void Testtttt::LetGo() {
  const BuildScope scope;
  for (const Ref<GameObject>& source : sources) {
    const RectTransform& original = *source->Get<RectTransform>();
    RectTransform& rect =
        RectTransform::Create(source->name, ParentFor(*source), {.size = original.Size()});
    rect.SetPosition(original.Position());
    // Panels are anchored to all four sides of their parent, so they stretch with it, unlike the
    // other widgets.
    if (source->Get<CanvasGroup>()) {  // A panel.
      rect.SetPlacement({.anchorMin = Vec2(0), .anchorMax = Vec2(1)});
      rect.gameObject().Add<CanvasGroup>();
    }
    GameObject& copy = rect.gameObject();
    copy.layer = kWidgetLayer;
    copy.SetActive(source->ActiveSelf());
    CopyWidgets(*source, copy);
    // Recorded last and in source order: a child listed before its parent would not find the
    // parent's copy.
    copies.push_back(copy);
  }
}

void Testtttt::CheckImage() const {
  for (const Ref<GameObject>& copy : copies) {
    const Ref<Image> image = copy->Get<Image>();
    // An image counts as blank when its sprite has neither a shape nor an icon.
    if (image && image->sprite.shape == Sprite::Shape::kNone && image->sprite.icon.empty()) {
      Log::Error(copy->name);
    }
  }
}

}  // namespace kits
