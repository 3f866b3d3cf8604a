#pragma once

#include "game/common/IRapidObject.h"

class Research;

/// Lets "UIRapidWindow" finish a running research at once. The window that is given it as its context owns it.
class ResearchRapidProxy final : public Object, public IRapidObject
{
public:
    explicit ResearchRapidProxy(Ref<::Research> research) : m_Research(research) {}

    [[nodiscard]] Ref<::Research> Research() const { return m_Research; }

    float Timer() const override;
    Pay RapidPrice() const override;
    /// Pays through ResearchManager. A refusal goes to GameErrorHandler, and once the player has put it right the
    /// finish is tried again, as long as the proxy lives.
    bool Rapid() override;
    std::string TitleLabel() const override;
    std::string TimerLabel() const override;
    std::string PriceLabel() const override;
    /// The research item's.
    int ID() const override;

private:
    Ptr<::Research> m_Research;
};
