/*
 * Asks Android's package manager for the version of the running app. Both getters walk the same
 * chain from activity to package info inside SafeRunner, so a failure becomes a default value.
 */
#include "game/content/ClientBundle.h"

#include "base/Statics.h"
#include "engine/platform/Java.h"
#include "game/content/AndroidBridges.h"

namespace
{
/// Null when a link of the chain is missing.
JavaObject PackageInfo()
{
    const JavaObject activity = Java::CurrentActivity();
    const JavaString name = activity ? activity.Call<JavaString>("getPackageName") : std::nullopt;
    const JavaObject packages = name ? activity.Call<JavaObject>("getPackageManager") : JavaObject();
    // The 0 asks for no extra package details.
    return packages ? packages.Call<JavaObject>("getPackageInfo", *name, 0) : JavaObject();
}

struct VersionCode
{
    // Read once, when Static first makes this object. A failed read is kept as 0 too, whereas
    // GetVersion() asks anew each time.
    int value = SafeRunner::Run([] {
        const JavaObject info = PackageInfo();
        return info ? info.Get<int>("versionCode") : 0;
    });
};
} // namespace

std::string ClientBundle::GetVersion()
{
    const JavaString name = SafeRunner::Run([] {
        const JavaObject info = PackageInfo();
        return info ? info.Get<JavaString>("versionName") : std::nullopt;
    });
    return name.value_or("0.0");
}

int ClientBundle::GetVersionCode()
{
    return Static<VersionCode>().value;
}
