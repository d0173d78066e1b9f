// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/mount_probes.h"


#include <QHash>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

// `volumes` stays unset until the probe has returned, so an empty list is a real answer and counts
// as one.
struct Answer {
    Clock::time_point asked;
    std::optional<QList<MountedVolume>> volumes;
};
} // namespace

// The mutex guards the map and the `volumes` of each answer, for the asker and the probe threads
// alike.
struct MountProbes::State {
    std::mutex mutex;
    std::condition_variable answered;
    QHash<QByteArray, std::shared_ptr<Answer>> onTheirWay;
};

MountProbes::MountProbes(std::chrono::milliseconds limit)
    : m_limit(limit), m_state(std::make_shared<State>()) {}

QList<MountedVolume> MountProbes::ask(const QList<Question>& questions) const {
    const Clock::time_point now = Clock::now();
    const Clock::time_point deadline = now + m_limit;
    std::unique_lock lock(m_state->mutex);
    QList<std::shared_ptr<Answer>> awaited;
    for (const Question& question : questions) {
        std::shared_ptr<Answer> answer = m_state->onTheirWay.value(question.mountPoint);
        if (answer) {
            // With a limit of 1500 ms, a question asked 1000 ms ago is awaited again, while one
            // asked 2000 ms ago costs this listing no wait.
            if (now - answer->asked < m_limit)
                awaited << answer;
            continue;
        }
        answer = std::make_shared<Answer>(Answer{now, std::nullopt});
        m_state->onTheirWay.insert(question.mountPoint, answer);
        awaited << answer;
        std::thread([state = m_state, answer, question] {
            // The probe runs before the mutex is taken; under it, one stuck mount would block the
            // other threads and each later `ask`.
            QList<MountedVolume> volumes = question.probe();
            const std::lock_guard done(state->mutex);
            answer->volumes = std::move(volumes);
            if (state->onTheirWay.value(question.mountPoint) == answer)
                state->onTheirWay.remove(question.mountPoint);
            state->answered.notify_all();
        }).detach();
    }
    // Waiting releases the mutex, which lets the probe threads store their answers; with nothing
    // awaited it returns at once.
    m_state->answered.wait_until(lock, deadline, [&awaited] {
        return std::all_of(
            awaited.cbegin(), awaited.cend(),
            [](const std::shared_ptr<Answer>& answer) { return answer->volumes.has_value(); });
    });
    QList<MountedVolume> volumes;
    for (const std::shared_ptr<Answer>& answer : awaited) {
        if (answer->volumes)
            volumes << *answer->volumes;
    }
    return volumes;
}
