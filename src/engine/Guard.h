#pragma once

#include "engine/Log.h"
#include "engine/TypeName.h"

#include <exception>

/// Stands in every line that reports an exception.
inline constexpr std::string_view EXCEPTION_MARK = "Unhandled exception:";

/// Runs one step on behalf of `actor`. An exception ends that step, is logged, and goes no further.
template <class Actor, class Step>
void Guard(const Actor& actor, std::string_view stepName, Step&& step)
{
    try
    {
        step();
    }
    catch (const std::exception& failure)
    {
        Log::Error("[{}.{}] {} {}", TypeName(typeid(actor)), stepName, EXCEPTION_MARK, failure.what());
    }
}
