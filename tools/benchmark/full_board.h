#pragma once

#include "support/test_database.h"

/// Fills a new backend schema with players in many countries, each with a score, as a busy game's boards
/// would hold them; the counts are made once at the end rather than by the trigger for each player.
void FillBoards(const ScratchSchema& schema, int players, int values);
