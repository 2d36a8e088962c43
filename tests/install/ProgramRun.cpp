// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/install/ProgramRun.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/FileBytes.h"

// Runs a program with posix_spawnp, its standard streams tied to two temporary files, then waits
// for it and reads its output back. With files in place of pipes, the child can write any amount
// before the parent reads. RunProgram passes the child pointers into local string copies, so these
// must live until the spawn returns. When a temporary file or the program cannot be had, the exit
// code stays -1.
extern char** environ;

namespace {

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// This process's environment with the changes applied: NAME=value sets, a bare NAME removes.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string current = *entry;
        bool changed = false;
        // Only names are compared, so LANG=C drops an inherited LANG=ru, and a bare LANG drops it
        // without a replacement.
        for (const auto& change : changes) changed = changed || NameOf(change) == NameOf(current);
        if (!changed) merged.push_back(current);
    }
    for (const auto& change : changes)
        if (change.find('=') != std::string::npos) merged.push_back(change);
    return merged;
}

// The pointers lead into the given strings, which must be neither changed nor destroyed while the
// array is in use. The closing null marks the end for posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                      const std::vector<std::string>& environment, const std::string& input) {
    ProgramRun run;
    char outputName[] = "/tmp/tavlorex-run-XXXXXX";
    const int outputFd = mkstemp(outputName);
    if (outputFd < 0) return run;
    char inputName[] = "/tmp/tavlorex-input-XXXXXX";
    const int inputFd = mkstemp(inputName);
    if (inputFd < 0) {
        close(outputFd);
        unlink(outputName);
        return run;
    }
    // Writing through the name leaves the offset of inputFd at 0, where the child starts reading.
    tavlorex::test::WriteBytes(inputName, input);

    std::vector<std::string> args = argv;
    std::vector<std::string> env = MergedEnvironment(environment);
    std::vector<char*> argPointers = Pointers(args);
    std::vector<char*> envPointers = Pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, inputFd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    // Both streams share one open file and so one offset: they append after each other and do not
    // overwrite.
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);

    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argPointers[0], &actions, nullptr, argPointers.data(),
                                     envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(outputFd);
    close(inputFd);
    unlink(inputName);
    if (spawned == 0) {
        int status = 0;
        pid_t waited = 0;
        do waited = waitpid(pid, &status, 0);
        while (waited < 0 && errno == EINTR);
        // A program ended by a signal has no exit status and keeps the -1.
        if (waited == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    } else {
        run.output = std::string("cannot start ") + argv[0] + ": " + std::strerror(spawned);
    }

    run.output += tavlorex::test::ReadBytes(outputName);
    unlink(outputName);
    return run;
}
