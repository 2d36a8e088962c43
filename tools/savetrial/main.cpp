// SPDX-License-Identifier: GPL-3.0-or-later
// The program of the kill trials (tools/kill-trials.sh): "write FOLDER" replaces the three
// files of a game set in FOLDER, generation after generation, until it is killed; "check
// FOLDER" then completes an interrupted save as the program would and tells whether the three
// files belong to one generation. TAVLOREX_TRIAL_PAUSE_US slows every step of a save down, so
// that a kill falls between the renames more often.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/ReplaceFiles.h"
#include "files/SaveJournal.h"

namespace {

const char* const kNames[3] = {"trial.chr", "trial.chn", "trial.chp"};

std::string Content(const char* name, long generation) {
    // Sizes differ from one generation to the next, as real saves do.
    return "generation " + std::to_string(generation) + " of " + name + "\n" +
           std::string(static_cast<std::size_t>(generation % 5000), '.') + "\n";
}

int Write(const std::filesystem::path& folder) {
    if (const char* pause = std::getenv("TAVLOREX_TRIAL_PAUSE_US")) {
        const useconds_t micros = static_cast<useconds_t>(std::atol(pause));
        SetReplaceStepHook([micros](ReplaceStep, int) { ::usleep(micros); });
    }
    for (long generation = 1;; ++generation) {
        std::vector<FileContent> files;
        for (const char* name : kNames)
            files.push_back({(folder / name).string(), Content(name, generation)});
        std::string failed;
        if (!ReplaceFiles(files, failed)) {
            std::fprintf(stderr, "save-trial: cannot write %s\n", failed.c_str());
            return 2;
        }
    }
}

// 0: one generation (or none yet), 1: a mix, 2: the folder could not be recovered.
int Check(const std::filesystem::path& folder) {
    if (!RecoverInterruptedSaves(folder)) return 2;
    std::vector<long> generations;
    for (const char* name : kNames) {
        std::ifstream in(folder / name, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        long generation = -1;
        if (std::sscanf(text.str().c_str(), "generation %ld", &generation) != 1 ||
            text.str() != Content(name, generation))
            generation = -1;
        generations.push_back(generation);
    }
    if (generations.empty()) return 0;
    for (long generation : generations)
        if (generation != generations[0] || generation < 0) return 1;
    std::printf("%ld\n", generations[0]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "write") == 0) return Write(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "check") == 0) return Check(argv[2]);
    std::fprintf(stderr, "usage: save-trial write|check FOLDER\n");
    return 2;
}
