/*
 * Takes the e-mail address or phone number that a code is to be sent to. The click handlers store
 * what was typed in InteractData, check its format and, in recovery mode, refuse an address
 * already bound to the current account. RequestCode then asks for the code, and its success event
 * moves the page on to the check view. For phones, a list of dialling codes is shown through a few
 * CodeItem cells, and a clicked cell hands its row back to PhoneInput.
 */
#include "game/panels/account/secured_input.h"

#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/input_util.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/account/account_hint.h"
#include "game/panels/account/ui_secured_entry.h"
#include "game/services/account/third_account_mgr.h"
#include "game/services/platform.h"
#include "game/ui/lists/my_scroll_bar.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/my_wrap_content.h"

namespace brisvane {
namespace {

// Any mode other than Recovery counts as adding, both in the statement texts and in the flag
// RequestCode sends.
bool Restoring() {
  return GameData::Instance().InteractData().SecuredMode() == State::SecuredMode::Recovery;
}
const UserItem::UserAccountItem& Account() { return GameData::Instance().PlayerData().Account(); }

// The number of cells made, however many codes there are; SetCodeItemInfo puts rows into them by
// position.
constexpr int kCodeCells = 6;

}  // namespace

void SecuredInput::Describe(Class<SecuredInput>& c) {
  c.Base<PanelBase>()
      .Bind("statement", &SecuredInput::statement, "Info_Statement")
      .Bind("tips", &SecuredInput::tips, "Info_Tips");
}

void SecuredInput::Init() {
  // The derived classes call this ahead of their initDone_ test, so a page not found at first is
  // looked for again on the next Init.
  if (page == nullptr) page = GetNode().GetComponentInParent<UISecuredEntry>(true).Get();
}

void SecuredInput::RequestCode(State::EuThirdAccountType type, const std::string& address) {
  ThirdAccountMgr& accounts = ThirdAccountMgr::Instance();
  // One listener a view, however often the player asks.
  while (accounts.UnRegisterOnSuccess_GetThirdTokenResponse(this, &SecuredInput::OnTokenSuccess)) {
  }
  // Registered before sending, so the listener is in place whenever the answer comes.
  accounts.RegisterOnSuccess_GetThirdTokenResponse(this, &SecuredInput::OnTokenSuccess);
  m_NetMgr().SendGetThirdTokenRequest(type, State::EuSocialType::eu_nil, address, !Restoring());
}

void SecuredInput::OnTokenSuccess() {
  // Without a page there is nothing to move on, so the input view stays as it is.
  if (page == nullptr) {
    Log::Error(MissingPage());
    return;
  }
  page->Input_To_Check();
}

void SecuredInput::OnDisabled() {
  ThirdAccountMgr& accounts = ThirdAccountMgr::Instance();
  // After this, an answer that arrives late cannot switch the page from a disabled view.
  while (accounts.UnRegisterOnSuccess_GetThirdTokenResponse(this, &SecuredInput::OnTokenSuccess)) {
  }
  PanelBase::OnDisabled();
}

// E-mail.

void EmailInput::Describe(Class<EmailInput>& c) {
  using U = EmailInput;
  c.Base<SecuredInput>()
      .Bind("inputEmailAddress", &U::inputEmailAddress, "EmailAddress/Input_EmialAddress")
      .Bind("topicEmailAddress", &U::topicEmailAddress, "EmailAddress/Topic_EmailAddress")
      .Bind("sendInfo", &U::sendInfo, "BtnSendEmail/BtnIcon/BtnInfo")
      .Action("OnClickSendEmail", &U::OnClickSendEmail);
}

void EmailInput::Init() {
  SecuredInput::Init();
  if (initDone_) return;
  initDone_ = true;
  // An address stored earlier is put back, so the player need not type it again when the view is
  // made anew.
  inputEmailAddress->SetValue(Game_InteractData().Input_Email().value_or(""));
  if (page == nullptr) Log::Error("UISecuredEmail is null !!!");
}

void EmailInput::UpdateLanguage() {
  SetText(statement.Get(), Restoring() ? "Info_SecuredEmail_Recovery_Enter_Your_Email"
                                       : "Info_SecuredEmail_Add_Enter_Your_Email");
  SetText(topicEmailAddress.Get(), "Topic_EmailAddress");
  SetText(tips.Get(), "Info_Secured_NeverMarketing_Add_NeverSell");
  SetText(sendInfo.Get(), "BT_Send_Email");
}

void EmailInput::OnClickSendEmail() {
  const std::string typed = inputEmailAddress->Value();
  // Stored ahead of the checks, so even a refused address is kept for the next Init. EmailCheck
  // reads the same value for its label and its requests.
  Game_InteractData().SetInput_Email(typed);
  if (!InputUtil::IsEmail(typed)) {
    // What was typed stays out of the log.
    Log::Info("Input Email is error !!! ");
    if (!AccountHint::IsOpen()) AccountHint::Show("Info_Email_Input_Format_Account_Error", typed);
    return;
  }
  const UserItem::UserAccountItem& account = Account();
  // Recovery is for getting at another account, so the address already bound to the loaded one is
  // turned down before any request. When adding, this test is skipped.
  if (Restoring() && account.IsBindEmail() && account.m_MailAddr == typed) {
    if (!AccountHint::IsOpen()) AccountHint::Show("Info_Email_Bind_Load_ToRecovey_Bind");
    return;
  }
  RequestCode(State::EuThirdAccountType::eu_third_type_mail, typed);
}

// The dialling codes.

void CodeItem::Describe(Class<CodeItem>& c) {
  c.Bind("Input_CodeBg", &CodeItem::Input_CodeBg)
      .Bind("Input_Code", &CodeItem::Input_Code)
      .Action("OnClick", &CodeItem::OnClick);
}

void CodeItem::SetCodeInfo(CfgRow<IDDCfgItem> row) {
  // A null row leaves the cell with its earlier row and text.
  if (!row) {
    Log::Error("IDDCfgItem is null !!! ");
    return;
  }
  m_IDDCfgItem = std::move(row);
  Input_Code->SetText(m_IDDCfgItem->m_Des().value_or(""));
}

void CodeItem::SetColor(int index) {
  // Indexes outside 0 and 1 are pulled to the nearer one. PhoneInput passes the cell's position
  // modulo 2, so cells 0, 1, 2 get backgrounds 0, 1, 0.
  Input_CodeBg->SetColor(colBackground[std::clamp(index, 0, 1)]);
}

void CodeItem::OnClick() {
  // Until a PhoneInput is set, a click does nothing. The row passed on is the one last put in this
  // cell, since cells can be given other rows.
  if (m_PhoneInput != nullptr) m_PhoneInput->SetCodeItem(this, m_IDDCfgItem);
}

// Phone.

void PhoneInput::Describe(Class<PhoneInput>& c) {
  using U = PhoneInput;
  c.Base<SecuredInput>()
      .Bind("inputMobilePhone", &U::inputMobilePhone, "MobileNumber/Input_MobileMumber")
      .Bind("topicMobileNumber", &U::topicMobileNumber, "MobileNumber/Topic_MobileNumber")
      .Bind("labCode", &U::labCode, "Code/Input_Code")
      .Bind("labCodeTween", &U::labCodeTween, "Code/Input_Code")
      .Bind("topicCode", &U::topicCode, "Code/Topic_Code")
      .Bind("sprCodeSign", &U::sprCodeSign, "Code/ListStatusSign")
      .Bind("listCode", &U::listCode, "ListCode")
      .Bind("grid", &U::grid, "ScrollCode/Grid")
      .Bind("scrollBar", &U::scrollBar, "ListCode/MyScrollBar")
      .Bind("sendInfo", &U::sendInfo, "BtnSendSms/BtnIcon/BtnInfo")
      .Action("OnClickSendSms", &U::OnClickSendSms)
      .Action("OnClickCode", &U::OnClickCode);
}

void PhoneInput::Init() {
  SecuredInput::Init();
  // A second run would add the grid handler again and put the chosen code back to the starting
  // one.
  if (initDone_) return;
  initDone_ = true;
  list_IDDCfgItem.clear();
  if (const IDDCfg* codes = Game_ConfigFileMgr().IDDCfg()) {
    // The table is keyed by id while the grid asks by position, so the rows are laid out in a
    // vector in the table's order.
    for (const auto& [id, row] : codes->Dict()) list_IDDCfgItem.emplace_back(row);
    m_IDDCfgItem = StartRow(*codes, Platform::GetCountry());
  }
  // If the table is missing, no row is chosen and the label is empty.
  ShowChosen();

  list_CodeItem.clear();
  const std::vector<Node*>& cells = TemplateCells::Of(grid->GetNode()).Fill(kCodeCells);
  for (size_t i = 0; i < cells.size(); ++i) {
    // The cells are made at run time, copies of the list's first.
    Ref<CodeItem> item = cells[i]->GetComponent<CodeItem>();
    // A cell without a CodeItem is passed over but still counts for the alternating colours.
    if (!item) continue;
    item->Init(this);
    item->SetColor(static_cast<int>(i % 2));
    list_CodeItem.push_back(item.Get());
  }
  grid->ResetForceChildPositions();
  // Added before Reset, so that cells the grid initialises from there on get their rows.
  grid->onInitializeItem.Add(this, &PhoneInput::SetCodeItemInfo);
  grid->minIndex = 0;
  grid->maxIndex = static_cast<int>(list_IDDCfgItem.size());
  grid->Reset();
  scrollBar->ItemNum = static_cast<int>(list_IDDCfgItem.size());
  scrollBar->ResetScrollBar();
  SetCodeListStatus(ListStatus::Shrink);
}

// Picks the row found for the country, else the table's first row, else an empty row when the
// table has none. Callers must therefore allow for an empty result.
CfgRow<IDDCfgItem> PhoneInput::StartRow(const IDDCfg& codes, std::string_view country) {
  if (CfgRow<IDDCfgItem> row = codes.IndexOfDes(country)) return row;
  return codes.Dict().empty() ? CfgRow<IDDCfgItem>()
                              : CfgRow<IDDCfgItem>(codes.Dict().begin()->second);
}

void PhoneInput::UpdateLanguage() {
  SetText(statement.Get(), Restoring() ? "Info_SecuredPhone_Recovery_Enter_Your_MobilePhone"
                                       : "Info_SecuredPhone_Add_Enter_Your_MobilePhone");
  SetText(topicCode.Get(), "Topic_CountryOrRegionCode");
  SetText(topicMobileNumber.Get(), "Topic_MobileNumber");
  SetText(tips.Get(), "Info_Secured_NeverMarketing_Add_NeverSell");
  SetText(sendInfo.Get(), "BT_Send_SMS");
}

void PhoneInput::ShowChosen() {
  labCode->SetText(m_IDDCfgItem ? m_IDDCfgItem->m_Des().value_or("") : std::string());
}

// Sets the stored status, the list's visibility and the sign's half turn together, so the three
// agree as long as changes go through here.
void PhoneInput::SetCodeListStatus(ListStatus status) {
  CODE_LIST_STATUS = status;
  const bool open = status == ListStatus::Expand;
  listCode->SetActive(open);
  sprCodeSign->SetLocalEulerAngles(glm::vec3(0, 0, open ? 180 : 0));
}

void PhoneInput::OnClickCode() {
  SetCodeListStatus(CODE_LIST_STATUS == ListStatus::Expand ? ListStatus::Shrink
                                                           : ListStatus::Expand);
}

void PhoneInput::SetCodeItemInfo(Node* cell, int /*wrapIndex*/, int realIndex) {
  // With 200 rows, positions 0 to 199 are filled; a negative one or 200 leaves the cell unchanged.
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (cell == nullptr || realIndex < 0 || static_cast<size_t>(realIndex) >= list_IDDCfgItem.size())
    return;
  if (Ref<CodeItem> item = cell->GetComponent<CodeItem>())
    item->SetCodeInfo(list_IDDCfgItem[static_cast<size_t>(realIndex)]);
}

void PhoneInput::SetCodeItem(CodeItem* /*cell*/, CfgRow<IDDCfgItem> row) {
  // A null row keeps the earlier choice.
  if (!row) {
    Log::Error("IDDCfgItem is null !!!");
    return;
  }
  m_IDDCfgItem = std::move(row);
  ShowChosen();
  // Rewound first, so the label's tween plays from its start on each choice, even if the last one
  // has not finished. The list's open or closed state is not touched here.
  labCodeTween->ResetToBeginning();
  labCodeTween->PlayForward();
}

void PhoneInput::OnClickSendSms() {
  InteractData& typed = Game_InteractData();
  const std::string number = inputMobilePhone->Value();
  // The dialling code goes in front of the number: code 1 and 5550100 typed give 15550100. With no
  // row chosen, the number stands alone.
  const std::string phone = (m_IDDCfgItem ? m_IDDCfgItem->m_IDD : std::string()) + number;
  // Both forms are stored before the checks: the bare number as typed, and the full one, which
  // PhoneCheck sends again with the code.
  typed.SetInput_PhoneNumber(number);
  typed.SetInput_Phone(phone);
  // The format check takes the bare number, without the dialling code.
  if (!InputUtil::IsMobilePhone(number)) {
    // What was typed stays out of the log.
    Log::Info("Input MobilePhone is error !!! ");
    if (!AccountHint::IsOpen()) AccountHint::Show("Info_Phone_Input_Format_Account_Error", number);
    return;
  }
  const UserItem::UserAccountItem& account = Account();
  // The bound number is compared with the full form, so the same digits under another dialling
  // code count as a different phone.
  if (Restoring() && account.IsBindPhone() && account.m_PhoneMo == phone) {
    if (!AccountHint::IsOpen()) AccountHint::Show("Info_Phone_Bind_Load_ToRecovey_Bind");
    return;
  }
  RequestCode(State::EuThirdAccountType::eu_third_type_phone, phone);
}

}  // namespace brisvane
