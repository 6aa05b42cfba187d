/*
 * Makes and deletes GL objects through a table indexed by kind, stamping each with the current
 * context's number. AbandonAll raises that number, so older objects stop being alive and their
 * destructors leave GL alone.
 */
#include "platform/render/gl/gl_object.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

struct Calls {
  void (*create)(GLsizei, GLuint*);
  void (*destroy)(GLsizei, const GLuint*);
};

// In the order of `GlObject::Kind`.
constexpr Calls kCalls[] = {
    {glGenBuffers, glDeleteBuffers},           {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},         {glGenSamplers, glDeleteSamplers},
    {glGenFramebuffers, glDeleteFramebuffers}, {glGenRenderbuffers, glDeleteRenderbuffers}};

int currentContext = 0;

}  // namespace

GlObject::GlObject(Kind kind) : kind_(kind), context_(currentContext) {
  kCalls[static_cast<int>(kind_)].create(1, &name_);
}

GlObject::~GlObject() {
  // A number from a lost context may by now name an object of the new one.
  if (Alive()) {
    kCalls[static_cast<int>(kind_)].destroy(1, &name_);
  }
}

bool GlObject::Alive() const {
  return context_ == currentContext;
}

void GlObject::AbandonAll() {
  ++currentContext;
}

}  // namespace platform
