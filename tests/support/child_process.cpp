/*
 * Runs a program from the folder of the current one, with a socket as its input, a pipe as its
 * output and a scratch file for its errors. Ask and ReadLine talk to it line by line; Finish sends
 * the last input, reads the output to its end and collects the exit status. Finish also sets the
 * process id to 0, after which Signal does nothing and the destructor has no process left to kill.
 */
#include "support/child_process.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSignalStatus = 128;

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn
// call has returned.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> all;
    for (char** entry = environ; *entry; ++entry) all.emplace_back(*entry);
    for (const std::string& change : changes) {
        // The equals sign belongs to the prefix, so that a change to "TZ" leaves a variable such
        // as "TZDIR" alone. "TZ=UTC" and "TZ" both give "TZ=" and remove the old entry, but only
        // the first starts with that prefix and is added.
        const std::string prefix = change.substr(0, change.find('=')) + '=';
        std::erase_if(all, [&](const std::string& entry) { return entry.starts_with(prefix); });
        if (change.starts_with(prefix)) all.push_back(change);
    }
    return all;
}

}  // namespace

ChildProcess::ChildProcess(std::string_view program, std::vector<std::string> arguments,
                           const std::vector<std::string>& environment, rlim_t openFiles) {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
    arguments.insert(arguments.begin(), path);
    std::vector<std::string> variables = ChangedEnvironment(environment);

    // The input is a socket, so that writing to a child that has died raises no SIGPIPE.
    int input[2], output[2];
    // Close-on-exec keeps these descriptors out of the child, except for the copies made by dup2
    // below. A child that held the other end of its own input would never see that input end.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make pipes");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (_scratch.Path() / "errors").c_str(),
                                     O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // A spawned program inherits our limits: ours are lowered for the moment that it starts.
    rlimit ours{};
    getrlimit(RLIMIT_NOFILE, &ours);
    if (openFiles != 0) {
        rlimit theirs = ours;
        // Only the soft limit is lowered, since an ordinary process could not raise its hard limit
        // again afterwards.
        theirs.rlim_cur = openFiles;
        setrlimit(RLIMIT_NOFILE, &theirs);
    }
    const int error = posix_spawn(&_pid, path.c_str(), &actions, nullptr, NullTerminated(arguments).data(),
                                  NullTerminated(variables).data());
    if (openFiles != 0) setrlimit(RLIMIT_NOFILE, &ours);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies of these two. If we kept the writing end of the output open,
    // reading it would never come to an end.
    close(input[0]);
    close(output[1]);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + path.string());
    _input = input[1];
    _output = fdopen(output[0], "r");
}

ChildProcess::~ChildProcess() {
    if (_pid != 0) {
        Signal(SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    close(_input);
    std::fclose(_output);
}

std::string ChildProcess::Ask(std::string_view line) {
    Write(std::string(line) + '\n');
    return ReadLine();
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int byte; (byte = std::fgetc(_output)) != EOF && byte != '\n';) line += static_cast<char>(byte);
    return line;
}

void ChildProcess::Signal(int signal) {
    if (_pid != 0) kill(_pid, signal);
}

ChildProcess::Result ChildProcess::Finish(std::string_view input) {
    // On a thread, or a child with much to say would wait for us while we wait for it.
    const std::jthread writer([&] {
        Write(input);
        // Shutting down the sending side ends the child's input but leaves the descriptor open for
        // the destructor to close.
        shutdown(_input, SHUT_WR);
    });
    std::string output;
    for (int byte; (byte = std::fgetc(_output)) != EOF;) output += static_cast<char>(byte);

    int status = 0;
    waitpid(std::exchange(_pid, 0), &status, 0);
    std::ostringstream errors;
    errors << std::ifstream(_scratch.Path() / "errors").rdbuf();
    // A child killed by SIGKILL, which is signal 9, gives 128 + 9 = 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatus + WTERMSIG(status), output, errors.str()};
}

void ChildProcess::Write(std::string_view text) {
    // One send may take only part of the text, so the rest is sent again. A failed send ends the
    // loop without an error.
    for (ssize_t sent; !text.empty() && (sent = send(_input, text.data(), text.size(), MSG_NOSIGNAL)) > 0;) {
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}
