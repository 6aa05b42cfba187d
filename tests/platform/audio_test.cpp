/*
 * Checks how long sources play and what gain, direction and echo they reach the output with. The
 * mixer presents its sounding clips to a recording output, which keeps the latest list only, so
 * each test lets frames run and then reads that list.
 */
#include "platform/audio/mixer.h"
#include "support/fixtures.h"

namespace test {
namespace {

struct RecordingOutput : AudioOutput {
  std::vector<Sounding> heard;
  bool paused = false;

  void Present(std::span<const Sounding> all) override { heard.assign(all.begin(), all.end()); }
  void SetPaused(bool on) override { paused = on; }
};

class Audio : public RuntimeTest {
 protected:
  Audio() {
    SystemOf<Mixer>().SetOutput(std::unique_ptr<AudioOutput>(output));
    source.clip = OneSecond();
  }

  static AudioClipPtr OneSecond() {
    return std::make_shared<AudioClip>(1, 1, [](std::vector<float>&) {});
  }

  // The mixer owns this object once the constructor has handed it over, and the pointer is kept
  // only for reading. Member initialisers run before the constructor's body, so it exists by then.
  RecordingOutput* output = new RecordingOutput;
  AudioSource& source = GameObject::Create("Source").Add<AudioSource>();
};

TEST_F(Audio, AClipLastsItsLengthOverItsPitchInRealTimeAndHoldsWhileSuspended) {
  Time::SetScale(0);
  // At pitch 2 the clip lasts 0.5 s. The waits of 0.4 and 0.15 s pass that together, so the 5 s of
  // suspension must not count, nor may the time scale of 0 hold the clip back.
  source.pitch = 2;
  source.Play();
  Wait(0.4f);
  runtime.SetSuspended(true);
  EXPECT_TRUE(output->paused);
  Wait(5);
  runtime.SetSuspended(false);
  EXPECT_FALSE(output->paused);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.15f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(output->heard.empty());
}

TEST_F(Audio, ALoopOutlastsOneShotsUntilItsClipChangesOrItsSourceIsDisabled) {
  source.loop = true;
  source.playOnAwake = true;
  source.volume = 0.5f;
  source.Play();
  source.Play();
  source.PlayOneShot(OneSecond(), 0.5f);
  Wait(0.5f);
  ASSERT_EQ(output->heard.size(), 2u);
  // The one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25. The second Play added no
  // second loop, or the list would hold three.
  EXPECT_EQ(output->heard[1].gain, 0.25f);
  Wait(3);
  EXPECT_EQ(output->heard.size(), 1u);

  source.SetEnabled(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);
  EXPECT_TRUE(source.IsPlaying());
  source.clip = OneSecond();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ASpatialSoundFadesWithDistanceAndEchoesInAZone) {
  GameObject& ears = GameObject::Create("Ears");
  ears.Add<AudioListener>();
  ears.transform().SetEulerAngles({0, 90, 0});
  source.spatial = true;
  source.Play();
  const auto hearFrom = [this](float z) {
    source.transform().SetPosition({0, 0, z});
    runtime.Frame();
    return output->heard.at(0);
  };
  EXPECT_EQ(hearFrom(5).gain, 1);
  // The listener is turned by 90 degrees to face along x, so a source along z is on its left.
  EXPECT_NEAR(hearFrom(5).direction.x, -1, 1e-4);
  EXPECT_NEAR(hearFrom(16).gain, 0.47f, 0.01f);
  EXPECT_EQ(hearFrom(200).gain, 0);

  EXPECT_EQ(hearFrom(5).echo, 0);
  GameObject::Create("Tunnel").Add<AudioReverbZone>();
  EXPECT_EQ(hearFrom(5).echo, 1);
}

}  // namespace
}  // namespace test
