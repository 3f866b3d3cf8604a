#pragma once

#include "bake/source/Scope.h"

/// The value of a bare expression such as "w / 2 - 20".
Json EvaluateExpression(std::string_view expression, const Scope& scope, const Location& where);

/// Replaces the `$name` and `${expression}` of a text. A text that is just one of them gives that value as it is.
Json Interpolate(std::string_view text, const Scope& scope, const Location& where);

/// False for null, false, zero and whatever is empty.
bool IsTrue(const Json& value);

/// A value as it reads inside a text.
std::string ToText(const Json& value);

/// An integer if the number is whole.
Json ToNumber(double number);
