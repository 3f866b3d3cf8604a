/*
 * Fetches device identifiers by calling a static Java method for each, through one helper that
 * keeps nothing.
 */
#include "game/services/DeviceInfoAndroid.h"

#include "game/content/AndroidBridges.h"

namespace
{
JavaString Ask(std::string_view method)
{
    return SafeRunner::Run([&] {
        return JavaObject::Class("com.quillfarrow.dune717.deviceinfo.DeviceInfo").CallStatic<JavaString>(method);
    });
}
} // namespace

JavaString DeviceInfoAndroid::GetMac()
{
    return Ask("GetMAC");
}

JavaString DeviceInfoAndroid::GetAdvertisingId()
{
    return Ask("GetAdId");
}

// Java names are case-sensitive, so each string keeps its own spelling.
JavaString DeviceInfoAndroid::GetAndroidID()
{
    return Ask("getAndroidID");
}

JavaString DeviceInfoAndroid::GetIMEI()
{
    return Ask("getIMEI");
}
