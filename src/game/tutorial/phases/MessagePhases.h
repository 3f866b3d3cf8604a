#pragma once

#include "game/tutorial/engine/TutorialMessage.h"
#include "game/tutorial/engine/TutorialPhase.h"

#include <string>

/// Lets a character speak after half a second and succeeds then. The words stay until hidden, replaced or the end.
class PhaseShowMessage final : public TutorialPhase
{
public:
    static constexpr float SHOW_DELAY = 0.5f;

    /// `message` is the text itself, looked up when the script makes the phase.
    PhaseShowMessage(int characterId, std::string message,
                     TutorialMessageAnchor anchor = TutorialMessageAnchor::BottomLeft)
        : m_CharacterId(characterId), m_Message(std::move(message)), m_Anchor(anchor)
    {}

    [[nodiscard]] int CharacterId() const { return m_CharacterId; }
    [[nodiscard]] const std::string& Message() const { return m_Message; }

private:
    void OnStarted() override;

    int m_CharacterId;
    std::string m_Message;
    TutorialMessageAnchor m_Anchor;
};

class PhaseHideMessage final : public TutorialPhase
{
private:
    void OnStarted() override;
};

/// Reports how far the player has come in the tutorial; a report that fails does not stop it.
class PhaseSendTutorialStatistic final : public TutorialPhase
{
public:
    /// `tutorialId` is the tutorial's id for statistics, not its own.
    PhaseSendTutorialStatistic(int tutorialId, int tutorialStep)
        : m_TutorialId(tutorialId), m_TutorialStep(tutorialStep)
    {}

private:
    void OnStarted() override;

    int m_TutorialId;
    int m_TutorialStep;
};
