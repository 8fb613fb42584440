#pragma once
// How the lit pass draws many things in few calls: every visible mesh becomes one instance
// record, and records of the same mesh and pass are drawn together. Opaque draws are grouped
// by mesh; see-through ones go back to front. Plain CPU work: testable without GL.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine::gl {

class GlMesh;

// What the vertex stage reads per instance (engine/gl/shader_sources.cpp: iModel0 .. iFlash),
// from attribute kFirstInstanceAttribute on, one vec4 each.
struct InstanceRecord {
  Vec4 model[4];  // columns
  Vec4 color;     // the renderer's look: rgb, opacity
  Vec4 tint;      // rgb over every part, opacity; w: a phase of its own for the wind
  Vec4 surface;   // texture layer, texture repeats per metre, shine, glow (0: lit)
  Vec4 flash;     // rgb, amount
};
inline constexpr unsigned kFirstInstanceAttribute = 4;
inline constexpr unsigned kInstanceAttributeCount = sizeof(InstanceRecord) / sizeof(Vec4);

enum class SurfaceKind { Mesh = 0, Terrain = 1, Water = 2 };

struct DrawKey {
  const GlMesh* mesh = nullptr;
  SurfaceKind kind = SurfaceKind::Mesh;
  bool blended = false;    // drawn see-through, after the opaque world
  bool viewModel = false;  // drawn last, over the world (first-person weapons)
  bool glowing = false;    // see-through glow keeps its bloom
  friend bool operator==(const DrawKey&, const DrawKey&) = default;
};

struct DrawBatch {
  DrawKey key;
  size_t first = 0;  // index of its first record
  int count = 0;
};

class BatchList {
 public:
  void Clear();
  // One instance; `distance` from the eye orders the see-through ones.
  void Add(const DrawKey& key, const InstanceRecord& record, float distance);
  // Groups what was added: opaque batches by mesh (the world's first, the view model's after),
  // then see-through ones from the farthest to the nearest, each pass's view-model draws last.
  void Finish();

  const std::vector<InstanceRecord>& records() const { return records_; }
  const std::vector<DrawBatch>& batches() const { return batches_; }
  size_t instanceCount() const { return records_.size(); }

 private:
  struct Item {
    DrawKey key;
    InstanceRecord record;
    float distance;
    size_t order;
  };
  std::vector<Item> items_;
  std::vector<InstanceRecord> records_;
  std::vector<DrawBatch> batches_;
};

// The record of a mesh placed by `model`, with the renderer's look.
InstanceRecord MakeRecord(const glm::mat4& model, Color color, Color tint, float layer,
                          float tex_scale, float shine, float glow, Color flash_color, float flash);

}  // namespace engine::gl
