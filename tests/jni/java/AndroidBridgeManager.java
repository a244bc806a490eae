package com.quorvane.Tumblewick;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Stands in for the app's bridge class, and notes what the library calls. */
public class AndroidBridgeManager {
  private static final List<String> calls = new ArrayList<>();
  private static final List<WeakReference<Object>> crossed = new ArrayList<>();

  static native void i18nFileChossedInMangager(String path);

  static void nativeReportEvent(String name) { note("event " + watch(name)); }
  static void nativeStartLevel(String level) { note("start " + watch(level)); }
  static void nativeFailLevel(String level) { note("fail " + watch(level)); }
  static void nativeFinishLevel(String level) { note("finish " + watch(level)); }
  static void nativeRateUs() { note("rate"); }
  static void nativeDoBeforeKillProcess() { note("clean up"); }
  static void nativeUpdateUMConfig() { note("refresh"); }
  static void nativeShowI18NDialog() { note("chooser"); }
  static String nativeGetOnlineParam(String key) { return key.isEmpty() ? null : watch(watch(key) + "!"); }
  static boolean nativeIsSimplifiedChinese() { note("simplified?"); return false; }
  static boolean nativeIsTraditionalChinese() { note("traditional?"); return true; }

  // The test's own handles.

  static void load(String library) { System.load(library); }

  static String takeCalls(String separator) {
    String joined = String.join(separator, calls);
    calls.clear();
    return joined;
  }

  static void chooseOnAnotherThread(String path) throws InterruptedException {
    onAnotherThread(() -> i18nFileChossedInMangager(path));
  }

  static String explode(String argument) { throw watch(new IllegalStateException(watch(argument))); }

  /** Whether the library holds on to nothing that has crossed the bridge. */
  static boolean isAllReleased() {
    System.gc();
    return !crossed.isEmpty() && crossed.stream().allMatch(reference -> reference.get() == null);
  }

  static void note(String call) { calls.add(call); }

  static void onAnotherThread(Runnable work) throws InterruptedException {
    Thread thread = new Thread(work);
    thread.start();
    thread.join();
  }

  private static <T> T watch(T object) {
    crossed.add(new WeakReference<>(object));
    return object;
  }
}
