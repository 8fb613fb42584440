#include "survival/field_table.h"

#include <cstdio>

namespace survival {

std::optional<FieldValue> FromJson(const nlohmann::json& j, const FieldValue& like) {
  switch (like.index()) {
    case 0:
      if (j.is_boolean()) return FieldValue(j.get<bool>());
      return std::nullopt;
    case 1:
      if (j.is_number_integer()) return FieldValue(j.get<int>());
      return std::nullopt;
    case 2:
      if (j.is_number()) return FieldValue(j.get<float>());
      return std::nullopt;
    case 3:
      if (j.is_string()) return FieldValue(j.get<std::string>());
      return std::nullopt;
    case 4:
      if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
        return FieldValue(engine::Vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
      return std::nullopt;
  }
  return std::nullopt;
}

std::string ToText(const FieldValue& v) {
  char buf[64];
  switch (v.index()) {
    case 0:
      return std::get<bool>(v) ? "true" : "false";
    case 1:
      return std::to_string(std::get<int>(v));
    case 2:
      std::snprintf(buf, sizeof buf, "%g", static_cast<double>(std::get<float>(v)));
      return buf;
    case 3:
      return std::get<std::string>(v);
    case 4: {
      const engine::Vec3 p = std::get<engine::Vec3>(v);
      std::snprintf(buf, sizeof buf, "%g %g %g", static_cast<double>(p.x), static_cast<double>(p.y),
                    static_cast<double>(p.z));
      return buf;
    }
  }
  return "";
}

bool SwitchShows(const HideSwitchAttribute& a, const FieldValue& basedOn) {
  switch (basedOn.index()) {
    case 0:
      return std::get<bool>(basedOn) == a.m_ShowOnBool;
    case 1:
      return std::get<int>(basedOn) == a.m_ShowOnInt;
    case 2:
      return std::get<float>(basedOn) == a.m_ShowOnFloat;
    case 3:
      return std::get<std::string>(basedOn) == a.m_ShowOnString;
    case 4:
      return std::get<engine::Vec3>(basedOn) == a.m_ShowOnVector3;
  }
  return true;
}

}  // namespace survival
