/*
 * Tests the rating flow against a store that keeps every callback until the test answers it. That
 * lets a test decide whether a review request fails before the player's tap or after it. The
 * results are read from the store's own queues and counters: requests made, reviews launched and
 * store pages opened.
 */
#include "rewards/rate_ctrl.h"

#include <deque>

#include "platform/services/services.h"
#include "support/fixtures.h"

namespace test {
namespace {

/// A store that answers only when the test tells it what to answer.
class HeldStore : public AppStore {
 public:
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override {
    requests.push_back(std::move(done));
  }
  void LaunchReviewFlow(const ReviewInfo& /*info*/, std::function<void(bool)> done) override {
    launches.push_back(std::move(done));
  }
  void OpenStorePage() override { ++pagesOpened; }

  /// Answers the oldest request still open.
  void Answer(std::optional<ReviewInfo> info) {
    const auto done = std::move(requests.front());
    // Removed before the callback runs, because the callback may make a new request and so change
    // the queue.
    requests.pop_front();
    ++answered;
    done(std::move(info));
  }

  std::deque<std::function<void(std::optional<ReviewInfo>)>> requests;
  std::deque<std::function<void(bool)>> launches;
  int answered = 0;
  int pagesOpened = 0;
};

class RateCtrlTest : public RuntimeTest {
 protected:
  RateCtrlTest() {
    // The store has to be in place before the component is created, since the component makes its
    // first request at the start.
    SystemOf<Services>().store = store;
    GameObject::Create("RateCtrl").Add<rewards::RateCtrl>();
    Wait(0.1f);
  }

  static rewards::RateCtrl& Rate() { return *rewards::RateCtrl::Instance; }
  // Open and answered requests together, so answering one does not change the total.
  std::size_t Requested() const { return store->requests.size() + store->answered; }

  const std::shared_ptr<HeldStore> store = std::make_shared<HeldStore>();
};

TEST_F(RateCtrlTest, AReviewPreparedAtTheStartIsLaunchedAtOnceAndServesOnce) {
  ASSERT_EQ(Requested(), 1);
  store->Answer(ReviewInfo{"ready"});
  Rate().RateAndReview();
  EXPECT_EQ(Requested(), 1) << "no second request";
  ASSERT_EQ(store->launches.size(), 1);
  store->launches.front()(false);
  EXPECT_EQ(store->pagesOpened, 1) << "a failed launch opens the store page";

  Rate().RateAndReview();
  EXPECT_EQ(Requested(), 2) << "a review that was launched is prepared anew";
}

TEST_F(RateCtrlTest, WhenNoReviewCanBePreparedTheStorePageOpensOnce) {
  // The start-up's request fails before the tap, or while the tap's own request is out.
  for (const bool failsBeforeTheTap : {true, false}) {
    SCOPED_TRACE(failsBeforeTheTap);
    store->pagesOpened = 0;
    if (failsBeforeTheTap) {
      store->Answer(std::nullopt);
    }
    Rate().RateAndReview();
    // An answer can lead to another request, so this goes on until none is left; the page must
    // still open only once.
    while (!store->requests.empty()) {
      store->Answer(std::nullopt);
    }
    EXPECT_EQ(store->pagesOpened, 1);
    EXPECT_TRUE(store->launches.empty());
    // Puts a request out again, as at the start, for the next round to work with.
    Rate().InitReview(false);
  }
}

}  // namespace
}  // namespace test
