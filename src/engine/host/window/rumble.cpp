/*
 * Turns a haptic into one motor pulse on each open joystick that can rumble. No device is open
 * until the first Refresh, which must run again whenever one is connected or removed.
 */
#include "engine/host/window/rumble.h"

#include <SDL.h>

namespace {

struct Pulse {
    Uint16 heavyMotor;
    Uint16 lightMotor;
    Uint32 milliseconds;
};

constexpr Pulse kLight{0, 0x5000, 30};
constexpr Pulse kMedium{0x5000, 0x8000, 55};

}  // namespace

Rumble::Rumble() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

Rumble::~Rumble() {
    // The devices must be closed while the joystick subsystem is still running.
    _devices.clear();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void Rumble::Refresh() {
    _devices.clear();
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        _devices.emplace_back(SDL_JoystickOpen(index), SDL_JoystickClose);
    }
    // A device that could not be opened is null here. SDL reports no rumble for it, so it is
    // dropped too.
    std::erase_if(_devices, [](const auto& device) { return !SDL_JoystickHasRumble(device.get()); });
}

void Rumble::Play(Haptic kind) {
    const Pulse& pulse = kind == Haptic::Light ? kLight : kMedium;
    for (const auto& device : _devices) {
        SDL_JoystickRumble(device.get(), pulse.heavyMotor, pulse.lightMotor, pulse.milliseconds);
    }
}
