#pragma once
// The options dialog, built into the screen that opens it (the main menu, the gameplay pause
// panel): "Options", a dialog layer of its own, switched off until its opener's button shows it.
// Widgets are named for scripts and tests: the tabs ShowSection(N), the rows OptionRow[N] with
// their arrows OptionLess[N] / OptionMore[N] and texts OptionLabel[N] / OptionValue[N], the
// paging buttons PageUp / PageDown, CloseOptions, and the touch layout's OptionsPreview.
#include "engine/game_object.h"
#include "engine/scene.h"

namespace game {

// `order`: the drawing order to build at, above whatever opens it.
engine::GameObject& BuildOptionsDialog(engine::Scene& scene, engine::GameObject* parent, int order);

}  // namespace game
