/*
 * Answers questions about the display's cutout and pixel size by calling one static Java method
 * per query through a shared helper, keeping no result between calls.
 */
#include "game/services/AndroidNativeNotch.h"

#include "game/content/AndroidBridges.h"

namespace
{
// The caller must name Result, which cannot be deduced from the argument; it also sets the Java
// return type.
template <class Result>
Result Ask(std::string_view method)
{
    return SafeRunner::Run([&] {
        return JavaObject::Class("com.quillfarrow.dune717.AndroidNativeNotch.AndroidNativeNotch")
            .CallStatic<Result>(method);
    });
}
} // namespace

bool AndroidNativeNotch::HasNotch()
{
    return Ask<bool>("HasNotch");
}

bool AndroidNativeNotch::IsNotchCorner()
{
    return Ask<bool>("IsNotchCorner");
}

bool AndroidNativeNotch::IsNativeSolutionSupported()
{
    return Ask<bool>("IsNativeSolutionSupported");
}

int AndroidNativeNotch::GetNotchWidth()
{
    return Ask<int>("GetNotchWidth");
}

int AndroidNativeNotch::GetNotchHeight()
{
    return Ask<int>("GetNotchHeight");
}

int AndroidNativeNotch::GetPixelWidth()
{
    return Ask<int>("GetPixelWidth");
}

int AndroidNativeNotch::GetPixelHeight()
{
    return Ask<int>("GetPixelHeight");
}
