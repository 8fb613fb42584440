#pragma once
// The sky's part of the in-game menu's options: while the menu is up, a panel below its buttons
// with a time-of-day slider (drag it to set the hour) and the weather with the progress of its
// current transition.
//
//   SkyOptions                      always on; follows the menu
//     SkyOptionsPanel               shown with the menu: SkyUIController
//       slider, SkyClock            the hour's slider (0 .. 24) and the time it reads
//       transitionBarTrack, transitionBar, SkyWeather
#include "engine/scene.h"

class MainMenus;
class Weather_changer;
namespace sky {
class SkyController;
}

namespace game {

// `sky` and `cycle` are the played level's (either may be missing: the panel then drives the
// scene's sky found by type, and only while the menu is up).
void BuildSkyOptions(engine::Scene& scene, MainMenus& menu, sky::SkyController* sky,
                     Weather_changer* cycle);

}  // namespace game
