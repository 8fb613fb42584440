#include "ads/ad_config.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "kits/adsdk/ad_unit_id.h"
#include "platform/asset_source.h"

namespace {

using Json = nlohmann::json;

constexpr std::array kPositionNames = {"TopLeft",    "TopCenter",    "TopRight",   "Centered",
                                       "BottomLeft", "BottomCenter", "BottomRight"};
constexpr std::array kSizeNames = {
    "Width300Height50",    "Width300Height250",   "Width320Height50",     "Width336Height280",
    "Width468Height60",    "Width728Height90",    "Width970Height90",     "Width970Height250",
    "ScreenWidthHeight50", "ScreenWidthHeight90", "ScreenWidthHeight250", "ScreenWidthHeight280"};
constexpr std::array kGdprNames = {"unknown", "false", "true"};

// Reports the first fault of a file; later faults would only repeat the verdict.
class Checker {
 public:
  explicit Checker(std::string file) : file_(std::move(file)) {}
  bool ok() const { return ok_; }
  void Fail(const std::string& member, const std::string& reason) {
    if (!ok_) return;
    ok_ = false;
    engine::log::Error("Content " + file_ + ": " + member + ": " + reason);
  }

 private:
  std::string file_;
  bool ok_ = true;
};

template <size_t N>
std::string NameList(const std::array<const char*, N>& names) {
  std::string out;
  for (const char* n : names) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

template <size_t N>
bool ReadName(Checker& check, const std::string& member, const Json& j,
              const std::array<const char*, N>& names, int& out) {
  if (j.is_string())
    for (size_t i = 0; i < N; ++i)
      if (j.get<std::string>() == names[i]) {
        out = static_cast<int>(i);
        return true;
      }
  check.Fail(member, "must be one of " + NameList(names));
  return false;
}

void ReadAdUnits(Checker& check, const std::string& member, const Json& j,
                 std::vector<std::string>& out, bool required_entry) {
  if (!j.is_array()) return check.Fail(member, "must be an array of AdUnit identifiers");
  std::vector<std::string> units;
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string at = member + "[" + std::to_string(i) + "]";
    if (!j[i].is_string()) return check.Fail(at, "must be text");
    const std::string unit = j[i].get<std::string>();
    if (!adsdk::IsValidAdUnitId(unit))
      return check.Fail(at, "'" + unit + "' is not 32 lowercase hexadecimal characters");
    units.push_back(unit);
  }
  if (required_entry && units.empty()) return check.Fail(member, "must hold at least one AdUnit");
  out = std::move(units);
}

bool ReadFloat(Checker& check, const std::string& member, const Json& j, float lo, float hi,
               float& out) {
  if (!j.is_number() || !std::isfinite(j.get<double>()) || j.get<double>() < lo ||
      j.get<double>() > hi) {
    std::ostringstream reason;
    reason << "must be a number from " << lo << " to " << hi;
    check.Fail(member, reason.str());
    return false;
  }
  out = j.get<float>();
  return true;
}

void ReadBool(Checker& check, const std::string& member, const Json& j, bool& out) {
  if (!j.is_boolean()) return check.Fail(member, "must be true or false");
  out = j.get<bool>();
}

void ReadText(Checker& check, const std::string& member, const Json& j, std::string& out) {
  if (!j.is_string()) return check.Fail(member, "must be text");
  out = j.get<std::string>();
}

using MemberReader = std::function<void(const std::string& member, const Json&)>;

void ReadObject(Checker& check, const std::string& path, const Json& object,
                const std::map<std::string, MemberReader>& readers) {
  for (const auto& [key, value] : object.items()) {
    const std::string member = path.empty() ? key : path + "." + key;
    auto it = readers.find(key);
    if (it == readers.end())
      check.Fail(member, "unknown member");
    else
      it->second(member, value);
    if (!check.ok()) return;
  }
}

void ReadFill(Checker& check, const std::string& path, const Json& j, adsdk::FillConfig& fill) {
  if (!j.is_object()) return check.Fail(path, "must be an object");
  const std::map<std::string, MemberReader> readers = {
      {"loadLatencySeconds",
       [&](const std::string& m, const Json& v) {
         ReadFloat(check, m, v, 0, 3600, fill.loadLatencySeconds);
       }},
      {"failureRate", [&](const std::string& m,
                          const Json& v) { ReadFloat(check, m, v, 0, 1, fill.failureRate); }},
      {"seed",
       [&](const std::string& m, const Json& v) {
         if (!v.is_number_unsigned() || v.get<uint64_t>() > UINT32_MAX)
           return check.Fail(m, "must be a whole number from 0 to 4294967295");
         fill.seed = v.get<uint32_t>();
       }},
      {"rewardedVideoSeconds",
       [&](const std::string& m, const Json& v) {
         ReadFloat(check, m, v, 0, 3600, fill.rewardedVideoSeconds);
       }},
      {"interstitialCloseAfterSeconds",
       [&](const std::string& m, const Json& v) {
         ReadFloat(check, m, v, 0, 3600, fill.interstitialCloseAfterSeconds);
       }},
      {"gdprApplies",
       [&](const std::string& m, const Json& v) {
         int value = 0;
         if (ReadName(check, m, v, kGdprNames, value))
           fill.gdprApplies = static_cast<adsdk::GdprApplicable>(value);
       }},
      {"doNotTrack",
       [&](const std::string& m, const Json& v) { ReadBool(check, m, v, fill.doNotTrack); }},
      {"publisherWhitelisted",
       [&](const std::string& m, const Json& v) {
         ReadBool(check, m, v, fill.publisherWhitelisted);
       }},
      {"rewardLabel",
       [&](const std::string& m, const Json& v) { ReadText(check, m, v, fill.rewardLabel); }},
      {"rewardAmount", [&](const std::string& m,
                           const Json& v) { ReadFloat(check, m, v, 0, 1e9f, fill.rewardAmount); }},
      {"interstitialIntervalSeconds",
       [&](const std::string& m, const Json& v) {
         ReadFloat(check, m, v, 0, 86400, fill.interstitialIntervalSeconds);
       }},
      {"interstitialAfterFirstLevel",
       [&](const std::string& m, const Json& v) {
         ReadBool(check, m, v, fill.interstitialAfterFirstLevel);
       }},
  };
  ReadObject(check, path, j, readers);
}

}  // namespace

AdConfig ParseAdConfig(const std::string& text, const std::string& file_name) {
  Checker check(file_name);
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false,
                                /*ignore_comments=*/true);
  if (root.is_discarded()) {
    check.Fail("(file)", "is not valid JSON");
    return {};
  }
  if (!root.is_object()) {
    check.Fail("(file)", "must hold one JSON object");
    return {};
  }
  AdConfig c;
  auto units = [&](std::vector<std::string>& out, bool required) {
    return [&check, target = &out, required](const std::string& m, const Json& v) {
      ReadAdUnits(check, m, v, *target, required);
    };
  };
  const std::map<std::string, MemberReader> readers = {
      {"_bannerAdUnitsAndroid", units(c.bannerAdUnitsAndroid, true)},
      {"_interstitialAdUnitsAndroid", units(c.interstitialAdUnitsAndroid, true)},
      {"_rewardedVideoAdUnitsAndroid", units(c.rewardedVideoAdUnitsAndroid, true)},
      {"_bannerAdUnitsIOS", units(c.bannerAdUnitsIOS, false)},
      {"_interstitialAdUnitsIOS", units(c.interstitialAdUnitsIOS, false)},
      {"_rewardedVideoAdUnitsIOS", units(c.rewardedVideoAdUnitsIOS, false)},
      {"IntestetailAdbreakDelay",
       [&](const std::string& m, const Json& v) {
         ReadFloat(check, m, v, 0, 3600, c.IntestetailAdbreakDelay);
       }},
      {"AutoLoadBannerOnStart",
       [&](const std::string& m, const Json& v) {
         ReadBool(check, m, v, c.AutoLoadBannerOnStart);
       }},
      {"adBannerPosition",
       [&](const std::string& m, const Json& v) {
         int value = 0;
         if (ReadName(check, m, v, kPositionNames, value))
           c.adBannerPosition = static_cast<BannerPosition>(value);
       }},
      {"adBannerSize",
       [&](const std::string& m, const Json& v) {
         int value = 0;
         if (ReadName(check, m, v, kSizeNames, value))
           c.adBannerSize = static_cast<BannerSize>(value);
       }},
      {"playBannerPosition",
       [&](const std::string& m, const Json& v) {
         int value = 0;
         if (ReadName(check, m, v, kPositionNames, value))
           c.playBannerPosition = static_cast<BannerPosition>(value);
       }},
      {"rewardedKeywords",
       [&](const std::string& m, const Json& v) { ReadText(check, m, v, c.rewardedKeywords); }},
      {"sdkFill", [&](const std::string& m, const Json& v) { ReadFill(check, m, v, c.sdkFill); }},
  };
  ReadObject(check, "", root, readers);
  return check.ok() ? c : AdConfig{};
}

AdConfig LoadAdConfig(const platform::AssetSource& assets) {
  const std::optional<std::string> text = assets.Read(platform::AssetKind::Content, kAdConfigFile);
  if (!text) {
    engine::log::Error(std::string("Content ") + kAdConfigFile + ": (file): cannot be read");
    return {};
  }
  return ParseAdConfig(*text);
}
