#pragma once

#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "drive/driver.h"

namespace drive {

/// Reads its arguments, acts, and adds what it has to tell to the answer; or throws a Refusal, having changed
/// nothing. A new command is declared here and named in the table of driver.cpp.
using Command = void(Driver& driver, Arguments& arguments, Json& answer);

// input_commands.cpp: what the player does.
Command Tap, Press, Move, Release, Drop, PressKey, Type;

// world_commands.cpp: what happens around the app.
Command Wait, Background, Foreground, MoveClock, Network, Service, Open, Pref, Quit;

// report_commands.cpp: what can be seen.
Command State, Ui, Events, Shot;

}  // namespace drive
