#pragma once

#include "editor/scheduler.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::editor {

inline constexpr int kSettingsToastDelayMs = 600;
inline constexpr std::string_view kSettingsSavedToast = "Instellingen opgeslagen";
inline constexpr std::string_view kDefaultsRestoredToast =
    "Standaardwaarden hersteld en opgeslagen";

// One confirmation that waits for a quiet moment: each schedule replaces the waiting message and
// starts the wait again, so a burst of changes (typing in a field) confirms once, after the last.
class DelayedToast {
public:
    using Post = std::function<void(const std::string&)>;

    DelayedToast(Scheduler& scheduler, Post post, int delayMs = kSettingsToastDelayMs);
    ~DelayedToast();
    DelayedToast(const DelayedToast&) = delete;
    DelayedToast& operator=(const DelayedToast&) = delete;

    void schedule(std::string message);
    // Posts the waiting message now (when the dialog that asked for it closes).
    void flush();
    bool waiting() const { return m_message.has_value(); }

private:
    void fire();

    Scheduler& m_scheduler;
    Post m_post;
    int m_delayMs;
    std::optional<std::string> m_message;
    std::optional<TimerId> m_timer;
};

} // namespace zyp::editor
