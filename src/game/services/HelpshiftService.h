#pragma once

#include "game/content/AndroidBridges.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// What the game asks of the help desk. No tags are none, as Java's null.
class IHelpshiftProxy
{
public:
    virtual ~IHelpshiftProxy() = default;

    virtual void OpenHelpshift() = 0;
    virtual void SetMetadata(const std::string& application, const JavaString& support_id, int level,
                             const JavaStringArray& tags) = 0;
    virtual void Leavebreadcrumb(const std::string& breadcrumb) = 0;
};

/// Calls the app's Java class, one static method per operation.
class HelpshiftProxyAndroid final : public IHelpshiftProxy
{
public:
    void OpenHelpshift() override;
    void SetMetadata(const std::string& application, const JavaString& support_id, int level,
                     const JavaStringArray& tags) override;
    void Leavebreadcrumb(const std::string& breadcrumb) override;

private:
    JavaSender m_sender{"com.quillfarrow.dune717.helpshift.HelpshiftHelper"};
};

/// Only says what it was asked.
class HelpshiftProxyStub final : public IHelpshiftProxy
{
public:
    void OpenHelpshift() override;
    void SetMetadata(const std::string& application, const JavaString& support_id, int level,
                     const JavaStringArray& tags) override;
    void Leavebreadcrumb(const std::string& breadcrumb) override;
};

/// Says what it was asked, and opens the help desk's web site in the browser, for a system without the app's side.
class HelpshiftProxyUWP final : public IHelpshiftProxy
{
public:
    /// `host` is the help desk's web host, such as "help.example.com".
    explicit HelpshiftProxyUWP(std::string host) : m_Host(std::move(host)) {}

    void OpenHelpshift() override;
    void SetMetadata(const std::string& application, const JavaString& support_id, int level,
                     const JavaStringArray& tags) override;
    void Leavebreadcrumb(const std::string& breadcrumb) override;

private:
    std::string m_Host;
};

/// The way to the help desk from the settings: a breadcrumb, the player's particulars, then the questions and
/// answers. It makes itself on first use and lasts until the statics are reset.
class HelpshiftService
{
public:
    static constexpr const char* Tag = "HelpshiftService";

    [[nodiscard]] static HelpshiftService& GetInstance();

    void LeaveBreadcrumb(const std::string& breadcrumb);
    void OpenHelpshift();

    std::unique_ptr<IHelpshiftProxy> proxy = std::make_unique<HelpshiftProxyAndroid>();
};
