#pragma once
// Annotations on configuration fields for the people who set them, read by the content loader
// and the debug inspector only; they change nothing while the game runs.
//
// C++ has no attributes on fields that code can read, so a settings type lists its fields with
// their annotations in a field table (survival/field_table.h). HideSwitchAttribute shows a field
// only while another field holds a given value (compared by that field's type: a flag against
// m_ShowOnBool, a text against m_ShowOnString, and so on), indented; ShowOnlyAttribute marks a
// field that is shown but not set by hand (the loader refuses a value for it).
#include <string>

#include "engine/math.h"

struct HideSwitchAttribute {
  std::string m_BasedOnValue;
  float m_IndentAmount = 0;
  bool m_ShowOnBool = false;
  std::string m_ShowOnString = "s";
  int m_ShowOnInt = -1;
  float m_ShowOnFloat = -1;
  engine::Vec3 m_ShowOnVector3{1, 1, 1};

  HideSwitchAttribute(std::string basedOn, bool showOnValue, float indentAmount)
      : m_BasedOnValue(std::move(basedOn)),
        m_IndentAmount(indentAmount),
        m_ShowOnBool(showOnValue) {}
  HideSwitchAttribute(std::string basedOn, std::string showOnValue, float indentAmount)
      : m_BasedOnValue(std::move(basedOn)),
        m_IndentAmount(indentAmount),
        m_ShowOnString(std::move(showOnValue)) {}
  // A quoted text is a text, not a flag.
  HideSwitchAttribute(std::string basedOn, const char* showOnValue, float indentAmount)
      : HideSwitchAttribute(std::move(basedOn), std::string(showOnValue), indentAmount) {}
  HideSwitchAttribute(std::string basedOn, int showOnValue, float indentAmount)
      : m_BasedOnValue(std::move(basedOn)),
        m_IndentAmount(indentAmount),
        m_ShowOnInt(showOnValue) {}
  HideSwitchAttribute(std::string basedOn, float showOnValue, float indentAmount)
      : m_BasedOnValue(std::move(basedOn)),
        m_IndentAmount(indentAmount),
        m_ShowOnFloat(showOnValue) {}
  HideSwitchAttribute(std::string basedOn, engine::Vec3 showOnValue, float indentAmount)
      : m_BasedOnValue(std::move(basedOn)),
        m_IndentAmount(indentAmount),
        m_ShowOnVector3(showOnValue) {}
};

struct ShowOnlyAttribute {};
