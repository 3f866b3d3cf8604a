/*
 * Looks up the game's texts by key in a table merged from built-in and downloaded files. The table
 * is built on first use by GetStr(), IsDefined() or GetCurrentLanguage(), and building it also
 * fills the time labels and passes one text to Android. Version stamps decide which source
 * overrides the other. GetConstantStr() stands apart: its texts are compiled in and need no files.
 */
#include "game/content/LocMan.h"

#include "base/Convert.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "base/Statics.h"
#include "base/Text.h"
#include "game/content/AndroidBridges.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/save/ServicesContainer.h"

#include <unordered_map>

namespace
{
struct ConstantLocalization
{
    std::string_view m_LocKey, english, russian, japanese;
};

// An empty translation makes GetConstantStr() fall back to English, as for PREPARING in Russian.
constexpr ConstantLocalization CONSTANT_LOCALIZATIONS[] = {
    {"NO_ENOUGH_SPACE_ERROR", "there is no enough space on your device to download additional files",
     "на устройстве недостаточно места для загрузки дополнительных файлов", "エラーが発生しました：足りない物記憶"},
    {"DOWNLOAD_ERROR", "download error\ncheck your internet connection and tap to retry",
     "ошибка скачивания\nпроверьте соединение с интернетом и нажмите на экран, чтобы попробовать снова",
     "インターネット接続を確認してください。ネットワーク・アクセスを認識できていない場合があります"},
    {"PREPARING", "preparing cache", "", "ロード中です"},
    {"LOADING_LIST", "loading content list", "загрузка списка архивов", "ロード中です"},
    {"DOWNLOADING", "downloading and unpacking, bundle {0} out of {1}\nprogress: {2:0.00} / {3:0.00} MB",
     "скачивание и распаковка, {0}-й архив из {1}\n{2:0.00} / {3:0.00} МБ",
     "ロード中です{0}/{1}。\n進行状況 {2:0.00} / {3:0.00} MB"},
    {"CACHING", "caching resources: {0}/{1}…", "кэширование ресурсов: {0}/{1}...", "ロード中です{0}/{1}…"},
    {"LOADING_FROM_CACHE", "loading bundles from cache: {0}/{1}…", "загрузка архивов из кэша: {0}/{1}...",
     "ロード中です {0}/{1}…"},
    {"LOADING", "loading", "загрузка", "ロード中です…"},
    {"DONE", "done", "", "完了"},
};

std::string MissingText(std::string_view key)
{
    // A missing key shows up on screen as its name between ampersands, so "time_day" would read
    // "&time_day&".
    return "&" + std::string(key) + "&";
}

std::string ReadBuiltIn(const std::string& name)
{
    const auto asset = DynamicContentProvider::Load<TextAsset>("GameData/Localization/" + name);
    return asset ? asset->Text() : "";
}

std::string ReadDownloaded(const std::filesystem::path& file)
{
    // Declared outside the guarded part, so a read that throws is logged and still answers an
    // empty text.
    std::string text;
    Guarded("LocMan", [&] {
        if (ServicesContainer::File().Exists(file))
            text = ServicesContainer::File().ReadAllText(file);
    });
    return text;
}

class TextTable
{
public:
    TextTable()
    {
        // On equal stamps the downloaded files win. With a built-in stamp of 200 against 150
        // downloaded, the built-in texts win.
        const bool builtInIsNewer = LocMan::BuiltInStamp() > LocMan::DownloadedStamp();
        // The default language goes in first and the player's language over it, so a key without a
        // translation keeps its default text.
        MergeLanguage(LocMan::DEFAULT_LANGUAGE, builtInIsNewer);
        if (m_CurrentLanguage != LocMan::DEFAULT_LANGUAGE)
            MergeLanguage(m_CurrentLanguage, builtInIsNewer);

        // Must follow the merges, which supply these texts. It asks this object directly, because
        // LocMan::GetStr() would go through the Static table that is still being built.
        Static<LocMan::TimeConst>() = {GetString("time_day"), GetString("time_hour"), GetString("time_minute"),
                                       GetString("time_second")};
        AndroidHelper::SetSharedPrefs("__wm", GetString("__wm"));
    }

    [[nodiscard]] bool IsKeyExists(std::string_view key) const
    {
        // Also true when only the default language has the key.
        return m_LocalizationDictionary.contains(std::string(key));
    }
    [[nodiscard]] std::string GetString(std::string_view key) const
    {
        const auto found = m_LocalizationDictionary.find(std::string(key));
        return found == m_LocalizationDictionary.end() ? MissingText(key) : found->second;
    }

    // Fixed when the table is built. A later change of the device's language affects
    // GetConstantStr() but not this table.
    const SystemLanguage m_CurrentLanguage = Application::Device().language;

private:
    void MergeLanguage(SystemLanguage language, bool builtInIsNewer)
    {
        const std::string suffix = LocMan::GetLanguageSuffix(language);
        const std::string builtIn = ReadBuiltIn("localization_" + suffix);
        const std::string downloaded = ReadDownloaded(LocMan::DownloadedFile(suffix));
        // The older source goes in first, so that the newer one overwrites it and keys found only
        // in the older one survive.
        Merge(builtInIsNewer ? downloaded : builtIn);
        Merge(builtInIsNewer ? builtIn : downloaded);
    }

    void Merge(const std::string& file)
    {
        // Held in a local because `texts` points into it.
        const Value parsed = Json::Parse(file);
        // Entries with an empty key or text are skipped, so a blank translation can't erase a text
        // merged earlier.
        if (const Dictionary* texts = parsed.IfDictionary())
            for (const auto& [key, value] : *texts)
                if (std::string text = Convert::ToString(value); !key.empty() && !text.empty())
                    m_LocalizationDictionary[key] = std::move(text);
    }

    std::unordered_map<std::string, std::string> m_LocalizationDictionary;
};
} // namespace

const LocMan::TimeConst& LocMan::TimeLabels()
{
    // Reading the labels does not build the text table. They are filled only once another call,
    // such as GetStr(), has done so.
    return Static<TimeConst>();
}

std::string LocMan::GetStr(std::string_view key)
{
    return Static<TextTable>().GetString(key);
}

bool LocMan::IsDefined(std::string_view key)
{
    return Static<TextTable>().IsKeyExists(key);
}

std::string LocMan::GetConstantStr(std::string_view key)
{
    const ConstantLocalization* texts = FindBy(CONSTANT_LOCALIZATIONS, &ConstantLocalization::m_LocKey, key);
    if (!texts)
        return MissingText(key);
    const SystemLanguage language = Application::Device().language;
    const std::string_view own = language == SystemLanguage::Russian    ? texts->russian
                                 : language == SystemLanguage::Japanese ? texts->japanese
                                                                        : "";
    return std::string(own.empty() ? texts->english : own);
}

std::string LocMan::FormatText(std::string text, std::initializer_list<FormatArgument> arguments)
{
    // When formatting throws, the assignment never happens and the caller gets the unformatted
    // pattern back.
    Guarded("LocMan", [&] { text = FormatList(text, arguments); });
    return text;
}

SystemLanguage LocMan::GetCurrentLanguage()
{
    return Static<TextTable>().m_CurrentLanguage;
}

std::string LocMan::GetLanguageSuffix(SystemLanguage language)
{
    const Language* known = FindBy(LANGUAGES, &Language::language, language);
    // A language that is not listed uses the "en" files.
    return std::string(known ? known->suffix : "en");
}

std::int64_t LocMan::BuiltInStamp()
{
    // A stamp that is missing or no number counts as 0, the same as for downloads, so any positive
    // stamp beats it.
    return Text::ParseLong(ReadBuiltIn("version.timestamp")).value_or(0);
}

std::int64_t LocMan::DownloadedStamp()
{
    return Text::ParseLong(ReadDownloaded(DownloadedStampFile())).value_or(0);
}

std::filesystem::path LocMan::DownloadedStampFile()
{
    return Application::DataFolder() / "version.timestamp";
}

std::filesystem::path LocMan::DownloadedFile(std::string_view suffix)
{
    // The suffix "en" gives localization_en.json. The built-in counterpart has the same name but
    // is loaded without the extension.
    return Application::DataFolder() / Format("localization_{0}.json", suffix);
}
