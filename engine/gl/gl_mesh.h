#pragma once
// A mesh uploaded to the GPU: one vertex array with its buffers, drawn instanced from a buffer
// of per-instance records (engine/gl/draw_batches.h).
#include "engine/gl/gl_api.h"
#include "engine/gl/mesh_builder.h"

namespace engine::gl {

class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // `count` instances whose records start `offset` bytes into `instances`.
  void DrawInstanced(GLuint instances, size_t offset, int count) const;
  const Bounds& bounds() const { return bounds_; }
  int vertexCount() const { return vertex_count_; }
  int triangleCount() const { return index_count_ / 3; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei index_count_ = 0;
  int vertex_count_ = 0;
  Bounds bounds_;
};

}  // namespace engine::gl
