// What the Java side calls, on threads of its own.

#include <optional>

#include "JniJavaSide.h"
#include "game/services/LocalizeManager.h"
#include "game/services/ShareManager.h"

namespace {

std::optional<host::JniJavaSide> loader;

}  // namespace

game::JavaSide& host::loadingJavaSide() {
  static game::JavaSide idle;
  return loader ? *loader : idle;
}

extern "C" {

// The classes are looked up now, because only this call is sure to see the app's class loader.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  void* env = nullptr;
  if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  loader.emplace(static_cast<JNIEnv*>(env));
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_quorvane_Tumblewick_AndroidBridgeManager_i18nFileChossedInMangager(
    JNIEnv* env, jclass, jstring path) {
  engine::post([path = host::toString(env, path)] {
    game::LocalizeManager::sharedInstance()->i18nFileChossedInMangager(path);
  });
}

JNIEXPORT void JNICALL Java_com_quorvane_Tumblewick_ShareManager_shareComplete(JNIEnv*, jclass, jboolean ok) {
  game::ShareManager::sharedInstance()->shareComplete(ok != JNI_FALSE);
}

}  // extern "C"
