#include "engine/platform/Preferences.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "engine/platform/Application.h"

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
            saved = Json::Parse(Files::Read(path)).AsDictionary();
            values = saved;
        }
        catch (const std::exception&)
        {
            Log::Warning("The preferences in {0} cannot be read; starting without them", path.string());
        }
    }

    Files::Path path = Application::DataFolder() / "preferences.json";
    Dictionary saved;
    Dictionary values;
};

Dictionary& Values()
{
    return Static<Store>().values;
}
} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    const Value value = Values().Get(key);
    return value.IfInteger() ? static_cast<int>(value.AsInteger()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const Value value = Values().Get(key);
    return value.IfReal() ? static_cast<float>(value.AsNumber()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const Value value = Values().Get(key);
    return value.IfText() ? value.AsText() : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key)
{
    return Values().Contains(key);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Values()[key] = value;
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Values()[key] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Values()[key] = value;
}

void Preferences::DeleteKey(std::string_view key)
{
    Values().Remove(key);
}

void Preferences::DeleteAll()
{
    Values().clear();
}

void Preferences::Save()
{
    Store& store = Static<Store>();
    if (store.values == store.saved)
        return;
    Guarded("Preferences", [&] {
        Files::WriteAtomically(store.path, Json::Write(store.values), Files::Access::OwnerOnly);
        store.saved = store.values;
    });
}
