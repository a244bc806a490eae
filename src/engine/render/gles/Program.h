#pragma once

#include <GLES2/gl2.h>

namespace engine {

/// A shader program that draws tinted quads. Its fragment shader is given `image`, `texel`, `tint` and
/// `threshold`.
class Program {
 public:
  enum Attribute : GLuint { kPosition, kTexel, kTint };

  /// `fragmentBody` is what `main` does. Throws `std::runtime_error` if it does not compile.
  explicit Program(const char* fragmentBody);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void use() const { glUseProgram(name_); }
  /// The program must be in use.
  void setThreshold(float threshold) const {
    glUniform1f(glGetUniformLocation(name_, "threshold"), threshold);
  }

 private:
  GLuint name_;
};

}  // namespace engine
