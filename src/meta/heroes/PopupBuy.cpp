/*
 * Opens the payment question and fills it with its text, price and icon, and with the two actions
 * its buttons will run.
 */
#include "meta/heroes/PopupBuy.h"

#include "meta/rewards/ItemReward.h"

namespace astrion {

void PopupBuy::Show(std::string content, int idProduct, int price, Action yes, Action no) {
  PopupBuy& popup = Open();
  popup.yesCallBack = std::move(yes);
  popup.noCallBack = std::move(no);
  popup.txtContent->text = std::move(content);
  popup.txtPrice->text = std::to_string(price);
  popup.imgIcon->sprite = ProductPicture(idProduct);
}

}  // namespace astrion
