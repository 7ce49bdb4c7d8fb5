#pragma once
// The main scene's holder of its 3D showcases (the weapon, the crate being opened, the arena
// chooser's field, the character): each is loaded from its template on first use, kept, and
// placed 100 units below the one before. UISceneInit opens the scene's first panel.

#include <array>
#include <cstdint>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace brisvane {

class UICrateDisplay;
class UIMatchFieldDisplay;
class UIRoleDisplay;
class UIWeaponDisplay;

class UISceneMgr : public Component {
 public:
  // Each value's name is also its template's name under "UIPanel/".
  BRISVANE_MEMBER_ENUM(UISceneType, UIWeaponDisplay = 1, UICrateDisplay = 2,
                       UIMatchFieldDisplay = 3, UIRoleDisplay = 4)
  static void Describe(Class<UISceneMgr>&) {}
  // The holder of the current main scene, or null.
  static UISceneMgr* Instance() { return instance_.Get(); }

  // A new instance of the type's template placed under the holder; none without a template.
  Ref<Node> EnablePanel(UISceneType type);
  // The display object of that type: loaded at the first call and kept, so that a template that
  // loads without its component is loaded once and said so once.
  Node* DisplayObject(UISceneType type);
  // The display's component, the class of the type's name, or null (said once).
  template <class T>
  T* Display(UISceneType type) {
    Node* node = DisplayObject(type);
    T* display = node != nullptr ? node->GetComponent<T>().Get() : nullptr;
    if (node != nullptr && display == nullptr) MissingComponent(type);
    return display;
  }
  // The weapon showcase stages, or null.
  UIWeaponDisplay* m_uiWeaponDisplay();
  // The crate stage, or null.
  UICrateDisplay* m_uiCrateDisplay();
  // The arena chooser's lock, or null.
  UIMatchFieldDisplay* m_uiMatchFieldDisplay();
  // The role showcase, or null.
  UIRoleDisplay* m_uiRoleDisplay();

 protected:
  void OnCreated() override;

 private:
  void MissingComponent(UISceneType type);
  struct Held {
    bool tried = false;  // the template was looked for
    Ref<Node> node;
    bool told = false;  // its missing component was logged
  };
  std::array<Held, 5> held_{};
  static inline Ref<UISceneMgr> instance_;
};

class UISceneInit : public Component {
 public:
  static void Describe(Class<UISceneInit>&) {}

 protected:
  void OnStarted() override;
};

}  // namespace brisvane
