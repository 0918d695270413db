/*
 * Popups are made once under a shared group and looked up by name afterwards. Their order among
 * the group's children is their depth, so raising one means moving it last, and listing the open
 * ones means walking the children in turn.
 */
#include "core/ui/PopupManager.h"

#include "core/ui/BasePopup.h"

namespace astrion {

void PopupManager::Awake() {
  BaseManager::Awake();
  instance = this;
  maskPref = Template::Load("Popups/Mask");
  maskOnClosePref = Template::Load("Popups/MaskOnClose");
}

Node& PopupManager::CreatePopup(const std::string& popupName) {
  Ref<Node>& popup = popupsDict[popupName];
  if (!popup) popup = Template::Load("Popups/" + popupName).Instantiate(*Group);
  return *popup;
}

void PopupManager::ShowMask(BasePopup& popup) const {
  // A popup that is shown again still has its mask, so the search by name prevents a second one.
  // As first sibling it lies behind the popup's content.
  if (popup.AddMask && !popup.node.FindChild("Mask")) maskPref.Instantiate(popup.node).SetAsFirstSibling();
}

void PopupManager::ShowDepthPopup(BasePopup& popup) const { popup.node.SetAsLastSibling(); }

void PopupManager::ShowMaskOnClose(BasePopup& popup, bool value) {
  if (!maskOnClose) maskOnClose = maskOnClosePref.Instantiate(popup.node);
  maskOnClose->SetParent(popup.node);
  maskOnClose->SetActive(value);
}

std::vector<BasePopup*> PopupManager::OpenPopups() const {
  std::vector<BasePopup*> open;
  for (const Node* child : Group->Children()) {
    if (auto* popup = child->Get<BasePopup>(); popup && popup->IsOpen()) open.push_back(popup);
  }
  return open;
}

BasePopup& detail::CreatePopup(const std::type_info& type) {
  // The class name doubles as the template's name, so the two must match.
  return *PopupManager::instance->CreatePopup(ClassName(type)).Get<BasePopup>();
}

}  // namespace astrion
