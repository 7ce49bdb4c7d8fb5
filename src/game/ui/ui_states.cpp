/*
 * Turns the `states` text into entries on first use, then switches children by comparing the
 * wanted entry with the one shown last. Start, Show and Has each parse first, so callers need not
 * wait for the node to start. A Show before the start is kept in `state`, which OnStarted then
 * shows again.
 */
#include "game/ui/ui_states.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/convert.h"
#include "engine/scene/node.h"
#include "game/ui/bubble_cell_base.h"

namespace brisvane {
void UIStates::Describe(Class<UIStates>& c) {
  c.Field("states", &UIStates::states)
      .Field("state", &UIStates::state)
      .Field("animate", &UIStates::animate);
}

// "locked: Lock, Shade; owned: Tick" gives two entries and the named children Lock, Shade and
// Tick. Empty pieces are skipped, so a trailing ';' or ',' does no harm.
void UIStates::Parse() {
  if (parsed_) return;
  parsed_ = true;
  entries_.clear();
  named_.clear();
  for (std::string_view piece : Split(states, ';')) {
    std::string_view spec = Trim(piece);
    if (spec.empty()) continue;
    std::size_t colon = spec.find(':');
    if (colon == std::string_view::npos)
      throw std::invalid_argument("UIStates: no ':' after the state in \"" + std::string(spec) +
                                  "\"");
    Entry entry{std::string(Trim(spec.substr(0, colon))), {}};
    for (std::string_view name : Split(spec.substr(colon + 1), ',')) {
      std::string_view child = Trim(name);
      if (child.empty()) continue;
      if (!GetNode().Find(child))
        throw std::invalid_argument("UIStates: state " + entry.name + " names no child " +
                                    std::string(child));
      entry.children.emplace_back(child);
      if (std::ranges::find(named_, child) == named_.end()) named_.emplace_back(child);
    }
    entries_.push_back(std::move(entry));
  }
}

void UIStates::OnStarted() {
  Parse();
  // Show overwrites `state`, so it gets a copy instead of a view of that string.
  if (!state.empty()) Show(std::string(state));
}

bool UIStates::Has(std::string_view name) {
  Parse();
  return std::ranges::any_of(entries_, [&](const Entry& e) { return e.name == name; });
}

bool UIStates::Shows(const Entry& entry, const std::string& child) const {
  return std::ranges::find(entry.children, child) != entry.children.end();
}

void UIStates::Show(std::string_view name) {
  Parse();
  auto entry = std::ranges::find(entries_, name, &Entry::name);
  // Thrown before anything changes, so an unknown name leaves the current state showing.
  if (entry == entries_.end())
    throw std::invalid_argument("UIStates: no state " + std::string(name) + " on " +
                                GetNode().Name());
  state = std::string(name);
  // A child that stays shown is left as it is, so that it does not pop in again.
  const Entry* before = shown_ >= 0 ? &entries_[shown_] : nullptr;
  // Going from "owned: Tick" to "equipped: Tick, Equipped" touches only Equipped. The first call
  // has no earlier entry and sets every named child.
  for (const std::string& child : named_) {
    const bool show = Shows(*entry, child);
    if (before != nullptr && show == Shows(*before, child)) continue;
    BubbleTools::SetActive(GetNode().Find(child).Get(), show, animate);
  }
  shown_ = static_cast<int>(entry - entries_.begin());
}

}  // namespace brisvane
