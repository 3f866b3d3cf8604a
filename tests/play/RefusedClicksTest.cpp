// The windows whose test hook answers no click, or only some, as they were made: the depot, the engine's window and
// the airfield's answer none, the shop only its close button, two of its categories and its purchases. A script that
// clicks another control there fails at that click with the window's name, the control and the item, and its result
// line says so.

#include "TransportFleet.h"
#include "base/Files.h"
#include "game/automation/TestScriptRunner.h"
#include "game/automation/TestScripts.h"
#include "game/automation/TestServerValues.h"
#include "game/automation/catalogue/TestScriptInventoryFactory.h"
#include "game/automation/catalogue/TestScriptTransportFactory.h"
#include "game/automation/steps/ClickSteps.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/shop/UIShopWindow.h"
#include "game/windows/fleet/UIEngineWindowContext.h"
#include "game/windows/fleet/air/UIAirTransportWindow.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"
#include "play/ScriptSteps.h"
#include "server/TestLogServer.h"

#include <ranges>

using testing::Contains;
using testing::HasSubstr;

namespace
{
class RefusedClicks : public TransportTest
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        TestServerValues::SetLogsAddress(m_LogServer.Url());
    }

    /// Runs the steps as one script on a main runner, as a test run does, until the runner has gone.
    Ptr<AutoTests::TestScript> RunScript(std::string name, AutoTests::ScriptSteps steps)
    {
        const auto script = Make<AutoTests::TestScript>(std::move(name), std::move(steps));
        TestScriptRunner::RunTestScripts({script});
        WaitUntil([] { return !TestScriptRunner::FindMainRunner(); }, 120);
        return script;
    }

    /// What the log server holds of the run.
    [[nodiscard]] std::vector<std::string> Posted() const
    {
        std::vector<std::string> lines;
        for (const auto& file : std::filesystem::directory_iterator(m_LogServer.LogsFolder()))
            for (std::string text = Files::Read(file.path()); const auto line : std::views::split(text, '\n'))
                lines.emplace_back(line.begin(), line.end());
        return lines;
    }

    /// The step's result on the window on top.
    template <class Window>
    std::string RefusalOf(ComponentId id, int context = 0)
    {
        const auto step = RunStep<ClickButtonInWindowStep<Window>>(*this, id, context);
        EXPECT_FALSE(step->IsSucceeded);
        return step->FailMessage;
    }

    TestLogServer m_LogServer{m_Platform.folder.Path()};
};
} // namespace

TEST_F(RefusedClicks, TheCataloguesRepairAndServiceListsFailAtTheDepotsFirstClick)
{
    const std::string refused =
        "CallEvent failed: window:UIDepoWindow, componentId:DepoWindowSection, event:OnClick, itemId:1";
    TransportEngine& train = *Fleet().Engines().front();
    train.Break();
    const auto repair = RunScript("Repair", TestScriptInventoryFactory::StepsRepairTransport(*train.ItemData(), false));
    EXPECT_FALSE(repair->IsFinished);
    EXPECT_EQ(repair->GetFirstFailedMessage(), refused);
    EXPECT_TRUE(IsOnTop("UIDepoWindow")) << "the HUD's button opened it";
    EXPECT_TRUE(train.Broken());
    EXPECT_THAT(Posted(), Contains(HasSubstr(Format("< FAILED >, Test script {0:d3}: Repair with message: {1}",
                                                    repair->Id, refused))));

    CloseWindows();
    const Ref<TransportEngine> spare = Fleet().CreateEngine(*train.ItemData());
    const auto service = RunScript("Into service", TestScriptTransportFactory::BuildMakeEngineExploitable(*spare));
    EXPECT_FALSE(service->IsFinished);
    EXPECT_EQ(service->GetFirstFailedMessage(), refused);
    EXPECT_FALSE(spare->Exploitable());
}

TEST_F(RefusedClicks, TheEngineWindowTheAirfieldAndTheShopsOtherCategoriesAnswerNoClick)
{
    const Ref<TransportEngine> train = Fleet().Engines().front();
    OpenWindow("UIEngineWindow", Make<UIEngineWindowContext>(train), true);
    EXPECT_EQ(RefusalOf<UIEngineWindow>(ComponentId::EngineModifications),
              "CallEvent failed: window:UIEngineWindow, componentId:EngineModifications, event:OnClick, itemId:0");
    CloseWindows();

    OpenAirfield(*this, {kThistledown});
    EXPECT_EQ(RefusalOf<UIAirTransportWindow>(ComponentId::SelectAir1),
              "CallEvent failed: window:UIAirTransportWindow, componentId:SelectAir1, event:OnClick, itemId:0");
    CloseWindows();

    OpenWindow("UIShopWindow");
    EXPECT_EQ(RefusalOf<UIShopWindow>(ComponentId::SelectCategoryTrains),
              "CallEvent failed: window:UIShopWindow, componentId:SelectCategoryTrains, event:OnClick, itemId:0");
    // What it answers, it presses.
    const auto crates = RunStep<ClickButtonInWindowStep<UIShopWindow>>(*this, ComponentId::SelectCategoryCrate, 0);
    EXPECT_TRUE(crates->IsSucceeded);
}
