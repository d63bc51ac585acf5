/*
 * Renders and writes one clip at a time, so a failure leaves the earlier files in place.
 */
#include <cstdio>
#include <exception>

#include <fmt/format.h>

#include "sounds/scores.h"

/// Writes every sound of the game into a folder, as NAME.wav.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: plinthar-sounds FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const sounds::Score& score : sounds::Scores()) {
            sounds::WriteWav(folder / fmt::format("{}.wav", score.name), sounds::Render(score));
        }
    } catch (const std::exception& failure) {
        // Covers a folder that cannot be made as well as a failed write; status 2 is kept for
        // wrong usage.
        fmt::print(stderr, "plinthar-sounds: {}\n", failure.what());
        return 1;
    }
}
