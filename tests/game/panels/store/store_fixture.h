#pragma once
// The lobby of the main scene, offline on the fake clock, for the store, the currency bar and the
// shortage dialog: panels opened as their buttons open them, and what each shows.

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "game/front/front_fixture.h"
#include "game/model/interact_data.h"
#include "game/model/managers/store_mgr.h"
#include "game/panels/menu/front_chooser.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/panels/store/ui_store.h"
#include "game/ui/ui_mgr.h"

namespace brisvane::testing {

class StoreTest : public FrontTest {
 protected:
  void SetUp() override {
    FrontTest::SetUp();
    // The statics of the store and the dialog outlive their screens; each test starts afresh.
    UIStore::current_ItemUIType = UIStore::ItemUIType::Daily;
    UICurrencyNotEnough::SetInfo(State::ConsumeResult::Error, State::PayReasone::pay_reason_none);
  }
  void OpenLobby() {
    FrontChooser::Choose(FrontEnd::Lobby);
    GameData::Instance().InteractData().SetMainUIMode(State::MainUIMode::Home);
    OpenMenu();
  }
  static UIMgr& Mgr() { return *UIMgr::Instance(); }
  static bool Open(UIPanelType type) { return Mgr().IsPanelExist(type); }
  template <class T>
  static T* Shown() {
    for (const Ref<T>& panel : Scenes::FindObjectsOfType<T>())
      if (!panel->isDisabled) return panel.Get();
    return nullptr;
  }
  // The text of the label at a path under a panel's node.
  static std::string Text(const Component& panel, std::string_view path) {
    Ref<Node> node = panel.GetNode().Find(path);
    EXPECT_TRUE(node) << path;
    Ref<UILabel> label = node ? node->GetComponent<UILabel>() : Ref<UILabel>();
    return label ? label->Text() : std::string();
  }
  void OpenDialog(State::ConsumeResult result, State::PayReasone reason) {
    UICurrencyNotEnough::Show(result, reason);
    Frames(20);
  }
};

}  // namespace brisvane::testing
