#pragma once
// What the renderer draws into and samples from besides the window: the generated surface
// textures as two texture arrays (albedo, normals), the shadow map (a depth texture that
// compares, so one fetch is already a filtered tap), and colour targets (the world at its render
// scale, the bloom's quarter-size pair). Needs a current GL context.
#include <vector>

#include "engine/gl/gl_api.h"
#include "engine/gl/surface_textures.h"

namespace engine::gl {

class GlTextureArray {
 public:
  GlTextureArray() = default;
  ~GlTextureArray();
  GlTextureArray(const GlTextureArray&) = delete;
  GlTextureArray& operator=(const GlTextureArray&) = delete;

  // The layers' albedo (or normal maps) with mipmaps, repeating.
  void Upload(const std::vector<SurfaceTexture>& layers, bool normals);
  void Bind(int unit) const;

 private:
  GLuint texture_ = 0;
};

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // (Re)makes the map at `size` texels a side; false when the driver refuses the target.
  bool Resize(int size);
  int size() const { return size_; }
  GLuint framebuffer() const { return framebuffer_; }
  void Bind(int unit) const;

 private:
  void Release();
  GLuint texture_ = 0, framebuffer_ = 0;
  int size_ = 0;
};

class ColorTarget {
 public:
  ColorTarget() = default;
  ~ColorTarget();
  ColorTarget(const ColorTarget&) = delete;
  ColorTarget& operator=(const ColorTarget&) = delete;

  // An RGBA8 colour texture (linear filtered, clamped), with a depth buffer when asked; remade
  // only when the size changes. False when the driver refuses the target.
  bool Resize(int width, int height, bool with_depth);
  int width() const { return width_; }
  int height() const { return height_; }
  GLuint framebuffer() const { return framebuffer_; }
  void Bind(int unit) const;

 private:
  void Release();
  GLuint texture_ = 0, depth_ = 0, framebuffer_ = 0;
  int width_ = 0, height_ = 0;
  bool with_depth_ = false;
};

}  // namespace engine::gl
