#pragma once
// The analytics' range labels: a measured value (wind beyond the bullet's resistance, range
// excess, a weapon attribute) becomes the label of the first range that holds it, "0--5" or, for
// the last range, which has no upper bound, "50+".

#include <limits>
#include <string>
#include <vector>

namespace brisvane {

struct RangeItem {
  float m_MinValue = 0;
  float m_MaxValue = 0;
  // Equal bounds hold the values up to them; others from the minimum up to below the maximum.
  bool Holds(float value) const;
  std::string Label() const;
};

class FlurryVar {
 public:
  static FlurryVar& Instance();

  std::string GetWindExceedValue(float value) const {
    return Find(list_Wind_Exceed_RangeItem, value);
  }
  std::string GetRangeExceedValue(float value) const {
    return Find(list_Range_Exceed_RangeItem, value);
  }
  std::string GetAttributeValue(float value) const { return Find(list_Attribute_RangeItem, value); }
  static std::string GetEquipmentInfo(float gun, float sight);

  std::vector<RangeItem> list_Wind_Exceed_RangeItem;
  std::vector<RangeItem> list_Range_Exceed_RangeItem;
  std::vector<RangeItem> list_Attribute_RangeItem;

 private:
  FlurryVar();
  static std::string Find(const std::vector<RangeItem>& list, float value);
};

}  // namespace brisvane
