/*
 * Turns a game event into three texts, title, name and value, and passes them to FlurryRecordMap,
 * the one way out to the sink. The numeric FlurryRecord picks the method by title and casts the
 * name number to that title's enum. Unlocks, full cups, first enters and first wins ask the
 * once-only record first: a flag already set ends the call, a clear one is set and saved before
 * the event is sent.
 */
#include "game/services/analytics/flurry_mgr.h"

#include "engine/core/convert.h"
#include "engine/core/store.h"
#include "game/services/analytics/flurry_control.h"
#include "game/services/analytics/flurry_var.h"
#include "game/services/platform.h"

namespace brisvane {
namespace {

// Truncates toward zero. Ids travel as float up to here, and a float holds each whole number
// exactly only up to 16,777,216.
int32_t Int(float value) { return static_cast<int32_t>(value); }

// The once-only record, when the analytics component lives.
FlurryData* Record() {
  // The component keeps ownership, so callers use the pointer at once and do not store it. On null
  // they skip the once-only check and still send the event.
  FlurryControl* control = FlurryControl::Instance();
  return control != nullptr ? control->m_FlurryData.get() : nullptr;
}

}  // namespace

// The views often point at temporary strings that end with the calling statement, so a sink that
// keeps the texts has to copy them.
void FlurryMgr::FlurryRecordMap(std::string_view titleID, std::string_view nameID,
                                std::string_view value) {
  (sink != nullptr ? sink : &Platform::FlurryLogEventMap)(titleID, nameID, value);
}

void FlurryMgr::FlurryRecord(FlurryTitleID title, int32_t nameID, float value0, float value1,
                             float value2) {
  // Guide has no case, because its name and value are texts and come through the string_view
  // overload. A title without a case sends nothing.
  switch (title) {
    case FlurryTitleID::Arena:
      // This fills indices 0 to 2 only. The Target_Pos events read up to index 4 or 5, so they
      // need the vector overload; from here those places would read as -1.
      return FlurryRecordArena(static_cast<FlurryArenaNameID>(nameID), {value0, value1, value2});
    case FlurryTitleID::OfflineGame:
      return FlurryRecordOfflineGame(static_cast<FlurryOfflineGameNameID>(nameID), Int(value0),
                                     Int(value1), Int(value2));
    case FlurryTitleID::Arsenal:
      return FlurryRecordArsenal(static_cast<FlurryArsenalNameID>(nameID), Int(value0),
                                 Int(value1));
    case FlurryTitleID::Attribute:
      return FlurryRecordAttribute(static_cast<FlurryAttributeNameID>(nameID), value0);
    case FlurryTitleID::Box:
      return FlurryRecordBox(static_cast<FlurryBoxNameID>(nameID), Int(value0));
    case FlurryTitleID::Store:
      return FlurryRecordStore(static_cast<FlurryStoreNameID>(nameID), Int(value0));
    case FlurryTitleID::SuperSale:
      return FlurryRecordSuperSale(static_cast<FlurrySuperSaleNameID>(nameID), Int(value0));
    case FlurryTitleID::Achievement:
      return FlurryRecordAchievement(static_cast<FlurryAchievementNameID>(nameID), Int(value0));
    case FlurryTitleID::Video:
      return FlurryRecordVideo(static_cast<FlurryVideoValueID>(nameID), Int(value0));
    default: return;
  }
}

void FlurryMgr::FlurryRecord(FlurryTitleID title, int32_t nameID,
                             const std::vector<float>& values) {
  if (title == FlurryTitleID::Arena)
    FlurryRecordArena(static_cast<FlurryArenaNameID>(nameID), values);
}

void FlurryMgr::FlurryRecord(FlurryTitleID title, std::string_view name, std::string_view value) {
  if (title == FlurryTitleID::Guide) FlurryRecordGuide(name, value);
}

void FlurryMgr::FlurryRecordArena(FlurryArenaNameID nameID, const std::vector<float>& values) {
  // A short list is allowed: a missing value reads as -1 instead of running past the end.
  auto at = [&](size_t i) { return i < values.size() ? values[i] : -1.0f; };
  const std::string title = Format("ArenaId_{0:0}", at(0));
  const std::string name = EnumName(nameID);
  std::string value;
  using N = FlurryArenaNameID;
  switch (nameID) {
    case N::Unlock:
    case N::FullCup: {
      FlurryData* record = Record();
      const int32_t arena = Int(at(0));
      if (record != nullptr) {
        const Arena_Unlock state = record->GetArenaInfoState(arena);
        const bool unlock = nameID == N::Unlock;
        if (unlock ? state.m_Unlock : state.m_FullCup) return;
        // The entry is overwritten whole, so the other flag is carried over. If arena 3 is
        // unlocked and now fills its cup, unlock is false and state.m_Unlock true, which stores
        // (3, true, true); without the merge the unlock would be forgotten and sent again.
        record->RecordArenaInfoState(arena, unlock || state.m_Unlock, !unlock || state.m_FullCup);
      }
      value = name + "_Value";
      break;
    }
    case N::Target_Pos_SingleScore:
    case N::Target_Pos_TotalScore: {
      // The target place is sent as the name, and the enum name is not sent. For
      // Target_Pos_SingleScore the values {3, 1, 2, 4, 5, 9} give ArenaId_3,
      // TargetId_1_CarrierId_2_PosId_4 and Times_5__Score_9.
      const std::string pos =
          Format("TargetId_{0:0}_CarrierId_{1:0}_PosId_{2:0}", at(1), at(2), at(3));
      value = nameID == N::Target_Pos_SingleScore ? Format("Times_{0:0}__Score_{1:0}", at(4), at(5))
                                                  : Format("TotalScore_{0:0}", at(4));
      return FlurryRecordMap(title, pos, value);
    }
    // A missing value arrives as -1 and gets the label "0--0", as the first range takes everything
    // up to 0.
    case N::Wind_Exceed: value = FlurryVar::Instance().GetWindExceedValue(at(1)); break;
    case N::Range_Exceed: value = FlurryVar::Instance().GetRangeExceedValue(at(1)); break;
    case N::EquipmentInfo: value = FlurryVar::GetEquipmentInfo(at(1), at(2)); break;
    case N::With_AI_EnterGame_Times:
    case N::With_AI_CompleteGame_Times:
    case N::With_AI_WinGame_Times:
    case N::With_RealPeason_EnterGame_Times:
    case N::With_RealPeason_CompleteGame_Times:
    case N::With_RealPeason_WinTimes_Times: value = name + "_Value"; break;
  }
  FlurryRecordMap(title, name, value);
}

void FlurryMgr::FlurryRecordOfflineGame(FlurryOfflineGameNameID nameID, int32_t stageId,
                                        int32_t second, int32_t third) {
  const std::string title = EnumName(FlurryTitleID::OfflineGame);
  const std::string name = EnumName(nameID);
  const std::string level = Format("Level_{0:000}", stageId);
  using N = FlurryOfflineGameNameID;
  switch (nameID) {
    case N::FirstEnterTimes:
    case N::FirstWinTimes: {
      const bool enter = nameID == N::FirstEnterTimes;
      if (FlurryData* record = Record()) {
        const Stage_First state = record->GetStageState(stageId);
        if (enter ? state.m_FirstEnter : state.m_FirstWin) return;
        // Same merge as for arenas: a first win keeps the first-enter flag that was stored before,
        // and the other way round.
        record->RecordStageState(stageId, enter || state.m_FirstEnter, !enter || state.m_FirstWin);
      }
      return FlurryRecordMap(title, name, level);
    }
    case N::EnterTimes: return FlurryRecordMap(title, name, level);
    case N::WinTimes:
      return FlurryRecordMap(title, name, Format("Level_{0:000}_Star_{1:0}", stageId, second));
    // Three facts have to fit besides the event name, so that name joins the title, the level
    // becomes the name and the gun and sight make up the value.
    case N::EquipmentInfo:
      return FlurryRecordMap(
          title + "_" + name, level,
          FlurryVar::GetEquipmentInfo(static_cast<float>(second), static_cast<float>(third)));
  }
  FlurryRecordMap(title, name, "");
}

void FlurryMgr::FlurryRecordAttribute(FlurryAttributeNameID nameID, float value) {
  FlurryRecordMap(EnumName(FlurryTitleID::Attribute), EnumName(nameID),
                  FlurryVar::Instance().GetAttributeValue(value));
}

void FlurryMgr::FlurryRecordArsenal(FlurryArsenalNameID nameID, int32_t itemType, int32_t itemId) {
  if (FlurryData* record = Record()) {
    // The flag is looked up by itemId alone; itemType only shapes the event's name. Two items of
    // different types with the same id would share one flag.
    if (record->GetWeaponState(itemId).m_Unlock) return;
    record->RecordWeaponState(itemId, true);
  }
  FlurryRecordMap(EnumName(FlurryTitleID::Arsenal),
                  EnumName(nameID) + "_" + EnumName(static_cast<FlurryArsenalValueID>(itemType)),
                  std::to_string(itemId));
}

void FlurryMgr::FlurryRecordBox(FlurryBoxNameID nameID, int32_t id) {
  FlurryRecordMap(EnumName(FlurryTitleID::Box), EnumName(nameID), Format("BoxID_{0:0}", id));
}

void FlurryMgr::FlurryRecordStore(FlurryStoreNameID nameID, int32_t id) {
  using N = FlurryStoreNameID;
  const std::string name = EnumName(nameID);
  std::string value;
  switch (nameID) {
    case N::StoreDaily_Click:
    case N::StoreDaily_Purchase: value = Format("Daily_{0:0}", id); break;
    case N::StoreGold_Click:
    case N::StoreGold_Purchase: value = Format("Gold_{0:0}", id); break;
    case N::StoreDiamond_Click:
    case N::StoreDiamond_Purchase: value = Format("Diamond_{0:0}", id); break;
    case N::StoreBullet_Click:
    case N::StoreBullet_Purchase: value = Format("BulletID_{0:0}", id); break;
    // The cases above cover all the enumerators, so this serves only a number cast from outside
    // the enum.
    default: value = name + "_Value"; break;
  }
  FlurryRecordMap(EnumName(FlurryTitleID::Store), name, value);
}

void FlurryMgr::FlurryRecordSuperSale(FlurrySuperSaleNameID nameID, int32_t id) {
  FlurryRecordMap(EnumName(FlurryTitleID::SuperSale), EnumName(nameID),
                  Format("SuperSaleID_{0:0}", id));
}

void FlurryMgr::FlurryRecordAchievement(FlurryAchievementNameID nameID, int32_t id) {
  FlurryRecordMap(EnumName(FlurryTitleID::Achievement), EnumName(nameID),
                  Format("AchID_{0:0}", id));
}

void FlurryMgr::FlurryRecordVideo(FlurryVideoValueID valueID, int32_t id) {
  std::string value = EnumName(valueID);
  // The enumerator is the value here, not the name, and the id matters only for the two EnterArena
  // events; for the others it is dropped.
  if (valueID == FlurryVideoValueID::EnterArena_Click ||
      valueID == FlurryVideoValueID::EnterArena_Success)
    value += Format("_Id_{0:0}", id);
  FlurryRecordMap(EnumName(FlurryTitleID::Video), "Watch Video", value);
}

void FlurryMgr::FlurryRecordGuide(std::string_view name, std::string_view value) {
  FlurryRecordMap(EnumName(FlurryTitleID::Guide), name, value);
}

void FlurryMgr::FlurryABUser(int32_t abType) {
  // The first call decides the label for good. If it came with abType 1, the stored text ends in
  // "_A", and a later call with 2 still sends that text, with the client version of the first
  // call.
  std::string version = Store::GetText(AB_TEST_KEY);
  if (version.empty()) {
    version = std::string(Platform::CLIENT_VERSION) + (abType == 1 ? "_A" : "_B");
    FlurryRecordMap("ab_test", "version", version);
    Store::SetText(AB_TEST_KEY, version);
    // Flushed at once so that the label does not wait for a later write; if it were lost, the next
    // start could choose another one.
    Store::Flush();
    return;
  }
  FlurryRecordMap("ab_test", "version", version);
}

}  // namespace brisvane
