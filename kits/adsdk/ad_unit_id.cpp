#include "kits/adsdk/ad_unit_id.h"

namespace adsdk {

bool IsValidAdUnitId(std::string_view id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace adsdk
