#pragma once
// The input views of the e-mail and phone pages: the address typed and checked, a code asked for,
// and on the server's yes the page's turn to its check view. The phone view chooses the dialling
// code from a list of the dialling-code table, in six recycled cells (CodeItem).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/config/config_file.h"
#include "game/config/rows/name_rows.h"
#include "game/frame/base/state.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class MyScrollBar;
class MyWrapContent;
class Node;
class PhoneInput;
class TweenScale;
class UIInput;
class UILabel;
class UISecuredEntry;
class UISprite;

// What both input views share: their page, the token listener, the texts every view shows.
class SecuredInput : public PanelBase {
 public:
  static void Describe(Class<SecuredInput>& c);
  void OnTokenSuccess();

 protected:
  void Init() override;
  void OnDisabled() override;
  // Asks for a code for the address, with one listener for the answer however often it is asked.
  void RequestCode(State::EuThirdAccountType type, const std::string& address);
  // The log's line for a view that has no page.
  virtual std::string_view MissingPage() const = 0;

  UISecuredEntry* page = nullptr;
  Ref<Node> statement, tips, sendInfo;
};

class EmailInput : public SecuredInput {
 public:
  static void Describe(Class<EmailInput>& c);
  void OnClickSendEmail();

 protected:
  std::string_view MissingPage() const override { return "m_UISecuredEmail is null !!!"; }
  void Init() override;
  void UpdateLanguage() override;

 private:
  Ref<UIInput> inputEmailAddress;
  Ref<Node> topicEmailAddress;
  bool initDone_ = false;
};

// One dialling code of the phone view's list.
class CodeItem : public Component {
 public:
  static void Describe(Class<CodeItem>& c);

  void Init(PhoneInput* view) { m_PhoneInput = view; }
  void SetCodeInfo(CfgRow<IDDCfgItem> row);
  void SetColor(int index);
  void OnClick();
  const IDDCfgItem* Row() const { return m_IDDCfgItem.Get(); }

  // White, then grey: the cells alternate.
  static inline const Color colBackground[2] = {Color{1, 1, 1, 1},
                                                Color{191 / 255.0f, 191 / 255.0f, 191 / 255.0f, 1}};

 private:
  Ref<UISprite> Input_CodeBg;
  Ref<UILabel> Input_Code;
  CfgRow<IDDCfgItem> m_IDDCfgItem;
  PhoneInput* m_PhoneInput = nullptr;
};

class PhoneInput : public SecuredInput {
 public:
  BRISVANE_MEMBER_ENUM(ListStatus, Shrink = 0, Expand = 1)

  static void Describe(Class<PhoneInput>& c);
  void OnClickSendSms();
  void OnClickCode();
  void SetCodeListStatus(ListStatus status);
  // A cell was tapped: its row becomes the chosen one.
  void SetCodeItem(CodeItem* cell, CfgRow<IDDCfgItem> row);
  // The list's cell at a place shows the row at realIndex.
  void SetCodeItemInfo(Node* cell, int wrapIndex, int realIndex);
  const IDDCfgItem* Chosen() const { return m_IDDCfgItem.Get(); }
  std::string_view MissingPage() const override { return "m_UISecuredPhone is null !!!"; }
  // The first row whose description holds the country; a country the table lacks takes the
  // table's first row.
  static CfgRow<IDDCfgItem> StartRow(const IDDCfg& codes, std::string_view country);
  ListStatus CODE_LIST_STATUS = ListStatus::Shrink;

 protected:
  void Init() override;
  void UpdateLanguage() override;

 private:
  void ShowChosen();

  Ref<UIInput> inputMobilePhone;
  Ref<UILabel> labCode;
  Ref<TweenScale> labCodeTween;
  Ref<Node> sprCodeSign, listCode, topicCode, topicMobileNumber;
  Ref<MyWrapContent> grid;
  Ref<MyScrollBar> scrollBar;
  std::vector<CfgRow<IDDCfgItem>> list_IDDCfgItem;
  CfgRow<IDDCfgItem> m_IDDCfgItem;
  std::vector<CodeItem*> list_CodeItem;
  bool initDone_ = false;
};

}  // namespace brisvane
