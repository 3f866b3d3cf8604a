#pragma once

#include "base/Object.h"
#include "base/Value.h"
#include "game/common/Pay.h"

class TestHost;

/// A test's own small catalogue, so that balancing the shipped game never breaks it. Fill it before the level starts.
/// It begins with the main map's item, no parameters, and routes of three levels at 10 silver and 10 s a segment.
class TestCatalogue
{
public:
    TestCatalogue();

    /// Fields are JSON members without the braces: `AddItem<MineItem>(500, R"("m_capacity": 100)")`. The item's name
    /// key is "name" followed by its id, and its level 1. An item added again keeps its earlier fields but those given.
    template <class T>
    void AddItem(int id, std::string_view fields = {})
    {
        AddItem(ClassNameOf<T>(), id, fields);
    }
    void AddItem(const std::string& className, int id, std::string_view fields);
    void AddStartItem(int id, int amount);
    /// As in `SetParameter("ReputationCoeff", 3)`.
    void SetParameter(std::string_view name, Value value);
    /// Replaces another field of GlobalParameters, such as "m_TrainSegments".
    void SetParameterTable(std::string_view field, std::string_view json);

    /// What the player holds, once the level runs.
    [[nodiscard]] static int Stock(int itemId);
    /// Deposits without regard to limits.
    static void Give(int itemId, int amount);
    static void Give(const std::vector<ItemPrice>& items);

protected:
    static constexpr const char* kParametersPath = "GameData/Settings/GlobalParameters";

    void AddCatalogueTo(TestHost& host) const;

private:
    Dictionary m_Lists;
    List m_StartItems;
    Dictionary m_Parameters;
};
