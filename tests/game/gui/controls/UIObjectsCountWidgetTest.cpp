/*
 * Checks that one count label follows the stock of a resource and, once given another item, the
 * number of registered engines of that kind. The widget is bound before the stock or the fleet
 * changes, so the expected text can only come from its reaction to the change.
 */
#include "game/gui/controls/display/UIObjectsCountWidget.h"

#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "support/GameTest.h"
#include "toolkit/widgets/UILabel.h"

using ObjectsCount = GameTest;

TEST_F(ObjectsCount, FollowsTheStockOrTheFleetOfItsItem)
{
    constexpr int kCoal = 99, kEngine = 14;
    AddItem<ResourceItem>(kCoal);
    AddItem<TransportItem>(kEngine, R"("m_transportType": "Train")");
    StartLevel();
    const auto widget =
        Place(
            R"({"components": [{"type": "UILabel"}, {"type": "UIObjectsCountWidget", "m_CountLabel": ".", "m_CountPrefix": "x"}]})")
            ->GetComponent<UIObjectsCountWidget>();
    // The label sits on the widget's own object, and the same one is read throughout.
    const UILabel& label = *widget->CountLabel();

    widget->SetData(ItemManager::Instance()->GetItem<ResourceItem>(kCoal));
    Give(kCoal, 7);
    EXPECT_EQ(label.Text(), "x7");

    const auto* item = ItemManager::Instance()->GetItem<TransportItem>(kEngine);
    // Binding again replaces the resource by the engine, and from here on the text has to follow
    // registration.
    widget->SetData(item);
    const auto engine = Make<TransportEngine>(1, item);
    TransportManager::Instance()->RegisterEngine(engine);
    EXPECT_EQ(label.Text(), "x1");
    TransportManager::Instance()->UnregisterEngine(engine);
    EXPECT_EQ(label.Text(), "x0");
}
