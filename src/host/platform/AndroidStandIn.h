#pragma once

#include "engine/platform/Java.h"
#include "host/platform/AndroidSocialNetwork.h"

#include <filesystem>
#include <functional>
#include <map>

class DesktopNotifier;

/// The Java type of a parameter, in the order of JavaValue's alternatives.
enum class JavaType
{
    Boolean = 1,
    Int,
    Long,
    Float,
    String,
    StringArray,
    Object
};

/// Answers the game's Java calls on a desktop. The device identifiers are invented, the social network is the game
/// server's friends' network (`AndroidSocialNetwork`), local notifications go to the desktop's (`DesktopNotifier`), and
/// every other outside service (game service, videos, offers, analytics, support, help desk) says that it is not
/// available.
class AndroidStandIn : public JavaRuntime
{
public:
    using Answer = std::function<JavaValue(const JavaCall&)>;

    AndroidStandIn();

    [[nodiscard]] bool HasClass(std::string_view name) override;
    JavaValue Invoke(const JavaCall& call) override;

    /// The link that the game gets, once, when it next asks.
    void SetDeepLink(std::string link) { m_DeepLink = std::move(link); }
    /// Where screenshots are kept; by default "screenshots" in the data folder.
    void SetGalleryFolder(std::filesystem::path folder) { m_GalleryFolder = std::move(folder); }
    [[nodiscard]] AndroidSocialNetwork& SocialNetwork() { return m_SocialNetwork; }

    /// Says what a method or field gives from now on. The member "*" stands for all that have no answer of their own.
    void Define(std::string_view className, std::string_view member, Answer answer);
    void Define(std::string_view className, std::string_view member, JavaValue result);
    /// Says what a static method gives and which parameters it takes: a call with other arguments throws, as on a
    /// device.
    void DefineStatic(std::string_view className, std::string_view method, std::vector<JavaType> parameters,
                      Answer answer);
    /// The same for a method of the class's objects.
    void DefineMethod(std::string_view className, std::string_view method, std::vector<JavaType> parameters,
                      Answer answer);

    /// A class of the app, as in AppClass("deviceinfo.DeviceInfo").
    [[nodiscard]] static std::string AppClass(std::string_view name);
    /// The answer of a method that does something and returns nothing.
    [[nodiscard]] static Answer Doing(std::function<void(const JavaCall&)> work);

    /// Where local notifications go; none drops them.
    void SetNotifier(DesktopNotifier* notifier) { m_Notifier = notifier; }

private:
    void DefineSystem();
    void DefineTools();
    void DefineDevice();
    void DefineOutsideServices();
    // In AndroidServicesStandIn.cpp: the services whose methods are known one by one.
    void DefineAnalytics();
    void DefineHelpDesk();
    void DefineNotifications();
    /// No video is ever prepared on the desktop.
    void DefineVideos();
    /// No offer ever comes on the desktop.
    void DefineOfferWall();
    /// The platform has no window and no push token on the desktop.
    void DefineSupportPlatform();
    /// Returns where the copy went.
    [[nodiscard]] std::filesystem::path CopyToGallery(const std::filesystem::path& picture) const;

    std::map<std::string, std::map<std::string, Answer>, std::less<>> m_Classes;
    std::string m_DeepLink;
    std::filesystem::path m_GalleryFolder;
    AndroidSocialNetwork m_SocialNetwork;
    DesktopNotifier* m_Notifier = nullptr;
};
