// Where the placeholder networks wait and draw. It is a system, so it goes on while the game is
// suspended under a card.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/system.h"
#include "platform/services/ad_format.h"

namespace platform {

class Image;
class Text;

class AdStage : public System {
 public:
  struct Card {
    std::string network;
    AdFormat format = AdFormat::kInterstitial;
    std::function<void()> rewarded;  ///< Only a rewarded card calls it, if it stays up long enough.
    std::function<void()> closed;
  };

  /// In real time.
  void After(float seconds, std::function<void()> call);
  /// Covers the screen and suspends the game until the player closes it. False when one is up.
  bool ShowCard(Card card);
  void SetBannerShown(const std::string& network, bool shown);

  void BeginFrame() override;

 private:
  void BuildCard();
  void CountDown();
  void CloseCard();

  std::multimap<double, std::function<void()>> calls_;  ///< By the real time they are due at.
  Card card_;
  bool rewardPending_ = false;
  double shownAt_ = 0;
  Ref<GameObject> cardRoot_;
  Ref<Text> status_;
  Ref<Image> progress_;
  Ref<GameObject> banner_;
};

}  // namespace platform
