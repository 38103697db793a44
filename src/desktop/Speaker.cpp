#include "desktop/Speaker.h"

#include <SDL.h>

namespace desktop {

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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

} // namespace desktop
