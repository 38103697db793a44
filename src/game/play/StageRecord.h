#pragma once

#include <memory>
#include <vector>

namespace game {

class Main;

// What a visit writes into the saved progress. Both work on the vectors that `Pro` hands over.

/// Marks a stage that is entered for the first time as played.
void recordEntry(Main& main, int stageNo);
/// A first clear also opens the lowest stage that is still locked.
void recordClear(Main& main, int stageNo);
/// The final stage opens nothing and reveals nothing: only its own state goes from played to cleared.
void recordFinalClear(Main& main, const std::shared_ptr<std::vector<int>>& states);

} // namespace game
