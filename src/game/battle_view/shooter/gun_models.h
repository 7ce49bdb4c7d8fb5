#pragma once
// The rifle models. AWM and MosinFinal move their bolt in two pieces; MosinFinal's magazine is a
// copy of the round it fires, made when the bullet is mounted.

#include "game/battle_view/shooter/gun_base.h"

namespace brisvane {

class TwoBoltGun : public GunBase {
 public:
  static void Describe(Class<TwoBoltGun>& c);
  using GunBase::SetID;
  void SetID(const CfgRow<GunCfgItem>& row) override;
  void SetDestory() override;

  Ref<Node> m_gBolt01, m_gBolt02;

 protected:
  // MosinFinal's magazine is the round, dressed by the bullet's row.
  virtual bool DressesMagazine() const { return true; }
};

class AWM : public TwoBoltGun {
 public:
  static void Describe(Class<AWM>& c) { c.Base<TwoBoltGun>(); }
};

class MosinFinal : public TwoBoltGun {
 public:
  static void Describe(Class<MosinFinal>& c) { c.Base<TwoBoltGun>(); }
  void SetBullet(BulletBase* bullet, float antiWind) override;

 protected:
  bool DressesMagazine() const override { return false; }
};

class DSG1 : public GunBase {
 public:
  static void Describe(Class<DSG1>& c) { c.Base<GunBase>(); }
};

class M82A1 : public GunBase {
 public:
  static void Describe(Class<M82A1>& c) { c.Base<GunBase>(); }
};

class Scar : public GunBase {
 public:
  static void Describe(Class<Scar>& c) { c.Base<GunBase>(); }
};

class Tar21 : public GunBase {
 public:
  static void Describe(Class<Tar21>& c) { c.Base<GunBase>(); }
};

}  // namespace brisvane
