#pragma once
// The game's item rules plugged into the survival kit: every collection is made of ItemHolders
// and spreads amounts with SlotCollectionTools. Calling it again changes nothing.
namespace survival {

void InstallSurvivalKitHooks();

}  // namespace survival
