#include "host/platform/AndroidStandIn.h"
#include "support/EngineTest.h"

// The outside services whose every method the stand-in knows refuse, as a device would, whatever else they are asked.

namespace
{
using AndroidServicesStandIn = EngineTest;
using enum JavaCall::Kind;

struct KnownMethod
{
    // The short form, which AppClass turns into the full class name before the call.
    const char* className;
    const char* method;
    JavaCall::Kind kind;
    std::vector<JavaValue> arguments;
};
} // namespace

TEST_F(AndroidServicesStandIn, EachServiceRefusesAnUnknownMethodAndAKnownOneOfTheOtherKindOrWithOtherArguments)
{
    // Each row has to be a call that passes, since the three refusals are made from it by changing
    // a single part.
    for (const auto& [name, method, kind, arguments] : std::vector<KnownMethod>{
             {"appsflyer.AppsFlyerHelper", "gameIsFree", StaticMethod, {3200}},
             {"mat.MATHelper", "onLevelUp", StaticMethod, {2}},
             {"googleServices.GoogleAnalyticsHelper", "logScreen", Method, {JavaString("Shop")}},
             {"d2d.Dev2DevHelper", "setEnabled", StaticMethod, {1}},
             {"helpshift.HelpshiftHelper", "leaveBreadcrumb", StaticMethod, {JavaString("Went to FAQs")}},
             {"notifications.NotificationHelper", "clearNotifications", StaticMethod, {}},
             {"riduzVideoAds.RIDuzVideoAdsHelper", "shownSlot", Method, {JavaString("free_crate")}}})
    {
        const std::string className = AndroidStandIn::AppClass(name);
        const auto call = [&](JavaCall::Kind asKind, std::string_view member, std::vector<JavaValue> given) {
            m_Platform.android.Invoke({asKind, className, std::string(member), std::move(given), {}});
        };
        EXPECT_NO_THROW(call(kind, method, arguments)) << name;
        EXPECT_ANY_THROW(call(kind == Method ? StaticMethod : Method, method, arguments)) << name;
        // No row takes a single boolean. Their arguments are one integer, one string or nothing,
        // so this list fits none of them.
        EXPECT_THAT([&] { call(kind, method, {true}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("not (boolean)")))
            << name;
        EXPECT_THAT([&] { call(kind, "isAvailable", arguments); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("has no member isAvailable")))
            << name;
    }
}
