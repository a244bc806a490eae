package com.quorvane.Tumblewick;

/** Stands in for the app's share class. Shares succeed and fail in turn, on a thread of their own. */
public class ShareManager {
  private static boolean succeeded = false;

  static native void shareComplete(boolean ok);

  static void nativeShare() throws InterruptedException {
    succeeded = !succeeded;
    AndroidBridgeManager.onAnotherThread(() -> shareComplete(succeeded));
  }
}
