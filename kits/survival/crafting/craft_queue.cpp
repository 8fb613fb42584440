#include "kits/survival/crafting/craft_queue.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"

namespace survival_kit {

void CraftQueue::OnStart() {
  if (!inventory) inventory = InventoryManager::Instance();
  if (!inventory) return;
  inventory->CraftRequest.SetTryer({this, &CraftQueue::OnCraftRequest});
  hooked_ = inventory;
}

void CraftQueue::OnDestroy() {
  if (hooked_) hooked_->CraftRequest.RemoveTryer({this, &CraftQueue::OnCraftRequest});
}

std::vector<CraftRow*> CraftQueue::Rows() const {
  std::vector<CraftRow*> out;
  for (const auto& r : rows_)
    if (r) out.push_back(r.get());
  return out;
}

size_t CraftQueue::WaitingCount() const {
  return static_cast<size_t>(std::count_if(waiting_.begin(), waiting_.end(),
                                           [](const auto& r) { return static_cast<bool>(r); }));
}

bool CraftQueue::CanPay(const ItemGrid& grid, const ItemDefinition& item, int amount) {
  for (const RecipeIngredient& ing : item.Recipe->Ingredients)
    if (grid.CountOf(ing.Name) < ing.Amount * amount) return false;
  return true;
}

bool CraftQueue::OnCraftRequest(CraftOrder& order) {
  if (!order.Result || !order.Result->Recipe || order.Amount <= 0 || !rowTemplate) return false;
  if (Rows().size() >= static_cast<size_t>(std::max(0, maxRows))) return false;
  if (!inventory) return false;
  ItemGrid* grid = inventory->Collection(kInventoryCollection);
  // The row takes the whole order's ingredients from the inventory at once: an order the
  // inventory cannot pay for would make items from nothing.
  if (!grid || !CanPay(*grid, *order.Result, order.Amount)) return false;

  engine::GameObject* parent = rowsParent ? rowsParent.get() : &gameObject();
  engine::GameObject& object = scene().Instantiate(rowTemplate, parent->transform().position(),
                                                   engine::Quat(1, 0, 0, 0), parent);
  object.SetSiblingIndex(0);
  CraftRow* row = object.GetComponentInChildren<CraftRow>(true);
  if (!row) {
    engine::log::Error("CraftQueue: the row template carries no crafting row.");
    engine().Destroy(object);
    return false;
  }
  rows_.insert(rows_.begin(), engine::Ref<CraftRow>(row));
  row->Initialize(order, *grid);
  row->Cancel.AddListener({this, &CraftQueue::OnRowCancel});
  if (!active_)
    Begin(*row);
  else
    waiting_.push_back(row);
  return true;
}

void CraftQueue::Begin(CraftRow& row) {
  // Listen before starting: a recipe without duration completes inside StartCrafting.
  active_ = &row;
  row.Complete.AddListener({this, &CraftQueue::OnActiveComplete});
  row.StartCrafting();
}

void CraftQueue::OnActiveComplete() {
  CraftRow* done = active_.get();
  if (done) done->Complete.RemoveListener({this, &CraftQueue::OnActiveComplete});
  Forget(done);
  active_.reset();
  StartNext();
}

void CraftQueue::OnRowCancel(CraftRow* const& row) {
  const bool was_active = active_ == row;
  if (row) {
    row->Cancel.RemoveListener({this, &CraftQueue::OnRowCancel});
    row->Complete.RemoveListener({this, &CraftQueue::OnActiveComplete});
  }
  Forget(row);
  if (was_active) {
    active_.reset();
    StartNext();
  }
}

void CraftQueue::StartNext() {
  while (!waiting_.empty()) {
    engine::Ref<CraftRow> next = waiting_.front();
    waiting_.erase(waiting_.begin());
    if (next) {
      Begin(*next);
      return;
    }
  }
}

void CraftQueue::Forget(CraftRow* row) {
  auto gone = [row](const engine::Ref<CraftRow>& r) { return !r || r.get() == row; };
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(), gone), rows_.end());
  waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), gone), waiting_.end());
}

}  // namespace survival_kit
