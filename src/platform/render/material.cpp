/*
 * Sets a material's fields by property name, through a small table for each type of value that
 * pairs names with member pointers. The setters differ only in the table they hand to `Assign`,
 * which searches it in order and then stores the value or logs an error. `MakeMaterial` sets
 * shading, colour and texture and leaves the rest at their defaults.
 */
#include "platform/render/material.h"

#include <fmt/format.h>

#include "platform/base/log.h"

namespace platform {
namespace {

template <class T>
struct Property {
  std::string_view name;
  T Material::*field;
};

// "_Glossiness" and "_ReflectionGlossiness" share one field, so the later call wins.
constexpr Property<float> kFloats[] = {{"_Alpha", &Material::opacity},
                                       {"_Intensity", &Material::intensity},
                                       {"_Metallic", &Material::metallic},
                                       {"_Glossiness", &Material::glossiness},
                                       {"_ReflectionGlossiness", &Material::glossiness},
                                       {"_ReflectStrength1", &Material::reflectStrength}};
constexpr Property<Color> kColors[] = {{"_Color", &Material::color},
                                       {"_OverlayColor", &Material::overlayColor}};
constexpr Property<TexturePtr> kTextures[] = {{"_MainTex", &Material::texture}};
constexpr Property<CubeMapPtr> kCubes[] = {{"_Cube", &Material::cube}};

// A name from another table counts as unknown: `SetFloat` with "_Color" logs an error and changes
// nothing.
template <class Table, class T>
void Assign(Material& material, const Table& table, std::string_view name, T value) {
  for (const Property<T>& property : table) {
    if (property.name == name) {
      material.*property.field = std::move(value);
      return;
    }
  }
  Log::Error(fmt::format("Material '{}' has no property {} of that type", material.name, name));
}

}  // namespace

void Material::SetFloat(std::string_view property, float value) {
  Assign(*this, kFloats, property, value);
}

void Material::SetColor(std::string_view property, Color value) {
  Assign(*this, kColors, property, value);
}

void Material::SetTexture(std::string_view property, TexturePtr value) {
  Assign(*this, kTextures, property, std::move(value));
}

// Chosen by the pointer's type: "_Cube" is found only with a cube map, "_MainTex" only with a
// texture.
void Material::SetTexture(std::string_view property, CubeMapPtr value) {
  Assign(*this, kCubes, property, std::move(value));
}

MaterialPtr MakeMaterial(Shading shading, Color color, TexturePtr texture) {
  auto material = std::make_shared<Material>();
  material->shading = shading;
  material->color = color;
  material->texture = std::move(texture);
  return material;
}

}  // namespace platform
