#pragma once

#include "engine/Clip.h"

namespace game {

class Main;

/// Counts the repairs: a Good mark and a star for each, and the celebration after the fifth.
class StarRow {
public:
  static constexpr int allStars = 5;

  /// Finds its clips among the children of `screen`.
  StarRow(Main& main, engine::Clip& screen);

  void goodAnimation(const engine::DisplayObject& anchor);
  /// The Goods counted so far; each lights its star a moment later.
  int star() const { return star_; }

  void stepGoods();
  /// Starts the celebration when it is due. True on the one frame on which it gives way to the clear screen.
  bool stepCelebration();

private:
  struct Good {
    engine::Clip& clip;
    bool animation = false;
  };
  void lightStar();
  void startCelebration();

  Main& main_;
  std::vector<Good> goodVec;
  std::vector<engine::Clip*> starVec;
  engine::Clip& allgood_kami;
  std::array<engine::Clip*, 3> celebration_;
  int star_ = 0;
  bool allgoodFlg = false;    ///< the celebration is due
  bool stageClearFlg = false; ///< it is playing
};

} // namespace game
