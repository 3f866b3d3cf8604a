#pragma once

#include <stdexcept>

/// A web request has failed. The message is the request's error text.
class WwwException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
