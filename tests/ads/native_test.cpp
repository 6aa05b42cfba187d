/*
 * Checks when native ads are requested, kept, replaced and drawn. The manager asks through the
 * scripted AdMob network, a test answers with an ad or with null, and panels then show what the
 * manager holds. Time matters throughout: failed passes are followed by a rest, and an ad grows
 * old while it is held.
 */
#include "ads/fake_services.h"
#include "ads/native/native_admob_manager.h"
#include "content/ads/native_panel.h"

namespace test {
namespace {

using View = NativeAd::View;

struct FakeNative : NativeAd {
  std::set<View> views;
  bool destroyed = false;

  void Register(View view, Ref<GameObject>) override { views.insert(view); }
  void Destroy() override { destroyed = true; }
};

class NativeAds : public AdsTest {
 protected:
  void StartWith(const std::string& record) {
    // Has to be in place before Start, which already runs the fetch.
    backEnd.values["ads_config_native_2"] = record;
    Start(0);
  }
  static ads::NativeAdmobManager& Manager() { return *Core().nativeAdmobManager; }
  static ads::NativeUI& NewPanel(bool checkEnd) {
    return content::NativePanel(Canvas::Create("Screen"), {}, checkEnd);
  }
  void Answer(NativeAdPtr answer) {
    std::exchange(admob.pendingNative, {})(answer);
    Settle();
  }
  /// Fails every request until no more come, and gives the units that were asked for.
  Strings FailAll() {
    // The limit of 100 ends the loop if the manager never stops asking.
    while (admob.pendingNative && admob.askedNative.size() < 100) {
      Answer(nullptr);
    }
    return std::exchange(admob.askedNative, {});
  }

  // Held by the test too, so that `destroyed` can still be read after the manager has let the ad
  // go.
  std::shared_ptr<FakeNative> ad = std::make_shared<FakeNative>();
};

TEST_F(NativeAds, FourFailedPassesAreFollowedByOnePassEveryThreeMinutes) {
  StartWith(R"({"IsEnable":true,"ListId":["a","","c"]})");
  EXPECT_EQ(FailAll(), Strings{}) << "no load starts by itself";
  EXPECT_FALSE(Manager().CheckNative());
  // The check above returned false but set off the loading. The empty unit is skipped, so four
  // passes over "a" and "c" make eight requests.
  EXPECT_EQ(FailAll(), (Strings{"a", "c", "a", "c", "a", "c", "a", "c"}));
  for (int rest = 0; rest < 2; ++rest) {
    // Just short of 180 s, where even a check must not start a load; the 1.5 s below go past it,
    // and the pass then starts without a check.
    Wait(179);
    Manager().CheckNative();
    EXPECT_EQ(FailAll(), Strings{});
    Wait(1.5f);
    EXPECT_EQ(FailAll(), (Strings{"a", "c"}));
  }
}

TEST_F(NativeAds, ADisabledRecordLoadsButNeverShows) {
  StartWith(R"({"IsEnable":false,"ListId":["a"]})");
  Manager().CheckNative();
  Answer(ad);
  EXPECT_EQ(Manager().nativeAd, ad);
  EXPECT_FALSE(Manager().CheckNative());
}

TEST_F(NativeAds, AnOldAdIsReplacedOnlyWhenACheckingPanelCloses) {
  StartWith(R"({"IsEnable":true,"TimeDestroy":5,"ListId":["a"]})");
  ads::NativeUI& panel = NewPanel(true);
  panel.ShowIfReady();
  EXPECT_FALSE(panel.gameObject().ActiveSelf());
  Answer(ad);
  panel.ShowIfReady();
  panel.Deactive();
  Wait(5);
  // The ad is now past its 5 s, but this panel does not check, so closing it changes nothing.
  NewPanel(false).Deactive();
  EXPECT_FALSE(ad->destroyed);

  panel.ShowIfReady();
  EXPECT_TRUE(panel.gameObject().ActiveSelf());
  // Destroying the panel's object counts as closing it.
  Destroy(panel.gameObject());
  Settle();
  EXPECT_TRUE(ad->destroyed);
  EXPECT_EQ(admob.askedNative, (Strings{"a", "a"}));
}

TEST_F(NativeAds, APanelShowsAndRegistersOnlyWhatTheAdHas) {
  Start(0);
  ads::NativeUI& panel = NewPanel(false);
  ad->headline = "Hello";
  // A texture without height counts as no image, so neither the image nor the logo is registered.
  ad->images = {std::make_shared<Texture>(10, 0)};
  ad->adChoicesLogo = ad->images[0];
  panel.Init(ad);
  EXPECT_EQ(ad->views, std::set{View::kHeadline});
  EXPECT_EQ(panel.txtCallToAction->text, "GET IT!");
  EXPECT_FALSE(panel.adChoice->gameObject().ActiveSelf());

  ad->images = {std::make_shared<Texture>(120, 62)};
  panel.Init(ad);
  EXPECT_EQ(panel.img->rect().Size(), Vec2(730, 400));
  ad->images = {std::make_shared<Texture>(160, 80)};
  ad->adChoicesLogo = ad->images[0];
  panel.Init(ad);
  EXPECT_EQ(panel.img->rect().Size(), Vec2(730, 800));
  EXPECT_EQ(panel.adChoice->rect().Size(), Vec2(40, 80));
  // The fake's set only grows, so it holds what all three calls of Init registered.
  EXPECT_EQ(ad->views, (std::set{View::kHeadline, View::kAdChoicesLogo, View::kImage}));
}

}  // namespace
}  // namespace test
