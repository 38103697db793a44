#pragma once

namespace game {

class Main;

// What a visit writes into the saved progress. Both work on the vectors that `Pro` hands over.

/// Marks a stage that is entered for the first time as played.
void recordEntry(Main& main, int stageNo);
/// A first clear also opens the lowest stage that is still locked.
void recordClear(Main& main, int stageNo);

} // namespace game
