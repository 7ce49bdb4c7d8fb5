#pragma once
// A bullet model shown outside battle: SetID dresses its head and tail in the bullet's material.

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class BulletCfgItem;
class Node;

class BulletUIBase : public Component {
 public:
  static void Describe(Class<BulletUIBase>& c);

  // Without a row nothing changes.
  virtual void SetID(int id);

  Ref<Node> bulletHead, bulletTail;  // either may be absent
  std::shared_ptr<const BulletCfgItem> m_bulletInfo;
};

}  // namespace brisvane
