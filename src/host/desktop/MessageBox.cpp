/*
 * Lays a shade over the whole visible area with a dialog in its middle, and removes both when a
 * touch ends or the timer runs out.
 */
#include "host/desktop/MessageBox.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/widgets/MyDialog.h"

namespace desktop {
namespace {

using namespace engine;

constexpr Color kShade{0x23, 0x20, 0x2b, 110};
constexpr float kWidth = 480;
constexpr float kSecondsShown = 4;

}  // namespace

MessageBox::MessageBox(std::string_view text, std::string_view title) : ColorLayer(kShade, visibleSize()) {
  // Without a dialog, the shade still appears and goes in the same ways.
  if (auto* dialog = game::MyDialog::create(kWidth)) {
    dialog->setContent(std::string(title) + "\n" + std::string(text));
    dialog->setPosition(size().middle());
    addChild(dialog);
    dialog->show();
  }
  // A touch is accepted wherever it begins, so a tap beside the dialog closes the note too.
  listenForTouches({.swallows = true,
                    .began = [](const Touch&) { return true; },
                    .ended = [this](const Touch&) { removeFromParent(); }});
  after(kSecondsShown, [this] { removeFromParent(); });
}

}  // namespace desktop
