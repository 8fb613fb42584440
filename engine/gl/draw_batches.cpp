#include "engine/gl/draw_batches.h"

#include <algorithm>
#include <tuple>

namespace engine::gl {

void BatchList::Clear() {
  items_.clear();
  records_.clear();
  batches_.clear();
}

void BatchList::Add(const DrawKey& key, const InstanceRecord& record, float distance) {
  items_.push_back({key, record, distance, items_.size()});
}

void BatchList::Finish() {
  records_.clear();
  batches_.clear();
  // Opaque before see-through, the world before the view model; opaque grouped by mesh and
  // kind, see-through from far to near (ties keep the order they came in).
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    const auto pass = [](const DrawKey& k) { return std::make_tuple(k.viewModel, k.blended); };
    if (pass(a.key) != pass(b.key)) return pass(a.key) < pass(b.key);
    if (a.key.blended) return a.distance > b.distance;
    const auto group = [](const DrawKey& k) {
      return std::make_tuple(static_cast<int>(k.kind), reinterpret_cast<uintptr_t>(k.mesh),
                             k.glowing);
    };
    if (group(a.key) != group(b.key)) return group(a.key) < group(b.key);
    return a.distance < b.distance;  // near first: what they hide is never shaded
  });
  records_.reserve(items_.size());
  for (const Item& item : items_) {
    if (!batches_.empty() && batches_.back().key == item.key &&
        batches_.back().first + static_cast<size_t>(batches_.back().count) == records_.size()) {
      ++batches_.back().count;
    } else {
      batches_.push_back({item.key, records_.size(), 1});
    }
    records_.push_back(item.record);
  }
  // Opaque batches of each pass and kind from the one with the nearest instance outwards.
  std::vector<float> nearest(batches_.size());
  for (size_t i = 0; i < batches_.size(); ++i) nearest[i] = items_[batches_[i].first].distance;
  std::vector<size_t> order(batches_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const DrawKey& ka = batches_[a].key;
    const DrawKey& kb = batches_[b].key;
    const auto pass = [](const DrawKey& k) {
      return std::make_tuple(k.viewModel, k.blended, k.blended ? 0 : static_cast<int>(k.kind));
    };
    if (pass(ka) != pass(kb)) return pass(ka) < pass(kb);
    if (ka.blended) return false;  // see-through batches keep their far-to-near order
    return nearest[a] < nearest[b];
  });
  std::vector<DrawBatch> sorted;
  sorted.reserve(batches_.size());
  for (size_t i : order) sorted.push_back(batches_[i]);
  batches_.swap(sorted);
}

InstanceRecord MakeRecord(const glm::mat4& model, Color color, Color tint, float layer,
                          float tex_scale, float shine, float glow, Color flash_color,
                          float flash) {
  InstanceRecord r;
  for (int c = 0; c < 4; ++c) r.model[c] = model[c];
  r.color = {color.r, color.g, color.b, color.a};
  r.tint = {tint.r, tint.g, tint.b, tint.a};
  r.surface = {layer, tex_scale, shine, glow};
  r.flash = {flash_color.r, flash_color.g, flash_color.b, std::clamp(flash, 0.f, 1.f)};
  return r;
}

}  // namespace engine::gl
