/*
 * Runs delayed calls and draws the full-screen ad card and the banner out of plain shapes and
 * text. BeginFrame fires the calls that are due, then moves a rewarded card's countdown on. A card
 * goes from ShowCard through BuildCard to CloseCard, and a set cardRoot_ is what marks one as up.
 * Timing is by Time::Real, and state is updated before a callback runs, because the callback may
 * come straight back into this class.
 */
#include "platform/services/local/ad_stage.h"

#include <fmt/format.h>

#include <utility>

#include "platform/scene/application.h"
#include "platform/scene/time.h"
#include "platform/ui/ui.h"

namespace platform {
namespace {

constexpr float kRewardSeconds = 3;
constexpr int kBannerOrder = 20000;
constexpr int kCardOrder = 30000;

// Deliberately not the game's own palette.
constexpr Color kPaper = Color::Hex(0xf4f1ea);
constexpr Color kInk = Color::Hex(0x23283a);
constexpr Color kFaintInk = Color::Hex(0x6b7186);
constexpr Color kBlue = Color::Hex(0x3f6fe0);

Placement Centred(float y, Vec2 size) {
  return {.position = {0, y}, .size = size};
}

Image& AddShape(const char* name, GameObject& parent, const Placement& place, Sprite sprite) {
  Image& image = RectTransform::Create(name, parent, place).gameObject().Add<Image>();
  image.sprite = std::move(sprite);
  return image;
}

Text& AddLine(const char* name, GameObject& parent, const Placement& place, std::string text,
              Color color) {
  Text& line = RectTransform::Create(name, parent, place).gameObject().Add<Text>();
  line.text = std::move(text);
  // The text takes 0.7 of its box's height, so the 120-high heading box gives size 84.
  line.size = place.size.y * 0.7f;
  line.color = color;
  return line;
}

// The canvas outlives a scene change, so it stays until this class destroys it.
GameObject& AddLastingCanvas(const char* name, int order) {
  GameObject& root = Canvas::Create(name, order).gameObject();
  root.KeepAcrossScenes();
  return root;
}

const char* Describe(AdFormat format) {
  if (format == AdFormat::kRewarded) {
    return "Rewarded";
  }
  return format == AdFormat::kAppOpen ? "App-open" : "Interstitial";
}

}  // namespace

void AdStage::After(float seconds, std::function<void()> call) {
  calls_.emplace(Time::Real() + seconds, std::move(call));
}

void AdStage::BeginFrame() {
  while (!calls_.empty() && calls_.begin()->first <= Time::Real()) {
    // The entry leaves the map before it runs, so the call can add others through After. One added
    // with no delay runs in this same loop.
    calls_.extract(calls_.begin()).mapped()();
  }
  if (rewardPending_) {
    CountDown();
  }
}

bool AdStage::ShowCard(Card card) {
  if (cardRoot_) {
    return false;
  }
  card_ = std::move(card);
  shownAt_ = Time::Real();
  BuildCard();
  rewardPending_ = card_.format == AdFormat::kRewarded;
  if (rewardPending_) {
    // Fills in the text and the bar at once, so the ordinary status line is not left up until the
    // next frame.
    CountDown();
  }
  // CloseCard undoes this. A refused card has returned above and adds no suspension.
  Application::PushSuspension();
  return true;
}

void AdStage::BuildCard() {
  const BuildScope scope;
  GameObject& root = AddLastingCanvas("PlaceholderAd", kCardOrder);
  cardRoot_ = root;
  const Sprite night = Sprite::Box().Graded(Color::Hex(0x2c3558), Color::Hex(0x0e111c));
  AddShape("Backdrop", root, {.anchorMin = {0, 0}, .anchorMax = {1, 1}}, night).blocksTouches =
      true;

  GameObject& sheet =
      AddShape("Sheet", root, Centred(0, {1100, 760}), Sprite::Box(36).Colored(kPaper))
          .gameObject();
  AddShape("Emblem", sheet, Centred(220, {190, 190}),
           Sprite::Circle().Colored(kBlue).WithIcon("bullhorn"));
  AddLine("adHeading", sheet, Centred(50, {980, 120}), "PLACEHOLDER AD", kInk);
  AddLine("adKind", sheet, Centred(-40, {980, 52}),
          fmt::format("{} ad, standing in for {}", Describe(card_.format), card_.network),
          kFaintInk);
  status_ = AddLine("adStatus", sheet, Centred(-125, {980, 58}),
                    "Nothing is sold here, and nothing leaves this machine.", kBlue);
  // Only a rewarded card gets a bar, so CountDown may run only while rewardPending_ is set.
  if (card_.format == AdFormat::kRewarded) {
    const Placement bar = Centred(-180, {620, 14});
    AddShape("Track", sheet, bar, Sprite::Box(7).Colored(kFaintInk.WithAlpha(0.3f)));
    progress_ = AddShape("Progress", sheet, bar, Sprite::Box(7).Colored(kBlue));
  }

  GameObject& close =
      AddShape("CloseAd", sheet, Centred(-280, {340, 100}), Sprite::Box(50).Colored(kInk))
          .gameObject();
  AddLine("closeLabel", close, Centred(0, {300, 60}), "CLOSE", kWhite).icon = "close";
  Button& button = close.Add<Button>();
  button.takesHeldKeys = false;
  button.BindKeys({"Escape"});
  button.onClick = [this] { CloseCard(); };
}

void AdStage::CountDown() {
  const float left = kRewardSeconds - static_cast<float>(Time::Real() - shownAt_);
  // When 2.4 s have passed, 0.6 s is left: the bar stands at 0.8 and the text, rounded up, says 1
  // s.
  progress_->SetFillAmount(1 - left / kRewardSeconds);
  if (left > 0) {
    status_->text = fmt::format("Your reward comes in {} s", std::ceil(left));
    return;
  }
  // Cleared before the callback, so a card gives its reward once.
  rewardPending_ = false;
  status_->text = "Reward earned! Close the ad to collect it.";
  card_.rewarded();
}

void AdStage::CloseCard() {
  // Closing early forfeits the reward: with the flag off, BeginFrame no longer counts down.
  rewardPending_ = false;
  cardRoot_->SetActive(false);
  Destroy(std::exchange(cardRoot_, nullptr));
  Application::PopSuspension();
  // By now the root is cleared, the suspension lifted and card_ emptied, so the callback can show
  // the next card straight away.
  std::exchange(card_, {}).closed();
}

void AdStage::SetBannerShown(const std::string& network, bool shown) {
  // The old banner goes first, so showing twice rebuilds it instead of stacking a second one.
  Destroy(std::exchange(banner_, nullptr));
  if (!shown) {
    return;
  }
  // Slim, and clear of the controls in both bottom corners; touches pass through it.
  constexpr Vec2 kBottom{0.5f, 0};
  constexpr Vec2 kSize{420, 30};
  const BuildScope scope;
  banner_ = AddLastingCanvas("PlaceholderBanner", kBannerOrder);
  GameObject& strip = AddShape("Strip", *banner_, {kBottom, kBottom, kBottom, {}, kSize},
                               Sprite::Box().Colored(kPaper))
                          .gameObject();
  AddLine("adBanner", strip, Centred(0, kSize), "PLACEHOLDER BANNER AD  ·  " + network, kInk);
}

}  // namespace platform
