/*
 * Checks the quick chat from the bounds on its ids, through the bubbles that show a message, to
 * the board a player picks from. A rival's message goes from Enqueue through the scene data's
 * queue to UpdateChatQueue, which shows it on the second bubble given to SetBubbles; an own pick
 * goes through OnSendPlayerChat to the network manager and the first bubble. The widget fixtures
 * build on each other, and the match panel must exist before a bubble or the board is hung under
 * it. Waits are counted in frames of 1/30 s.
 */
#include "game/panels/chat/quick_chat.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle/play/play_scene_data.h"
#include "game/config/language_util.h"
#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/panels/chat/chat_mgr.h"
#include "game/panels/chat/social_contact_receive.h"
#include "game/panels/chat/social_contact_send.h"
#include "game/ui/button_base.h"
#include "game/ui/my_wrap_content.h"
#include "game/ui/ui_fixture.h"
#include "game/wire/match.wire.h"

namespace brisvane::testing {
namespace {

using Type = State::ChatMsgType;

// Takes plain ints rather than the enum, so that a test can also build kinds that do not exist,
// such as 2 or -1.
wire::CCChatInfo Message(int type, int id) {
  return wire::CCChatInfo::CreateBuilder().SetMsgType(type).SetMsgId(id).Build();
}

// These ids count from 0, unlike message ids, which count from 1. An id out of range clamps to the
// nearer end: -3 gives the name of 0, and 99 that of 5, the last.
TEST(ChatMgrTest, ExpressionNamesByIdClampAndByNameFindTheFirstOrNone) {
  EXPECT_EQ(ChatMgr::GetExpressionNameOfId(-3), "ICON_BQ_wow_");
  EXPECT_EQ(ChatMgr::GetExpressionNameOfId(0), "ICON_BQ_wow_");
  EXPECT_EQ(ChatMgr::GetExpressionNameOfId(3), "ICON_BQ_happy");
  EXPECT_EQ(ChatMgr::GetExpressionNameOfId(5), "ICON_BQ_smile");
  EXPECT_EQ(ChatMgr::GetExpressionNameOfId(99), "ICON_BQ_smile");
  EXPECT_EQ(ChatMgr::GetExpressionIdOfName("ICON_BQ_cry"), 2);
  EXPECT_EQ(ChatMgr::GetExpressionIdOfName("ICON_BQ_smile"), 5);
  // A name that is not in the table, the empty one included, gives 0, which is itself a usable id.
  // The match is case-sensitive, so "ICON_BQ_Cry" misses although "ICON_BQ_cry" is 2.
  EXPECT_EQ(ChatMgr::GetExpressionIdOfName(""), 0);
  EXPECT_EQ(ChatMgr::GetExpressionIdOfName("ICON_BQ_Cry"), 0);
}

// What a peer sends is outside input: ids beyond the tables and unknown kinds never queue, and a
// flood keeps only the newest few, in order.
TEST(QuickChatTest, TheQueueDropsUnknownMessagesAndKeepsTheNewestFew) {
  struct Case {
    int type, id;
    bool known;
  };
  // Kind 1, an expression, has ids 1 to 16 and kind 0, a phrase, 1 to 12. The range depends on the
  // kind: 13 would pass as an expression but is dropped as a phrase.
  const Case cases[] = {{1, 1, true},   {1, 16, true}, {1, 0, false}, {1, 17, false},
                        {1, -5, false}, {0, 1, true},  {0, 12, true}, {0, 13, false},
                        {0, 0, false},  {2, 1, false}, {-1, 3, false}};
  for (const Case& c : cases) {
    std::deque<wire::CCChatInfo> queue;
    QuickChat::Enqueue(queue, Message(c.type, c.id));
    EXPECT_EQ(queue.size(), c.known ? 1u : 0u) << c.type << " " << c.id;
  }
  std::deque<wire::CCChatInfo> queue;
  for (int id = 1; id <= 12; ++id) QuickChat::Enqueue(queue, Message(0, id));
  ASSERT_EQ(queue.size(), QuickChat::kQueueKept);
  // The oldest messages are the ones dropped: the front holds id 12 - kQueueKept + 1 and the back,
  // at k = kQueueKept - 1, holds 12.
  for (std::size_t k = 0; k < queue.size(); ++k)
    EXPECT_EQ(queue[k].MsgId(), static_cast<int>(12 - QuickChat::kQueueKept + 1 + k));
}

class ChatWidgetsTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The content folder is looked up beside the test binary, so the tests load their scenes
    // whatever the working directory is.
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "content");
    match = NewPanel("Match", 5);
    // The battle's full-screen touch area under the display.
    NewRect("Screen", &match->GetNode(), {0, 0}, 720, 1280, -10);
  }
  // The local Ref ends with the call, so the returned raw pointer relies on the match panel's tree
  // to keep the node alive.
  SocialContactReceive* Bubble(const char* name) {
    Ref<Node> node = Scenes::Instantiate("Chat/SocialContactReceive", &match->GetNode());
    node->SetName(name);
    Frames(1);
    return node->GetComponent<SocialContactReceive>().Get();
  }
  // Reads the node that is drawn, apart from the bubble's own isShow flag, so that the tests can
  // check the two against each other.
  static bool Visible(SocialContactReceive* bubble) { return bubble->ExpressionCell->ActiveSelf(); }

  UIPanel* match = nullptr;
};

TEST_F(ChatWidgetsTest, ABubbleShowsItsMessageForItsTimeAndANewOneStartsItAgain) {
  SocialContactReceive* bubble = Bubble("Left");
  EXPECT_FALSE(Visible(bubble));
  QuickChat::OnReceiveChatData(bubble, Type::chat_msg_type_expression, 7);
  EXPECT_TRUE(bubble->isShow);
  // The bubble shows one kind of content at a time: a new message switches its own part on and the
  // other off.
  EXPECT_TRUE(bubble->Expression->ActiveSelf());
  EXPECT_FALSE(bubble->Text->ActiveSelf());
  EXPECT_EQ(bubble->IconExpression->SpriteName(), "emoji_07");

  Frames(30);  // 1 s in, a phrase takes over and has its own 1.2 s
  QuickChat::OnReceiveChatData(bubble, Type::chat_msg_type_text, 9);
  EXPECT_FALSE(bubble->Expression->ActiveSelf());
  EXPECT_TRUE(bubble->Text->ActiveSelf());
  EXPECT_EQ(bubble->IconText->Text(), LanguageUtil::GetValue("Info_Chat_Text_09"));
  // By now 2.1 s have passed since the emoji and 1.1 s since the phrase; a bubble that kept the
  // first message's timer would be gone already.
  Frames(33);  // 1.1 s
  EXPECT_TRUE(Visible(bubble));
  // 39 frames after the phrase make 1.3 s, inside the 0.2 s pop-out that follows the 1.2 s; the
  // next 9 make 1.6 s, past its end at 1.4 s.
  Frames(6);  // past 1.2 s: popping out, still showing
  EXPECT_TRUE(bubble->isShow);
  Frames(9);
  EXPECT_FALSE(bubble->isShow);
  EXPECT_FALSE(Visible(bubble));

  // Ids beyond the tables change nothing.
  QuickChat::OnReceiveChatData(bubble, Type::chat_msg_type_expression, 17);
  // The bubble is called directly here, so it has to refuse a bad id by itself, without relying on
  // QuickChat. It must neither show nor lose the last phrase's text.
  bubble->SetChatMsgInfo(Type::chat_msg_type_text, 0);
  EXPECT_FALSE(bubble->isShow);
  EXPECT_EQ(bubble->IconText->Text(), LanguageUtil::GetValue("Info_Chat_Text_09"));
}

// A bubble hung near an edge slides its card in, as far as it must and no farther.
TEST_F(ChatWidgetsTest, ACardNearTheEdgeSlidesInsideTheScreen) {
  // Opposite corners of the card give the x of its left and right edges, in the root's layout
  // space, where the screen runs from -360 to 360.
  auto edges = [this](const Node& card) {
    glm::vec3 corners[4];
    card.GetComponent<UISprite>()->WorldCorners(corners);
    return glm::vec2(root->InverseTransformPoint(corners[0]).x,
                     root->InverseTransformPoint(corners[2]).x);
  };
  SocialContactReceive* left = Bubble("Left");
  left->GetNode().SetLocalPosition({-300, 0, 0});
  SocialContactReceive* right = Bubble("Right");
  right->GetNode().SetLocalPosition({200, 0, 0});
  QuickChat::OnReceiveChatData(left, Type::chat_msg_type_text, 5);
  QuickChat::OnReceiveChatData(right, Type::chat_msg_type_text, 5);
  Frames(10);
  // Centred at -300, a card reaching 130 to each side would start at -430, so it slides right
  // until its edge keeps the 24 pixel margin, at -336. The right card ends at 200 + 130 = 330,
  // short of 336, and stays where it is.
  EXPECT_FLOAT_EQ(edges(*left->Text->Find("Card")).x, -360 + 24);
  EXPECT_FLOAT_EQ(edges(*right->Text->Find("Card")).x, 200 - 130) << "room enough: centred";
  QuickChat::OnReceiveChatData(left, Type::chat_msg_type_expression, 5);
  Frames(10);
  EXPECT_FLOAT_EQ(edges(*left->Expression->Find("Card")).x, -360 + 24);
}

TEST_F(ChatWidgetsTest, TheRivalsMessagesShowOneAfterAnotherFromTheQueue) {
  GameData::Instance().playSceneData = std::make_shared<PlaySceneData>();
  auto& queue = GameData::Instance().PlaySceneData()->ChatQueue();
  QuickChat chat;
  SocialContactReceive* self = Bubble("Left");
  SocialContactReceive* rival = Bubble("Right");
  chat.SetBubbles(self, rival);
  QuickChat::Enqueue(queue, Message(1, 3));
  QuickChat::Enqueue(queue, Message(0, 4));
  std::vector<std::pair<double, std::string>> shown;
  for (int frame = 0; frame < 120; ++frame) {
    // The queue is polled before the bubble is read, so when one message ends the next has already
    // taken over at the sample. That is why no empty entry stands between the two.
    chat.UpdateChatQueue();
    const std::string now = rival->isShow ? rival->Expression->ActiveSelf()
                                                ? rival->IconExpression->SpriteName()
                                                : rival->IconText->Text()
                                          : "";
    // Only changes are recorded, each with the time it was first seen; the 120 frames cover 4 s,
    // enough for both messages of 1.4 s.
    if (shown.empty() || shown.back().second != now) shown.emplace_back(frame * kFrame, now);
    Frames(1);
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].second, "emoji_03");
  EXPECT_EQ(shown[1].second, LanguageUtil::GetValue("Info_Chat_Text_04"));
  EXPECT_NEAR(shown[1].first, 1.4, 0.05);  // 1.2 s shown and 0.2 s popping out
  EXPECT_EQ(shown[2].second, "");
  EXPECT_NEAR(shown[2].first, 2.8, 0.05);
  EXPECT_FALSE(self->isShow);
  EXPECT_TRUE(queue.empty());
  // The queue reference points into this scene data, so it is dropped only after the last check
  // that reads the queue.
  GameData::Instance().playSceneData.reset();
}

// Takes the network manager's place and keeps each chat request as time, kind and id, the last two
// widened to fit one array.
class ChatRecorder : public NetMgr {
 public:
  void SendPlayerChatRequest(int64_t sendTime, int32_t msgType, int32_t msgId) override {
    sent.push_back({sendTime, msgType, msgId});
  }
  std::vector<std::array<int64_t, 3>> sent;
};

// A pick goes out with the server clock and shows on the own bubble at once, whether or not it
// reaches anyone; one beyond the tables goes nowhere.
TEST_F(ChatWidgetsTest, ASentMessageGoesOutAndShowsOnTheOwnBubble) {
  auto recorder = std::make_unique<ChatRecorder>();
  // The reference is taken before the move, which leaves the unique_ptr empty; the network owns
  // the recorder from then on.
  ChatRecorder& net = *recorder;
  ASSERT_TRUE(TavrinNetWork::SetNetMgr(std::move(recorder)));
  QuickChat chat;
  SocialContactReceive* self = Bubble("Left");
  SocialContactReceive* rival = Bubble("Right");
  chat.SetBubbles(self, rival);
  Frames(3);
  chat.OnSendPlayerChat(Type::chat_msg_type_text, 12);
  chat.OnSendPlayerChat(Type::chat_msg_type_expression, 0);
  using Sent = std::array<int64_t, 3>;
  // One entry proves that expression 0 was not sent. The exact time match needs the clock to read
  // the same at the send and here, so no frame may run in between.
  EXPECT_EQ(net.sent, (std::vector<Sent>{{TimeUtil::CurrentTimeMills_Server(), 0, 12}}));
  EXPECT_TRUE(self->isShow);
  EXPECT_EQ(self->IconText->Text(), LanguageUtil::GetValue("Info_Chat_Text_12"));
  EXPECT_FALSE(rival->isShow);
}

class ChatBoardTest : public ChatWidgetsTest {
 protected:
  void SetUp() override {
    ChatWidgetsTest::SetUp();
    Ref<Node> node = Scenes::Instantiate("Chat/SocialContactSend", &match->GetNode());
    node->SetLocalPosition({-340, -600, 0});
    Settle();
    board = node->GetComponent<SocialContactSend>().Get();
  }
  // A tap in layout pixels, through the real hit test.
  void Tap(glm::vec2 at) {
    Touch(TouchPhase::Began, at);
    Touch(TouchPhase::Ended, at);
  }
  // Gives a node's place in the layout pixels that Tap expects.
  glm::vec2 At(const Node& node) { return glm::vec2(root->InverseTransformPoint(node.Position())); }

  SocialContactSend* board = nullptr;
};

TEST_F(ChatBoardTest, TheOpeningTapCannotCloseItButALaterTapOutsideDoes) {
  EXPECT_FALSE(board->IsShow);
  Tap(At(*board->btnSocial));  // the chat button of the match panel
  // The test opens the board itself, right after the tap, so that the tap's own touch is as fresh
  // as it can be.
  board->SwitchSocialContact();
  EXPECT_TRUE(board->IsShow);
  Tap({0, 300});  // beside the card, 0.07 s after it opened
  EXPECT_TRUE(board->IsShow);
  // 0.4 s outlasts the short time after opening in which a tap outside is ignored.
  Frames(12);
  Tap(At(board->bg->GetNode()) + glm::vec2(660, 290));  // on the card, away from any cell
  EXPECT_TRUE(board->IsShow);
  Tap({0, 300});
  EXPECT_FALSE(board->IsShow);
  Frames(10);
  EXPECT_FALSE(board->emojiList->GetNode().ActiveSelf());
  EXPECT_EQ(board->bg->Width(), 100);
  EXPECT_EQ(board->bg->Height(), 86);
}

TEST_F(ChatBoardTest, TheListsCoverEverySixteenEmojisAndTwelvePhrases) {
  board->ShowSocialContact();
  Frames(15);
  EXPECT_EQ(board->bg->Width(), 680);
  EXPECT_EQ(board->bg->Height(), 440);
  const auto& emojis = board->emojiGrid->GetNode().Children();
  // Five cells serve all sixteen emojis: the grid binds a cell again to another data index as it
  // scrolls.
  ASSERT_EQ(emojis.size(), 5u);
  EXPECT_EQ(emojis[0]->Name(), "Emoji 01");
  EXPECT_EQ(emojis[4]->Name(), "Emoji 05");
  EXPECT_EQ(ButtonBase::Get(*emojis[0])->index, 1);
  EXPECT_EQ(emojis[0]->Find("EmojiBg/emoji")->GetComponent<UISprite>()->SpriteName(), "emoji_01");
  // Every data row bound once gives each phrase its own index and text.
  for (int row = 0; row < 4; ++row) {
    Node& cell = *board->textGrid->GetNode().Children()[row];
    // Firing the callback by hand binds a row without scrolling to it. Row 3 with k = 3 gives 3 *
    // 3 + 3 = 12, the last phrase.
    board->textGrid->onInitializeItem.Fire(&cell, row, row);
    for (int k = 1; k <= 3; ++k) {
      Ref<Node> button = cell.Find(fmt::format("Text {:02}", k));
      const int index = 3 * row + k;
      EXPECT_EQ(ButtonBase::Get(*button)->index, index);
      EXPECT_EQ(button->Find("TextBg/Text")->GetComponent<UILabel>()->Text(),
                LanguageUtil::GetValue(fmt::format("Info_Chat_Text_{:02}", index)));
    }
  }
  // Cell 2 takes data index 15; indices count from 0 and ids from 1, so it becomes emoji 16.
  board->emojiGrid->onInitializeItem.Fire(emojis[2].get(), 2, 15);
  EXPECT_EQ(ButtonBase::Get(*emojis[2])->index, 16);
  EXPECT_EQ(emojis[2]->Find("EmojiBg/emoji")->GetComponent<UISprite>()->SpriteName(), "emoji_16");
}

TEST_F(ChatBoardTest, APickClosesTheBoardAndTheKeysOpenAndCloseIt) {
  Input::QueueKey(Key::A, true);
  // The press needs a frame of its own to be seen before the release is queued.
  Frames(1);
  Input::QueueKey(Key::A, false);
  EXPECT_TRUE(board->IsShow);
  Frames(15);
  Node& emoji = *board->emojiGrid->GetNode().Children()[0];
  Tap(At(emoji));
  EXPECT_FALSE(board->IsShow);
  Frames(15);
  board->ShowSocialContact();
  Frames(15);
  Node& phrase = *board->textGrid->GetNode().Children()[0]->Find("Text 02");
  Tap(At(phrase));
  EXPECT_FALSE(board->IsShow);
  Frames(15);
  board->ShowSocialContact();
  // The key is pressed with no wait after the opening: the delay that shields the board from
  // outside taps does not hold back this key.
  Input::QueueKey(Key::B, true);
  Frames(1);
  Input::QueueKey(Key::B, false);
  EXPECT_FALSE(board->IsShow);
}

}  // namespace
}  // namespace brisvane::testing
