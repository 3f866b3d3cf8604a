/*
 * Holds the one presenter that the game sets and passes questions to it.
 */
#include "engine/platform/SystemQuestions.h"

namespace
{
SystemQuestions::Presenter& CurrentPresenter()
{
    // Made on first use, so it can be set even while other globals are still being constructed.
    static SystemQuestions::Presenter presenter;
    return presenter;
}
} // namespace

void SystemQuestions::SetPresenter(Presenter presenter)
{
    CurrentPresenter() = std::move(presenter);
}

bool SystemQuestions::Present(const std::string& question, const std::string& yes, const std::string& no, Answer answer)
{
    const Presenter& presenter = CurrentPresenter();
    // Calling an empty `std::function` would throw, hence the test first.
    return presenter && presenter(question, yes, no, std::move(answer));
}
