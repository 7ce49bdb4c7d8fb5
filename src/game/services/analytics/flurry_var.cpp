/*
 * Builds the three range tables once and labels a value by scanning its table from the front, so
 * the order of the ranges matters.
 */
#include "game/services/analytics/flurry_var.h"

#include <cmath>

#include "engine/core/convert.h"

namespace brisvane {
namespace {

constexpr float kNoBound = std::numeric_limits<float>::infinity();

}  // namespace

bool RangeItem::Holds(float value) const {
  // With equal bounds the half-open test below would hold nothing. Here {0, 0} takes 0 and all
  // below it.
  if (m_MinValue == m_MaxValue) return value <= m_MaxValue;
  return m_MinValue <= value && value < m_MaxValue;
}

std::string RangeItem::Label() const {
  if (std::isinf(m_MaxValue)) return Format("{0:0}+", m_MinValue);
  return Format("{0:0}--{1:0}", m_MinValue, m_MaxValue);
}

FlurryVar& FlurryVar::Instance() {
  static FlurryVar* instance = new FlurryVar();  // lives for the process
  return *instance;
}

FlurryVar::FlurryVar() {
  // {0, 0} has to come before {0, 1}, which also holds 0: so 0 gives "0--0" and 0.5 gives "0--1".
  list_Wind_Exceed_RangeItem = {{0, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, kNoBound}};
  // Each range begins where the one before it ends: no value between 25 and 50 falls in none.
  list_Range_Exceed_RangeItem = {{0, 0},   {0, 5},   {5, 10},  {10, 15},      {15, 20},
                                 {20, 25}, {25, 35}, {35, 50}, {50, kNoBound}};
  list_Attribute_RangeItem = {{0, 10},  {10, 20}, {20, 30}, {30, 40}, {40, 50},
                              {50, 60}, {60, 70}, {70, 80}, {80, 90}, {90, kNoBound}};
}

std::string FlurryVar::Find(const std::vector<RangeItem>& list, float value) {
  for (const RangeItem& range : list)
    if (range.Holds(value)) return range.Label();
  // Reached by an attribute below 0, for example, as that table has no {0, 0} range.
  return "";
}

std::string FlurryVar::GetEquipmentInfo(float gun, float sight) {
  return Format("Gun_{0:0}__Sight_{1:0}", gun, sight);
}

}  // namespace brisvane
