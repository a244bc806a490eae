/*
 * Calls static Java methods through JNI, with each call wrapped in a Call object. That object
 * attaches the thread if need be, opens a frame for local references and looks up the method; its
 * destructor undoes this in reverse. The public methods differ in their signature and in how they
 * turn a failure into an empty answer.
 */
#include "JavaClass.h"

namespace host {
namespace {

/// Whether there was one.
bool clearException(JNIEnv* env) {
  // Must be read before the clearing, which would lose the answer.
  const bool thrown = env->ExceptionCheck();
  env->ExceptionClear();
  return thrown;
}

}  // namespace

std::string toString(JNIEnv* env, jstring text) {
  const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
  if (!characters) return {};
  std::string copy(characters);
  env->ReleaseStringUTFChars(text, characters);
  return copy;
}

/// The scope of one call. False if there is no such method.
class JavaClass::Call {
 public:
  Call(const JavaClass& owner, const char* name, const char* signature) : vm_(owner.vm_) {
    // With no class, env stays null and the destructor has nothing to undo.
    if (!owner.class_ || !enterThread()) return;
    hasFrame_ = env->PushLocalFrame(kLocalReferences) == JNI_OK;
    if (hasFrame_) method = env->GetStaticMethodID(owner.class_, name, signature);
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  ~Call() {
    if (!env) return;
    // A failed lookup leaves an exception pending, and so does a void method that throws; both are
    // cleared here.
    env->ExceptionClear();
    if (hasFrame_) env->PopLocalFrame(nullptr);
    // Only a thread attached by this object is detached; one that was already attached stays so.
    if (hasAttached_) vm_->DetachCurrentThread();
  }

  explicit operator bool() const { return method != nullptr; }
  /// Null if the call cannot be made.
  jstring argument(std::string_view text) const {
    // Copied because a string_view need not end in the zero that JNI looks for.
    return method ? env->NewStringUTF(std::string(text).c_str()) : nullptr;
  }

  JNIEnv* env = nullptr;
  jmethodID method = nullptr;

 private:
  static constexpr jint kLocalReferences = 4;

  bool enterThread() {
    void* found = nullptr;
    if (vm_->GetEnv(&found, JNI_VERSION_1_6) == JNI_EDETACHED) {
      hasAttached_ = vm_->AttachCurrentThread(&found, nullptr) == JNI_OK;
    }
    env = static_cast<JNIEnv*>(found);
    return env != nullptr;
  }

  JavaVM* vm_;
  bool hasAttached_ = false;
  bool hasFrame_ = false;
};

JavaClass::JavaClass(JNIEnv* env, const char* name) {
  env->GetJavaVM(&vm_);
  jclass found = env->FindClass(name);
  if (clearException(env)) return;
  // The reference from FindClass is local to this thread and this native call; a global one serves
  // any thread later.
  class_ = static_cast<jclass>(env->NewGlobalRef(found));
  env->DeleteLocalRef(found);
}

void JavaClass::call(const char* method) const {
  if (const Call call{*this, method, "()V"}) call.env->CallStaticVoidMethod(class_, call.method);
}

void JavaClass::call(const char* method, std::string_view argument) const {
  const Call call{*this, method, "(Ljava/lang/String;)V"};
  if (jstring text = call.argument(argument)) call.env->CallStaticVoidMethod(class_, call.method, text);
}

bool JavaClass::ask(const char* method) const {
  const Call call{*this, method, "()Z"};
  // The value counts only if nothing was thrown, so the check follows the call.
  return call && call.env->CallStaticBooleanMethod(class_, call.method) && !clearException(call.env);
}

std::string JavaClass::ask(const char* method, std::string_view argument) const {
  const Call call{*this, method, "(Ljava/lang/String;)Ljava/lang/String;"};
  jstring text = call.argument(argument);
  if (!text) return {};
  jobject answer = call.env->CallStaticObjectMethod(class_, call.method, text);
  // The text is copied before the destructor of call pops the frame and frees the answer.
  return clearException(call.env) ? std::string() : toString(call.env, static_cast<jstring>(answer));
}

}  // namespace host
