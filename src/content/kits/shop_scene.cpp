/*
 * Builds the exchange scene, where diamonds buy packs of cash, and registers it together with a
 * turning model that marks a shop. The builders make the widgets and store them in the fields of
 * one ShopManager, whose methods the buttons call, so the manager has to exist before they run.
 * Control goes from a pack's button to a confirmation pop-up and from there to a completed or a
 * denied one. The card-picking screen is wired to the same manager.
 */
#include "content/kits/shop_scene.h"

#include "content/shapes/mesh_builder.h"
#include "content/ui/kit.h"
#include "kits/shop/custom_scoll_view.h"
#include "kits/shop/shop_manager.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "world/small/object_helpers.h"

namespace content {
namespace {

using namespace ui;
using kits::CustomScollView;
using kits::ShopManager;

// What one page offers. A bigger pack gives more cash for each diamond: 4000 for 10 is 400 apiece,
// while 200000 for 300 is about 667.
struct Pack {
  const char* name;
  int diamonds;
  int cash;
  int power;
};

constexpr Pack kPacks[] = {{"POCKET MONEY", 10, 4000, 1},
                           {"WALLET", 25, 11000, 1},
                           {"BRIEFCASE", 50, 25000, 2},
                           {"SAFE", 120, 70000, 3},
                           {"VAULT", 300, 200000, 4}};
// Three whole pages fit the narrowest screen (1440 units at 4:3), and the window hides the rest, so
// no page is ever seen cut in half at rest.
constexpr float kPagePitch = 470;
// Narrower than the pitch by 40 units, which is the gap between neighbouring pages.
constexpr Vec2 kPageSize{430, 640};
constexpr int kPagesInView = 3;
constexpr float kFade = 0.25f;

// The click handler keeps references, not copies. The pack must therefore have static storage, as
// the rows of kPacks do, and the manager must live as long as the button.
void BuildPack(ShopManager& shop, Image& page, const Pack& pack) {
  Label(page, "Name", pack.name, TopRow(30, 70, 30), kHeading);
  Emblem(page, "Emblem", kCashIcon, Around(kCenter, {0, 90}, {220, 220}), Style::kCash);
  Price(page, "Cash", Currency::kCash, BottomRow(170, 76)).text = FormatGrouped(pack.cash);
  shop.allButtons.push_back(TextButton(page, "AskConfirmation", FormatGrouped(pack.diamonds),
                                       kDiamondIcon, BottomRow(44, 100, 70), Style::kDiamond,
                                       [&shop, &pack] {
                                         // AskConfirmation takes no arguments, so the choice is
                                         // handed over in these three fields and has to be
                                         // complete before the call. WALLET, for instance, stores
                                         // 25, 11000 and 1.
                                         shop.requiredDiamond = pack.diamonds;
                                         shop.cashToBuy = pack.cash;
                                         shop.packPower = pack.power;
                                         shop.AskConfirmation();
                                       }));
}

void BuildPages(ShopManager& shop, Node canvas) {
  // The height of 680 leaves 20 units free above and below a page.
  const Vec2 windowSize{kPagesInView * kPagePitch, 680};
  RectTransform& window = Group(canvas, "scrollRect", Around(kCenter, {0, 10}, windowSize));
  window.gameObject().Add<RectMask>();
  ScrollView& scroll = window.gameObject().Add<ScrollView>();
  scroll.horizontal = true;
  scroll.vertical = false;
  // Without inertia the strip does not coast on after a drag, so OnEndDrag starts from a strip at
  // rest.
  scroll.inertia = false;
  // Pages are laid from the middle of the strip to the right, page 0 at 0 and page 4 at 1880. The
  // strip reaches 4700 to either side, so its right half has room for ten pages.
  scroll.content = Group(window, "rectContent", Around(kCenter, {}, {20 * kPagePitch, 680}));
  CustomScollView& view = window.gameObject().Add<CustomScollView>();
  view.scrollRect = scroll;
  view.rectContent = scroll.content;
  view.sprPaper = {Sprite::Circle().Colored(kAccent),
                   Sprite::Circle().Colored(kMuted.WithAlpha(0.4f))};
  scroll.onBeginDrag = Call(view, &CustomScollView::OnBeginDrag);
  scroll.onEndDrag = Call(view, &CustomScollView::OnEndDrag);

  for (int index = 0; index < std::ssize(kPacks); ++index) {
    const auto place = static_cast<float>(index);
    Image& page =
        Panel(scroll.content, "Page", Around(kCenter, {place * kPagePitch, 0}, kPageSize));
    BuildPack(shop, page, kPacks[index]);
    // objChil and imgPaper both grow by one in each pass, so entry i of either belongs to pack i,
    // which is also the index bound to the dot.
    view.objChil.push_back(page.rect());
    // The 2 is the index of the middle one of five pages: the dots land at -128, -64, 0, 64 and
    // 128, between the arrow buttons, whose inner edges are at 215 on either side. It has to
    // follow the number of packs for the row to stay centred.
    Image& dot =
        Picture(canvas, "ChangeToggle", Around(kBottom, {(place - 2) * 64, 110}, {36, 36}), {});
    Tappable(dot, Call(view, &CustomScollView::ChangeToggle, index));
    view.imgPaper.push_back(dot);
  }
  IconButton(canvas, "Previous", "chevron-left", Around(kBottom, {-270, 110}, {110, 90}),
             Style::kSecondary, Call(view, &CustomScollView::Previous))
      .BindKeys({"Left"});
  IconButton(canvas, "Next", "chevron-right", Around(kBottom, {270, 110}, {110, 90}),
             Style::kSecondary, Call(view, &CustomScollView::Next))
      .BindKeys({"Right"});
}

/// A pop-up with a line of text, and a button on the right of its foot.
PopUpParts Dialog(Node canvas, const char* title, const char* icon, const char* text,
                  const char* button, Action action) {
  const PopUpParts popUp = PopUp(canvas, title, title, icon, {900, 500});
  FadeOnCue(popUp.root, 0, 1, kFade);
  // BuildDialogs looks this label up by its name, so the two must agree.
  Label(popUp.body, "Text", text, Inside(0, 110, 0, 0), kBody);
  TextButton(popUp.body, button, "OK", "check", At(kBottomRight, {}, kButtonSize), Style::kPrimary,
             std::move(action));
  return popUp;
}

void BuildDialogs(ShopManager& shop, Node canvas) {
  // One pop-up serves all the packs. Its text starts empty because it depends on the pack, and the
  // manager is given the label below.
  const PopUpParts ask = Dialog(canvas, "EXCHANGE", "swap-horizontal", "", "Confirm", [&shop] {
    // The result of Confirm picks the branch, so a press leads to exactly one of the two outcomes.
    shop.Confirm() ? shop.TransactionCompleted() : shop.TransactionDenied();
  });
  shop.confirmationParent = ask.root.gameObject();
  shop.confirmationLabel = ask.body.Find("Text")->Get<Text>();
  // Renamed only after the lookup above, which goes by the old name.
  shop.confirmationLabel->gameObject().name = "confirmationLabel";
  TextButton(ask.body, "CloseConfirmation", "CANCEL", "close", At(kBottomLeft, {}, kButtonSize),
             Style::kSecondary, Call(shop, &ShopManager::CloseConfirmation));

  const PopUpParts poor =
      Dialog(canvas, "NOT ENOUGH DIAMONDS", kDiamondIcon,
             "Diamonds are hidden all over the world. Go and find some more.",
             "CloseNotEnoughDiamonds", Call(shop, &ShopManager::CloseNotEnoughDiamonds));
  shop.notEnoughDiamondParent = poor.root.gameObject();
  // The window settles from 1.3 times its size while the root fades in, so the two effects sit on
  // different objects.
  shop.notEnoughDiamondPivot = ScaleOnCue(poor.window, 1.3f, 1, kFade).gameObject();
  shop.transactionDeniedParent =
      Dialog(canvas, "EXCHANGE REFUSED", "alert", "Nothing has been taken from you.",
             "ContinueTransactionDenied", Call(shop, &ShopManager::ContinueTransactionDenied))
          .root.gameObject();

  const PopUpParts done =
      Dialog(canvas, "EXCHANGED!", "check", "The cash is yours, and so is a bonus card.",
             "ContinueButton", Call(shop, &ShopManager::ContinueButton));
  shop.transactionCompletedParent = done.root.gameObject();
  RectTransform& vortex =
      Group(done.body, "transactionVortex", Around(kBottomLeft, {120, 60}, {200, 200}));
  Emblem(vortex, "Emblem", kCashIcon, Inside(30), Style::kCash);
  Alpha(vortex);
  FadeOnCue(vortex, 0, 1, 0.6f);
  ScaleOnCue(vortex, 0.2f, 1, 0.6f);
  // Starts two full turns away about z. Only the start is set, and the end stays at the tweener's
  // default.
  vortex.gameObject().Add<TurnTweener>().from = {0, 0, 720};
  shop.transactionVortex = vortex.gameObject();
}

// Adds a tweener that is already switched off, so it waits for whoever enables it instead of
// playing as the scene opens. T needs from and to that take a Vec3. Everything made here shares
// half a second and an ease that slows towards the end.
template <class T>
T& OnCue(Node node, Vec3 from, Vec3 to) {
  T& tweener = node->Add<T>();
  tweener.from = from;
  tweener.to = to;
  tweener.duration = 0.5f;
  tweener.ease = Ease::kOutCubic;
  tweener.SetEnabled(false);
  return tweener;
}

// Builds one card with a back and a gift side that fades in over it. The move and the turn bring
// the card to the middle, while the scale and the fade to 0 take it away; each is a tweener of its
// own, so they can be started apart.
ShopManager::Card BuildCard(Node parent, int index, Action pick) {
  constexpr Vec3 kMiddle{0, -61, -44};
  RectTransform& card = Group(parent, "card", Around(kCenter, {}, {230, 320}));
  Alpha(card);
  // Index 1 is the middle card, so the cards set out from x -260, 0 and 260. They are 230 wide,
  // which leaves 30 between them.
  OnCue<MoveTweener>(card, kMiddle + kRight * 260.0f * static_cast<float>(index - 1), kMiddle);
  OnCue<TurnTweener>(card, {0, 0, 360}, {});
  ScaleOnCue(card, 1, 0, kFade);
  FadeOnCue(card, 1, 0, kFade);
  Picture(card, "Back", Inside(),
          Sprite::Box(18).Graded(kAccentLight, kAccent).Outlined(kWhite, 4).WithIcon("help"));
  Image& side =
      Picture(card, "giftSide", Inside(), Sprite::Box(18).Colored(kPanel).Outlined(kGold, 4));
  Alpha(side);
  FadeOnCue(side, 0, 1, 0.5f);
  // Both prices sit at the centre of the side and would cover each other. Each is returned as an
  // object as well as a text, which lets one be hidden.
  Text& cash = Price(side, "giftCashLabel", Currency::kCash, Around(kCenter, {}, {206, 52}));
  Text& diamonds =
      Price(side, "giftDiamondLabel", Currency::kDiamond, Around(kCenter, {}, {206, 60}));
  Button& button = Tappable(Group(card, "Card" + std::to_string(index + 1)), std::move(pick));
  // The order must follow the members of ShopManager::Card. The first four are all game objects,
  // so swapping two of them would still compile.
  return {card.gameObject(),
          button.gameObject(),
          side.gameObject(),
          cash.gameObject(),
          cash,
          diamonds.gameObject(),
          diamonds};
}

// The pivots are nested because a scale multiplies those of its parents, which lets the start, the
// table and the cards grow or settle separately. Once all three have played, the cards stand at
// 1.7 * 1 * 1 times their size.
void BuildBonus(ShopManager& shop, Node canvas) {
  Image& root = Blocker(canvas, "giftParent", kNight.WithAlpha(0.96f));
  shop.giftParent = root.gameObject();
  RectTransform& ground = Group(root, "giftBackgroundPivot");
  Rays(ground, Around(kCenter, {}, {1000, 1000}));
  shop.giftBackgroundPivot = ScaleOnCue(ground, 0, 1, 0.5f).gameObject();
  Text& title =
      Label(root, "Title", "PICK A CARD", Around(kCenter, {}, {900, 120}), kTitle.Colored(kGold));
  shop.giftTitleParent = OnCue<MoveTweener>(title, {0, 700, 0}, {0, 400, 0}).gameObject();

  RectTransform& start = Group(root, "scaleParentStartCard", Around(kCenter, {0, 90}, {}));
  shop.scaleParentStartCard = ScaleOnCue(start, 0.5f, 1.7f, 0.4f).gameObject();
  RectTransform& table = Group(start, "cardScaleParent");
  shop.cardScaleParent = ScaleOnCue(table, 1.1f, 1, 0.4f).gameObject();
  RectTransform& cards = Group(table, "giftCardsParent");
  Alpha(cards);
  FadeOnCue(cards, 0, 1, kFade);
  shop.giftCardsParent = ScaleOnCue(cards, 0.8f, 1, 0.4f).gameObject();
  // Place in the list, index and handler go together: index 0 names its button Card1 and calls
  // Card1.
  shop.cards = {BuildCard(cards, 0, Call(shop, &ShopManager::Card1)),
                BuildCard(cards, 1, Call(shop, &ShopManager::Card2)),
                BuildCard(cards, 2, Call(shop, &ShopManager::Card3))};
  Image& glow =
      Picture(cards, "selectedCardGlow", Around(kCenter, {}, {520, 600}), GlowSprite(kGold));
  shop.selectedCardGlow = FadeOnCue(glow, 0, 1, 0.5f).gameObject();
  Button& next =
      TextButton(root, "ContinueEndButton", "CONTINUE", "check", At(kBottom, {0, 60}, kButtonSize),
                 Style::kPrimary, Call(shop, &ShopManager::ContinueEndButton));
  Alpha(next);
  shop.continueGiftButton = FadeOnCue(next, 0, 1, 0.6f).gameObject();
  // Switching off the root hides the whole screen and leaves the active state of its children as
  // it is.
  root.SetActive(false);
}

// A tap on the plate closes the note, and ShopMapInfoButton is given the same object. The tap
// handler holds a reference to the group, so the group must outlive the plate.
void BuildInfo(Node canvas) {
  RectTransform& info = Group(canvas, "infoParent", At(kTopLeft, {kMargin, -130}, {760, 70}));
  Image& plate = Panel(info, "Plate", Inside());
  Alpha(plate);
  FadeOnCue(plate, 0, 1, kFade);
  ScaleOnCue(plate, 0.1f, 1, kFade);
  Label(plate, "Text", "Every exchange comes with a bonus card.", Inside(8), kBody);
  Tappable(plate, [&info] { info.SetActive(false); });
  info.SetActive(false);
  ButtonFace(canvas, "ShopMapInfoButton", "INFO", "information",
             At(kTopLeft, {520, -kMargin}, {200, 84}), Style::kSecondary)
      .gameObject()
      .Add<kits::ShopMapInfoButton>()
      .infoParent = info.gameObject();
}

/// A diamond that turns.
void BuildShopIcon(GameObject& root) {
  constexpr float kRadius = 0.6f;  // Metres.
  // So few facets turn the sphere into something like a cut gem.
  constexpr int kFacets = 4;
  // A full turn takes 360 / 90 = 4 seconds.
  constexpr float kTurnRate = 90;  // Degrees a second.
  root.Add<MeshRenderer>(MeshBuilder().Sphere({}, kRadius, kFacets).Build(),
                         MakeMaterial(Shading::kCarPaint, kDiamond));
  root.Add<world::RotateObject>().rot_speed_y = kTurnRate;
}

void BuildShop() {
  GameObject::Create("Camera").Add<Camera>();
  Canvas& canvas = Canvas::Create("Shop");
  Picture(canvas, "Ground", Inside(), Sprite::Box().Graded(Color::Hex(0x2c3d70), kNight));
  Heading(canvas, "Title", "EXCHANGE", "store", At(kTopLeft, {kMargin, -kMargin}, {480, 84}));
  ShopManager& shop = canvas.gameObject().Add<ShopManager>();
  const WalletLabels wallet = Wallet(canvas, "cashLabel", "diamondLabel");
  shop.cashLabel = wallet.cash;
  shop.diamondLabel = wallet.diamond;
  BuildPages(shop, canvas);
  BuildInfo(canvas);
  BuildDialogs(shop, canvas);
  BuildBonus(shop, canvas);
}

}  // namespace

// Nothing is built here, as the builders are handed over as functions. The scene gets no index and
// is opened by name, as the workbench's SHOP button does.
void RegisterShop() {
  Scenes::Add(kShopScene, Scenes::kNoIndex, BuildShop);
  // The std::string is needed because two character arrays can't be joined with +. The result is
  // Misc/ShopIcon, while ShopIconSpawner is given just the last part.
  Resources::AddModel(std::string("Misc/") + kShopIcon, BuildShopIcon);
}

}  // namespace content
