/*
 * Synthesises every registered clip and measures the samples for loudness, offset, overload and
 * clicks. Loops are tested where their end meets their start, and all other clips must begin and
 * end near silence.
 */
#include <numeric>

#include "content/sounds/clips.h"
#include "support/fixtures.h"

namespace test {
namespace {

namespace clips = content::clips;

class Sounds : public RuntimeTest {
 protected:
  Sounds() { content::RegisterSounds(); }

  static bool IsLoop(const std::string& path) {
    // A new looping clip outside Music/ has to be added here, or it is held to the rule of silent
    // ends.
    constexpr std::array kLoops = {clips::kEngineLow,  clips::kEngineHigh, clips::kEngineOff,
                                   clips::kTurbo,      clips::kNitro,      clips::kNitroRoar,
                                   clips::kSkid,       clips::kSkidDirt,   clips::kOffroad,
                                   clips::kRimSparkle, clips::kWind,       clips::kGravityLoop};
    return path.starts_with("Music/") || std::ranges::count(kLoops, path) > 0;
  }
};

/// The sharpest bend in the wave at frames `from` to `to` of one channel, played round and round.
float SharpestBend(const std::vector<float>& samples, int channels, int from, int to) {
  const int size = static_cast<int>(samples.size());
  // Reads the first channel and wraps round: with 1000 samples in two channels, frame -1 is sample
  // 998.
  const auto at = [&](int frame) { return samples[(frame * channels + size) % size]; };
  float sharpest = 0;
  for (int frame = from; frame <= to; ++frame) {
    // The second difference: 0 on a straight slope such as 0.1, 0.2, 0.3, but 1 for a jump such as
    // 0, 0, 1.
    sharpest = std::max(sharpest, std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)));
  }
  return sharpest;
}

TEST_F(Sounds, EveryClipIsAudibleAndNeitherClipsNorClicks) {
  std::vector<std::string> paths = Resources::List("Audios/");
  std::ranges::copy(Resources::List("Music/"), std::back_inserter(paths));
  // Without this, an empty list would pass the loop untested.
  ASSERT_GT(paths.size(), 50u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const AudioClipPtr clip = content::Clip(path);
    const std::vector<float> samples = clip->Synthesise();
    const double size = static_cast<double>(samples.size());
    EXPECT_TRUE(std::ranges::all_of(samples, [](float x) { return std::abs(x) < 0.95f; }));
    // The start value of 0.0 makes the sum a double, which keeps long clips exact enough.
    const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    EXPECT_GT(std::sqrt(power / size), 0.02);
    EXPECT_LT(std::abs(std::accumulate(samples.begin(), samples.end(), 0.0) / size), 0.02);

    if (IsLoop(path)) {
      constexpr int kNearby = 400;
      // Frames -1 and 0 are the two whose neighbours lie across the seam. The comparison leaves
      // them out and takes the 400 frames on either side, so a rough sound may have a rough seam.
      const float seam = SharpestBend(samples, clip->Channels(), -1, 0);
      EXPECT_LE(seam, 1.2f * std::max(SharpestBend(samples, clip->Channels(), -kNearby, -2),
                                      SharpestBend(samples, clip->Channels(), 1, kNearby)));
    } else {
      EXPECT_NEAR(samples.front(), 0, 1e-3);
      EXPECT_NEAR(samples.back(), 0, 1e-3);
    }
  }
}

}  // namespace
}  // namespace test
