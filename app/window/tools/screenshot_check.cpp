#include "app/window/tools/screenshot_check.h"

#include <stb/stb_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

namespace app::shots {

namespace {

struct PixelBox {
  int x0, y0, x1, y1;  // half-open
};

PixelBox ToPixels(const Image& image, const Region& r) {
  const auto clampi = [](int v, int hi) { return std::clamp(v, 0, hi); };
  PixelBox b{clampi(static_cast<int>(std::floor(r.x * image.width)), image.width),
             clampi(static_cast<int>(std::floor(r.y * image.height)), image.height),
             clampi(static_cast<int>(std::ceil((r.x + r.w) * image.width)), image.width),
             clampi(static_cast<int>(std::ceil((r.y + r.h) * image.height)), image.height)};
  return b;
}

template <class F>
void ForEachPixel(const Image& image, const Region& region, F&& f) {
  const PixelBox b = ToPixels(image, region);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const unsigned char* p = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
      f(p[0], p[1], p[2]);
    }
}

bool ParseFloats(const std::string& text, char sep, std::vector<float>* out) {
  out->clear();
  std::stringstream ss(text);
  std::string part;
  while (std::getline(ss, part, sep)) {
    try {
      size_t used = 0;
      out->push_back(std::stof(part, &used));
      if (used != part.size()) return false;
    } catch (...) {
      return false;
    }
  }
  return true;
}

bool ParseRegion(const std::string& text, Region* r) {
  std::vector<float> v;
  if (!ParseFloats(text, ',', &v) || v.size() != 4) return false;
  *r = {v[0], v[1], v[2], v[3]};
  return r->w > 0 && r->h > 0;
}

// "A~B" -> A and the optional B.
std::pair<std::string, std::optional<float>> SplitTolerance(const std::string& text) {
  const size_t tilde = text.find('~');
  if (tilde == std::string::npos) return {text, std::nullopt};
  std::vector<float> v;
  if (!ParseFloats(text.substr(tilde + 1), ',', &v) || v.size() != 1) return {"", std::nullopt};
  return {text.substr(0, tilde), v[0]};
}

std::string Describe(Rgb c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f,%.0f,%.0f", c.r, c.g, c.b);
  return buf;
}

std::string Describe(const Region& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%g,%g,%g,%g", r.x, r.y, r.w, r.h);
  return buf;
}

}  // namespace

std::optional<Image> LoadImage(const std::string& path, std::string* error) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
  if (!data) {
    *error = "cannot read " + path + ": " + stbi_failure_reason();
    return std::nullopt;
  }
  Image image;
  image.width = w;
  image.height = h;
  image.rgb.assign(data, data + static_cast<size_t>(w) * h * 3);
  stbi_image_free(data);
  return image;
}

float LuminanceStdDev(const Image& image, const Region& region) {
  double sum = 0, sum2 = 0;
  size_t n = 0;
  ForEachPixel(image, region, [&](int r, int g, int b) {
    const double y = 0.299 * r + 0.587 * g + 0.114 * b;
    sum += y;
    sum2 += y * y;
    ++n;
  });
  if (n == 0) return 0;
  const double mean = sum / static_cast<double>(n);
  return static_cast<float>(std::sqrt(std::max(0.0, sum2 / static_cast<double>(n) - mean * mean)));
}

int DistinctColors(const Image& image, const Region& region) {
  // Five bits a channel: the dither of a gradient does not count, a new surface does.
  std::vector<bool> seen(32 * 32 * 32, false);
  int count = 0;
  ForEachPixel(image, region, [&](int r, int g, int b) {
    const size_t k = static_cast<size_t>((r >> 3) * 1024 + (g >> 3) * 32 + (b >> 3));
    if (!seen[k]) {
      seen[k] = true;
      ++count;
    }
  });
  return count;
}

float EdgeShare(const Image& image, const Region& region, float step) {
  const PixelBox b = ToPixels(image, region);
  const auto lum = [&](int x, int y) {
    const unsigned char* p = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
    return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
  };
  size_t edges = 0, n = 0;
  for (int y = b.y0; y + 1 < b.y1; ++y)
    for (int x = b.x0; x + 1 < b.x1; ++x) {
      const float here = lum(x, y);
      if (std::abs(lum(x + 1, y) - here) + std::abs(lum(x, y + 1) - here) > step) ++edges;
      ++n;
    }
  return n ? static_cast<float>(edges) / static_cast<float>(n) : 0.f;
}

Rgb DominantColor(const Image& image, const Region& region) {
  struct Bin {
    size_t count = 0;
    double r = 0, g = 0, b = 0;
  };
  std::vector<Bin> bins(16 * 16 * 16);
  ForEachPixel(image, region, [&](int r, int g, int b) {
    Bin& bin = bins[static_cast<size_t>((r >> 4) * 256 + (g >> 4) * 16 + (b >> 4))];
    ++bin.count;
    bin.r += r;
    bin.g += g;
    bin.b += b;
  });
  const Bin& top = *std::max_element(bins.begin(), bins.end(),
                                     [](const Bin& a, const Bin& b) { return a.count < b.count; });
  if (top.count == 0) return {};
  const double n = static_cast<double>(top.count);
  return {static_cast<float>(top.r / n), static_cast<float>(top.g / n),
          static_cast<float>(top.b / n)};
}

Rgb MeanColor(const Image& image, const Region& region) {
  double r = 0, g = 0, b = 0;
  size_t n = 0;
  ForEachPixel(image, region, [&](int pr, int pg, int pb) {
    r += pr;
    g += pg;
    b += pb;
    ++n;
  });
  if (n == 0) return {};
  const double count = static_cast<double>(n);
  return {static_cast<float>(r / count), static_cast<float>(g / count),
          static_cast<float>(b / count)};
}

float Luminance(Rgb c) {
  return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

float ColorDistance(Rgb a, Rgb b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

bool LooksLikeSky(Rgb c) {
  return c.b > c.r && (c.r + c.g + c.b) / 3 > 40;
}

namespace {

bool ReadBox(const nlohmann::json& j, Box* out) {
  if (!j.is_array() || j.size() != 4) return false;
  for (const auto& v : j)
    if (!v.is_number()) return false;
  out->x = j[0].get<float>();
  out->y = j[1].get<float>();
  out->w = j[2].get<float>();
  out->h = j[3].get<float>();
  return true;
}

bool ReadBoxes(const nlohmann::json& j, std::vector<Box>* out) {
  if (!j.is_array()) return false;
  for (const auto& entry : j) {
    Box b;
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        !entry.contains("rect") || !ReadBox(entry["rect"], &b))
      return false;
    b.name = entry["name"].get<std::string>();
    out->push_back(std::move(b));
  }
  return true;
}

bool Meet(const Box& a, const Box& b) {
  const float slack = 0.5f;  // a shared edge is not an overlap
  return a.x + a.w > b.x + slack && b.x + b.w > a.x + slack && a.y + a.h > b.y + slack &&
         b.y + b.h > a.y + slack;
}

std::string Describe(const Box& b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, " (%.0f, %.0f, %.0f x %.0f)", b.x, b.y, b.w, b.h);
  return b.name + buf;
}

}  // namespace

std::optional<LayoutReport> LoadLayoutReport(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return std::nullopt;
  }
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  LayoutReport r;
  const auto number = [&](const char* key, float* out) {
    if (!j.contains(key) || !j[key].is_number()) return false;
    *out = j[key].get<float>();
    return true;
  };
  Box banner;
  const bool ok = j.is_object() && number("width", &r.width) && number("height", &r.height) &&
                  number("minTarget", &r.minTarget) && j.contains("banner") &&
                  (j["banner"].is_null() || ReadBox(j["banner"], &banner)) &&
                  j.contains("buttons") && ReadBoxes(j["buttons"], &r.buttons) &&
                  j.contains("touch") && ReadBoxes(j["touch"], &r.touch) &&
                  (!j.contains("readouts") || ReadBoxes(j["readouts"], &r.readouts));
  if (!ok) {
    *error = path + " is not a layout report";
    return std::nullopt;
  }
  if (!j["banner"].is_null()) {
    banner.name = "the banner";
    r.banner = banner;
  }
  return r;
}

std::vector<std::string> LayoutFaults(const LayoutReport& report) {
  std::vector<std::string> faults;
  const float tolerance = 0.5f;
  for (size_t i = 0; i < report.buttons.size(); ++i) {
    const Box& b = report.buttons[i];
    if (b.w + tolerance < report.minTarget || b.h + tolerance < report.minTarget)
      faults.push_back(Describe(b) + " is under the 48 dp target");
    if (b.x < -tolerance || b.y < -tolerance || b.x + b.w > report.width + tolerance ||
        b.y + b.h > report.height + tolerance)
      faults.push_back(Describe(b) + " runs off the screen");
    if (report.banner && Meet(b, *report.banner))
      faults.push_back(Describe(b) + " lies under the banner");
    for (size_t k = i + 1; k < report.buttons.size(); ++k)
      if (Meet(b, report.buttons[k]))
        faults.push_back(Describe(b) + " overlaps " + Describe(report.buttons[k]));
  }
  for (const Box& t : report.touch) {
    if (t.w + tolerance < report.minTarget || t.h + tolerance < report.minTarget)
      faults.push_back(Describe(t) + " is under the 48 dp target");
    if (report.banner && Meet(t, *report.banner))
      faults.push_back(Describe(t) + " meets the banner");
    for (const Box& b : report.buttons)
      if (Meet(t, b)) faults.push_back(Describe(t) + " lies over the button " + Describe(b));
    for (const Box& r : report.readouts)
      if (Meet(t, r)) faults.push_back(Describe(t) + " covers the readout " + Describe(r));
  }
  for (const Box& r : report.readouts)
    if (report.banner && Meet(r, *report.banner))
      faults.push_back("the readout " + Describe(r) + " lies under the banner");
  return faults;
}

int RunCheckScreenshot(const std::vector<std::string>& args, std::ostream& out) {
  const char* usage =
      "usage: check_screenshot FILE.png [--min-stddev V] [--color X,Y,W,H=R,G,B[~TOL]]\n"
      "       [--differs X,Y,W,H:X,Y,W,H[~TOL]] [--varied X,Y,W,H[=V]] [--sky-above-ground]\n"
      "       [--mean-differs OTHER.png[~TOL]] [--brighter-than OTHER.png]\n"
      "       [--layout [REPORT.json]] [--colors X,Y,W,H=N] [--edges X,Y,W,H=SHARE]\n";
  if (args.empty() || args[0].rfind("--", 0) == 0) {
    out << usage;
    return 2;
  }
  std::string error;
  const std::optional<Image> image = LoadImage(args[0], &error);
  if (!image) {
    out << error << "\n";
    return 2;
  }
  const auto bad = [&](const std::string& what) {
    out << "bad argument: " << what << "\n" << usage;
    return 2;
  };

  bool all = true;
  const auto report = [&](bool ok, const std::string& text) {
    out << (ok ? "ok: " : "FAIL: ") << text << "\n";
    all = all && ok;
  };
  float min_stddev = 8;
  bool stddev_checked = false;
  const auto check_blank = [&] {
    const float s = LuminanceStdDev(*image);
    char buf[96];
    std::snprintf(buf, sizeof buf, "not blank (luminance spread %.1f, at least %.1f)", s,
                  min_stddev);
    report(s >= min_stddev, buf);
    stddev_checked = true;
  };

  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    if (a == "--min-stddev" && has_value) {
      std::vector<float> v;
      if (!ParseFloats(args[++i], ',', &v) || v.size() != 1) return bad(args[i]);
      min_stddev = v[0];
      check_blank();
    } else if (a == "--color" && has_value) {
      const std::string given = args[++i];
      const size_t eq = given.find('=');
      Region r;
      if (eq == std::string::npos || !ParseRegion(given.substr(0, eq), &r)) return bad(given);
      const auto [color_text, tol] = SplitTolerance(given.substr(eq + 1));
      std::vector<float> c;
      if (!ParseFloats(color_text, ',', &c) || c.size() != 3) return bad(given);
      const Rgb want{c[0], c[1], c[2]};
      const Rgb got = DominantColor(*image, r);
      const float limit = tol.value_or(48.f);
      report(ColorDistance(got, want) <= limit,
             "region " + Describe(r) + " shows " + Describe(got) + ", expected " + Describe(want) +
                 " within " + std::to_string(static_cast<int>(limit)));
    } else if (a == "--differs" && has_value) {
      const std::string given = args[++i];
      const auto [regions, tol] = SplitTolerance(given);
      const size_t colon = regions.find(':');
      Region r1, r2;
      if (colon == std::string::npos || !ParseRegion(regions.substr(0, colon), &r1) ||
          !ParseRegion(regions.substr(colon + 1), &r2))
        return bad(given);
      const Rgb c1 = DominantColor(*image, r1), c2 = DominantColor(*image, r2);
      const float limit = tol.value_or(40.f);
      report(ColorDistance(c1, c2) > limit, "region " + Describe(r1) + " (" + Describe(c1) +
                                                ") stands out from " + Describe(r2) + " (" +
                                                Describe(c2) + ")");
    } else if (a == "--varied" && has_value) {
      const std::string given = args[++i];
      const size_t eq = given.find('=');
      Region r;
      if (!ParseRegion(given.substr(0, eq), &r)) return bad(given);
      float want = 8;
      if (eq != std::string::npos) {
        std::vector<float> v;
        if (!ParseFloats(given.substr(eq + 1), ',', &v) || v.size() != 1) return bad(given);
        want = v[0];
      }
      const float s = LuminanceStdDev(*image, r);
      char buf[64];
      std::snprintf(buf, sizeof buf, " has detail (spread %.1f, at least %.1f)", s, want);
      report(s >= want, "region " + Describe(r) + buf);
    } else if ((a == "--colors" || a == "--edges") && has_value) {
      const std::string given = args[++i];
      const size_t eq = given.find('=');
      Region r;
      std::vector<float> v;
      if (eq == std::string::npos || !ParseRegion(given.substr(0, eq), &r) ||
          !ParseFloats(given.substr(eq + 1), ',', &v) || v.size() != 1)
        return bad(given);
      char buf[96];
      if (a == "--colors") {
        const int n = DistinctColors(*image, r);
        std::snprintf(buf, sizeof buf, " shows %d distinct colours (more than %.0f)", n, v[0]);
        report(static_cast<float>(n) > v[0], "region " + Describe(r) + buf);
      } else {
        const float share = EdgeShare(*image, r);
        std::snprintf(buf, sizeof buf, " is %.1f%% edges (more than %.1f%%)", share * 100,
                      v[0] * 100);
        report(share > v[0], "region " + Describe(r) + buf);
      }
    } else if (a == "--sky-above-ground") {
      const Rgb sky = DominantColor(*image, {0, 0, 1, 0.2f});
      const Rgb ground = DominantColor(*image, {0, 0.8f, 1, 0.2f});
      report(LooksLikeSky(sky), "the top of the image looks like sky (" + Describe(sky) + ")");
      report(ColorDistance(sky, ground) > 40,
             "the bottom (" + Describe(ground) + ") is not more of the sky");
    } else if ((a == "--mean-differs" || a == "--brighter-than") && has_value) {
      const auto [path, tol] = SplitTolerance(args[++i]);
      if (path.empty()) return bad(args[i]);
      const std::optional<Image> other = LoadImage(path, &error);
      if (!other) {
        out << error << "\n";
        return 2;
      }
      const Rgb mine = MeanColor(*image), theirs = MeanColor(*other);
      if (a == "--mean-differs") {
        const float limit = tol.value_or(20.f);
        char buf[64];
        std::snprintf(buf, sizeof buf, " (%.1f apart, more than %.0f)", ColorDistance(mine, theirs),
                      limit);
        report(ColorDistance(mine, theirs) > limit, "mean colour " + Describe(mine) +
                                                        " differs from " + path + "'s " +
                                                        Describe(theirs) + buf);
      } else {
        char buf[96];
        std::snprintf(buf, sizeof buf, "mean luminance %.1f is above %.1f of ", Luminance(mine),
                      Luminance(theirs));
        report(Luminance(mine) > Luminance(theirs), buf + path);
      }
    } else if (a == "--layout") {
      std::string path = args[0];
      if (has_value && args[i + 1].rfind("--", 0) != 0) {
        path = args[++i];
      } else {
        const size_t dot = path.rfind(".png");
        path = (dot == std::string::npos ? path : path.substr(0, dot)) + ".layout.json";
      }
      const std::optional<LayoutReport> layout = LoadLayoutReport(path, &error);
      if (!layout) {
        out << error << "\n";
        return 2;
      }
      const std::vector<std::string> faults = LayoutFaults(*layout);
      for (const std::string& f : faults) report(false, f);
      char buf[160];
      std::snprintf(buf, sizeof buf,
                    "%zu buttons and %zu touch controls clear of each other and of the banner, "
                    "none under %.0f px",
                    layout->buttons.size(), layout->touch.size(), layout->minTarget);
      if (faults.empty()) report(true, buf);
    } else {
      return bad(a);
    }
  }
  if (!stddev_checked) check_blank();
  return all ? 0 : 1;
}

}  // namespace app::shots
