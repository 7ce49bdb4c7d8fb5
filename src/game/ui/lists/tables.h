#pragma once
// The game's table layouts. MyTable puts its children in cells of one size. TableArsenal and
// TableStore size rows and columns to their cells, at once or gliding along a curve; UITableMove
// glides the same way, measuring each cell by all it holds. TableStoreBullet pages bullet-pack
// cards through a longer list of offers.

#include <functional>
#include <vector>

#include "engine/motion/key_curve.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_grid.h"
#include "game/config/config_file.h"

namespace brisvane {

class CardStoreBullet;
class StoreBulletCfgItem;

class MyTable : public Component {
 public:
  static void Describe(Class<MyTable>& c);
  void Reposition();
  // The node's children in order, kept until the next Reposition.
  const std::vector<Node*>& mChildren();

  int cellWidth = 100, cellHeight = 100;
  int columns = 3;  // 0: one row; below 0: rows go up

 private:
  std::vector<Node*> children_;
  bool cached_ = false;
};

// Lays out rows and columns sized to their cells, each cell centred in its row's height.
class VariableTable : public UITable {
 protected:
  // The toolkit lays out a table that has not started yet itself; true when this one may go on.
  bool PrepareReposition();
  // Measures a cell: by its own widget, or else by every widget below it.
  virtual UIRectangle Measure(Node& child);
  void RepositionVariableSize(const std::vector<Node*>& children);
  void Move_RepositionVariableSize(const std::vector<Node*>& children, float duration,
                                   const KeyCurve* curve);
  // The end of every layout: kept within the panel, and the callback.
  void FinishReposition();
  // The layout, animated or not.
  void Layout(bool animated, float duration, const KeyCurve* curve);

 private:
  std::vector<glm::vec3> Places(const std::vector<Node*>& children);
};

class TableArsenal : public VariableTable {
 public:
  static void Describe(Class<TableArsenal>& c);
  void Reposition() override;
  void Move_Reposition();
  KeyCurve animationCurvePosition;
};

class TableStore : public VariableTable {
 public:
  static void Describe(Class<TableStore>& c);
  void Reposition() override;
  void Move_Reposition();
  KeyCurve animationCurvePosition;
};

class UITableMove : public VariableTable {
 public:
  static void Describe(Class<UITableMove>& c);
  virtual void Move_Reposition();

 protected:
  UIRectangle Measure(Node& child) override;
};

class TableStoreBullet : public UITable {
 public:
  static void Describe(Class<TableStoreBullet>& c);

  // Every child in order, unfiltered; kept once filled.
  std::vector<Node*>& children();
  std::vector<Node*>& BtnList() { return children(); }
  // The cards, one per child.
  std::vector<Ref<CardStoreBullet>>& m_listCardStore();
  // Table `index` shows every third offer from index x 3n on; cards left over hide.
  void SetIndex(int index, const std::vector<CfgRow<StoreBulletCfgItem>>& storeBulletInfoList);

  std::function<bool(const Node*, const Node*)> comp;

 protected:
  void Sort(std::vector<Node*>& list) override;

 private:
  std::vector<Node*> children_;
  std::vector<Ref<CardStoreBullet>> list_CardStore;
};

}  // namespace brisvane
