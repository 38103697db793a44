/*
 * Covers the game with an error message and, if asked, a button. `disp_err_pop` creates the clip
 * once and refills it for each later message, then puts it on the main clip. From then on a frame
 * handler that renews itself brings the clip back to the top whenever something has been added
 * over it. `mc_` is never given up, and its existence is what `shown` reports.
 */
#include "game/save/ErrorPanel.h"

#include "engine/TextField.h"
#include "game/Main.h"

// Drawn without any baked clip, so that it shows whatever else is amiss.
namespace game {
namespace {

using engine::PointerEvent;
using engine::Rect;

constexpr engine::Color paperColor = 0xfffafad2, buttonColor = 0xff66ccff;
constexpr Point messageCorner{50, 50};
constexpr double messageWidth = 540, buttonX = 100, textSize = 24, padding = 20;

std::shared_ptr<engine::TextField> createText(Main& main, const std::string& name, const std::string& html, bool wrap) {
  auto field = std::make_shared<engine::TextField>(main.runtime.library.typeface(),
                                                   engine::TextStyle{.size = textSize, .wrap = wrap});
  field->setName(name);
  field->setHtmlText(html);
  return field;
}

} // namespace

void ErrorPanel::disp_err_pop(const std::string& html, const std::string& label, std::function<void()> onClick) {
  if (!mc_) mc_ = std::make_shared<Clip>();
  mc_->setName("errorPanel");
  mc_->removeChildren();
  // A message without a label makes no new subscription, so the earlier button's handler has to be
  // ended here.
  button_.cancel();
  // Places the clip at the corner of a display centred on the stage: a stage 800 wide and a
  // display 640 wide would give x = 80.
  mc_->moveTo({(Main::stageWidth - main_.displayWidth) / 2.0, (Main::stageHeight - main_.displaynHeight) / 2.0});

  // At start-up the display has not been measured yet; a screen of another shape must not leave the game in reach.
  Rect screen = main_.runtime.display.visibleArea();
  // The box is drawn in the clip's own coordinates, so the visible area is shifted by the clip's
  // position before the two areas are united.
  screen.x -= mc_->x();
  screen.y -= mc_->y();
  const Rect display{0, 0, double(main_.displayWidth), double(main_.displaynHeight)};
  mc_->addChild(std::make_shared<engine::Box>(display.united(screen), paperColor));

  engine::TextField& message = mc_->addChild(createText(main_, "textF", html, true));
  message.moveTo(messageCorner);
  // The width has to be set first, because the text wraps to it; only then does `textHeight` tell
  // how tall the field must be.
  message.setSize(messageWidth, 0);
  message.setSize(messageWidth, message.textHeight() + padding);
  if (!label.empty()) addButton(message.y() + message.box().height, label, std::move(onClick));

  main_.addChild(*mc_);
  awaitFrame();
}

void ErrorPanel::addButton(double y, const std::string& label, std::function<void()> onClick) {
  const auto text = createText(main_, "errBtnText", label, false);
  text->moveTo({padding / 2, padding / 2});
  const Rect area{0, 0, text->textWidth() + padding, text->textHeight() + padding};

  Clip& button = mc_->addChild(std::make_shared<Clip>());
  button.setName("errBtn");
  button.moveTo({buttonX, y});
  button.addChild(std::make_shared<engine::Box>(area, buttonColor));
  button.addChild(text);
  button.setChildrenTakeInput(false);
  // Runs `onClick` only if press and release both come without the pointer leaving in between:
  // Press, RollOut, Release does nothing. `std::exchange` clears the flag, so another Release
  // needs a new Press.
  button_ =
      button.onPointer.connect([onClick = std::move(onClick), pressed = false](const PointerEvent& event) mutable {
        if (event.type == PointerEvent::Type::Press) pressed = true;
        if (event.type == PointerEvent::Type::RollOut) pressed = false;
        if (event.type == PointerEvent::Type::Release && std::exchange(pressed, false) && onClick) onClick();
      });
}

// Anew at every frame, to come after the handlers that add scenes and the curtain.
void ErrorPanel::awaitFrame() {
  frame_ = main_.runtime.display.onFrame.connect([this] { play_loop(); });
}

void ErrorPanel::play_loop() {
  awaitFrame();
  // Adding the clip again makes it the last child, above the rest. This is skipped while it is
  // already there, and while `chudanFlg` is 1.
  if (main_.chudanFlg != 1 && (mc_->parent() != &main_ || main_.children().back() != mc_)) main_.addChild(*mc_);
}

} // namespace game
