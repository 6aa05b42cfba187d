#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <future>
#include <map>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/base/log.h"

namespace platform {
namespace {

/// Leaves room for the music, the engine and a crash together.
constexpr float kMasterGain = 0.7f;
constexpr float kEchoSeconds = 2.2f;
/// Longer clips are made on another thread, so that a new track never holds up a frame.
constexpr float kLongClipSeconds = 5;

/// Makes the clip's samples and a buffer of them. Any thread may call it.
ALuint Upload(const AudioClipPtr& clip) {
  const std::vector<float> samples = clip->Synthesise();
  std::vector<std::int16_t> words(samples.size());
  std::ranges::transform(samples, words.begin(), [](float sample) {
    return static_cast<std::int16_t>(Clamp(sample, -1, 1) * INT16_MAX);
  });
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, words.data(),
               static_cast<ALsizei>(std::span(words).size_bytes()), AudioClip::kSampleRate);
  return buffer;
}

/// The system's sound libraries print every way in which they failed to find a device.
ALCdevice* OpenQuietly() {
  const int log = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(log, STDERR_FILENO);
  close(nowhere);
  close(log);
  return device;
}

class OpenAlOutput : public AudioOutput {
 public:
  OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kMasterGain);

    alGenEffects(1, &reverb_);
    alEffecti(reverb_, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(reverb_, AL_REVERB_DECAY_TIME, kEchoSeconds);
    alEffectf(reverb_, AL_REVERB_GAIN, 0.5f);
    alGenAuxiliaryEffectSlots(1, &reverbSlot_);
    alAuxiliaryEffectSloti(reverbSlot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(reverb_));
    alGenFilters(1, &echoLevel_);
    alFilteri(echoLevel_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  }

  ~OpenAlOutput() override {
    for (auto& [id, channel] : channels_) {
      alDeleteSources(1, &channel.source);
    }
    for (auto& [clip, buffer] : buffers_) {
      alDeleteBuffers(1, &buffer.get());
    }
    alDeleteFilters(1, &echoLevel_);
    alDeleteAuxiliaryEffectSlots(1, &reverbSlot_);
    alDeleteEffects(1, &reverb_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void Present(std::span<const Sounding> all) override {
    ++frame_;
    for (const Sounding& sounding : all) {
      Follow(sounding);
    }
    std::erase_if(channels_, [this](auto& entry) { return Retire(entry.second); });
  }

  void SetPaused(bool paused) override {
    if (std::exchange(paused_, paused) != paused) {
      (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_);
    }
  }

 private:
  struct Channel {
    ALuint source = 0;
    std::uint64_t lastFrame = 0;
  };

  /// 0 while the clip is still being made. Clips are kept for the run, by name, so that a resource
  /// that was unloaded and built again is not made twice.
  ALuint BufferOf(const AudioClipPtr& clip) {
    std::shared_future<ALuint>& buffer = buffers_[{clip->name, clip->Length()}];
    if (!buffer.valid()) {
      const bool isLong = clip->Length() > kLongClipSeconds;
      buffer = std::async(isLong ? std::launch::async : std::launch::deferred, Upload, clip);
    }
    const bool busy = buffer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    return busy ? 0 : buffer.get();
  }

  void Follow(const Sounding& sounding) {
    if (const auto known = channels_.find(sounding.id); known != channels_.end()) {
      known->second.lastFrame = frame_;
      Adjust(known->second.source, sounding);
      return;
    }
    const ALuint buffer = BufferOf(sounding.clip);
    if (buffer == 0) {
      return;
    }
    ALuint source = 0;
    alGenSources(1, &source);
    channels_[sounding.id] = {source, frame_};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    Adjust(source, sounding);
    alSourcePlay(source);
  }

  void Adjust(ALuint source, const Sounding& sounding) const {
    alSourcef(source, AL_GAIN, sounding.gain);
    alSourcef(source, AL_PITCH, sounding.pitch);
    alSourcei(source, AL_LOOPING, sounding.loop);
    // The device's space is right-handed: forward is -z.
    const Vec3 direction = sounding.direction;
    alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);
    alFilterf(echoLevel_, AL_LOWPASS_GAIN, sounding.echo);
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(reverbSlot_), 0,
               static_cast<ALint>(echoLevel_));
  }

  /// Frees the channel if it was not presented in this frame.
  bool Retire(const Channel& channel) const {
    if (channel.lastFrame == frame_) {
      return false;
    }
    alDeleteSources(1, &channel.source);
    return true;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  ALuint reverb_ = 0;
  ALuint reverbSlot_ = 0;
  ALuint echoLevel_ = 0;
  std::map<std::pair<std::string, float>, std::shared_future<ALuint>> buffers_;
  std::map<std::uint64_t, Channel> channels_;
  std::uint64_t frame_ = 0;
  bool paused_ = false;
};

}  // namespace

void OpenAudioDevice() {
  ALCdevice* device = OpenQuietly();
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context) {
    if (device) {
      alcCloseDevice(device);
    }
    Log::Warning("No sound device was found; playing silently.");
    return;
  }
  SystemOf<Mixer>().SetOutput(std::make_unique<OpenAlOutput>(device, context));
}

}  // namespace platform
