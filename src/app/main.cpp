/*
 * Reads the command line into two setup structs, then opens the window, starts the app and runs
 * the host's loop. The options write into the structs by reference, and the lambda reads them once
 * RunMain calls it.
 */
#include "app/app.h"
#include "engine/core/device.h"
#include "engine/host/command_line.h"
#include "engine/host/window_host.h"

int main(int argc, char** argv) {
    WindowHost::Setup setup{.iconAsset = "art/app_icon.svg"};
    BackendLink::Setup backend;

    CLI::App options("Plinthar: drop the cubes, merge the numbers.", "plinthar");
    options.set_version_flag("--version", fmt::format("{} {}", AppInfo::kName, AppInfo::Version()));
    options
        .add_option("--data-dir", setup.options.dataDir,
                    "The folder of your progress and the log (default: ~/.local/share/plinthar)")
        ->type_name("DIR");
    AddSizeOption(options, setup.size, "The window's size, such as 540x960 (default: fits the screen)");
    AddBackendOption(options, backend.url);
    options.add_flag("--debug", setup.options.debug, "Admit the debug keys and tools");

    return RunMain(options, argc, argv, [&] {
        try {
            // Inside the try, so that a failure to find the folder is explained as well.
            if (setup.options.dataDir.empty()) setup.options.dataDir = WindowHost::StandardDataFolder();
            WindowHost host(setup);
            StartApp(backend);
            host.Run();
        } catch (const std::exception& failure) {
            // The host has already been destroyed by unwinding here, so this must work without
            // one.
            WindowHost::ExplainFailure(setup.options.dataDir, failure.what());
            throw;
        }
    });
}
