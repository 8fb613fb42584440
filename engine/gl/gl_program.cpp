#include "engine/gl/gl_program.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {

GLuint Compile(GLenum kind, const std::string& source, std::string* error) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " shader does not compile: " + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : program_(other.program_), locations_(std::move(other.locations_)) {
  other.program_ = 0;
  other.locations_.clear();
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (program_) glDeleteProgram(program_);
    program_ = other.program_;
    locations_ = std::move(other.locations_);
    other.program_ = 0;
    other.locations_.clear();
  }
  return *this;
}

bool GlProgram::Build(const std::string& vertex_source, const std::string& fragment_source,
                      std::string* error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex_source, error);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment_source, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    *error = std::string("shader program does not link: ") + log.data();
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  return true;
}

GLint GlProgram::Uniform(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const GLint location = glGetUniformLocation(program_, name);
  locations_.emplace(name, location);
  return location;
}

void GlProgram::Set(const char* name, const glm::mat4& m) {
  glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const char* name, const glm::mat3& m) {
  glUniformMatrix3fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const char* name, Vec2 v) {
  glUniform2f(Uniform(name), v.x, v.y);
}
void GlProgram::Set(const char* name, Vec3 v) {
  glUniform3f(Uniform(name), v.x, v.y, v.z);
}
void GlProgram::Set(const char* name, Vec4 v) {
  glUniform4f(Uniform(name), v.x, v.y, v.z, v.w);
}
void GlProgram::Set(const char* name, float v) {
  glUniform1f(Uniform(name), v);
}
void GlProgram::Set(const char* name, int v) {
  glUniform1i(Uniform(name), v);
}
void GlProgram::Set(const char* name, const Vec3* values, int count) {
  glUniform3fv(Uniform(name), count, glm::value_ptr(values[0]));
}

}  // namespace engine::gl
