/*
 * Takes the player to the help desk through an exchangeable proxy that calls Java, only logs, or
 * opens a browser. The service leaves a breadcrumb, hands over the player's details and then opens
 * the questions, in that order. It turns standard exceptions into log entries, so they do not
 * reach its caller.
 */
#include "game/services/HelpshiftService.h"

#include "base/Statics.h"
#include "base/Text.h"
#include "game/core/player/PlayerProfileManager.h"

namespace
{
std::string TagsText(const JavaStringArray& tags)
{
    // Null tags read "null", so the log tells them apart from an empty list; tags a and b read
    // "a;b".
    return tags ? Text::Join(*tags, ";") : "null";
}

void LogMetadata(std::string_view format, const std::string& application, const JavaString& support_id, int level,
                 const JavaStringArray& tags)
{
    Log::Info(Format(format, application, support_id.value_or(""), level, TagsText(tags)));
}
} // namespace

void HelpshiftProxyAndroid::OpenHelpshift()
{
    m_sender.CallStatic("showFAQs");
}

void HelpshiftProxyAndroid::SetMetadata(const std::string& application, const JavaString& support_id, int level,
                                        const JavaStringArray& tags)
{
    m_sender.CallStatic("setMetaDataCallback", application, support_id, level, tags);
}

void HelpshiftProxyAndroid::Leavebreadcrumb(const std::string& breadcrumb)
{
    m_sender.CallStatic("leaveBreadcrumb", breadcrumb);
}

void HelpshiftProxyStub::OpenHelpshift()
{
    Log::Info("HelpshiftProxyStub: OpenHelpshift");
}

void HelpshiftProxyStub::SetMetadata(const std::string& application, const JavaString& support_id, int level,
                                     const JavaStringArray& tags)
{
    LogMetadata("HelpshiftProxyStub: SetMetadata(application:{0}, support_id:{1}, level:{2}, tags:{3})", application,
                support_id, level, tags);
}

void HelpshiftProxyStub::Leavebreadcrumb(const std::string& breadcrumb)
{
    Log::Info(Format("HelpshiftProxyStub: Leavebreadcrumb(breadcrumb:{0})", breadcrumb));
}

void HelpshiftProxyUWP::OpenHelpshift()
{
    Log::Info("HelpshiftProxyUWP: OpenHelpshift");
    // The scheme and path are added here, so m_Host must be a bare host name.
    Application::OpenUrl(Format("https://{0}/a/tarnwick/?p=winpc", m_Host));
}

void HelpshiftProxyUWP::SetMetadata(const std::string& application, const JavaString& support_id, int level,
                                    const JavaStringArray& tags)
{
    LogMetadata("HelpshiftProxyUWP: SetMetadata(application:{0}, support_id:{1}, level:{2}, tags:{3})", application,
                support_id, level, tags);
}

void HelpshiftProxyUWP::Leavebreadcrumb(const std::string& breadcrumb)
{
    Log::Info(Format("HelpshiftProxyUWP: Leavebreadcrumb(breadcrumb:{0})", breadcrumb));
}

HelpshiftService& HelpshiftService::GetInstance()
{
    return Static<HelpshiftService>();
}

void HelpshiftService::LeaveBreadcrumb(const std::string& breadcrumb)
{
    try
    {
        proxy->Leavebreadcrumb(breadcrumb);
    }
    catch (const std::exception& error)
    {
        // The placeholders are numbered, so the breadcrumb is printed before the error although it
        // is passed last.
        Log::Error(Format("{0}: Error occured in: HelpshiftService.breadcrumb(breadcrumb:{2}). Error:{1}", Tag,
                          error.what(), breadcrumb));
    }
}

void HelpshiftService::OpenHelpshift()
{
    try
    {
        // LeaveBreadcrumb() catches its own standard exceptions, so a lost breadcrumb does not
        // keep the questions from opening. One from SetMetadata() does, since it skips to the
        // handler below.
        LeaveBreadcrumb("Went to FAQs");
        const std::string userId = PlayerProfileManager::UserId();
        // An empty user id is passed as null, not as empty text, and no tags are sent.
        proxy->SetMetadata("Tarnwick", userId.empty() ? JavaString() : JavaString(userId),
                           PlayerProfileManager::Instance()->PlayerLevel(), std::nullopt);
        proxy->OpenHelpshift();
    }
    catch (const std::exception& error)
    {
        Log::Error(Format("{0}: Error occured in: HelpshiftService.OpenHelpshift(). Error:{1}", Tag, error.what()));
    }
}
