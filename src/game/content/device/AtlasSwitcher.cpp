/*
 * When created, loads the HD or LD variant of each listed atlas by name and sets it as that
 * atlas's replacement. The replacement found before is noted in m_Before, from which destruction
 * puts it back.
 */
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"
#include "toolkit/widgets/UIAtlas.h"

/// Points the interface's reference atlases at the resolution that suits the device, for as long as its level lasts.
/// Only the level's scene names it.
class AtlasSwitcher final : public Component
{
public:
    static void Describe(Fields<AtlasSwitcher>& fields)
    {
        fields.Optional("m_AtlasReferences", &AtlasSwitcher::m_AtlasReferences);
    }

private:
    void WhenCreated() override
    {
        // Empty entries of the list are skipped.
        for (const Ptr<UIAtlas>& reference : m_AtlasReferences)
            if (reference)
                Switch(*reference);
    }

    void WhenDestroyed() override
    {
        for (const auto& [reference, replacement] : m_Before)
            reference->SetReplacement(replacement);
    }

    void Switch(UIAtlas& reference)
    {
        // Every quality other than HD gets the LD variant: an atlas named "Menu" then loads
        // "GUIAtlases/MenuLD".
        const bool isHigh = Quality::Current() == Quality::QualityType::HD;
        const std::string path = "GUIAtlases/" + reference.Name() + (isHigh ? "HD" : "LD");
        const Ptr<UIAtlas> atlas = DynamicContentProvider::Load<UIAtlas>(path);
        // Leaves before anything is noted or changed, so a failed atlas keeps its replacement and
        // needs no undoing.
        if (!atlas)
            return Log::Error("Cannot load atlas: {0}", path);

        if (reference.Replacement())
            Log::Warning("Atlas has reference to {0}", reference.Replacement()->Name());
        // Has to be noted before the next line overwrites it.
        m_Before.emplace_back(reference, reference.Replacement());
        reference.SetReplacement(atlas);
        Log::Info("Atlas '{0}' referenced to '{1}'", reference.Name(), atlas->Name());
    }

    std::vector<Ptr<UIAtlas>> m_AtlasReferences;
    std::vector<std::pair<Ptr<UIAtlas>, Ptr<UIAtlas>>> m_Before;
};
REGISTER_CLASS(AtlasSwitcher);
