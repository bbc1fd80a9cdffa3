#pragma once
// The real speaker: the sound stream playing through an ALSA device.

#include <memory>
#include <string>

#include "core/Platform.h"
#include "platform/SoundStream.h"

namespace orvex {

// The default ALSA device when one can be opened; otherwise a silent output. Prints nothing.
std::unique_ptr<SoundOutput> OpenSoundOutput(Clock& clock);

#ifdef ORVEX_HAVE_ALSA
// An ALSA playback device by name, as a sound stream; nullptr when it cannot be opened or
// set up.
std::unique_ptr<SoundStream> OpenAlsaSound(Clock& clock, const std::string& device);
#endif

}  // namespace orvex
