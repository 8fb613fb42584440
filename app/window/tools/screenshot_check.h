#pragma once
// Checks that a screenshot shows real content without asking for exact pixels: the image is not
// blank, a region's dominant colour is near the expected one, two regions differ (a button
// stands out from its background), the sky sits above the ground.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app::shots {

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // rows top first
};

struct Region {  // fractions of the image, origin top left
  float x = 0, y = 0, w = 1, h = 1;
};

struct Rgb {
  float r = 0, g = 0, b = 0;  // 0 .. 255
};

std::optional<Image> LoadImage(const std::string& path, std::string* error);

// Standard deviation of the luminance (0 .. 255) over the region.
float LuminanceStdDev(const Image& image, const Region& region = {});
// The mean colour of the most common colour (pixels bucketed 16 levels a channel).
Rgb DominantColor(const Image& image, const Region& region = {});
// The plain mean of every pixel's colour.
Rgb MeanColor(const Image& image, const Region& region = {});
float Luminance(Rgb c);
float ColorDistance(Rgb a, Rgb b);
// Blue over red and not dark: a day or dusk sky rather than ground or a menu backdrop.
bool LooksLikeSky(Rgb c);
// How many colours the region shows, each channel cut to 5 bits: a flat plane shows a handful,
// a lit, textured world hundreds.
int DistinctColors(const Image& image, const Region& region = {});
// The share of the region's pixels where the luminance changes by more than `step` to the next
// pixel right and down together: the outlines and texture a flat plane lacks.
float EdgeShare(const Image& image, const Region& region = {}, float step = 24.f);

// The targets a screenshot's layout report (FILE.layout.json, app/window/layout_report.h) names.
struct Box {
  std::string name;
  float x = 0, y = 0, w = 0, h = 0;
};
struct LayoutReport {
  float width = 0, height = 0, minTarget = 0;
  std::optional<Box> banner;
  std::vector<Box> buttons, touch;
  std::vector<Box> readouts;  // HUD panels read in play (older reports have none)
};
std::optional<LayoutReport> LoadLayoutReport(const std::string& path, std::string* error);
// One line a fault, empty when the layout is clean: no touch control's hit area, no button and
// no readout meets the banner, no two buttons overlap, no touch control covers a readout, none
// lies off the screen, and every button and control is at least the report's minimum target in
// both directions.
std::vector<std::string> LayoutFaults(const LayoutReport& report);

// The command line tool:
//   check_screenshot FILE.png [--min-stddev V] [--color X,Y,W,H=R,G,B[~TOL]]
//                    [--differs X,Y,W,H:X,Y,W,H[~TOL]] [--varied X,Y,W,H[=V]]
//                    [--sky-above-ground] [--mean-differs OTHER.png[~TOL]]
//                    [--brighter-than OTHER.png] [--layout [REPORT.json]]
//                    [--colors X,Y,W,H=N] [--edges X,Y,W,H=SHARE]
// Regions are fractions of the image. --mean-differs compares the mean colour of the whole
// image with another's (the same scene in other light); --brighter-than its mean luminance;
// --layout checks the layout report written beside the image (LayoutFaults); --colors wants
// more than N distinct colours in the region, --edges more than SHARE (0 .. 1) of its pixels on
// an edge (DistinctColors, EdgeShare). Prints
// one line a check; returns 0 when all pass, 1 when one fails, 2 for a bad command line or an
// unreadable image.
int RunCheckScreenshot(const std::vector<std::string>& args, std::ostream& out);

}  // namespace app::shots
