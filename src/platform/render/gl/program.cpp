/*
 * Builds a GL program from two shader texts and sets its uniforms by name. The constructor
 * assembles and compiles each stage, links them, and ties each known sampler name to its fixed
 * texture unit, so that callers only bind textures. Uniform locations are looked up on first use
 * and then kept. The setters act on whichever program is current, so `Use` has to come before
 * them.
 */
#include "platform/render/gl/program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace platform {
namespace {

// The text starts right after the bracket because `#version` must come before everything else in a
// shader.
constexpr char kPreamble[] = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp samplerCube;
precision highp sampler2DShadow;
#define saturate(x) clamp(x, 0.0, 1.0)
)";

// In the order of `TextureUnit`.
constexpr std::array kSamplerNames = {"uTexture", "uSecond", "uShadowMap", "uCube"};

// Serves shaders and programs alike, by taking the matching pair of GL queries. Only the first
// line of the log, cut to 399 characters, goes into the exception.
void Require(GLuint object, GLenum status, decltype(glGetShaderiv) query,
             decltype(glGetShaderInfoLog) readLog) {
  GLint succeeded = GL_FALSE;
  query(object, status, &succeeded);
  if (!succeeded) {
    std::array<char, 400> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    throw std::runtime_error("The graphics driver refused a shader: " +
                             text.substr(0, text.find('\n')));
  }
}

GLuint AttachStage(GLuint program, GLenum stage, const std::string& shared, const char* body) {
  const char* varying = stage == GL_VERTEX_SHADER ? "#define VARYING out\n"
                                                  : "#define VARYING in\nout vec4 outColor;\n";
  const std::array parts = {kPreamble, varying, shared.c_str(), body};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  glAttachShader(program, shader);
  // Deleting an attached shader only marks it: the name stays valid until the constructor detaches
  // it, which then frees it.
  glDeleteShader(shader);
  return shader;
}

}  // namespace

Program::Program(const std::string& shared, const char* vertex, const char* fragment)
    : name_(glCreateProgram()) {
  const std::array stages = {AttachStage(name_, GL_VERTEX_SHADER, shared, vertex),
                             AttachStage(name_, GL_FRAGMENT_SHADER, shared, fragment)};
  glLinkProgram(name_);
  // Once linked, the program no longer needs its stages, whose compiled form is large.
  for (const GLuint stage : stages) {
    glDetachShader(name_, stage);
  }
  Require(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  Use();
  for (int unit = 0; unit < std::ssize(kSamplerNames); ++unit) {
    // A sampler that the shader lacks has location -1, which GL ignores.
    glUniform1i(Location(kSamplerNames[unit]), unit);
  }
}

Program::~Program() {
  glDeleteProgram(name_);
}

void Program::Use() const {
  glUseProgram(name_);
}

void Program::Set(const char* name, std::span<const Vec4> values) {
  // Needs at least one value, since it takes the address of the first.
  glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::Set(const char* name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// A missing uniform's -1 is kept too, so GL is asked once for each key. A reused text buffer as
// `name` would find the location of its earlier text.
int Program::Location(const char* name) {
  const auto [entry, added] = locations_.try_emplace(name);
  if (added) {
    entry->second = glGetUniformLocation(name_, name);
  }
  return entry->second;
}

}  // namespace platform
