/*
 * Opens and closes the quick-chat board and turns a tap on it into a message. Init builds both
 * lists once from template cells and hooks up their buttons; the lists then call OnEmojiItem and
 * OnTextItem, which write a cell's picture or text together with its button's index. A tap reads
 * that index as the message id, passes it to the parent UIPlayGame and closes the board. While
 * open, the board also hears clicks through UIMgr and closes on one outside its own nodes, once a
 * short lock has ended.
 */
#include "game/panels/chat/social_contact_send.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_widgets.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/language_util.h"
#include "game/frame/base/state.h"
#include "game/panels/play/ui_play_game.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/button_base.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/my_wrap_content.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

constexpr float kOpenTime = 0.15f;     // the card grows and shrinks
constexpr float kListInTime = 0.2f;    // the lists fade in
constexpr float kListOutTime = 0.12f;  // and out
constexpr std::string_view kTextKey = "Info_Chat_Text_";

// Sizes the background to the closed or the open card, from the size it has.
void Grow(UISprite& bg, glm::vec2 to, float duration) {
  UISprite* sprite = &bg;
  // Stops a resize still running on this sprite, so that closing during the opening shrinks from
  // the size reached and two tweens do not fight over it.
  Tweens::Kill(sprite);
  Tweens::Vector(
      sprite, [sprite] { return glm::vec3(sprite->Width(), sprite->Height(), 0); },
      [sprite](glm::vec3 size) {
        sprite->SetDimensions(static_cast<int>(std::lround(size.x)),
                              static_cast<int>(std::lround(size.y)));
      },
      glm::vec3(to, 0), duration);
}

}  // namespace

void SocialContactSend::Describe(Class<SocialContactSend>& c) {
  c.Required("bg", &SocialContactSend::bg)
      .Required("btnSocial", &SocialContactSend::btnSocial)
      .Required("emojiList", &SocialContactSend::emojiList)
      .Required("textList", &SocialContactSend::textList)
      .Required("emojiGrid", &SocialContactSend::emojiGrid)
      .Required("textGrid", &SocialContactSend::textGrid);
}

void SocialContactSend::OnStarted() { Init(); }

void SocialContactSend::Init() {
  // Showing and hiding call Init too, in case they come before OnStarted; a second build would
  // hook the buttons up again, and a late one would shut an open board.
  if (inited_) return;
  inited_ = true;
  // This list holds the nodes whose clicks leave the board open: the background here, then the
  // cells, rows and buttons as they are built.
  list_ScreenExceptObject.push_back(bg->NodeRef());
  BuildEmojiList();
  BuildTextList();
  m_UIPlayGame = GetComponentInParent<UIPlayGame>(true);
  // Closed at the start: the small card behind the button, the lists away.
  bg->SetDimensions(static_cast<int>(BG_Area_Shrink.x), static_cast<int>(BG_Area_Shrink.y));
  for (UIPanel* list : {emojiList.Get(), textList.Get()}) {
    list->SetAlpha(0);
    list->GetNode().SetActive(false);
  }
}

// Five cells serve all the emoji rows, so a cell's picture and index change as it is reused;
// neither belongs to the cell for good.
void SocialContactSend::BuildEmojiList() {
  constexpr int kCells = 5;
  const std::vector<Node*>& cells = TemplateCells::Of(emojiGrid->GetNode()).Fill(kCells);
  Node& first = *cells.front();
  for (Node* cell : cells) {
    // The cells are made at run time; their buttons tell the emojis apart by their index.
    ButtonBase::Get(*cell)->OnClick.Add(this, &SocialContactSend::OnClickEmoji);
    list_ScreenExceptObject.push_back(Ref<Node>(cell));
  }
  // The first cell starts as emoji 1, the same index that OnEmojiItem gives row 0.
  ButtonBase::Get(first)->index = 1;
  emojiGrid->onInitializeItem.Add(this, &SocialContactSend::OnEmojiItem);
  emojiGrid->minIndex = 0;
  emojiGrid->maxIndex = EMOJI_COUNT;
  emojiGrid->Reset();
}

void SocialContactSend::BuildTextList() {
  // Whole rows only: Text_COUNT must be a multiple of kTextsPerRow, or the phrases left over get
  // no row.
  constexpr int kRows = Text_COUNT / kTextsPerRow;
  for (Node* row : TemplateCells::Of(textGrid->GetNode()).Fill(kRows)) {
    list_ScreenExceptObject.push_back(Ref<Node>(row));
    // The row template must hold the nodes Text 01, Text 02 and so on up to kTextsPerRow.
    for (int k = 1; k <= kTextsPerRow; ++k) {
      // The rows are made at run time; their buttons tell the phrases apart by their index.
      Ref<Node> button = row->Find(fmt::format("Text {:02}", k));
      ButtonBase::Get(*button)->OnClick.Add(this, &SocialContactSend::OnClickText);
      list_ScreenExceptObject.push_back(button);
    }
  }
  textGrid->onInitializeItem.Add(this, &SocialContactSend::OnTextItem);
  textGrid->minIndex = 0;
  textGrid->maxIndex = kRows;
  textGrid->Reset();
}

// Rows count from 0 and message ids from 1, so row 0 shows the sprite ending in 01 and sends id 1.
// A row outside the table leaves the cell as it was.
void SocialContactSend::OnEmojiItem(Node* cell, int /*place*/, int row) {
  if (cell == nullptr || row < 0 || row >= EMOJI_COUNT) return;
  // The cell was made at run time, a copy of the list's first.
  if (Ref<Node> emoji = cell->Find("EmojiBg/emoji"))
    if (Ref<UISprite> sprite = emoji->GetComponent<UISprite>())
      sprite->SetSpriteName(fmt::format("{}{:02}", strEmojiName, row + 1));
  ButtonBase::Get(*cell)->index = row + 1;
}

void SocialContactSend::OnTextItem(Node* cell, int /*place*/, int row) {
  if (cell == nullptr || row < 0 || row >= Text_COUNT / kTextsPerRow) return;
  for (int k = 1; k <= kTextsPerRow; ++k) {
    Ref<Node> button = cell->Find(fmt::format("Text {:02}", k));
    if (!button) continue;
    // Ids run on from row to row: with two phrases to a row, row 3 would hold 2 * 3 + 1 = 7 and 8.
    // The same number picks the text below, so the phrase shown is the one sent.
    const int index = kTextsPerRow * row + k;
    ButtonBase::Get(*button)->index = index;
    // The row was made at run time, a copy of the list's first.
    if (Ref<Node> label = button->Find("TextBg/Text"))
      LanguageUtil::SetText(label.Get(), fmt::format("{}{:02}", kTextKey, index));
  }
}

void SocialContactSend::ShowSocialContact() {
  Init();
  Grow(*bg, BG_Area_Expand, kOpenTime);
  for (UIPanel* list : {emojiList.Get(), textList.Get()}) {
    // A fade-out still running would switch the list off on completing, after it has been shown
    // again.
    Tweens::Kill(list);
    list->GetNode().SetActive(true);
    list->SetAlpha(0);
    Tweens::Fade(*list, 1, kListInTime);
  }
  // Phrases follow the language of the moment.
  textGrid->RefreshChildData();
  BubbleTools::SetActive(btnSocial.Get(), false, false);
  // Until unlockTime has passed OnAllClick ignores clicks, so the tap that opens the board cannot
  // also close it.
  islock = true;
  // An unlock left over from an earlier opening would end this lock too soon.
  if (unlockCall_) unlockCall_->Cancel();
  unlockCall_ = After(unlockTime, [this] { Unlock(); });
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->Do_OnAllClick(this, &SocialContactSend::OnAllClick, true);
  IsShow = true;
}

void SocialContactSend::HideSocialContact() {
  Init();
  Grow(*bg, BG_Area_Shrink, kOpenTime);
  for (UIPanel* list : {emojiList.Get(), textList.Get()}) {
    Tweens::Kill(list);
    // Faded away, the lists leave: a tap where they were reaches the match.
    Tweens::Fade(*list, 0, kListOutTime).OnComplete(list, [list] {
      list->GetNode().SetActive(false);
    });
  }
  BubbleTools::SetActive(btnSocial.Get(), true, true);
  // Takes back the registration made on opening; the board needs outside clicks only while it is
  // open.
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->Do_OnAllClick(this, &SocialContactSend::OnAllClick, false);
  IsShow = false;
}

void SocialContactSend::SwitchSocialContact() {
  if (IsShow)
    HideSocialContact();
  else
    ShowSocialContact();
}

void SocialContactSend::OnClickEmoji(ButtonBase* button) {
  Log::Info(" buttonBase.index  = {}", button->index);
  Send(State::ChatMsgType::chat_msg_type_expression, button->index);
  HideSocialContact();
}

void SocialContactSend::OnClickText(ButtonBase* button) {
  Send(State::ChatMsgType::chat_msg_type_text, button->index);
  HideSocialContact();
}

void SocialContactSend::OnAllClick(Node* clicked) {
  if (!IsShow || islock || IsExcepted(clicked)) return;
  HideSocialContact();
}

// Without a UIPlayGame above this node nothing is sent, yet the click handlers still close the
// board.
void SocialContactSend::Send(State::ChatMsgType type, int id) {
  if (m_UIPlayGame) m_UIPlayGame->OnSendPlayerChat(type, id);
}

bool SocialContactSend::IsExcepted(const Node* clicked) const {
  // A click on no node counts as outside, so it closes the board.
  if (clicked == nullptr) return false;
  for (const Ref<Node>& own : list_ScreenExceptObject)
    if (own && clicked->IsChildOf(own.Get())) return true;
  return false;
}

void SocialContactSend::Unlock() { islock = false; }

// IsShow is read afresh for the second key: with both pressed in one frame, a closed board opens
// and closes again at once.
void SocialContactSend::OnFrame() {
  if (Input::GetKeyDown(Key::A) && !IsShow) ShowSocialContact();
  if (Input::GetKeyDown(Key::B) && IsShow) HideSocialContact();
}

}  // namespace brisvane
