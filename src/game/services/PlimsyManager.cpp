/*
 * Connects the game with the support and promotion platform and pays out its rewards. Calls go
 * from PlimsyManager through m_Proxy to a bridge; the Android bridge passes them by method name to
 * a Java object, whose messages come back to the callbacks registered in Describe. A reward
 * travels from such a message through a server command to the bridge's events, which the manager
 * turns into deposits, and the result is then reported to the platform. Starting waits for the
 * player's user id, and three lock flags together decide whether the platform's messages are on.
 */
#include "game/services/PlimsyManager.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "game/common/GameTransactionContextType.h"
#include "game/common/Pay.h"
#include "game/content/AndroidBridges.h"
#include "game/core/GameManager.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/Tools.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/services/FyberManager.h"
#include "game/tutorial/engine/TutorialManager.h"

#include <map>

REGISTER_CLASS(PlimsyProxyMobile);
REGISTER_CLASS(PlimsyProxyAndroid);

namespace
{
constexpr std::string_view kKeyEvent = "android.view.KeyEvent";

/// The name of the Android key code of each character that the platform's view takes, and whether it needs Shift.
struct AndroidKey
{
    std::string code;
    bool shift = false;
};

// Built on the first call and kept for the run. Characters without an entry cannot be typed into
// the platform's view, as SendKey drops them.
const std::map<char, AndroidKey>& AndroidKeyMap()
{
    static const std::map<char, AndroidKey> map = [] {
        std::map<char, AndroidKey> keys;
        for (char letter = 'a'; letter <= 'z'; ++letter)
        {
            // For 'c' the sum gives 'C', so both 'c' and 'C' map to KEYCODE_C, the capital with
            // Shift.
            const std::string code = std::string("KEYCODE_") + static_cast<char>(letter - 'a' + 'A');
            keys[letter] = {code};
            keys[static_cast<char>(letter - 'a' + 'A')] = {code, true};
        }
        // The index is the digit whose key carries the sign on a US keyboard: ')' at 0, '!' at 1,
        // '(' at 9. Reordering the string would type wrong characters.
        constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
        for (int digit = 0; digit < 10; ++digit)
        {
            const std::string code = "KEYCODE_" + std::to_string(digit);
            keys[static_cast<char>('0' + digit)] = {code};
            keys[kShiftedDigits[digit]] = {code, true};
        }
        // Each pair is the plain character and the one with Shift.
        const std::pair<std::string_view, const char*> pairs[] = {
            {"`~", "KEYCODE_GRAVE"},        {"-_", "KEYCODE_MINUS"},         {"=+", "KEYCODE_EQUALS"},
            {"[{", "KEYCODE_LEFT_BRACKET"}, {"]}", "KEYCODE_RIGHT_BRACKET"}, {"\\|", "KEYCODE_BACKSLASH"},
            {";:", "KEYCODE_SEMICOLON"},    {"'\"", "KEYCODE_APOSTROPHE"},   {",<", "KEYCODE_COMMA"},
            {".>", "KEYCODE_PERIOD"},       {"/?", "KEYCODE_SLASH"}};
        for (const auto& [characters, code] : pairs)
        {
            // For "-_" the first character, '-', becomes plain KEYCODE_MINUS and the second, '_',
            // the same key with Shift.
            keys[characters[0]] = {code};
            keys[characters[1]] = {code, true};
        }
        keys['\t'] = {"KEYCODE_TAB"};
        keys['\n'] = {"KEYCODE_ENTER"};
        // KEYCODE_DEL is Android's backspace; forward delete has a different name there.
        keys['\b'] = {"KEYCODE_DEL"};
        keys[' '] = {"KEYCODE_SPACE"};
        return keys;
    }();
    return map;
}

/// The reward message as the log may show it: the consumer key stays out.
std::string Loggable(const Value& message, std::string_view text)
{
    // Text that is no object may still contain a key, so only its length is given, never the text
    // itself.
    if (!message.IfDictionary())
        return Format("({0} characters that are no JSON object)", text.size());
    // The key is replaced in this value and not in the message, because the caller still has to
    // read the real key after logging.
    Value shown = message;
    if (shown.AsDictionary().Contains("key"))
        shown.AsDictionary()["key"] = "(withheld)";
    return Json::Write(shown);
}

// Both kinds of reward end here, so money and items are booked under the same transaction context.
void Give(const Pay& pay)
{
    Tools::Deposit(pay, GameTransactionContextType::plimsy, 0, true, 0);
}
} // namespace

// Like the stub's other operations, this writes a log line and changes no state, so the manager
// can call its bridge in the same way whether or not a platform is behind it.
void PlimsyProxyStub::Initialize()
{
    Log::Info("PlimsyProxyStub::Initialize");
}

void PlimsyProxyStub::Show()
{
    Log::Info("PlimsyProxyStub::Show");
}

void PlimsyProxyStub::ShowSupport()
{
    Log::Info("PlimsyProxyStub::ShowSupport");
}

void PlimsyProxyStub::Hide()
{
    Log::Info("PlimsyProxyStub::Hide");
}

void PlimsyProxyStub::SetPlayerSupportId(const std::string& supportId)
{
    Log::Info("PlimsyProxyStub::SetPlayerSupportId supportId={0}", supportId);
}

void PlimsyProxyStub::SetPlayerLevel(int level)
{
    Log::Info("PlimsyProxyStub::SetPlayerLevel level={0}", level);
}

void PlimsyProxyStub::SetMessagesEnabled(bool enabled)
{
    Log::Info(Format("PlimsyProxyStub::SetMessagesEnabled enabled={0}", enabled));
}

// The texts are the names that the Android side sends to. They are separate from the C++ names, so
// renaming a method must leave its text as it is.
void PlimsyProxyMobile::Describe(Fields<PlimsyProxyMobile>& fields)
{
    fields.Message("ShowCallback", &PlimsyProxyMobile::ShowCallback);
    fields.Message("HideCallback", &PlimsyProxyMobile::HideCallback);
    fields.Message("OfferShowCallback", &PlimsyProxyMobile::OfferShowCallback);
    fields.Message("OfferHideCallback", &PlimsyProxyMobile::OfferHideCallback);
    fields.Message("RequestServerForRewardCallback", &PlimsyProxyMobile::RequestServerForRewardCallback);
}

void PlimsyProxyMobile::ShowCallback()
{
    Log::Info("PlimsyProxyMobile::ShowCallback");
    // Input is locked only on the change from hidden to shown. A repeated message would otherwise
    // lock a second time, while the hiding unlocks once.
    if (std::exchange(m_Visible, true))
        return;
    if (const auto gui = GUIManager::Instance())
        gui->LockAllInput();
}

void PlimsyProxyMobile::HideCallback()
{
    Log::Info("PlimsyProxyMobile::HideCallback");
    // A hide message without a preceding show is ignored, so it cannot release an input lock that
    // someone else holds.
    if (!std::exchange(m_Visible, false))
        return;
    if (const auto gui = GUIManager::Instance())
        gui->UnlockAllInput();
}

// Offers coming and going are only logged; m_Visible and the input lock follow the platform's
// window alone.
void PlimsyProxyMobile::OfferShowCallback()
{
    Log::Info("PlimsyProxyMobile::OfferShowCallback");
}

void PlimsyProxyMobile::OfferHideCallback()
{
    Log::Info("PlimsyProxyMobile::OfferHideCallback");
}

void PlimsyProxyMobile::RequestServerForRewardCallback(const std::string& messageJson)
{
    const Value message = Json::Parse(messageJson);
    Log::Info("PlimsyProxyIos::RequestServerForRewardCallback messageJson={0}", Loggable(message, messageJson));
    // Null when the message is no object. The lookups below test it first, so that a message of
    // another kind ends in the warning and is not indexed by name.
    const Dictionary* fields = message.IfDictionary();
    const Dictionary* data = fields ? Extensions::TryGetDictionary(*fields, "data") : nullptr;
    const std::string* requestId = fields ? message["request_id"].IfText() : nullptr;
    const std::string* key = fields ? message["key"].IfText() : nullptr;
    // Without an id there is nothing to address an answer to, and without the data or the key the
    // server command cannot be built.
    if (!data || !requestId || !key)
        return Log::Warning("PlimsyProxyMobile: a reward request without its data, id or key is not answered");
    // The platform may offer the same reward again before it has heard the answer; the server is asked once.
    if (!m_RequestedRewards.insert(*requestId).second)
        return Log::Warning("PlimsyProxyMobile: the reward {0} has been asked for already", *requestId);
    // The id was recorded before this point, so a second offer that arrives while the server is
    // still working is turned away too. The answer comes later, in OnRewardAnswered.
    ServerCommandTransport::Instance()->EnqueueCommand(Make<RequestPlimsyRewardCommand>(*data, *requestId, *key), this,
                                                       &PlimsyProxyMobile::OnRewardAnswered);
}

// Raises the reward events first and reports to the platform last. For 100 of game money, no real
// money and one kind of item, it raises "SILVER" with 100, then the item, and then sends "true". A
// refusal raises nothing but is still reported, as "false".
void PlimsyProxyMobile::OnRewardAnswered(const RequestPlimsyRewardCommand& command)
{
    const bool given = command.RewardShouldBeGiven();
    if (given)
    {
        // The currency names here must agree with those that PlimsyManager::OnResourceReceived
        // compares with.
        if (command.MoneyGameReward() > 0)
            ResourceReceived.RaiseGuarded("SILVER", command.MoneyGameReward());
        if (command.MoneyRealReward() > 0)
            ResourceReceived.RaiseGuarded("GOLD", command.MoneyRealReward());
        for (const auto& [itemId, amount] : command.ItemsReward())
            ItemReceived.RaiseGuarded(itemId, amount);
    }
    PlimsyNotifyRewardResult(command.RequestId(), given ? "true" : "false");
}

// Being static, it has no m_instance to use and fetches the Java object itself, so it works
// without an Android bridge in the scene.
std::optional<std::string> PlimsyProxyAndroid::PushToken()
{
    return SafeRunner::Run([] {
        return JavaObject::Class(kClassName).CallStatic<JavaObject>("Instance").Call<JavaString>("getPushToken");
    });
}

const JavaObject& PlimsyProxyAndroid::Instance()
{
    // Assigned only when the fetch succeeds; after a throw the member is still empty, which makes
    // the next call fetch again.
    if (!m_instance)
        m_instance = JavaObject::Class(kClassName).CallStatic<JavaObject>("Instance");
    return m_instance;
}

template <class... Args>
void PlimsyProxyAndroid::Call(std::string_view method, const Args&... arguments)
{
    // Instance() is called inside the lambda, so that a failure to fetch the Java object is
    // handled by the runner just like a failure of the method itself.
    SafeRunner::Run([&] { Instance().Call(method, arguments...); });
}

// This and the overrides below differ only in the Java method's name and arguments. The names are
// looked up at run time, so a misspelt one still compiles and fails only on the device.
void PlimsyProxyAndroid::PlimsyInitialize()
{
    Call("start");
}

void PlimsyProxyAndroid::PlimsyShow()
{
    Call("showPlimsy");
}

void PlimsyProxyAndroid::PlimsyShowSupport()
{
    Call("showSupport");
}

void PlimsyProxyAndroid::PlimsyHide()
{
    Call("hidePlimsy");
}

void PlimsyProxyAndroid::PlimsySetPlayerSupportId(const std::string& supportId)
{
    Call("setSupportID", supportId);
}

void PlimsyProxyAndroid::PlimsySetPlayerLevel(int level)
{
    Call("setPlayerLevel", level);
}

void PlimsyProxyAndroid::PlimsySetMessagesEnabled(bool enabled)
{
    Call("enableNotifications", enabled);
}

void PlimsyProxyAndroid::PlimsyNotifyRewardResult(const std::string& requestId, const std::string& result)
{
    Call("notifyRewardResult", requestId, result);
}

JavaObject PlimsyProxyAndroid::GetPlimsyView()
{
    return SafeRunner::Run([this] { return Instance().Call<JavaObject>("getPlimsyView"); });
}

// Runs once a frame and does nothing unless something was typed and the game is initialized.
void PlimsyProxyAndroid::EachFrame()
{
    const std::string& typed = Input::TypedText();
    const auto game = GameManager::Instance();
    if (typed.empty() || !game || !game->IsInitialized())
        return;
    SendKey(typed.front());
}

// Imitates one key press: finds the key code, then sends a down and an up event to the platform's
// view.
void PlimsyProxyAndroid::SendKey(char character)
{
    const auto key = AndroidKeyMap().find(character);
    if (key == AndroidKeyMap().end())
        return;
    SafeRunner::Run([&] {
        const JavaObject events = JavaObject::Class(kKeyEvent);
        const JavaObject clock = JavaObject::Class("android.os.SystemClock");
        const std::int64_t downTime = clock.CallStatic<std::int64_t>("uptimeMillis");
        // Codes and flags are read from Android's KeyEvent class by name, so no numbers are
        // repeated here. For '!' this reads KEYCODE_1, and the next line adds META_SHIFT_ON.
        const int code = events.GetStatic<int>(key->second.code);
        const int meta = key->second.shift ? events.GetStatic<int>("META_SHIFT_ON") : 0;
        const JavaObject view = GetPlimsyView();
        // There may be no view to type into; the key is then dropped with a log line.
        if (!view)
            return Log::Error("plimsyView is null");
        const auto dispatch = [&](std::int64_t eventTime, std::string_view action) {
            // The arguments follow the KeyEvent constructor: down time, event time, action, code,
            // repeat count, meta state, device and scan code.
            const JavaObject event =
                events.New(downTime, eventTime, events.GetStatic<int>(action), code, 0, meta, 0, 0);
            (void)view.Call<bool>("dispatchKeyEvent", event);
        };
        dispatch(downTime, "ACTION_DOWN");
        // The up event takes a fresh event time but keeps the down time of the press, which is how
        // Android ties the two together.
        dispatch(clock.CallStatic<std::int64_t>("uptimeMillis"), "ACTION_UP");
    });
}

void PlimsyManager::OnInstanceStart()
{
    const auto player = PlayerProfileManager::Instance();
    // The platform identifies the player by this id, so with none yet the start is put off until
    // the id changes.
    if (!PlayerProfileManager::UserId().empty())
        return InitializePlimsy();
    player->UserIdChange.Add(this, [this](const std::string&) {
        // Must come before InitializePlimsy. That adds OnUserIdChange under the same owner, and
        // removing afterwards would take the new handler away as well.
        PlayerProfileManager::Instance()->UserIdChange.RemoveAll(this);
        InitializePlimsy();
    });
}

void PlimsyManager::InitializePlimsy()
{
    // From here on InstallProxy connects a new bridge at once; a bridge installed earlier just
    // waits for the ConnectBridge below.
    m_Initialized = true;
    ConnectBridge();
    // Kept apart from ConnectBridge because that runs again for each new bridge, while adding
    // these handlers again would make them run twice per event.
    FollowTheGame();
}

void PlimsyManager::ConnectBridge()
{
    m_Proxy->Initialize();
    m_Proxy->SetPlayerLevel(PlayerProfileManager::Instance()->PlayerLevel());
    if (const std::string userId = PlayerProfileManager::UserId(); !userId.empty())
        m_Proxy->SetPlayerSupportId(userId);
    // The events belong to the bridge, so a newly installed one has to be subscribed to anew.
    m_Proxy->ResourceReceived.Add(this, &PlimsyManager::OnResourceReceived);
    m_Proxy->ItemReceived.Add(this, &PlimsyManager::OnItemReceived);
    const auto tutorials = TutorialManager::Instance();
    const auto windows = WindowsManager::Instance();
    // A tutorial or window may already be up, and its start event has passed, so the flags are
    // read from the current state.
    m_TutorialLock = tutorials && tutorials->ActiveTutorial();
    m_WindowLock = windows && windows->ActiveWindow();
    // A new bridge has not been told anything yet. Unknown equals neither wanted state, so the
    // update below is certain to send one.
    m_MessageState = MessageState::unknown;
    UpdateMessageState();
}

void PlimsyManager::FollowTheGame()
{
    const auto player = PlayerProfileManager::Instance();
    player->UserIdChange.Add(this, &PlimsyManager::OnUserIdChange);
    player->OnLevelUp.Add(this, &PlimsyManager::OnLevelUp);
    const auto lock = [this](bool& flag, bool value) {
        // The returned handler refers to the member flag itself and not to a copy, and it accepts
        // whatever arguments an event has, so that one helper serves events of different types.
        return [this, &flag, value](const auto&...) {
            flag = value;
            UpdateMessageState();
        };
    };
    if (const auto tutorials = TutorialManager::Instance())
    {
        tutorials->TutorialStarted.Add(this, lock(m_TutorialLock, true));
        tutorials->TutorialCompleted.Add(this, lock(m_TutorialLock, false));
    }
    if (const auto windows = WindowsManager::Instance())
    {
        windows->OnWindowCreate.Add(this, lock(m_WindowLock, true));
        // Cleared only when the last window goes, so closing one of several leaves the messages
        // off.
        windows->OnLastWindowDestroy.Add(this, lock(m_WindowLock, false));
    }
    if (const auto offerWall = FyberManager::Instance())
    {
        offerWall->OfferStarted.Add(this, lock(m_FyberLock, true));
        offerWall->OfferFinished.Add(this, lock(m_FyberLock, false));
    }
}

void PlimsyManager::OnUserIdChange(const std::string& userId)
{
    // An empty id is not passed on; the platform keeps the one it had.
    if (!userId.empty())
        m_Proxy->SetPlayerSupportId(userId);
}

void PlimsyManager::OnLevelUp(int)
{
    // Takes the level from the profile, the same source as in ConnectBridge, and leaves the
    // event's argument unused.
    m_Proxy->SetPlayerLevel(PlayerProfileManager::Instance()->PlayerLevel());
}

void PlimsyManager::UpdateMessageState()
{
    const MessageState wanted =
        m_WindowLock || m_TutorialLock || m_FyberLock ? MessageState::disabled : MessageState::enabled;
    // Tells the bridge of changes only. If a window opens during a tutorial, the tutorial's end
    // changes nothing, as the window still holds the messages back; closing the last window then
    // turns them on.
    if (std::exchange(m_MessageState, wanted) != wanted)
        m_Proxy->SetMessagesEnabled(wanted == MessageState::enabled);
}

void PlimsyManager::ShowWindow()
{
    m_Proxy->Show();
}

void PlimsyManager::ShowSupportWindow()
{
    m_Proxy->ShowSupport();
}

// This only asks. With an Android bridge WindowVisible() stays true until the platform's own hide
// message arrives.
void PlimsyManager::HideWindow()
{
    m_Proxy->Hide();
}

void PlimsyManager::Report(const StatisticsReports&, StatisticsServiceReportCallback)
{
    // None of the report kinds is the platform's.
}

void PlimsyManager::OnResourceReceived(const std::string& resourceType, int resourceAmount)
{
    Log::Error("PlimsyManager::OnResourceReceived type={0} amount={1}", resourceType, resourceAmount);
    // Zero and negative amounts stop here, so a reward can never take money away.
    if (resourceAmount < 1)
        return;
    // Makes the comparison independent of case: "gold" with 25 becomes "GOLD" and deposits 25 of
    // real money.
    const std::string type = Text::ToUpper(resourceType);
    Give(type == "GOLD"     ? Pay{.m_RealMoney = resourceAmount}
         : type == "SILVER" ? Pay{.m_GameMoney = resourceAmount}
                            : Pay());
}

void PlimsyManager::OnItemReceived(int id, int amount)
{
    Log::Error("PlimsyManager::OnItemReceived id={0} amount={1}", id, amount);
    if (amount < 1)
        return;
    // A reward of item 7 with amount 3 becomes a payment whose item list has that single entry and
    // no money set.
    Give(Pay{.m_Items = {{.m_ItemId = id, .m_Amount = amount}}});
}
