#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

#include "support/temp_folder.h"

/// One of our programs, run as a real process. It is killed if it outlives this object.
class ChildProcess {
public:
    struct Result {
        /// The exit status, or 128 plus the number of the signal that ended it.
        int status;
        /// What was not yet read of standard output, and all of standard error.
        std::string output;
        std::string errors;
    };

    /// Starts a program of the build folder. `environment` changes ours: "NAME=value" sets, "NAME" removes.
    /// `openFiles`, unless 0, is the program's open-file limit in place of ours.
    ChildProcess(std::string_view program, std::vector<std::string> arguments,
                 const std::vector<std::string>& environment = {}, rlim_t openFiles = 0);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Sends a line and waits for one, which is returned without its line break.
    std::string Ask(std::string_view line);
    /// Empty when the output has ended.
    std::string ReadLine();
    void Signal(int signal);
    pid_t Id() const { return _pid; }

    /// Sends the last of the input, closes it, and waits for the process to end.
    Result Finish(std::string_view input = {});

private:
    void Write(std::string_view text);

    TempFolder _scratch;
    pid_t _pid = 0;
    int _input = -1;
    std::FILE* _output = nullptr;
};
