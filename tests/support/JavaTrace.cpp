/*
 * Turns recorded Java calls into lines of text that can be compared, one for each call to the
 * chosen class, in the order recorded. JavaTrace picks the calls and TextOf writes each argument
 * so that its type still shows.
 */
#include "support/JavaTrace.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace
{
std::string TextOf(const JavaValue& value)
{
    // std::visit picks the overload by the type held, so an int 5 reads 5 and a 64-bit one 5L. A
    // null string gives a bare null, while the text "null" keeps its quotes.
    struct
    {
        std::string operator()(std::monostate) const { return "void"; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number) + "L"; }
        std::string operator()(float number) const { return fmt::format("{}f", number); }
        std::string operator()(const JavaString& text) const { return text ? fmt::format("\"{}\"", *text) : "null"; }
        std::string operator()(const JavaStringArray& texts) const
        {
            return texts ? fmt::format("[{}]", fmt::join(*texts, ", ")) : "null";
        }
        std::string operator()(const JavaObject& object) const { return object ? object.ClassName() : "null"; }
    } visit;
    return std::visit(visit, value);
}
} // namespace

std::vector<std::string> JavaTrace(const std::vector<JavaCall>& calls, std::string_view className)
{
    std::vector<std::string> trace;
    // Matching by the end of the name lets callers leave out the package; an empty className
    // matches every call.
    for (const JavaCall& call : calls)
        if (call.className.ends_with(className))
        {
            std::vector<std::string> arguments;
            for (const JavaValue& argument : call.arguments)
                arguments.push_back(TextOf(argument));
            trace.push_back(fmt::format("{}({})", call.member, fmt::join(arguments, ", ")));
        }
    return trace;
}
