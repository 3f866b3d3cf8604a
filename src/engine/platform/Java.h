#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class JavaObject;
using JavaString = std::optional<std::string>;
using JavaStringArray = std::optional<std::vector<std::string>>;
/// An argument or a result with its Java type: void, boolean, int, long, float, String, String[] or an object.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, JavaString, JavaStringArray, JavaObject>;

/// A handle of a class or an object of the app's Android side; null by default. Calls are synchronous. A missing
/// class or member, a result of another type or a null handle throws.
///
///     JavaObject::Class(Java::kTools).CallStatic<JavaString>("getDeepLink")
class JavaObject
{
public:
    JavaObject() = default;
    /// For a JavaRuntime, which hands out the handles.
    explicit JavaObject(std::string_view className) : m_ClassName(className) {}

    [[nodiscard]] static JavaObject Class(std::string_view name);

    [[nodiscard]] const std::string& ClassName() const { return m_ClassName; }
    explicit operator bool() const { return !m_ClassName.empty(); }
    bool operator==(const JavaObject&) const = default;

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... arguments) const;
    template <class Result = void, class... Args>
    Result CallStatic(std::string_view method, const Args&... arguments) const;
    template <class Result>
    [[nodiscard]] Result Get(std::string_view field) const;
    template <class Result>
    [[nodiscard]] Result GetStatic(std::string_view field) const;
    /// Constructs an object of this class.
    template <class... Args>
    [[nodiscard]] JavaObject New(const Args&... arguments) const;

private:
    std::string m_ClassName;
};

struct JavaCall
{
    enum class Kind
    {
        Method,
        StaticMethod,
        Field,
        StaticField,
        Constructor
    };

    /// The argument at `index` as text, empty for a null String. Throws when it is no String.
    [[nodiscard]] std::string Text(std::size_t index) const
    {
        return std::get<JavaString>(arguments.at(index)).value_or("");
    }

    Kind kind;
    std::string className;
    std::string member;
    std::vector<JavaValue> arguments;
    /// False, 0 or null, in the type that the caller expects.
    JavaValue blankResult;
};

/// The Android side. The platform owns it.
class JavaRuntime
{
public:
    virtual ~JavaRuntime() = default;

    [[nodiscard]] virtual bool HasClass(std::string_view name) = 0;
    virtual JavaValue Invoke(const JavaCall& call) = 0;
};

namespace Java
{
inline constexpr std::string_view kTools = "com.quillfarrow.dune717.tools.Tools";
/// The engine's own class, with the static field "currentActivity".
inline constexpr std::string_view kPlayer = "com.quillfarrow.dune717.game.Player";

[[nodiscard]] JavaObject CurrentActivity();

/// How the Android side answers: in the next frame, the scene object of that name gets the message with the text.
/// Harmless when there is no such object or method.
void PostMessage(std::string objectName, std::string method, std::string text);
} // namespace Java

namespace detail
{
JavaValue InvokeJava(const JavaCall& call);

template <class Result, class... Args>
Result CallJava(JavaCall::Kind kind, const JavaObject& target, std::string_view member, const Args&... arguments)
{
    [[maybe_unused]] const auto tag = []<class T>(const T& argument) -> JavaValue {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return JavaString(argument);
        else
            return argument;
    };
    using Held = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    const JavaValue result = InvokeJava({kind, target.ClassName(), std::string(member), {tag(arguments)...}, Held()});
    if constexpr (!std::is_void_v<Result>)
        return std::get<Result>(result);
}
} // namespace detail

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... arguments) const
{
    return detail::CallJava<Result>(JavaCall::Kind::Method, *this, method, arguments...);
}

template <class Result, class... Args>
Result JavaObject::CallStatic(std::string_view method, const Args&... arguments) const
{
    return detail::CallJava<Result>(JavaCall::Kind::StaticMethod, *this, method, arguments...);
}

template <class Result>
Result JavaObject::Get(std::string_view field) const
{
    return detail::CallJava<Result>(JavaCall::Kind::Field, *this, field);
}

template <class Result>
Result JavaObject::GetStatic(std::string_view field) const
{
    return detail::CallJava<Result>(JavaCall::Kind::StaticField, *this, field);
}

template <class... Args>
JavaObject JavaObject::New(const Args&... arguments) const
{
    return detail::CallJava<JavaObject>(JavaCall::Kind::Constructor, *this, "<init>", arguments...);
}
