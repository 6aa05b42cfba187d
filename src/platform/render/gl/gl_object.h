// Ownership of the things that GL knows by number.
#pragma once

namespace platform {

/// Assets can outlive the context they were drawn in; their objects are then merely forgotten.
class GlObject {
 public:
  enum class Kind { kBuffer, kVertexArray, kTexture, kSampler, kFrameBuffer, kRenderBuffer };

  explicit GlObject(Kind kind);
  GlObject(const GlObject&) = delete;
  ~GlObject();

  operator unsigned() const { return name_; }
  bool Alive() const;

  /// The context is about to go, and every object with it.
  static void AbandonAll();

 private:
  Kind kind_;
  unsigned name_ = 0;
  int context_;
};

}  // namespace platform
