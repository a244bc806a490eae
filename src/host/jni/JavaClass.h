#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace host {

/// The modified UTF-8 of a Java string; empty for null.
std::string toString(JNIEnv* env, jstring text);

/// Calls the static methods of one Java class, from any thread. A method that is absent or throws gives an
/// empty answer, and no call leaves an exception pending or a reference behind.
class JavaClass {
 public:
  /// The class stays loaded for good. If it is absent, so are all its methods.
  JavaClass(JNIEnv* env, const char* name);

  /// "()V"
  void call(const char* method) const;
  /// "(Ljava/lang/String;)V"
  void call(const char* method, std::string_view argument) const;
  /// "()Z"
  bool ask(const char* method) const;
  /// "(Ljava/lang/String;)Ljava/lang/String;"
  std::string ask(const char* method, std::string_view argument) const;

 private:
  class Call;

  JavaVM* vm_ = nullptr;
  jclass class_ = nullptr;
};

}  // namespace host
