/*
 * Opens the default audio device and lets SDL pull stereo float samples from the mixer. SDL calls
 * back on a thread of its own, so the mixer must outlive the Speaker, whose destructor closes the
 * device.
 */
#include "desktop/Speaker.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

namespace desktop {
namespace {

/// While it lives nothing reaches standard error, where the system's sound library lists every device it lacks.
class Hush {
public:
  Hush() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  ~Hush() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

private:
  // Initialised before the constructor's body runs, so it still refers to the real standard error
  // when dup2 replaces that.
  int original_ = dup(STDERR_FILENO);
};

} // namespace

Speaker::Speaker(engine::Mixer& mixer) {
  SDL_AudioSpec format{};
  format.freq = engine::sampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = 2;
  format.samples = 1024;
  format.userdata = &mixer;
  format.callback = [](void* source, Uint8* bytes, int size) {
    static_cast<engine::Mixer*>(source)->render({reinterpret_cast<float*>(bytes), size_t(size) / sizeof(float)});
  };
  const Hush hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

} // namespace desktop
