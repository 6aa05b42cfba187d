// A shop that exchanges diamonds for cash, with a pick-a-card bonus. It works on the saved keys
// alone, and never on the wallet in `TheManager`.
#pragma once

#include <array>

#include "core/prelude.h"
#include "platform/ui/ui.h"

namespace core {
class SceneOpenerButton;
}

namespace kits {

class ShopManager : public Component {
 public:
  /// One of the three bonus cards. It carries a `CanvasGroup` and a tweener of every kind.
  struct Card {
    Ref<GameObject> card;
    Ref<GameObject> button;
    Ref<GameObject> giftSide;
    Ref<GameObject> giftCashParent;
    Ref<Text> giftCashLabel;
    Ref<GameObject> giftDiamondParent;
    Ref<Text> giftDiamondLabel;
  };

  int requiredDiamond = 0;
  int cashToBuy = 0;
  int packPower = 1;  ///< 1 to 4.
  int currentCash = 0;
  int currentDiamond = 0;

  std::vector<Ref<Control>> allButtons;
  Ref<Text> cashLabel;
  Ref<Text> diamondLabel;
  Ref<GameObject> notEnoughDiamondParent;
  Ref<GameObject> notEnoughDiamondPivot;
  Ref<GameObject> confirmationParent;
  Ref<Text> confirmationLabel;
  Ref<GameObject> transactionCompletedParent;
  Ref<GameObject> transactionVortex;
  Ref<GameObject> transactionDeniedParent;

  Ref<GameObject> giftParent;
  Ref<GameObject> giftTitleParent;
  Ref<GameObject> giftBackgroundPivot;
  Ref<GameObject> giftCardsParent;
  Ref<GameObject> cardScaleParent;
  Ref<GameObject> scaleParentStartCard;
  std::array<Card, 3> cards;
  Ref<GameObject> selectedCardGlow;
  Ref<GameObject> continueGiftButton;

  void SetWalletValues();
  void SetActiveAllButtons(bool enabled);

  void AskConfirmation();
  /// Exchanges once for each confirmation, and tells whether it did.
  bool Confirm();
  void CloseNotEnoughDiamonds();
  void CloseConfirmation();
  void TransactionCompleted();
  void TransactionDenied();
  void ContinueTransactionDenied();

  /// Deals the bonus cards.
  void ContinueButton();
  void Card1() { Pick(0); }
  void Card2() { Pick(1); }
  void Card3() { Pick(2); }
  /// Draws a prize, shows it on the picked card and adds it to the save.
  void RandomGift(int power);
  void ContinueEndButton();

  void Awake() override;
  void OnEnable() override { SetWalletValues(); }

 private:
  void Pick(std::size_t index);

  bool confirming_ = false;
  std::size_t picked_ = 0;
};

/// Places the model "Misc/" + `iconNameToSpawn` as its child.
class ShopIconSpawner : public Component {
 public:
  std::string iconNameToSpawn;

  void Awake() override;
};

/// Opens a panel whose first child carries a `FadeTweener` and a `SizeTweener`.
class ShopMapInfoButton : public Button {
 public:
  Ref<GameObject> infoParent;

  void OnClick() override;
};

// Holders without behaviour.

class ShopEnterKeeper : public Component {
 public:
  Ref<SceneOpenerButton> button;
  Ref<Text> title;
  Ref<Image> shopIcon;
  Ref<Text> descriptionLabel;
};

class ShopTriggerProperties : public Component {};

}  // namespace kits
