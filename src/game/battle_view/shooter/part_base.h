#pragma once
// The attachments fitted to a rifle, each a component on its own model: it holds its table row and
// level, dresses its meshes with the row's material and gives the gun the one number it reads.
// Muzzle (power), Handle (hold stability) and Cheekpiece (move stability) live here; the Sight,
// which also draws its own camera into the lens, has its own file.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/config/rows/weapon_rows.h"

namespace brisvane {

class MeshRenderer;
class Node;

class PartBase : public Component {
 public:
  static void Describe(Class<PartBase>& c) { (void)c; }

  // Looks the id up in the part's own table; a saved id with no row takes the starting part's.
  virtual void SetID(int32_t id) { (void)id; }
  // The common dressing: the row's material on every mesh under the part. Ignores no row.
  virtual void SetID(const PartCfgItem* row);
  virtual void SetLv(int32_t lv);
  int32_t Lv() const { return m_Lv; }

 protected:
  std::vector<Ref<MeshRenderer>> meshRenderers;
  int32_t m_Lv = 0;
};

class Muzzle : public PartBase {
 public:
  static void Describe(Class<Muzzle>& c) { c.Base<PartBase>(); }
  using PartBase::SetID;
  void SetID(int32_t id) override;
  void SetID(const CfgRow<MuzzleCfgItem>& row);
  // 1 without a row.
  int32_t Power() const;
  const MuzzleCfgItem* Properties() const { return m_muzzleInfo.Get(); }
  // "Muzzle Position" under the model's first child: where the bullet and smoke start.
  Node* MuzzlePosition() const { return tMuzzlePosition.Get(); }

 private:
  Ref<Node> tMuzzlePosition;
  CfgRow<MuzzleCfgItem> m_muzzleInfo;
};

class Handle : public PartBase {
 public:
  static void Describe(Class<Handle>& c) { c.Base<PartBase>(); }
  using PartBase::SetID;
  void SetID(int32_t id) override;
  void SetID(const CfgRow<HandleCfgItem>& row);
  int32_t HoldStability() const;
  const HandleCfgItem* Properties() const { return m_handleInfo.Get(); }

 private:
  CfgRow<HandleCfgItem> m_handleInfo;
};

class Cheekpiece : public PartBase {
 public:
  static void Describe(Class<Cheekpiece>& c) { c.Base<PartBase>(); }
  using PartBase::SetID;
  void SetID(int32_t id) override;
  void SetID(const CfgRow<CheekpieceCfgItem>& row);
  float MoveStability() const;
  const CheekpieceCfgItem* Properties() const { return m_cheekpieceInfo.Get(); }

 private:
  CfgRow<CheekpieceCfgItem> m_cheekpieceInfo;
};

}  // namespace brisvane
