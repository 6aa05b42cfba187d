// A linked pair of shaders and its uniforms.
#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include "platform/math/math.h"

namespace platform {

/// The texture unit of each sampler that a shader may declare: `uTexture`, `uSecond` and so on.
enum TextureUnit { kTextureUnit, kSecondUnit, kShadowUnit, kCubeUnit };

class Program {
 public:
  /// `shared` goes before both stages; in it `VARYING` is an output of the first and an input of
  /// the second. Throws `std::runtime_error` when the driver refuses the text.
  Program(const std::string& shared, const char* vertex, const char* fragment);
  Program(const Program&) = delete;
  ~Program();

  void Use() const;
  // For the program in use. `name` is a literal: it is remembered by its address.
  void Set(const char* name, Vec4 value) { Set(name, std::span(&value, 1)); }
  void Set(const char* name, std::span<const Vec4> values);
  void Set(const char* name, const Mat4& value);

 private:
  int Location(const char* name);

  unsigned name_;
  std::unordered_map<const char*, int> locations_;
};

}  // namespace platform
