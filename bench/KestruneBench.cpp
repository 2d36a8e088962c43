// SPDX-License-Identifier: GPL-3.0-or-later
// Times SuperIntellect at depths 2 to 5 (the four levels) on fixed positions, with the bound the
// program sets before each search, and prints the least, median and greatest time of several
// runs and the evaluations (How_Positions) per search; times are processor time of one core.
// With --reference it also times the plain reference search on the same positions and prints
// the speed-up against the median. Usage:
//   kestrune_bench [--reference] [--depths 2,3,4,5] [--reference-depths 2,3] [--runs 5]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/kestrune.h"
#include "engine/reference/ReferenceSearch.h"
#include "formats/EnginePosition.h"
#include "formats/Fen.h"
#include "formats/SquareName.h"

namespace {

// Measures the engine's search on a fixed list of positions and prints one table row per position
// and depth. main reads the options, then has Time set up and run each search, first
// SuperIntellect and, on request, the reference search through the same function pointer type. The
// searches take their depth and leave their move and evaluation count in engine globals, so the
// runs go one after another and each sets the position up afresh.
struct BenchPosition {
    const char* name;
    const char* fen;
};

// Each FEN must be one that ReadFen accepts, since Time dereferences the resulting position
// without a test.
constexpr BenchPosition positions[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    {"open middlegame", "r1bq1rk1/pp3ppp/2nbpn2/3p4/3P4/2NBPN2/PP3PPP/R2QK2R w KQ - 0 9"},
    {"tactical middlegame",
     "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 10"},
    {"promotion race", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"},
    {"rook endgame", "8/5pk1/6p1/8/3R4/6P1/5PKP/3r4 w - - 0 40"},
    {"pawn endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 30"},
};

// Processor time of this thread: steadier than wall time on a busy machine.
double CpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

struct Run {
    double seconds;
    int evaluations, score, move;
};

// Setting up the position happens before the clock is read, so only the search itself is timed.
Run Time(const BenchPosition& position, int depth, int (*search)(int)) {
    PlaceInEngine(*ReadFen(position.fen).position);
    Opt[18] = depth;
    GDT = 9999;
    // The count is taken as a difference, so evaluations of earlier runs do not enter this one.
    const int before = How_Positions;
    const double start = CpuSeconds();
    const int score = search(0);
    // Braced initialisers are evaluated left to right, so the clock is read before the other
    // results are gathered.
    return {CpuSeconds() - start, How_Positions - before, score, Determin};
}

// Each digit is a depth of its own and all else separates: "2,3" gives 2 and 3, but "12" gives 1
// and 2. The set sorts them and drops duplicates; text without digits gives no depths.
std::set<int> DepthList(const char* text) {
    std::set<int> depths;
    for (const char* p = text; *p; ++p)
        if (*p >= '0' && *p <= '9') depths.insert(*p - '0');
    return depths;
}

}  // namespace

int main(int argc, char** argv) {
    bool reference = false;
    std::set<int> depths = {2, 3, 4, 5}, referenceDepths = {2, 3, 4};
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--reference"))
            reference = true;
        else if (!std::strcmp(argv[i], "--depths") && i + 1 < argc)
            depths = DepthList(argv[++i]);
        else if (!std::strcmp(argv[i], "--reference-depths") && i + 1 < argc)
            referenceDepths = DepthList(argv[++i]);
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else
            runs = 0;
        // An unknown option, or one lacking its value, has set runs to 0 and ends here, as does a
        // count that atoi reads as 0. Testing inside the loop keeps a later --runs from
        // overwriting that 0.
        if (runs < 1 || runs > 99) {
            std::fprintf(stderr,
                         "usage: %s [--reference] [--depths 2,3,4,5] [--reference-depths 2,3] "
                         "[--runs 1..99]\n",
                         argv[0]);
            return 2;
        }
    }
    std::printf("%-20s %5s %9s %9s %9s %12s %7s %6s %13s %12s %9s\n", "position", "depth", "min ms",
                "median ms", "max ms", "evaluations", "score", "move", "reference ms",
                "evaluations", "speed-up");
    for (const BenchPosition& position : positions)
        for (int depth : depths) {
            const Run fast = Time(position, depth, SuperIntellect);
            std::vector<double> seconds = {fast.seconds};
            // Repeated runs must agree in score, move and evaluations; only their times may vary.
            // With one run there is nothing to compare and this stays true.
            bool steady = true;
            while (static_cast<int>(seconds.size()) < runs) {
                const Run again = Time(position, depth, SuperIntellect);
                seconds.push_back(again.seconds);
                steady = steady && again.score == fast.score && again.move == fast.move &&
                         again.evaluations == fast.evaluations;
            }
            std::sort(seconds.begin(), seconds.end());
            // For an even number of runs this is the upper of the two middle times: of 4 sorted
            // times, index 2, the third.
            const double median = seconds[seconds.size() / 2];
            // A move is packed as from * 64 + to: 3364 gives 52 and 36, which is e2e4 when a8 is
            // square 0.
            const std::string move = SquareName(fast.move / 64) + SquareName(fast.move % 64);
            std::printf("%-20s %5d %9.2f %9.2f %9.2f %12d %7d %6s", position.name, depth,
                        seconds.front() * 1e3, median * 1e3, seconds.back() * 1e3, fast.evaluations,
                        fast.score, move.c_str());
            if (!steady) std::printf("  RUNS DIFFER");
            // A depth needs to be in both lists: by default depth 5 gets no reference columns.
            if (reference && referenceDepths.count(depth)) {
                const Run plain = Time(position, depth, kestrune::reference::SuperIntellect);
                const bool same = plain.score == fast.score && plain.move == fast.move &&
                                  plain.evaluations == fast.evaluations;
                // The reference runs once, so its single time is divided by the median: 1.2 s
                // against 0.02 s prints 60x.
                std::printf(" %13.1f %12d %8.0fx%s", plain.seconds * 1e3, plain.evaluations,
                            plain.seconds / median, same ? "" : "  RESULTS DIFFER");
            }
            std::printf("\n");
            // Flushing shows each finished row at once, even when the output goes to a file or
            // pipe.
            std::fflush(stdout);
        }
    return 0;
}
