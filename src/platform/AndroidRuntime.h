#pragma once
// Static calls into the Java classes of native plugins, as the engine's
// bridge to the Android runtime makes them: a handle to the class is opened,
// one method without arguments is called, and the handle is released. The
// desktop has no Java runtime, so opening any class fails; tests install a
// runtime of their own.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace Korv::Platform {

// What a Java method gives back; monostate for void or a null object.
using JavaValue = std::variant<std::monostate, std::string, std::int64_t, bool>;

class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An open handle to a Java class; released when destroyed.
class IJavaClass {
public:
    virtual ~IJavaClass() = default;
    // Throws JavaError when the method is missing or throws on the Java side.
    virtual JavaValue CallStatic(const std::string& method) = 0;
};

class IAndroidRuntime {
public:
    virtual ~IAndroidRuntime() = default;
    // Throws JavaError when the class cannot be found.
    virtual std::unique_ptr<IJavaClass> OpenClass(const std::string& className) = 0;
};

class AndroidRuntime {
public:
    // The desktop's runtime, which has no classes, unless one was set.
    static IAndroidRuntime& Instance();
    // Replaces the runtime (tests); null goes back to the desktop's.
    static void SetInstance(std::shared_ptr<IAndroidRuntime> runtime);
};

}  // namespace Korv::Platform
