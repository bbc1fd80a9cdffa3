#include "platform/AlsaSound.h"

#include "platform/System.h"

#ifdef ORVEX_HAVE_ALSA
#include <alsa/asoundlib.h>

#include <cmath>
#endif

namespace orvex {

#ifdef ORVEX_HAVE_ALSA
namespace {

constexpr unsigned kLatencyMicroseconds = 20000;  // device buffer; periods are a quarter

// ALSA reports its errors on stderr by default, which would land on the screen.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Mono 16-bit samples at the synthesiser's rate, a short buffer in small periods, playback
// that begins as soon as the first period is written, and writes that never block.
bool Configure(snd_pcm_t* pcm, snd_pcm_uframes_t& bufferFrames, snd_pcm_uframes_t& periodFrames) {
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                         static_cast<unsigned>(kSynthRate), 1, kLatencyMicroseconds) < 0 ||
      snd_pcm_get_params(pcm, &bufferFrames, &periodFrames) < 0 || periodFrames == 0) {
    return false;
  }
  snd_pcm_sw_params_t* software = nullptr;
  if (snd_pcm_sw_params_malloc(&software) < 0) return false;
  bool configured = snd_pcm_sw_params_current(pcm, software) >= 0 &&
                    snd_pcm_sw_params_set_start_threshold(pcm, software, periodFrames) >= 0 &&
                    snd_pcm_sw_params(pcm, software) >= 0;
  snd_pcm_sw_params_free(software);
  return configured;
}

class AlsaPcm : public PcmDevice {
 public:
  AlsaPcm(snd_pcm_t* pcm, long periodFrames, double bufferSeconds)
      : pcm_(pcm), periodFrames_(periodFrames), bufferSeconds_(bufferSeconds) {}
  ~AlsaPcm() override { snd_pcm_close(pcm_); }
  AlsaPcm(const AlsaPcm&) = delete;
  AlsaPcm& operator=(const AlsaPcm&) = delete;

  long PeriodFrames() const override { return periodFrames_; }
  double BufferSeconds() const override { return bufferSeconds_; }
  bool Prepare() override { return snd_pcm_prepare(pcm_) >= 0; }

  bool WaitWritable(double timeout) override {
    int milliseconds = static_cast<int>(std::ceil(timeout * 1000));
    // A negative result is an xrun or a suspended device: the write that follows recovers.
    return snd_pcm_wait(pcm_, milliseconds) != 0;
  }

  long Write(const std::int16_t* samples, long frames) override {
    snd_pcm_sframes_t n = snd_pcm_writei(pcm_, samples, static_cast<snd_pcm_uframes_t>(frames));
    if (n >= 0) return static_cast<long>(n);
    if (n == -EAGAIN) return 0;
    // An underrun or a suspend is recovered from; the frames go again with the next write.
    return snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0 ? -1 : 0;
  }

  void Drop() override { snd_pcm_drop(pcm_); }

 private:
  snd_pcm_t* pcm_;
  const long periodFrames_;
  const double bufferSeconds_;
};

}  // namespace

std::unique_ptr<SoundStream> OpenAlsaSound(Clock& clock, const std::string& device) {
  snd_lib_error_set_handler(&IgnoreAlsaError);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  snd_pcm_uframes_t bufferFrames = 0;
  snd_pcm_uframes_t periodFrames = 0;
  if (!Configure(pcm, bufferFrames, periodFrames)) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  auto pcmDevice = std::make_unique<AlsaPcm>(pcm, static_cast<long>(periodFrames),
                                             static_cast<double>(bufferFrames) / kSynthRate);
  return std::make_unique<SoundStream>(clock, std::move(pcmDevice));
}

#endif

std::unique_ptr<SoundOutput> OpenSoundOutput([[maybe_unused]] Clock& clock) {
#ifdef ORVEX_HAVE_ALSA
  if (auto alsa = OpenAlsaSound(clock, "default")) return alsa;
#endif
  return std::make_unique<SilentSound>();
}

}  // namespace orvex
