#include "survival/survivor_hud.h"

#include <string>

#include "engine/ui_layer.h"
#include "kits/survival/building/building_wheel.h"
#include "kits/survival/crafting/craft_queue.h"
#include "kits/survival/crafting/crafting_tab.h"
#include "kits/survival/items/inventory_manager.h"
#include "kits/survival/player/hotbar.h"
#include "kits/survival/presentation/hud_controller.h"
#include "survival/building_wheel_view.h"
#include "survival/crafting_view.h"
#include "survival/damage_gui.h"
#include "survival/inventory_grid_settings.h"
#include "survival/item_window.h"
#include "survival/play_hud_views.h"
#include "survival/player_event_handler.h"

namespace survival {

namespace {

using engine::GameObject;
using engine::Scene;
namespace colors = hud::colors;
using hud::kPlayOrder;
using hud::kWindowOrder;

constexpr int kShownSlotsLimit = InventoryGridSettings::kMaxSlots;  // cells prepared per grid

template <class T>
std::function<void()> Call(T& target, void (T::*op)()) {
  return [ref = engine::Ref<T>(target), op] {
    if (T* t = ref.get()) (t->*op)();
  };
}

// Pictures and words that only show: a press there belongs to what lies beneath.
GameObject& ShowOnly(Scene& scene, GameObject& parent, const std::string& name) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.AddComponentWith<engine::CanvasGroup>([](engine::CanvasGroup& g) {
    g.interactable = false;
    g.blocksRaycasts = false;
  });
  return o;
}

void BuildPlay(Scene& scene, GameObject& root, GameObject& survivor) {
  GameObject& play_root = scene.CreateObject("Play", &root);
  GameObject& play = ShowOnly(scene, play_root, "PlayInfo");
  auto& vitals = root.AddComponent<hud::VitalsView>();
  vitals.panel = &hud::Panel(scene, play, "VitalsPanel", {0.05f, 0.05f, 0.06f, 0.55f}, kPlayOrder);
  vitals.panel->gameObject().tag = engine::kReadoutTag;
  const char* names[] = {"Health", "Stamina", "Hunger", "Thirst"};
  const char* shown[] = {"Health", "Stamina", "Food", "Water"};
  for (size_t i = 0; i < 4; ++i) {
    vitals.labels[i] = &hud::Text(scene, play, std::string(names[i]) + "Label", colors::kText,
                                  kPlayOrder + 1, engine::TextAlign::Left);
    vitals.labels[i]->text = shown[i];
    vitals.bars[i] =
        &hud::Bar(scene, play, std::string(names[i]) + "Bar", colors::kAccent, kPlayOrder + 1);
  }

  // The hotbar takes its taps itself, and never the pointer.
  GameObject& bar = scene.CreateObject("SurvivorHotbar", &play_root);
  bar.AddComponentWith<engine::UiLayer>(
      [](engine::UiLayer& l) { l.holdsPointer = engine::UiLayer::Hold::Never; });
  auto& hotbar = root.AddComponent<hud::HotbarView>();
  auto* kit_hotbar = survivor.GetComponent<survival_kit::Hotbar>();
  auto* inventory = survivor.GetComponent<survival_kit::InventoryManager>();
  const int slots = inventory ? inventory->hotbarSlots : 6;
  for (int i = 0; i < slots && i < kShownSlotsLimit; ++i) {
    hud::ItemCellView v = hud::ItemCellView::Make(
        scene, bar, "SelectHotbar(" + std::to_string(i) + ")", true, kPlayOrder + 2);
    if (auto* b = dynamic_cast<engine::UiButton*>(v.face.get()))
      b->onClick = [ref = engine::Ref<survival_kit::Hotbar>(kit_hotbar), i] {
        if (auto* h = ref.get()) h->Select(i);
      };
    hotbar.slots.push_back(v);
  }

  auto& prompt = root.AddComponent<hud::PromptView>();
  prompt.panel =
      &hud::Panel(scene, play, "InteractionPromptPanel", {0.05f, 0.05f, 0.06f, 0.6f}, kPlayOrder);
  prompt.text = &hud::Text(scene, play, "InteractionPrompt", colors::kText, kPlayOrder + 1);

  auto& status = root.AddComponent<hud::StatusView>();
  status.queue = survivor.GetComponentInChildren<survival_kit::CraftQueue>();
  status.crafting = &hud::Text(scene, play, "CraftingProgress", colors::kText, kPlayOrder + 1);
  status.building = &hud::Text(scene, play, "BuildHint", colors::kText, kPlayOrder + 1);
  status.shade =
      &hud::Panel(scene, root, "StatusShade", {0.02f, 0.02f, 0.04f, 0.72f}, kPlayOrder + 12);
  status.notice = &hud::Text(scene, root, "StatusNotice", colors::kText, kPlayOrder + 13);
  for (engine::UiElement* e : {static_cast<engine::UiElement*>(status.shade.get()),
                               static_cast<engine::UiElement*>(status.notice.get())})
    e->SetEnabled(false);
}

void BuildDamage(Scene& scene, GameObject& root) {
  GameObject& overlay = ShowOnly(scene, root, "DamageOverlay");
  auto& blood =
      hud::Image(scene, overlay, "BloodScreen", {0.75f, 0.04f, 0.03f, 0}, kPlayOrder + 10);
  auto& indicator =
      hud::Image(scene, overlay, "DamageIndicator", {0.95f, 0.15f, 0.1f, 0}, kPlayOrder + 11);
  auto& gui = root.AddComponentWith<DamageGUI>([&](DamageGUI& d) {
    d.m_BloodScreenFader.image = &blood;
    d.m_BloodScreenFader.minAlpha = 0.15f;
    d.m_BloodScreenFader.fadeInSpeed = 10;
    d.m_BloodScreenFader.fadeOutSpeed = 1.6f;
    d.m_BloodScreenFader.pause = 0.1f;
    d.m_IndicatorRT = &indicator.gameObject();
    d.m_IndicatorFader.image = &indicator;
    d.m_IndicatorFader.fadeInSpeed = 12;
    d.m_IndicatorFader.fadeOutSpeed = 0.7f;
    d.m_IndicatorFader.pause = 1.2f;
  });
  root.AddComponentWith<hud::DamageView>([&](hud::DamageView& v) {
    v.damage = &gui;
    v.blood = &blood;
    v.indicator = &indicator;
  });
}

GameObject& BuildBagPage(Scene& scene, GameObject& window, hud::ItemWindow& w,
                         survival_kit::InventoryManager* inventory) {
  GameObject& page = scene.CreateObject("BagPage", &window);
  w.bagPage = &page;
  const int o = kWindowOrder + 2;
  const char* titles[] = {"Worn", "Bag", "Hotbar", "Chest"};
  for (size_t k = 0; k < 4; ++k) {
    w.labels[k] = &hud::Text(scene, page, std::string(titles[k]) + "Label", colors::kMuted, o,
                             engine::TextAlign::Left);
    w.labels[k]->text = titles[k];
  }
  const auto cells = [&](std::vector<hud::ItemCellView>& into, const std::string& name, int n) {
    for (int i = 0; i < n && i < kShownSlotsLimit; ++i)
      into.push_back(
          hud::ItemCellView::Make(scene, page, name + "[" + std::to_string(i) + "]", false, o));
  };
  std::vector<survival_kit::EquipmentSlot> worn =
      inventory ? inventory->equipmentSlots : std::vector<survival_kit::EquipmentSlot>{};
  cells(w.equipment, "EquipmentSlot", static_cast<int>(worn.size()));
  for (size_t i = 0; i < worn.size(); ++i)
    w.equipment[i].emptyLabel = survival_kit::EquipmentSlotName(worn[i]);
  cells(w.bag, "InventorySlot", inventory ? inventory->inventorySlots : 24);
  cells(w.belt, "HotbarSlot", inventory ? inventory->hotbarSlots : 6);
  cells(w.chest, "ContainerSlot", 12);
  w.split = &hud::Button(scene, page, "SplitStacks", "Half", colors::kButton,
                         Call(w, &hud::ItemWindow::ToggleSplit), o);
  w.tooltip = &hud::Panel(scene, page, "Tooltip", {0.06f, 0.05f, 0.04f, 0.9f}, o);
  w.tooltipName =
      &hud::Text(scene, page, "TooltipName", colors::kAccent, o + 1, engine::TextAlign::Left);
  w.tooltipText =
      &hud::Text(scene, page, "TooltipText", colors::kText, o + 1, engine::TextAlign::Left);
  w.dragIcon = hud::ItemCellView::Make(scene, page, "DragIcon", false, kWindowOrder + 9);
  w.dragIcon.SetEnabled(false);
  return page;
}

GameObject& BuildCraftingPage(Scene& scene, GameObject& window, GameObject& survivor,
                              survival_kit::InventoryManager* inventory) {
  GameObject& page = scene.CreateObject("CraftingPage", &window);
  const int o = kWindowOrder + 2;
  auto& view = page.AddComponent<hud::CraftingView>();
  view.queue = survivor.GetComponentInChildren<survival_kit::CraftQueue>();
  // One tab per category that has recipes.
  std::vector<survival_kit::CraftingTab*> tabs;
  if (inventory && inventory->Catalog())
    for (const std::string& category : inventory->Catalog()->Categories) {
      if (inventory->Catalog()->RecipesIn(category).empty()) continue;
      GameObject& o_tab = scene.CreateObject("SelectCategory(" + category + ")", &page);
      auto& tab =
          o_tab.AddComponentWith<survival_kit::CraftingTab>([&](survival_kit::CraftingTab& t) {
            t.DisplayName = category;
            t.Category = category;
          });
      auto& b = o_tab.AddComponent<engine::UiButton>();
      b.label = category;
      b.color = colors::kButton;
      b.order = o + 1;
      b.onClick = Call(tab, &survival_kit::CraftingTab::Press);
      tabs.push_back(&tab);
      view.tabs.emplace_back(b);
    }
  view.categoryTitle =
      &hud::Text(scene, page, "CategoryTitle", colors::kAccent, o, engine::TextAlign::Left);
  auto& menu = page.AddComponentWith<CraftingMenu>([&](CraftingMenu& m) {
    if (!tabs.empty()) m.m_FirstSelected = tabs.front();
    m.m_CategoryName = view.categoryTitle;
    m.m_SelectionHighlight = [](Scene& s) -> GameObject& {
      GameObject& glow = s.CreateObject("TabHighlight");
      auto& p = glow.AddComponent<engine::UiPanel>();
      p.color = {0.98f, 0.8f, 0.35f, 1};
      p.order = kWindowOrder + 2;
      return glow;
    };
  });
  view.menu = &menu;
  for (int i = 0; i < 8; ++i) {
    auto& b = hud::Button(
        scene, page, "SelectRecipe(" + std::to_string(i) + ")", "", colors::kButton,
        [ref = engine::Ref<hud::CraftingView>(view), i] {
          if (auto* v = ref.get()) v->SelectRecipe(i);
        },
        o + 1);
    view.recipeButtons.emplace_back(b);
  }
  view.detailPanel = &hud::Panel(scene, page, "RecipePanel", {0.06f, 0.05f, 0.04f, 0.9f}, o);
  view.recipeName =
      &hud::Text(scene, page, "RecipeName", colors::kAccent, o + 1, engine::TextAlign::Left);
  view.recipeText =
      &hud::Text(scene, page, "RecipeText", colors::kMuted, o + 1, engine::TextAlign::Left);
  for (int i = 0; i < 4; ++i)
    view.ingredients.emplace_back(hud::Text(scene, page, "Ingredient[" + std::to_string(i) + "]",
                                            colors::kText, o + 1, engine::TextAlign::Left));
  view.recipeTime =
      &hud::Text(scene, page, "RecipeTime", colors::kMuted, o + 1, engine::TextAlign::Left);
  view.amountDown = &hud::Button(
      scene, page, "CraftAmountDown", "-", colors::kButton,
      [ref = engine::Ref<hud::CraftingView>(view)] {
        if (auto* v = ref.get()) v->ChangeAmount(-1);
      },
      o + 1);
  view.amountText = &hud::Text(scene, page, "CraftAmountText", colors::kText, o + 1);
  view.amountUp = &hud::Button(
      scene, page, "CraftAmountUp", "+", colors::kButton,
      [ref = engine::Ref<hud::CraftingView>(view)] {
        if (auto* v = ref.get()) v->ChangeAmount(1);
      },
      o + 1);
  view.craft = &hud::Button(scene, page, "CraftItem", "Craft", colors::kGood,
                            Call(view, &hud::CraftingView::CraftItem), o + 1);
  view.queueTitle =
      &hud::Text(scene, page, "QueueTitle", colors::kAccent, o, engine::TextAlign::Left);
  return page;
}

GameObject& BuildWindow(Scene& scene, GameObject& root, GameObject& survivor,
                        survival_kit::HudController& hud) {
  auto* inventory = survivor.GetComponent<survival_kit::InventoryManager>();
  GameObject& window = scene.CreateObject("InventoryWindow", &root);
  auto& w = window.AddComponent<hud::ItemWindow>();
  w.dim = &hud::Panel(scene, window, "WindowDim", {0, 0, 0, 0.7f}, kWindowOrder - 1);
  w.frame = &hud::Panel(scene, window, "WindowFrame", colors::kFrame, kWindowOrder);
  w.inventoryTab = &hud::Button(
      scene, window, "ShowInventoryPage", "Bag", colors::kButton,
      [ref = engine::Ref<survival_kit::HudController>(hud)] {
        if (auto* h = ref.get()) h->OpenInventory();
      },
      kWindowOrder + 1);
  w.craftingTab = &hud::Button(
      scene, window, "ShowCraftingPage", "Crafting", colors::kButton,
      [ref = engine::Ref<survival_kit::HudController>(hud)] {
        if (auto* h = ref.get()) h->OpenCrafting();
      },
      kWindowOrder + 1);
  w.close = &hud::Button(scene, window, "CloseWindow", "", colors::kBad,
                         Call(hud, &survival_kit::HudController::Close), kWindowOrder + 1);
  w.close->sprite = "close";
  BuildBagPage(scene, window, w, inventory);
  BuildCraftingPage(scene, window, survivor, inventory);
  return window;
}

GameObject& BuildWheel(Scene& scene, GameObject& root, GameObject& survivor) {
  GameObject& menu = scene.CreateObject("BuildingWheelMenu", &root);
  menu.AddComponent<engine::UiLayer>();
  auto* wheel = survivor.GetComponent<survival_kit::BuildingWheel>();
  auto& view = menu.AddComponent<hud::BuildingWheelView>();
  view.wheel = wheel;
  view.shade = &hud::Panel(scene, menu, "WheelShade", {0, 0, 0, 0.45f}, kWindowOrder);
  view.title = &hud::Text(scene, menu, "WheelTitle", colors::kText, kWindowOrder + 1);
  view.title->text = "Build";
  const size_t n = wheel && wheel->pieces ? wheel->pieces->Pieces.size() : 0;
  for (size_t i = 0; i < n; ++i) {
    const int index = static_cast<int>(i);
    auto& b = hud::Button(
        scene, menu, "ChoosePiece(" + std::to_string(i) + ")", "", colors::kButton,
        [ref = engine::Ref<survival_kit::BuildingWheel>(wheel), index] {
          if (auto* w = ref.get()) w->Choose(index);
        },
        kWindowOrder + 1);
    view.pieces.emplace_back(b);
    view.names.emplace_back(
        hud::Text(scene, b.gameObject(), "PieceName", colors::kText, kWindowOrder + 2));
    view.costs.emplace_back(
        hud::Text(scene, b.gameObject(), "PieceCost", colors::kMuted, kWindowOrder + 2));
  }
  view.cancel = &hud::Button(scene, menu, "CancelBuilding", "Stop\nbuilding", colors::kBad,
                             Call(view, &hud::BuildingWheelView::CancelBuilding), kWindowOrder + 1);
  return menu;
}

}  // namespace

GameObject& BuildSurvivorHud(Scene& scene, GameObject& survivor) {
  GameObject& root = scene.CreateObject("SurvivorHud", &survivor);
  auto& controller =
      root.AddComponentWith<survival_kit::HudController>([&](survival_kit::HudController& h) {
        h.player = survivor.GetComponent<PlayerEventHandler>();
      });
  BuildPlay(scene, root, survivor);
  BuildDamage(scene, root);
  GameObject& window = BuildWindow(scene, root, survivor, controller);
  GameObject& wheel = BuildWheel(scene, root, survivor);
  root.AddComponentWith<hud::HudPages>([&](hud::HudPages& p) {
    p.play = root.children().front();
    p.window = &window;
    for (GameObject* child : window.children()) {
      if (child->name() == "BagPage") p.inventory = child;
      if (child->name() == "CraftingPage") p.craftingPage = child;
    }
    p.wheel = &wheel;
  });
  window.SetActive(false);
  wheel.SetActive(false);
  return root;
}

}  // namespace survival
