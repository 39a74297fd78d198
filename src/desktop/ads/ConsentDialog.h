#pragma once

#include "engine/Component.h"

#include <optional>

namespace Desktop
{
/// The question whether ads may be personalised, over whatever scene there is. It takes all input until it is answered.
class ConsentDialog : public Component
{
public:
    using Answered = std::function<void(bool accepted)>;

    /// With an earlier answer the dialog can also be closed, which gives that answer again.
    static void Open(std::optional<bool> earlierAnswer, Answered answered);

    ConsentDialog(std::optional<bool> earlierAnswer, Answered answered);

private:
    void Awake() override;
    void BuildLook();
    void Answer(bool accepted);

    std::optional<bool> _earlierAnswer;
    Answered _answered;
};
} // namespace Desktop
