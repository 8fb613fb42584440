#pragma once
// What a screenshot cannot show by its pixels alone: where the touch targets are. Written
// beside each window screenshot (FILE.png gets FILE.layout.json) for the screenshot checker:
//
//   { "width": 1280, "height": 720, "minTarget": 48,       pixels; 48 dp on this screen
//     "banner": [x, y, w, h] or null,                      the advertising banner on screen
//     "buttons": [{"name": "PlayBtn", "rect": [x, y, w, h]}, ...],
//                 the buttons a tap can reach now: on top at their centre, clickable
//     "touch": [{"name": "Touch Fire", "rect": [...]}, ...] }
//                 in play, the on-screen controls' hit areas (the stick's home circle too)
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct TouchLayout;

// `touch` is null outside play.
std::string LayoutReportJson(engine::Engine& engine, const TouchLayout* touch);
// "shots/menu.png" -> "shots/menu.layout.json"
std::string LayoutReportPath(const std::string& png_path);

}  // namespace app
