#pragma once
// A mesh uploaded to the GPU: one vertex array with its buffers.
#include "engine/gl/gl_api.h"
#include "engine/gl/mesh_builder.h"

namespace engine::gl {

class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void Draw() const;

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei index_count_ = 0;
};

}  // namespace engine::gl
