/*
 * Builds one GL program from a fixed vertex shader and the fragment body that the caller supplies.
 * The constructor compiles and attaches both shaders, fixes the attribute slots and then links. A
 * shader that did not compile makes the link fail, so link is where errors are found and thrown.
 */
#include "engine/render/gles/Program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 cornerTexel;
attribute vec4 cornerTint;
varying vec2 texel;
varying vec4 tint;
void main() {
  gl_Position = vec4(position, 0.0, 1.0);
  texel = cornerTexel;
  tint = cornerTint;
})";

constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif

uniform sampler2D image;
uniform float threshold;
varying vec2 texel;
varying vec4 tint;
)";

void attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader; GL keeps it for as long as it is attached to the program.
  glDeleteShader(shader);
}

void link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 256> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  // A constructor that throws gets no destructor call, so the name is released here.
  glDeleteProgram(program);
  throw std::runtime_error(std::string("cannot build a shader: ") + log.data());
}

}  // namespace

Program::Program(const char* fragmentBody) : name_(glCreateProgram()) {
  attach(name_, GL_VERTEX_SHADER, kVertexShader);
  attach(name_, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude) + "void main() {" + fragmentBody + "}");
  // Bindings take effect at the next link, so they must precede it.
  glBindAttribLocation(name_, kPosition, "position");
  glBindAttribLocation(name_, kTexel, "cornerTexel");
  glBindAttribLocation(name_, kTint, "cornerTint");
  link(name_);
}

Program::~Program() {
  glDeleteProgram(name_);
}

}  // namespace engine
