/*
 * Builds a level list from a few reused cells and runs the pages and dialogs around it. OnCreated
 * clones the cells and attaches OnItem, which fills a cell for a given row and notes in levels_
 * which level each tile shows; OnTile reads that map when a tile is clicked. Dialogs go through
 * Open and Close, with open_ as the stack that OnBack pops. The handlers report through Say, which
 * writes the status label.
 */
#include "showroom/widget_showroom.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/button_base.h"
#include "game/ui/lists/my_scroll_bar.h"
#include "game/ui/lists/scroll_view_self.h"
#include "game/ui/my_wrap_content.h"
#include "game/ui/ui_mgr.h"

namespace brisvane::showroom {
namespace {

// Tiles in one cell, named Tile0 to Tile3 in the row template. Rows counts levels, not rows of
// cells.
constexpr int kPerRow = 4;
const char* const kRanges[] = {"VALLEY", "DESERT", "ARCTIC"};

void SetLabel(Node& node, const char* path, const std::string& text) {
  if (Ref<Node> found = node.Find(path))
    if (auto label = found->GetComponent<UILabel>()) label->SetText(text);
}

}  // namespace

void WidgetShowroom::OnCreated() {
  // Dialogs start hidden; Open ignores one that is already active, so a dialog left on in the
  // scene could not be opened.
  for (Ref<Node>* dialog : {&Settings, &Confirm})
    if (*dialog) (*dialog)->SetActive(false);
  if (!Row || !List) return;
  for (int i = 0; i < Cells; ++i) {
    Ref<Node> row = Scenes::Instantiate(*Row, List.Get());
    row->SetName(fmt::format("Row{}", i));
    // Switched on explicitly, so a template kept inactive still gives visible cells.
    row->SetActive(true);
    for (int t = 0; t < kPerRow; ++t)
      if (Ref<Node> tile = row->Find(fmt::format("Tile{}", t)))
        ButtonBase::SetClickEvent(tile.Get(), this, &WidgetShowroom::OnTile);
  }
  auto wrap = List->GetComponent<MyWrapContent>();
  if (!wrap) return;
  wrap->onInitializeItem.Add(this, &WidgetShowroom::OnItem);
  // Rounded up so that a partly filled last row is kept: 30 levels give (30 + 3) / 4 = 8.
  wrap->maxIndex = (Rows + kPerRow - 1) / kPerRow;
}

void WidgetShowroom::OnStarted() {
  if (List)
    if (auto wrap = List->GetComponent<MyWrapContent>()) {
      wrap->ResetForceChildPositions();
      if (auto bar = GetNode().GetComponentInChildren<MyScrollBar>(true)) bar->ResetScrollBar();
    }
  if (Pages)
    if (auto pages = Pages->GetComponent<UIScrollViewSelf>())
      pages->OnFinish.Add(this, &WidgetShowroom::OnPage);
}

// Runs again whenever a cell is reused, so it sets all that depends on the level. Row 2, tile 1 is
// level 2 * 4 + 1 + 1 = 10.
void WidgetShowroom::OnItem(Node* cell, int /*place*/, int row) {
  for (int t = 0; t < kPerRow; ++t) {
    Ref<Node> tile = cell->Find(fmt::format("Tile{}", t));
    if (!tile) continue;
    int level = row * kPerRow + t + 1;
    // Tiles past the end are hidden: with 30 levels the last row holds 29 to 32, and 31 and 32 do
    // not show.
    tile->SetActive(level <= Rows);
    levels_[tile.Get()] = level;
    // With Cleared at 9, level 9 is won, 10 is next and 11 onward is locked.
    bool won = level <= Cleared, next = level == Cleared + 1;
    SetLabel(*tile, "Text", fmt::format("{}", level));
    if (auto sprite = tile->GetComponent<UISprite>())
      sprite->SetColor(Color::FromHex(next ? "#ffb62e" : won ? "#263648" : "#1a2633"));
    if (Ref<Node> text = tile->Find("Text"))
      text->GetComponent<UILabel>()->SetColor(Color::FromHex(next  ? "#0f1720"
                                                             : won ? "#f4f7fa"
                                                                   : "#3b5068"));
    if (Ref<Node> lock = tile->Find("Lock")) lock->SetActive(!won && !next);
    // A made-up record of stars: every level won shows one to three.
    int stars = won ? 1 + (level * 7) % 3 : next ? 3 : 0;
    // Level 9 has 1 + 63 % 3 = 1 star, so only Star1 takes the filled colour; the next level has
    // 3, so all of its stars take the dark one. Star names count from 1, tile names from 0.
    for (int s = 0; s < 3; ++s) {
      Ref<Node> star = tile->Find(fmt::format("Star{}", s + 1));
      if (!star) continue;
      star->SetActive(won || next);
      star->GetComponent<UISprite>()->SetColor(Color::FromHex(
          next ? (s < stars ? "#0f1720" : "#d99a26") : (s < stars ? "#ffb62e" : "#3b5068")));
    }
  }
}

void WidgetShowroom::OnTile(ButtonBase* tile) {
  auto found = levels_.find(&tile->GetNode());
  if (found == levels_.end()) return;
  int level = found->second;
  Say(level <= Cleared + 1 ? fmt::format("Level {}", level)
                           : fmt::format("Level {} locked", level));
}

void WidgetShowroom::OnPage() {
  if (!Pages) return;
  int page = Pages->GetComponent<UIScrollViewSelf>()->centerIndex;
  // The bound matches the three entries of kRanges; a page outside them leaves the status as it
  // was.
  if (page >= 0 && page < 3) Say(kRanges[page]);
}

void WidgetShowroom::Say(const std::string& text) {
  if (Status) Status->GetComponent<UILabel>()->SetText(text);
}

void WidgetShowroom::OnClaim() { Say(fmt::format("Claimed {}", ++claims_)); }

void WidgetShowroom::OnVolume() {
  // Adding 0.5 before the cast rounds to the nearest percent: 0.376 becomes 38.1 and shows as 38.
  Ref<Node> slider = Settings ? Settings->Find("Frame/Volume") : Ref<Node>();
  if (slider)
    Say(fmt::format("Volume {}",
                    static_cast<int>(slider->GetComponent<UISlider>()->Value() * 100 + 0.5f)));
}

void WidgetShowroom::OnSettings() { Open(Settings.Get()); }
void WidgetShowroom::OnReset() { Open(Confirm.Get()); }

void WidgetShowroom::OnResetConfirmed() {
  // Cleared drops first, so that cells filled from here on read the new value.
  Cleared = 0;
  if (List)
    if (auto wrap = List->GetComponent<MyWrapContent>()) wrap->RefreshChildData();
  while (!open_.empty()) OnBack();
  SetLabel(GetNode(), "Back/Play/Text", fmt::format("PLAY {}", Cleared + 1));
  Say("Progress reset");
}

void WidgetShowroom::Open(Node* dialog) {
  // A closing dialog stays active until its delay is over, so it cannot be reopened meanwhile and
  // then be hidden by the old timer.
  if (dialog == nullptr || dialog->ActiveSelf()) return;
  dialog->SetActive(true);
  if (Ref<Node> backdrop = dialog->Find("Backdrop")) backdrop->SetActive(true);
  if (Ref<Node> frame = dialog->Find("Frame")) BubbleTools::SetActive(frame.Get(), true);
  open_.emplace_back(dialog);
  // Registered once for each dialog opened; Close takes one registration back.
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->RegisterOnEscapeKeyListener(this, &WidgetShowroom::OnBack, UIPanelType::Null);
}

void WidgetShowroom::Close(Node* dialog) {
  // The screen behind lights up at once; the frame shrinks away over it.
  if (Ref<Node> backdrop = dialog->Find("Backdrop")) backdrop->SetActive(false);
  if (Ref<Node> frame = dialog->Find("Frame")) BubbleTools::SetActive(frame.Get(), false);
  // The root goes once its frame has shrunk away.
  Ref<Node> root(dialog);
  // The node may be gone when the delay ends, hence the check inside.
  After(0.45f, [root] {
    if (root) root->SetActive(false);
  });
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->UnRegisterOnEscapeKeyListener(this, &WidgetShowroom::OnBack, UIPanelType::Null);
}

void WidgetShowroom::OnBack() {
  while (!open_.empty() && !open_.back()) open_.pop_back();
  if (open_.empty()) return;
  // Copied before the pop, so Close still has the node to work on.
  Ref<Node> top = open_.back();
  open_.pop_back();
  Close(top.Get());
}

}  // namespace brisvane::showroom
