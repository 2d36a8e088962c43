// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/TournamentRecord.h"

// Maps a file-order number to its member through a table of pointers, so Field(8) is GamesPlayed;
// no must lie in 0 .. 11.
int16_t& TournamentRecord::Field(int no) {
    int16_t* fields[FieldCount] = {
        &ParticipantCount, &ScheduleDistance,   &ScheduleIndex,   &Scheme,
        &Reserved4,        &Reserved5,          &Reserved6,       &Reserved7,
        &GamesPlayed,      &TournamentFinished, &AutoloadSetting, &LastGameRecorded,
    };
    return *fields[no];
}
