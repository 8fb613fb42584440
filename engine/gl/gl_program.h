#pragma once
// A linked shader program with its uniform locations looked up once.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/gl/gl_api.h"
#include "engine/math.h"

namespace engine::gl {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;

  // Compiles and links; on failure returns false with the driver's log in *error.
  bool Build(const std::string& vertex_source, const std::string& fragment_source,
             std::string* error);
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name);

  void Set(const char* name, const glm::mat4& m);
  void Set(const char* name, const glm::mat3& m);
  void Set(const char* name, Vec2 v);
  void Set(const char* name, Vec3 v);
  void Set(const char* name, Vec4 v);
  void Set(const char* name, float v);
  void Set(const char* name, int v);
  void Set(const char* name, const Vec3* values, int count);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
