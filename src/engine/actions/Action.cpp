/*
 * Gives every newly built action a script, even the one that does nothing.
 */
#include "engine/actions/Action.h"

namespace engine {

Action::Action() : Action(0, [](Stage&) { return [](double) {}; }) {}

Action::Action(double duration, Start start)
    : script_(std::make_shared<const Script>(Script{duration, std::move(start)})) {}

}  // namespace engine
