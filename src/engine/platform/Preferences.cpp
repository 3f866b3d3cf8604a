#include "engine/platform/Preferences.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "base/Text.h"
#include "engine/platform/Application.h"

#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace
{
struct Store
{
    Store()
    {
        if (!Files::Exists(path))
            return;
        try
        {
            Load(Files::Read(path));
        }
        catch (const std::exception&)
        {
            Log::Warning("The preferences in {0} cannot be read; starting without them", path.string());
        }
    }

    /// A damaged file would cost the player his server identity, which lies in it: it is kept aside, and what still
    /// reads is taken back.
    void Load(const std::string& text)
    {
        if (const Value parsed = Json::Parse(text); parsed.IfDictionary())
        {
            values = parsed.AsDictionary();
            saved = values;
            return;
        }
        values = Json::ParseLeadingMembers(text);
        saved.reset();
        const Files::Path copy = Files::Path(path).concat(".bad");
        Guarded("Preferences", [&] { Files::WriteAtomically(copy, text, Files::Access::OwnerOnly); });
        std::vector<std::string> keys;
        for (const auto& [key, value] : values)
            keys.push_back(key);
        Log::Warning("The preferences in {0} are damaged and kept as {1}; read back: {2}", path.string(),
                     copy.filename().string(), keys.empty() ? "nothing" : Text::Join(keys, ", "));
    }

    Files::Path path = Application::DataFolder() / "preferences.json";
    /// As on the disk; none while the file there is not what `values` would write.
    std::optional<Dictionary> saved = Dictionary();
    Dictionary values;
    /// Those whose value was of the wrong kind, so that each is logged once.
    std::set<std::string, std::less<>> misread;
};

Store& TheStore()
{
    return Static<Store>();
}

/// The value of the key when it is of the kind that `read` takes; otherwise the fallback. A value of another kind is
/// logged once, by its kind alone, since it may be a secret.
template <class T>
T Read(std::string_view key, T fallback, std::string_view kind, auto read)
{
    Store& store = TheStore();
    const Value* value = store.values.Find(key);
    if (!value)
        return fallback;
    if (std::optional<T> found = read(*value))
        return *std::move(found);
    if (store.misread.emplace(key).second)
        Log::Warning("The preference \"{0}\" does not hold {1}; it reads as {2}", key, kind,
                     Json::Write(Value(fallback)));
    return fallback;
}
} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    return Read(key, fallback, "a whole number", [](const Value& value) -> std::optional<int> {
        const std::int64_t* integer = value.IfInteger();
        return integer && std::in_range<int>(*integer) ? std::optional(static_cast<int>(*integer)) : std::nullopt;
    });
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return Read(key, fallback, "a number", [](const Value& value) -> std::optional<float> {
        const double* real = value.IfReal();
        // One beyond a float's range is damage, not an endless number.
        return real && std::abs(*real) <= static_cast<double>(std::numeric_limits<float>::max())
                   ? std::optional(static_cast<float>(*real))
                   : std::nullopt;
    });
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return Read(key, std::string(fallback), "a text", [](const Value& value) -> std::optional<std::string> {
        const std::string* text = value.IfText();
        return text ? std::optional(*text) : std::nullopt;
    });
}

bool Preferences::HasKey(std::string_view key)
{
    return TheStore().values.Contains(key);
}

void Preferences::SetInt(std::string_view key, int value)
{
    TheStore().values[key] = value;
}

void Preferences::SetFloat(std::string_view key, float value)
{
    TheStore().values[key] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    TheStore().values[key] = value;
}

void Preferences::DeleteKey(std::string_view key)
{
    TheStore().values.Remove(key);
}

void Preferences::DeleteAll()
{
    TheStore().values.clear();
}

void Preferences::Save()
{
    Store& store = TheStore();
    if (store.values == store.saved)
        return;
    Guarded("Preferences", [&] {
        Files::WriteAtomically(store.path, Json::Write(store.values), Files::Access::OwnerOnly);
        store.saved = store.values;
    });
}
