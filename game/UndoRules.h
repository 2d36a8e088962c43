// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether taking back a move / cancelling the selection is allowed now (the settings may allow
// either only on holidays). TakeBackPermitted is the settings' and the holidays' part alone.

bool TakeBackPermitted();
bool TakeBackAllowed();
bool CancelSelectionAllowed();
