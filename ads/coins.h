#pragma once
// The coin balance in the settings store (settings::kCoins, "Coins", 0 when absent).
#include "platform/settings_store.h"

// Adds `amount` and returns the new balance; the balance stops at the largest integer instead
// of wrapping round to a negative one. Pass a platform::SettingsTransaction to pay with other
// writes in one commit.
int AddCoins(platform::SettingsStore& settings, int amount);
