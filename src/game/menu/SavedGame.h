#pragma once

/// What the menu puts right in the stored game each time it opens.
namespace kerbside::savedGame {

/// Until the play button has been pressed once.
bool IsNewPlayer();
/// Takes back a bus that was lent for one ride.
void EndBusLoan();
/// Gives a new player the modes, items and paints that everyone starts with, keeping whatever is there.
void WriteNewPlayerDefaults();
/// Stores today as the day from which the daily challenge counts, unless there is one.
void WriteStartDate();
void WriteRadioDefaults();
void UnlockEverything();

}  // namespace kerbside::savedGame
