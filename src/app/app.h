#pragma once

/// Defines the scenes and loads the first. Called once for each run, after the host has started the engine.
void StartApp();
