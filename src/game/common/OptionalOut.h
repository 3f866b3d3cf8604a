#pragma once

#include "base/Object.h"

/// Where a check leaves the reason of its failure. A caller who wants it passes the address of a Ptr, others null:
///
///     Ptr<GameError> error;
///     if (!item->CheckUnlock(&error))
///         GameErrorHandler::Handle(error);
template <class T>
using OptionalOut = Ptr<T>*;

class GameError;
