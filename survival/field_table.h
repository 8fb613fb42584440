#pragma once
// A settings type's fields as data: name, kind, annotations and how to read and write the
// field. The content loader sets fields from a JSON object by name (refusing unknown members,
// wrong types and values for read-only fields, one error line each, the field keeping its
// value); the debug inspector lists the fields it would show, with their indent and whether
// they may be edited.
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math.h"
#include "kits/survival/content/content_entries.h"
#include "survival/authoring_attributes.h"

namespace survival {

using FieldValue = std::variant<bool, int, float, std::string, engine::Vec3>;

struct FieldInfo {
  std::string name;
  std::optional<HideSwitchAttribute> hideSwitch;
  std::optional<ShowOnlyAttribute> showOnly;
};

template <class T>
struct FieldBinding {
  FieldInfo info;
  std::function<FieldValue(const T&)> get;
  std::function<void(T&, const FieldValue&)> set;
};

// A binding of a plain member: Field<Settings>("m_Columns", &Settings::m_Columns).
template <class T, class M>
FieldBinding<T> Field(std::string name, M T::*member,
                      std::optional<HideSwitchAttribute> hideSwitch = std::nullopt,
                      std::optional<ShowOnlyAttribute> showOnly = std::nullopt) {
  return {{std::move(name), std::move(hideSwitch), showOnly},
          [member](const T& t) { return FieldValue(t.*member); },
          [member](T& t, const FieldValue& v) { t.*member = std::get<M>(v); }};
}

struct InspectorLine {
  std::string name;
  std::string value;
  float indent = 0;
  bool editable = true;
};

// A JSON value as a value of the same kind as `like`; none when it does not fit.
std::optional<FieldValue> FromJson(const nlohmann::json& j, const FieldValue& like);
std::string ToText(const FieldValue& v);
// Whether a switch annotation lets its field show, given the value of the field it names.
bool SwitchShows(const HideSwitchAttribute& a, const FieldValue& basedOn);

template <class T>
void LoadFields(const survival_kit::ContentSource& source, const nlohmann::json& root, T& out,
                const std::vector<FieldBinding<T>>& fields) {
  for (auto it = root.begin(); it != root.end(); ++it) {
    const FieldBinding<T>* field = nullptr;
    for (const auto& f : fields)
      if (f.info.name == it.key()) field = &f;
    if (!field) {
      survival_kit::ContentError(source.file, it.key(), "is not a known member");
      continue;
    }
    if (field->info.showOnly) {
      survival_kit::ContentError(source.file, it.key(), "is shown only and cannot be set");
      continue;
    }
    const FieldValue current = field->get(out);
    auto v = FromJson(*it, current);
    if (!v) {
      survival_kit::ContentError(source.file, it.key(), "has the wrong type");
      continue;
    }
    field->set(out, *v);
  }
}

template <class T>
std::vector<InspectorLine> Inspect(const T& object, const std::vector<FieldBinding<T>>& fields) {
  std::vector<InspectorLine> lines;
  for (const auto& f : fields) {
    float indent = 0;
    if (f.info.hideSwitch) {
      const FieldBinding<T>* based = nullptr;
      for (const auto& g : fields)
        if (g.info.name == f.info.hideSwitch->m_BasedOnValue) based = &g;
      if (based && !SwitchShows(*f.info.hideSwitch, based->get(object))) continue;
      indent = f.info.hideSwitch->m_IndentAmount;
    }
    lines.push_back({f.info.name, ToText(f.get(object)), indent, !f.info.showOnly.has_value()});
  }
  return lines;
}

}  // namespace survival
