#pragma once

#include "game/Prelude.h"
#include "game/services/ShareDelegate.h"

namespace game {

/// Starts a share on the Java side, and announces how it ended.
class ShareManager {
 public:
  /// Any thread may call this.
  static ShareManager* sharedInstance();

  ShareDelegate* getDelegate() { return *delegate_; }
  /// Not owned: a delegate clears itself before it goes.
  void setDelegate(ShareDelegate* delegate) { *delegate_ = delegate; }

  void initShare() {}
  void share();
  /// Any thread may call this. In the next frame the player is told, and then whoever is the delegate.
  void shareComplete(bool ok);

 private:
  void announce(bool ok);

  PerLaunch<ShareDelegate*> delegate_;
};

}  // namespace game
