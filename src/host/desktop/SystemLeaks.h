#pragma once

namespace desktop {

/// In a sanitized build, looks for leaks now rather than at the end of the process, and ends it with a
/// failure if there are any. Call it while the window is still open: the GL driver holds some of what it has
/// allocated until SDL unloads it at quit, and then all of that would count as lost. The game's own leaks are
/// found just the same.
void lookForLeaksWhileTheDisplayIsOpen();

}  // namespace desktop
