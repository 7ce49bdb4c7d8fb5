// The mail records: their order and what a mailbox entry keeps of a message without its mail.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/model/model_fixture.h"
#include "game/model/records/mail_records.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using UserItem::ExMailItem;

class MailRecordTest : public ModelTest {};

TEST_F(MailRecordTest, UnreadMailsComeFirstThenTheNewest) {
  std::vector<ExMailItem> mails(3);
  // Pairs of state and mail id. State 0 sorts before 1 and, within a state, the higher id comes
  // first: 9, 3, then 5.
  const std::pair<int32_t, int64_t> states[] = {{1, 5}, {0, 3}, {0, 9}};
  for (size_t i = 0; i < 3; ++i) {
    mails[i].m_MailItem.m_State = states[i].first;
    mails[i].m_MailItem.m_MailId = states[i].second;
  }
  // Compare gives a signed order while the sort wants "comes before", hence the test for below
  // zero. Equal mails must give 0, or the sort's ordering rule would be broken.
  std::stable_sort(mails.begin(), mails.end(),
                   [](const auto& a, const auto& b) { return ExMailItem::Compare(a, b) < 0; });
  std::vector<int64_t> ids;
  for (const ExMailItem& mail : mails) ids.push_back(mail.m_MailItem.m_MailId);
  EXPECT_THAT(ids, ElementsAre(9, 3, 5));
  EXPECT_EQ(ExMailItem::Compare(mails[0], mails[0]), 0);
}

TEST_F(MailRecordTest, AMailEntryWithoutItsMailKeepsWhatItHeld) {
  auto attachment = wire::CCItem::CreateBuilder().SetType(0).SetId(1).SetNum(5).Build();
  ExMailItem entry(Decoded(
      wire::CCExMailItem::CreateBuilder()
          .SetItem(wire::CCMailItem::CreateBuilder().SetMailId(8).SetSubject("hi").AddAttachment(
              attachment))
          .Build()));
  // The message sets no such flag; it follows from the attachment list.
  EXPECT_TRUE(entry.m_MailItem.hasAttachment);
  ASSERT_EQ(entry.m_MailItem.list_Attachment.size(), 1u);
  EXPECT_EQ(entry.m_MailItem.list_Attachment[0].m_Num, 5);
  // An empty message lacks both mail and sender. Each absence is logged, and the mail read earlier
  // stays.
  entry.UpdateData(Decoded(wire::CCExMailItem::CreateBuilder().Build()));
  EXPECT_EQ(entry.m_MailItem.m_Subject, "hi");
  EXPECT_TRUE(log_.Has("CCExMailItem item is null"));
  EXPECT_TRUE(log_.Has("CCExMailItem SenderBaseData is null"));

  // The deletion mark belongs to this one entry and is not carried into a copy.
  entry.isDeleteState = true;
  EXPECT_FALSE(entry.Copy().isDeleteState);
}

}  // namespace
}  // namespace brisvane::testing
