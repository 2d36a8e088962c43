// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Bitboards.h"

#include <cstdint>
#include <initializer_list>

#include "engine/Squares.h"

namespace kestrune {
namespace {

// Builds the attack tables in two stages. AttackTables walks the board from each square to fill
// the step, ray and between sets; SliderTables then uses those rays to work out the reach of
// bishops and rooks for every set of blockers and stores it in one shared array, indexed by a
// multiplication. Both stages rely on the order of the directions: the first four are the
// bishop's, the last four the rook's. Whether a direction increases decides which end of a bit set
// is nearest to the piece.
struct Direction {
    int rowStep, colStep;
    bool increasing;  // toward higher square numbers
};

// 0..3 diagonal, 4..7 straight.
constexpr Direction directions[8] = {{+1, +1, true},  {+1, -1, true}, {-1, +1, false},
                                     {-1, -1, false}, {0, +1, true},  {+1, 0, true},
                                     {0, -1, false},  {-1, 0, false}};

// Row and column are checked separately, so a step over the side edge is dropped instead of
// wrapping into the next row. A knight on square 0 keeps only (1, 2) and (2, 1), which are squares
// 10 and 17.
Bits steps(int square, const int (&offsets)[8][2]) {
    Bits set = 0;
    for (const auto& offset : offsets) {
        const int row = rowOf(square) + offset[0], col = colOf(square) + offset[1];
        if (onBoard(row, col)) set |= bit(row * 8 + col);
    }
    return set;
}

// The ray up to and including its first occupied square. Without a blocker the far corner
// square stands in, beyond which every ray in that direction is empty.
Bits rayAttacks(int dir, int square, Bits occupied) {
    // The ray from the first blocker is a tail of the ray from the square, so XOR cuts it off.
    // From square 0 along the row with a piece on 3, squares 1..7 lose 4..7 and 1..3 remain. The
    // added corner bit also keeps lowest and highest from being called on an empty set, where they
    // are undefined.
    const Bits ray = attackTables.ray[dir][square];
    const int first = directions[dir].increasing ? lowest((ray & occupied) | bit(63))
                                                 : highest((ray & occupied) | bit(0));
    return ray ^ attackTables.ray[dir][first];
}

}  // namespace

// Only pairs on a common line are written below; zeroing between first leaves the other pairs
// empty.
AttackTables::AttackTables() : between{} {
    constexpr int knightOffsets[8][2] = {{1, 2}, {1, -2}, {-1, 2}, {-1, -2},
                                         {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
    constexpr int kingOffsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                       {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    for (int square = 0; square < 64; ++square) {
        knight[square] = steps(square, knightOffsets);
        king[square] = steps(square, kingOffsets);
        for (int colour = 0; colour < 2; ++colour) {
            pawn[colour][square] = 0;
            // A pawn on the last row of its direction gets an empty set, because the row ahead is
            // off the board.
            const int row = rowOf(square) + pawnDirection(colour);
            for (int col : {colOf(square) - 1, colOf(square) + 1})
                if (onBoard(row, col)) pawn[colour][square] |= bit(row * 8 + col);
        }
        diagonals[square] = lines[square] = 0;
        for (int dir = 0; dir < 8; ++dir) {
            Bits ray = 0, passed = 0;
            int row = rowOf(square), col = colOf(square);
            while (onBoard(row + directions[dir].rowStep, col + directions[dir].colStep)) {
                row += directions[dir].rowStep;
                col += directions[dir].colStep;
                // Stored before the square joins passed, so both ends are excluded: from square 0
                // to square 3 the set is squares 1 and 2.
                between[square][row * 8 + col] = passed;
                passed |= bit(row * 8 + col);
                ray |= bit(row * 8 + col);
            }
            // The local ray hides the member of the same name, hence this->.
            this->ray[dir][square] = ray;
            (dir < 4 ? diagonals : lines)[square] |= ray;
        }
    }
}

// The slider tables are computed from these rays, so sliderTables() must not be called before this
// object is constructed, for instance from a static initialiser in another source file.
const AttackTables attackTables;

namespace {

// Every reach of one kind of slider from every square: 5248 bishop and 102400 rook entries.
Bits reachTable[5248 + 102400];

// firstDirection is 0 for a bishop and 4 for a rook. This walk over four rays is used only to fill
// the tables.
Bits slowReach(int square, Bits occupied, int firstDirection) {
    Bits reach = 0;
    for (int dir = firstDirection; dir < firstDirection + 4; ++dir)
        reach |= rayAttacks(dir, square, occupied);
    return reach;
}

// The rays of the slider without their last square: a piece there blocks nothing beyond.
Bits blockerMask(int square, int firstDirection) {
    Bits mask = 0;
    for (int dir = firstDirection; dir < firstDirection + 4; ++dir) {
        const Bits ray = attackTables.ray[dir][square];
        // At the board's edge a ray can be empty, and it then has no last square to remove.
        if (ray == 0) continue;
        const int last = directions[dir].increasing ? highest(ray) : lowest(ray);
        // A rook on square 0 keeps 1..6 of its row and 8..48 of its column, 12 squares in all.
        // That is the largest mask, and its 4096 subsets set the size of the work arrays in build.
        mask |= ray & ~bit(last);
    }
    return mask;
}

// Multipliers that fit, found once by the search below: trying them first spares the search
// (over half a second) each time the tables are built.
constexpr Bits knownMagics[2][64] = {
    {
        0x20428400408200ULL,   0x2008010104210004ULL, 0x2D0009200480190ULL,  0x18158B00010100ULL,
        0x2C4042132048008ULL,  0x20082202000C221ULL,  0x4000421050080009ULL, 0x210140202022020ULL,
        0xC0101410042248ULL,   0x405204800D48080ULL,  0x3800C89200420002ULL, 0x180844124A020440ULL,
        0x4403410A8002221ULL,  0x4040209004200400ULL, 0x84004020202A204ULL,  0x3010002104022000ULL,
        0x200240A9110900ULL,   0x2302800404080210ULL, 0x204188800240010ULL,  0x8048000C01401200ULL,
        0x120C001A11040900ULL, 0x401200500440ULL,     0x4040840420A0ULL,     0x20930822880804ULL,
        0x4044401090900161ULL, 0x34100015210804ULL,   0x8004100009010120ULL, 0x48C8080000820500ULL,
        0x80848004002000ULL,   0x801004012005044ULL,  0x80902C040400ULL,     0x4009005004100ULL,
        0xB103010048A0200ULL,  0x8004100203181A00ULL, 0x800140200100080ULL,  0x8401010800910040ULL,
        0x840010011290040ULL,  0x40100214202E1000ULL, 0x842040040010840ULL,  0x28010040010860ULL,
        0x80202A2051000ULL,    0x4200841008084204ULL, 0x21120110000D02ULL,   0x48C1004208000084ULL,
        0x10088100414400ULL,   0x21101000420580ULL,   0x10040558401410ULL,   0x200C0C82A1050205ULL,
        0x11108820088000ULL,   0x1011910120402ULL,    0x1580008608091248ULL, 0x8010018020880C02ULL,
        0x20A1101032088480ULL, 0x80100408082800ULL,   0x28100401140401C0ULL, 0x8002102200930012ULL,
        0x4001040082080200ULL, 0x82200A498081808ULL,  0x508610080D003ULL,    0x52020044842402ULL,
        0x4800A00140C84840ULL, 0x5000000848080820ULL, 0x101086004240040ULL,  0x28280808005014ULL,
    },
    {
        0x8000908064C000ULL,   0x40200040001000ULL,   0x180100080A0010AULL,  0x8880041000800800ULL,
        0x1200100201200804ULL, 0x200020004011008ULL,  0x2180010000800600ULL, 0x200005088210204ULL,
        0x400800040008021ULL,  0x400400020005000ULL,  0x8240801000200080ULL, 0x8611001004200900ULL,
        0x8180800C001800ULL,   0x100800200800400ULL,  0xA02000102000408ULL,  0x8020802300104280ULL,
        0x80004000402000ULL,   0xE010104000402000ULL, 0x800808010002000ULL,  0xA280210008100100ULL,
        0x1818014000800ULL,    0xA002010100080400ULL, 0x80240001020870ULL,   0x1020004048845ULL,
        0x81826280004004ULL,   0x2020810900284000ULL, 0x200100080802000ULL,  0x200080080100080ULL,
        0x8083080100100500ULL, 0x4406000901000400ULL, 0x5020080800100ULL,    0x90204200008114ULL,
        0x10400094800420ULL,   0x900804000802002ULL,  0x201001841002000ULL,  0x4100080080801000ULL,
        0x4540040080800800ULL, 0x2001004040020ULL,    0x281195814001002ULL,  0x1240800040800100ULL,
        0x880042000524004ULL,  0x2C080410206002CULL,  0x801200241050010ULL,  0x8400080010008080ULL,
        0x8000500090010ULL,    0x82009084020008ULL,   0x4012000108020004ULL, 0x9000104D08860004ULL,
        0x2004204114800100ULL, 0x148802112400300ULL,  0x202842000100880ULL,  0x1B080080900080ULL,
        0x1A002008100600ULL,   0x4008004020080ULL,    0x5181000600040300ULL, 0x44401128A00ULL,
        0x8044110480002441ULL, 0x2008110084402202ULL, 0x90806005090010C1ULL, 0x420310A004A42ULL,
        0x23001004020801ULL,   0x882001008040102ULL,  0x230088118020CULL,    0x19025040042ULL,
    },
};

// xorshift64*: a fixed sequence of candidate multipliers.
struct Random {
    // The state must not be zero, since the shifts and XORs would then yield zero for ever.
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    std::uint64_t next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1DULL;
    }
    // ANDing three draws leaves each bit set about one time in eight; multipliers with few bits
    // are more likely to fit.
    std::uint64_t sparse() { return next() & next() & next(); }
};

// Builds one square's table: a multiplier that sends every blocker set to a slot of its own
// reach (sets with the same reach may share one), and those slots filled.
void build(SliderTable& table, int square, int firstDirection, Bits knownMagic, Bits* reach) {
    table.mask = blockerMask(square, firstDirection);
    // The slot is the top bits of the product, as many as the mask has: 12 mask bits give a shift
    // of 52 and slots 0..4095.
    table.shift = 64 - count(table.mask);
    table.reach = reach;
    // Run once, under the guard of sliderTables().
    static Bits blockers[4096], reaches[4096];
    static int filledIn[4096];  // the attempt that last wrote each slot
    static int attempt = 0;     // counts on over all squares, so filledIn needs no clearing
    int size = 0;
    Bits subset = 0;
    do {
        blockers[size] = subset;
        reaches[size++] = slowReach(square, subset, firstDirection);
        // Steps through all subsets of the mask and comes back to zero after the full one. For
        // mask 101 in binary the order is 000, 001, 100, 101.
        subset = (subset - table.mask) & table.mask;
    } while (subset != 0);
    const auto fits = [&](Bits magic) {
        // Attempts count from 1 while filledIn starts at 0, so a slot never written is not
        // mistaken for a current one.
        ++attempt;
        for (int i = 0; i < size; ++i) {
            const auto slot = (blockers[i] * magic) >> table.shift;
            if (filledIn[slot] != attempt) {
                filledIn[slot] = attempt;
                reach[slot] = reaches[i];
            } else if (reach[slot] != reaches[i]) {
                // Two blocker sets with different reaches met in one slot. What this attempt wrote
                // may stay, because the attempt that fits rewrites each slot a lookup can reach.
                return false;
            }
        }
        return true;
    };
    Random random;
    // The known multiplier is tried first and random ones are drawn only if it fails. Candidates
    // that bring fewer than six bits into the product's top byte are skipped, as they seldom fit
    // and a full trial costs more. The generator starts anew for each square, so the outcome is
    // the same on every run.
    for (table.magic = knownMagic; !fits(table.magic);) do
            table.magic = random.sparse();
        while (count((table.mask * table.magic) >> 56) < 6);
}

}  // namespace

SliderTables::SliderTables() {
    Bits* next = reachTable;
    for (int square = 0; square < 64; ++square) {
        build(bishop[square], square, 0, knownMagics[0][square], next);
        // build has just set the shift, so 64 minus it is the number of mask bits: a bishop on
        // square 0 has 6 and takes 64 slots.
        next += Bits{1} << (64 - bishop[square].shift);
    }
    for (int square = 0; square < 64; ++square) {
        // The rooks continue where the bishops ended, and the two together fill reachTable
        // exactly.
        build(rook[square], square, 4, knownMagics[1][square], next);
        next += Bits{1} << (64 - rook[square].shift);
    }
}

}  // namespace kestrune
