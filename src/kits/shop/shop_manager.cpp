/*
 * Runs the shop's two flows on the saved balances. `AskConfirmation` opens either the confirmation
 * or the panel for too few diamonds, and `Confirm` makes the exchange that was asked for. The
 * bonus starts at `TransactionCompleted`; then `ContinueButton` deals the cards, `Pick` turns one
 * over and draws its prize, and `ContinueEndButton` closes the round. The shop's buttons are
 * switched off while a question or the bonus is open, and the method that ends each switches them
 * on again.
 */
#include "kits/shop/shop_manager.h"

#include "core/keys.h"
#include "core/showing.h"
#include "core/the_manager.h"

namespace kits {
namespace {

struct Prize {
  Money money;
  int amount;
};

/// By the pack's power, and then by the roll.
constexpr Prize kPrizes[4][3] = {
    {{Money::cash, 50000}, {Money::diamond, 20}, {Money::cash, 30000}},
    {{Money::cash, 100000}, {Money::diamond, 40}, {Money::cash, 70000}},
    {{Money::cash, 200000}, {Money::diamond, 100}, {Money::cash, 170000}},
    {{Money::cash, 500000}, {Money::diamond, 200}, {Money::cash, 300000}},
};

// Places and scales share their index with `cards`, so the three arrays must keep the same length
// and order.
constexpr std::array kCardPlaces = {Vec3(-260, -61, -44), Vec3(0, -61, -44), Vec3(260, -61, -44)};
constexpr std::array kCardScales = {1.0f, 1.1f, 1.0f};
constexpr float kDealtScale = 0.8f;
constexpr float kInfoStartScale = 0.1f;

// Built on every call, so a change of current player takes effect at once.
std::string CashKey() {
  return TheManager.currentPlayerName + keys::kCash;
}

std::string DiamondKey() {
  return TheManager.currentPlayerName + keys::kDiamond;
}

void FadeIn(Ref<GameObject> panel) {
  Show(panel);
  TheManager.AlphaTweener(panel);
}

}  // namespace

void ShopManager::Awake() {
  TheManager.shopManager = this;
}

void ShopManager::SetWalletValues() {
  currentCash = Prefs::GetInt(CashKey());
  currentDiamond = Prefs::GetInt(DiamondKey());
  cashLabel->text = FormatGrouped(currentCash);
  diamondLabel->text = FormatGrouped(currentDiamond);
}

// Nothing counts the calls: the last one wins, however many panels are open.
void ShopManager::SetActiveAllButtons(bool enabled) {
  for (const Ref<Control>& button : allButtons) {
    button->interactable = enabled;
  }
}

void ShopManager::AskConfirmation() {
  // Reads the save again, since the balance may have changed since the labels were filled. A
  // balance equal to the price is enough.
  currentDiamond = Prefs::GetInt(DiamondKey());
  confirming_ = currentDiamond >= requiredDiamond;
  if (confirming_) {
    confirmationLabel->text = "Are you sure you wish to get " + FormatGrouped(cashToBuy) +
                              " Cash in exchange for " + FormatGrouped(requiredDiamond) +
                              " Diamonds?";
    FadeIn(confirmationParent);
  } else {
    FadeIn(notEnoughDiamondParent);
    TheManager.ScaleTweener(notEnoughDiamondPivot);
  }
  // Both panels block the shop, so each has a closing method that lifts the block.
  SetActiveAllButtons(false);
}

bool ShopManager::Confirm() {
  // The balance is checked again at the moment of paying. With 50 diamonds and a price of 20, 30
  // remain; with 10, nothing is exchanged.
  const bool exchanges = confirming_ && Prefs::GetInt(DiamondKey()) >= requiredDiamond;
  if (exchanges) {
    Prefs::AddInt(CashKey(), cashToBuy);
    Prefs::AddInt(DiamondKey(), -requiredDiamond);
  }
  // Must follow the test above, because it clears `confirming_`. That is what makes a second call
  // without a new question exchange nothing.
  CloseConfirmation();
  SetWalletValues();
  return exchanges;
}

void ShopManager::CloseNotEnoughDiamonds() {
  SetActiveAllButtons(true);
  Hide(notEnoughDiamondParent);
}

void ShopManager::CloseConfirmation() {
  confirming_ = false;
  SetActiveAllButtons(true);
  Hide(confirmationParent);
}

void ShopManager::TransactionCompleted() {
  SetActiveAllButtons(false);
  FadeIn(transactionCompletedParent);
  TheManager.AlphaTweener(transactionVortex);
  TheManager.ScaleTweener(transactionVortex);
  TheManager.RotationTweener(transactionVortex);
}

void ShopManager::TransactionDenied() {
  Show(transactionDeniedParent);
}

void ShopManager::ContinueTransactionDenied() {
  Hide(transactionDeniedParent);
}

void ShopManager::ContinueButton() {
  Hide(transactionCompletedParent, selectedCardGlow, continueGiftButton);
  Show(giftParent);
  TheManager.PositionTweener(giftTitleParent);
  TheManager.ScaleTweener(giftBackgroundPivot);
  TheManager.AlphaTweener(giftCardsParent);
  // `Pick` runs tweeners on the cards' place, scale and alpha, so every deal puts them back, with
  // the front visible and the gift side transparent.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Show(cards[i].button);
    cards[i].card->transform().SetLocalScale(kCardScales[i]);
    cards[i].card->transform().SetLocalPosition(kCardPlaces[i]);
    cards[i].card->Get<CanvasGroup>()->alpha = 1;
    cards[i].giftSide->Get<CanvasGroup>()->alpha = 0;
  }
  giftCardsParent->transform().SetLocalScale(kDealtScale);
  TheManager.ScaleTweener(scaleParentStartCard);
}

void ShopManager::Pick(std::size_t index) {
  // Must come before `RandomGift`, which finds the card to fill through `picked_`.
  picked_ = index;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // All the buttons go, the picked one's too, so that a deal allows one pick.
    Hide(cards[i].button);
    if (i == index) {
      TheManager.PositionTweener(cards[i].card);
      TheManager.RotationTweener(cards[i].card);
    } else {
      TheManager.ScaleTweener(cards[i].card);
      TheManager.AlphaTweener(cards[i].card);
    }
  }
  TheManager.AlphaTweener(cards[index].giftSide);
  TheManager.ScaleTweener(giftCardsParent);
  RandomGift(packPower);

  Transform& glow = selectedCardGlow->transform();
  glow.SetParent(cards[index].card->transform(), false);
  glow.SetSiblingIndex(0);
  glow.SetLocalScale(1);
  FadeIn(selectedCardGlow);
  TheManager.ScaleTweener(cardScaleParent);
  FadeIn(continueGiftButton);
}

void ShopManager::RandomGift(int power) {
  const Card& card = cards[picked_];
  // Both kinds are hidden first, so a prize left from an earlier deal can't show beside the new
  // one.
  Hide(card.giftCashParent, card.giftDiamondParent);
  // Power counts from 1 and the table from 0: power 2 draws from row 1, which holds 100000 cash,
  // 40 diamonds and 70000 cash. Any other power leaves the card without a prize.
  if (power < 1 || power > std::ssize(kPrizes)) {
    return;
  }
  const Prize& prize = Random().Pick(kPrizes[power - 1]);
  const bool cash = prize.money == Money::cash;
  Prefs::AddInt(cash ? keys::kCash : keys::kDiamond, prize.amount);
  Show(cash ? card.giftCashParent : card.giftDiamondParent);
  (cash ? card.giftCashLabel : card.giftDiamondLabel)->text = FormatGrouped(prize.amount);
}

// Lifts the block that `TransactionCompleted` set; `ContinueButton` leaves it in place.
void ShopManager::ContinueEndButton() {
  Hide(giftParent);
  SetActiveAllButtons(true);
  SetWalletValues();
}

void ShopIconSpawner::Awake() {
  Instantiate("Misc/" + iconNameToSpawn, transform().Position(), Quat(), gameObject());
}

void ShopMapInfoButton::OnClick() {
  const Ref<GameObject> content = infoParent->Child(0);
  // Shrunk before the panel is shown, so that it doesn't appear at its old size first. The panel
  // must have a child.
  content->transform().SetLocalScale(kInfoStartScale);
  Show(infoParent);
  TheManager.AlphaTweener(content);
  TheManager.ScaleTweener(content);
}

}  // namespace kits
