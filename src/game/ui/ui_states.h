#pragma once
// Which children of a node show, by a named state: a cell's lock and shade while locked, its tick
// when owned, a crate slot's empty or ready face. The template names the states and the children
// (paths under the node) that each one shows; Show(state) pops in the children of that state and
// pops out the others that any state names (one that stays shown is left as it is), each through
// BubbleTools::SetActive, so a child with pop cells animates and one without switches at once.
// Children no state names are left alone. A name that leads to no child fails as the node starts.
//   <UIStates states="locked: Lock, Shade; owned: Tick; equipped: Tick, Equipped" state="locked"/>
//   cell->GetComponent<UIStates>()->Show("owned");

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UIStates : public Component {
 public:
  static void Describe(Class<UIStates>& c);

  // Shows the state's children and hides the rest; throws on a state the template does not name.
  void Show(std::string_view name);
  // The state shown last, or the template's before the first Show.
  const std::string& State() const { return state; }
  bool Has(std::string_view name);

  std::string states;  // "name: child, child; name: child"
  std::string state;  // shown as the node starts; empty: the children stay as the template has them
  bool animate = true;  // through the children's pop cells; off: switched at once

 protected:
  void OnStarted() override;

 private:
  struct Entry {
    std::string name;
    std::vector<std::string> children;
  };
  // Reads `states` once; the children are there by the time anything asks.
  void Parse();
  bool Shows(const Entry& entry, const std::string& child) const;
  std::vector<Entry> entries_;
  std::vector<std::string> named_;  // every child some state names, once each
  int shown_ = -1;                  // the entry shown last
  bool parsed_ = false;
};

}  // namespace brisvane
