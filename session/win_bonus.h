#pragma once
// The win dialog's bonus (500 coins each time the dialog shows, ads/ads_coins_onwin.h) is owed
// from the moment the level is won, so a run that ends between the win and the dialog (a kill,
// a crash, a flat battery) does not lose it:
//
//   the win        Owe(): the bonus and the unlocked count the win's save will hold, in one commit,
//                  just before the save file is written
//   the dialog     PayOnShow(): "Coins" + the bonus and the debt settled, in one commit
//   next start     SettleAtStart(): a debt left by a run that ended before its dialog is paid
//                  once if the save file holds its win, and dropped with the win otherwise
//
// So the win and its bonus land together: a save file without the win never comes with its
// bonus, and a saved win always brings it, exactly once. Leaving the level before the dialog
// shows (retry, main menu) gives the bonus up, as the dialog never shows.
#include "platform/settings_store.h"

namespace win_bonus {

// `saved_level` is the unlocked level count the win's save writes, or 0 when the win saves
// nothing (a level won again). Owing twice owes once: one win, one dialog.
void Owe(platform::SettingsStore& settings, int amount, int saved_level);
// A showing of the dialog's bonus: pays `amount` and settles what was owed; returns the balance.
int PayOnShow(platform::SettingsStore& settings, int amount);
// Gives up a bonus whose dialog will not show.
void Forgo(platform::SettingsStore& settings);
// Run once at start-up, after the save file is loaded (`unlocked_level` is its Level).
void SettleAtStart(platform::SettingsStore& settings, int unlocked_level);
// What is owed now.
int Owed(platform::SettingsStore& settings);

}  // namespace win_bonus
