#pragma once
// The survivor's content (content/survival/, see its README): this reads the files and hands
// their text to the parsers of the kit and the survival code, and registers each asset type's
// loader with the resource store, so ScriptableSingleton<T>::Instance() finds it on first use.
// Also installs the game's item rules into the survival kit.
#include <memory>
#include <string>

#include "kits/survival/content/content_entries.h"

namespace game {

inline constexpr const char* kSurvivalContentDir = "survival/";

// A content file's text under the content folder; marked missing when it cannot be read.
survival_kit::ContentSource ReadSurvivalSource(const std::string& relative);

// Installs the kit hooks and the loaders of ItemCatalog, BuildingCatalog, VitalsSettings,
// InventoryGridSettings and survival::StartingItems. Calling it again reloads nothing until the
// assets are unloaded.
void InstallSurvival();

}  // namespace game
