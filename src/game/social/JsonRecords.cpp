/*
 * Turns single JSON values into C++ scalars for the record templates, and chained parse failures
 * into one line of log text. Each Read checks the shape before it converts, so a list or an object
 * leaves the target as it was.
 */
#include "game/social/JsonRecords.h"

#include "base/Convert.h"
#include "base/Log.h"

namespace
{
void ExpectScalar(const Value& value)
{
    if (value.IfList() || value.IfDictionary())
        throw JsonFormatError("A list or an object is no single value");
}

void AppendNested(const std::exception& error, std::string& text)
{
    text += error.what();
    try
    {
        // Does nothing when the error carries no other, which ends the recursion. A bad list
        // element gives, say, "List item parse error > Invalid json object".
        std::rethrow_if_nested(error);
    }
    catch (const std::exception& inner)
    {
        text += " > ";
        AppendNested(inner, text);
    }
    catch (...)
    {
        text += " > Unknown exception";
    }
}
} // namespace

std::string DescribeNested(const std::exception& error)
{
    std::string text;
    AppendNested(error, text);
    return text;
}

void JsonScalars::Read(const Value& value, std::string& into)
{
    ExpectScalar(value);
    into = Convert::ToString(value);
}

void JsonScalars::Read(const Value& value, bool& into)
{
    ExpectScalar(value);
    into = Convert::ToBool(value);
}

void JsonScalars::Read(const Value& value, int& into)
{
    ExpectScalar(value);
    into = Convert::ToInt(value);
}

std::string JsonText::Of(bool value)
{
    return value ? "True" : "False";
}

std::string JsonText::Of(int value)
{
    return std::to_string(value);
}

void detail::LogJsonWarning(std::string_view record, const std::exception& error)
{
    Log::Warning("{0} could not be read: {1}", record, DescribeNested(error));
}
