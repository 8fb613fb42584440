#include "app/window/tools/screenshot_check.h"

#include <stb/stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace app::shots {
namespace {

// A little level: sky above, ground below, one bright button in the middle.
Image Scene(int w = 64, int h = 48) {
  Image img{w, h, std::vector<unsigned char>(static_cast<size_t>(w) * h * 3)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &img.rgb[(static_cast<size_t>(y) * w + x) * 3];
      const bool sky = y < h / 2;
      const bool button = x >= w * 3 / 8 && x < w * 5 / 8 && y >= h * 3 / 8 && y < h * 5 / 8;
      const int c[3] = {button ? 240 : (sky ? 120 : 70), button ? 170 : (sky ? 170 : 110),
                        button ? 40 : (sky ? 235 : 50)};
      for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(c[k]);
    }
  return img;
}

Image Flat(unsigned char v) {
  return {32, 32, std::vector<unsigned char>(32 * 32 * 3, v)};
}

class ScreenshotFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ew_shot_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const Image& img, const std::string& name) {
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(
        stbi_write_png(path.c_str(), img.width, img.height, 3, img.rgb.data(), img.width * 3));
    return path;
  }
  int Run(std::vector<std::string> args, std::string* output = nullptr) {
    std::ostringstream out;
    const int status = RunCheckScreenshot(args, out);
    if (output) *output = out.str();
    return status;
  }
  std::filesystem::path dir_;
};

TEST(ScreenshotCheckTest, BlankImagesHaveNoSpread) {
  EXPECT_EQ(LuminanceStdDev(Flat(0)), 0.f);
  EXPECT_EQ(LuminanceStdDev(Flat(200)), 0.f);
  EXPECT_GT(LuminanceStdDev(Scene()), 20.f);
  EXPECT_EQ(LuminanceStdDev(Scene(), {0, 0, 1, 0.3f}), 0.f) << "the sky band alone is flat";
}

TEST(ScreenshotCheckTest, DominantColourIgnoresASmallerPatch) {
  const Rgb sky = DominantColor(Scene(), {0, 0, 1, 0.5f});
  EXPECT_LT(ColorDistance(sky, {120, 170, 235}), 1.f);
  const Rgb button = DominantColor(Scene(), {0.4f, 0.4f, 0.2f, 0.2f});
  EXPECT_LT(ColorDistance(button, {240, 170, 40}), 1.f);
  EXPECT_TRUE(LooksLikeSky(sky));
  EXPECT_FALSE(LooksLikeSky({70, 110, 50}));
  EXPECT_FALSE(LooksLikeSky({5, 6, 20})) << "a black menu backdrop is not sky";
}

TEST_F(ScreenshotFileTest, ToolPassesARealSceneAndFailsABlankOne) {
  const std::string scene = Write(Scene(), "scene.png");
  std::string out;
  EXPECT_EQ(Run({scene, "--sky-above-ground", "--color", "0.4,0.4,0.2,0.2=240,170,40", "--differs",
                 "0.4,0.4,0.2,0.2:0,0.8,1,0.2", "--varied", "0,0.3,1,0.4=20"},
                &out),
            0)
      << out;
  const std::string blank = Write(Flat(0), "blank.png");
  EXPECT_EQ(Run({blank}, &out), 1);
  EXPECT_NE(out.find("FAIL: not blank"), std::string::npos) << out;
}

TEST_F(ScreenshotFileTest, EachFailingCheckIsReported) {
  const std::string scene = Write(Scene(), "scene.png");
  const std::vector<std::vector<std::string>> failing = {
      {"--color", "0,0,1,0.2=255,0,0~30"},          // sky is not red
      {"--differs", "0,0,1,0.2:0.1,0.05,0.5,0.1"},  // sky against more sky
      {"--varied", "0,0,1,0.3"},                    // a flat band has no detail
      {"--min-stddev", "200"},
  };
  for (auto args : failing) {
    args.insert(args.begin(), scene);
    std::string out;
    EXPECT_EQ(Run(args, &out), 1) << args[1] << ": " << out;
    EXPECT_NE(out.find("FAIL"), std::string::npos) << out;
  }
  // Ground on top and sky below is not a level seen upright.
  Image upside_down = Scene();
  std::vector<unsigned char> flipped;
  for (int y = upside_down.height - 1; y >= 0; --y)
    flipped.insert(flipped.end(), upside_down.rgb.begin() + y * upside_down.width * 3,
                   upside_down.rgb.begin() + (y + 1) * upside_down.width * 3);
  upside_down.rgb = flipped;
  EXPECT_EQ(Run({Write(upside_down, "flipped.png"), "--sky-above-ground"}), 1);
}

TEST_F(ScreenshotFileTest, BadCommandLinesAndFilesAreUsageErrors) {
  const std::string scene = Write(Scene(), "scene.png");
  EXPECT_EQ(Run({}), 2);
  EXPECT_EQ(Run({(dir_ / "missing.png").string()}), 2);
  std::ofstream((dir_ / "junk.png").string()) << "not a png";
  EXPECT_EQ(Run({(dir_ / "junk.png").string()}), 2);
  for (const char* bad : {"--color=1", "--nonsense", "--color"}) {
    EXPECT_EQ(Run({scene, bad}), 2) << bad;
  }
  EXPECT_EQ(Run({scene, "--color", "0,0,1=1,2,3"}), 2);
  EXPECT_EQ(Run({scene, "--color", "0,0,1,1=a,b,c"}), 2);
  EXPECT_EQ(Run({scene, "--differs", "0,0,1,1"}), 2);
  EXPECT_EQ(Run({scene, "--varied", "0,0,0,1"}), 2) << "an empty region";
}

// A lit world: ground whose shade and hue wander, and dark trunks standing on it.
Image Detailed(int w = 64, int h = 48) {
  Image img{w, h, std::vector<unsigned char>(static_cast<size_t>(w) * h * 3)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &img.rgb[(static_cast<size_t>(y) * w + x) * 3];
      const bool trunk = x % 9 < 2;
      p[0] = static_cast<unsigned char>(trunk ? 40 : 60 + (x * 7 + y * 3) % 120);
      p[1] = static_cast<unsigned char>(trunk ? 30 : 90 + (x * 3 + y * 11) % 140);
      p[2] = static_cast<unsigned char>(trunk ? 20 : 30 + (x * 13 + y * 5) % 90);
    }
  return img;
}

TEST_F(ScreenshotFileTest, AFlatPlaneHasFewColoursAndNoEdges) {
  EXPECT_EQ(DistinctColors(Flat(90)), 1);
  EXPECT_EQ(EdgeShare(Flat(90)), 0.f);
  EXPECT_LE(DistinctColors(Scene()), 3);
  // The scene's only edges are the outlines of its bands and button: a small share.
  EXPECT_LT(EdgeShare(Scene()), 0.1f);
  EXPECT_GT(DistinctColors(Detailed()), 300);
  EXPECT_GT(EdgeShare(Detailed()), 0.2f);
  // A region sees only its own pixels: the sky band of the scene is one colour.
  EXPECT_EQ(DistinctColors(Scene(), {0, 0, 1, 0.3f}), 1);

  const std::string flat = Write(Scene(), "flat.png"), world = Write(Detailed(), "world.png");
  std::string out;
  EXPECT_EQ(Run({world, "--colors", "0,0,1,1=200", "--edges", "0,0,1,1=0.1"}, &out), 0) << out;
  EXPECT_EQ(Run({flat, "--colors", "0,0,1,1=200"}, &out), 1) << out;
  EXPECT_NE(out.find("FAIL: region"), std::string::npos) << out;
  EXPECT_EQ(Run({flat, "--edges", "0,0,1,1=0.1"}, &out), 1) << out;
  EXPECT_EQ(Run({world, "--colors", "0,0,1,1"}), 2) << "no count";
  EXPECT_EQ(Run({world, "--edges", "0,0,1,1=a"}), 2);
}

TEST_F(ScreenshotFileTest, MeanColoursOfTwoShotsAreCompared) {
  Image darker = Scene();
  for (unsigned char& c : darker.rgb) c = static_cast<unsigned char>(c / 3);
  const std::string day = Write(Scene(), "day.png"), night = Write(darker, "night.png");
  const Rgb mean = MeanColor(Scene());
  // 1440 pixels of sky, 1440 of ground, 192 of the button.
  EXPECT_NEAR(mean.b, (235 * 1440 + 50 * 1440 + 40 * 192) / 3072.f, 0.01f);
  std::string out;
  EXPECT_EQ(Run({day, "--mean-differs", night, "--brighter-than", night}, &out), 0) << out;
  EXPECT_EQ(Run({night, "--brighter-than", day}, &out), 1) << out;
  EXPECT_EQ(Run({day, "--mean-differs", day}, &out), 1) << "the same shot";
  EXPECT_EQ(Run({day, "--mean-differs", night + "~500"}, &out), 1) << "not that far apart";
  EXPECT_EQ(Run({day, "--mean-differs", (dir_ / "missing.png").string()}), 2);
}

}  // namespace
}  // namespace app::shots

namespace app::shots {
namespace {

TEST(LayoutReportTest, FaultsNameTheBannerOverlapsSmallTargetsAndClashes) {
  LayoutReport clean;
  clean.width = 1280;
  clean.height = 720;
  clean.minTarget = 48;
  clean.banner = Box{"the banner", 480, 0, 320, 50};
  clean.buttons = {{"PauseGame", 16, 16, 60, 60}, {"Timer", 1100, 16, 150, 60}};
  clean.touch = {{"Touch Fire", 1100, 560, 120, 120}, {"Touch Stick", 30, 520, 170, 170}};
  clean.readouts = {{"HealthBack", 140, 14, 300, 58}};
  EXPECT_TRUE(LayoutFaults(clean).empty());

  struct Case {
    const char* name;
    LayoutReport report;
    const char* fault;
  };
  auto with = [&](auto change) {
    LayoutReport r = clean;
    change(r);
    return r;
  };
  const Case cases[] = {
      {"a touch control under the banner", with([](LayoutReport& r) {
         r.touch.push_back({"Touch Pause", 600, 20, 60, 60});
       }),
       "Touch Pause (600, 20, 60 x 60) meets the banner"},
      {"a button under the banner", with([](LayoutReport& r) {
         r.buttons.push_back({"Offer", 700, 30, 120, 60});
       }),
       "Offer (700, 30, 120 x 60) lies under the banner"},
      {"a small button", with([](LayoutReport& r) {
         r.buttons.push_back({"Tiny", 300, 300, 40, 60});
       }),
       "Tiny (300, 300, 40 x 60) is under the 48 dp target"},
      {"two buttons on each other", with([](LayoutReport& r) {
         r.buttons.push_back({"Other", 40, 40, 60, 60});
       }),
       "PauseGame (16, 16, 60 x 60) overlaps Other (40, 40, 60 x 60)"},
      {"a touch control over a button", with([](LayoutReport& r) {
         r.buttons.push_back({"Help", 1120, 580, 60, 60});
       }),
       "Touch Fire (1100, 560, 120 x 120) lies over the button Help (1120, 580, 60 x 60)"},
      {"a readout under the banner", with([](LayoutReport& r) {
         r.readouts.push_back({"AmmoBack", 700, 14, 200, 58});
       }),
       "the readout AmmoBack (700, 14, 200 x 58) lies under the banner"},
      {"a touch control over a readout", with([](LayoutReport& r) {
         r.readouts.push_back({"Timer", 1080, 600, 150, 60});
       }),
       "Touch Fire (1100, 560, 120 x 120) covers the readout Timer (1080, 600, 150 x 60)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> faults = LayoutFaults(c.report);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], c.fault);
  }
}

TEST_F(ScreenshotFileTest, TheLayoutCheckReadsTheReportBesideTheImage) {
  Image img{32, 32, std::vector<unsigned char>(32 * 32 * 3)};
  for (size_t i = 0; i < img.rgb.size(); ++i) img.rgb[i] = static_cast<unsigned char>(i * 7);
  const std::string png = Write(img, "shot.png");
  std::ofstream((dir_ / "shot.layout.json").string())
      << R"({"width": 32, "height": 32, "minTarget": 8, "banner": [0, 0, 32, 4],
             "buttons": [{"name": "A", "rect": [2, 10, 10, 10]}],
             "touch": [{"name": "Touch Fire", "rect": [20, 2, 10, 10]}]})";
  std::string out;
  EXPECT_EQ(Run({png, "--layout"}, &out), 1);
  EXPECT_NE(out.find("FAIL: Touch Fire (20, 2, 10 x 10) meets the banner"), std::string::npos)
      << out;
  std::ofstream((dir_ / "bad.json").string()) << "{}";
  EXPECT_EQ(Run({png, "--layout", (dir_ / "bad.json").string()}, &out), 2);
}

}  // namespace
}  // namespace app::shots
