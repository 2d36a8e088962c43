// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for a UCI engine whose every answer the test writes beforehand. It reads its script
// from the file named like itself plus ".script" (a test links it into a folder of its own under
// any name) and writes each line it receives to the same name plus ".log".
//
// A script line is a command word and what to do when a line starting with it comes:
//     uci say id name Scripted      writes the rest of the line (and a line end)
//     uci say-raw abc               writes the rest without a line end
//     go crash                      ends with a signal
//     go exit 3                     ends with the code
//     go hang                       reads nothing more and never ends
// Several lines for one word run in their order. Without any, "uci" is answered with "uciok",
// "isready" with "readyok", "quit" ends the program, and everything else with nothing.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Step {
    std::string word, action, text;
};

std::vector<Step> ReadScript(const std::string& path) {
    std::vector<Step> steps;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find(' ');
        if (first == std::string::npos) continue;
        Step step{line.substr(0, first), line.substr(first + 1), ""};
        const auto second = step.action.find(' ');
        if (second != std::string::npos) {
            step.text = step.action.substr(second + 1);
            step.action.resize(second);
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

void Act(const Step& step) {
    if (step.action == "say") {
        std::cout << step.text << '\n' << std::flush;
    } else if (step.action == "say-raw") {
        std::cout << step.text << std::flush;
    } else if (step.action == "crash") {
        std::abort();
    } else if (step.action == "exit") {
        std::exit(std::atoi(step.text.c_str()));
    } else if (step.action == "hang") {
        for (;;) pause();
    }
}

}  // namespace

int main(int, char** argv) {
    const std::string self = argv[0];
    const std::vector<Step> script = ReadScript(self + ".script");
    std::ofstream log(self + ".log", std::ios::app);
    for (std::string line; std::getline(std::cin, line);) {
        log << line << '\n' << std::flush;
        const std::string word = line.substr(0, line.find(' '));
        bool scripted = false;
        for (const Step& step : script)
            if (step.word == word) {
                scripted = true;
                Act(step);
            }
        if (scripted) continue;
        if (word == "uci") std::cout << "uciok\n" << std::flush;
        if (word == "isready") std::cout << "readyok\n" << std::flush;
        if (word == "quit") return 0;
    }
    return 0;
}
