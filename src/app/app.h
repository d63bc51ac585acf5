#pragma once

#include "services/backend/backend_link.h"

/// Defines the scenes and loads the first. Called once for each run, after the host has started the engine.
void StartApp(const BackendLink::Setup& backend);
