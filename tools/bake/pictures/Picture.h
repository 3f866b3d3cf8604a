#pragma once

#include "bake/pictures/Drawing.h"
#include "bake/pictures/PovSheet.h"

/// Pixels, and the point of them that stands on an object's position.
struct Sprite
{
    Image image;
    glm::vec2 anchor{};
};

/// One picture of the sources (one frame, if its entry has several), made when it is first asked for. Owned by
/// Pictures.
class Picture
{
public:
    enum class Use
    {
        Ingredient,
        Sprite,
        AtlasEntry,
        Texture
    };

    Picture(const Record& record, std::shared_ptr<const PovSheet> sheet, size_t frame, std::optional<Drawing> drawing);

    Use GetUse() const { return m_Use; }

    /// The collection or atlas that it goes into.
    const std::string& Group() const { return m_Group; }
    const std::string& Name() const { return m_Name; }
    std::string Id() const { return m_Group.empty() ? m_Name : m_Group + "/" + m_Name; }
    const Record& GetRecord() const { return m_Record; }
    bool IsFirstFrame() const { return m_Frame == 0; }
    bool IsCutOff() const { return m_Sheet && m_Sheet->IsCutOff(m_Frame); }

    /// Finds the pictures that this one is made from, and with them its key.
    void Link(const std::function<Picture*(const std::string& id)>& find);

    /// A digest of all that the picture depends on.
    const std::string& Key() const { return m_Key; }

    /// Adds the sheets that making this picture will need.
    void CollectSheets(std::set<const PovSheet*>& sheets) const;

    /// Any thread may ask.
    const Sprite& Get() const;

private:
    Sprite MakeSource() const;
    void Edit(Sprite& sprite) const;

    Record m_Record;
    Use m_Use = Use::Ingredient;
    std::string m_Group;
    std::string m_Name;
    std::shared_ptr<const PovSheet> m_Sheet;
    size_t m_Frame;
    std::optional<Drawing> m_Drawing;
    std::map<std::string, const Picture*> m_Ingredients;
    bool m_Linking = false;
    std::string m_Key;
    mutable std::mutex m_SpriteMutex;
    mutable std::optional<Sprite> m_Sprite;
};
