#pragma once

#include "base/Format.h"
#include "engine/platform/Application.h"

#include <array>

/// Every text that the player reads, by key. The table is merged on first use from the built-in and the downloaded
/// files of English and of the device's language, and then stays for the life of the process.
namespace LocMan
{
struct Language
{
    SystemLanguage language;
    std::string_view suffix;
};

inline constexpr SystemLanguage DEFAULT_LANGUAGE = SystemLanguage::English;
inline constexpr std::array<Language, 7> LANGUAGES{{{SystemLanguage::English, "en"},
                                                    {SystemLanguage::Russian, "ru"},
                                                    {SystemLanguage::German, "de"},
                                                    {SystemLanguage::French, "fr"},
                                                    {SystemLanguage::Spanish, "es"},
                                                    {SystemLanguage::Italian, "it"},
                                                    {SystemLanguage::Japanese, "jp"}}};

/// The labels of the time units.
struct TimeConst
{
    std::string m_Day = "d", m_Hour = "h", m_Minute = "m", m_Second = "s";
};
[[nodiscard]] const TimeConst& TimeLabels();

/// A missing key shows between ampersands.
[[nodiscard]] std::string GetStr(std::string_view key);
[[nodiscard]] bool IsDefined(std::string_view key);
/// A text of the loading screen; these need no content.
[[nodiscard]] std::string GetConstantStr(std::string_view key);

/// Logs a text that does not fit its arguments and answers it unformatted.
[[nodiscard]] std::string FormatText(std::string text, std::initializer_list<FormatArgument> arguments);

template <class... Args>
[[nodiscard]] std::string GetStrFormat(std::string_view key, const Args&... arguments)
{
    return FormatText(GetStr(key), {FormatArgument(arguments)...});
}

template <class... Args>
[[nodiscard]] std::string GetConstantStrFormat(std::string_view key, const Args&... arguments)
{
    return FormatText(GetConstantStr(key), {FormatArgument(arguments)...});
}

[[nodiscard]] SystemLanguage GetCurrentLanguage();
/// "en" for a language without files of its own.
[[nodiscard]] std::string GetLanguageSuffix(SystemLanguage language);

// The stamps that say which side's files are newer; 0 when there is none.
[[nodiscard]] std::int64_t BuiltInStamp();
[[nodiscard]] std::int64_t DownloadedStamp();
[[nodiscard]] std::filesystem::path DownloadedStampFile();
[[nodiscard]] std::filesystem::path DownloadedFile(std::string_view suffix);
} // namespace LocMan
