#pragma once

#include "engine/Runtime.h"

namespace game {

class Main;

/// Covers the whole game when the save store cannot work. Once shown, it stays until the application ends.
class ErrorPanel {
public:
  explicit ErrorPanel(Main& main) : main_(main) {}

  /// Replaces the earlier message and its button. Without a label there is no button.
  void disp_err_pop(const std::string& html, const std::string& label = {}, std::function<void()> onClick = {});
  bool shown() const { return mc_ != nullptr; }
  /// With the children "textF" and, if there is a button, "errBtn". None until it is shown.
  engine::Clip* mc() const { return mc_.get(); }

private:
  void addButton(double y, const std::string& label, std::function<void()> onClick);
  void awaitFrame();
  void play_loop();

  Main& main_;
  std::shared_ptr<engine::Clip> mc_;
  engine::Subscription frame_, button_;
};

} // namespace game
