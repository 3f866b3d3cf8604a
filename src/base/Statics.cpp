#include "base/Statics.h"

#include "base/Object.h"

#include <vector>

namespace
{
std::vector<void (*)()>& Resets()
{
    static std::vector<void (*)()> resets;
    return resets;
}
} // namespace

void detail::OnResetStatics(void (*reset)())
{
    Resets().push_back(reset);
}

void ResetStatics()
{
    // A destructor may ask for a static that has gone already; that one is made anew and then reset in its turn.
    for (CollectObjects(); !Resets().empty(); CollectObjects())
    {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}
