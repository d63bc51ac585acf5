/*
 * Queues the answers of an outside service and runs them one after another on a worker. Send and
 * SetMode call Wake, which starts a worker job unless one is already at work, and that job takes
 * answers until TakeNext gives none.
 */
#include "services/service_line.h"

#include <utility>

#include "engine/core/failure.h"
#include "engine/core/host.h"
#include "engine/core/per_run.h"

namespace {

PerRun<ServiceLine> ads;
PerRun<ServiceLine> store;
PerRun<ServiceLine> backend;

}  // namespace

ServiceLine& ServiceLine::Ads() {
    return *ads;
}
ServiceLine& ServiceLine::Store() {
    return *store;
}
ServiceLine& ServiceLine::Backend() {
    return *backend;
}

void ServiceLine::SetMode(Mode mode) {
    const std::scoped_lock lock(_mutex);
    _mode = mode;
    Wake();
}

// A line on hold still counts as up: requests get through, and only their answers wait. A cut line
// goes on delivering what is sent down it.
bool ServiceLine::IsUp() const {
    return _mode != Mode::Fail && Host::Current().IsOnline();
}

void ServiceLine::Send(std::function<void()> answer) {
    Send([answer = std::move(answer)](const std::stop_token&) { answer(); });
}

void ServiceLine::Send(Workers::Job job) {
    const std::scoped_lock lock(_mutex);
    _answers.push_back(std::move(job));
    Wake();
}

// One job at a time empties the queue, which is what keeps the order.
void ServiceLine::Wake() {
    // The caller holds the mutex. The exchange comes last, so that _sending is set only when a job
    // really starts.
    if (_answers.empty() || _mode == Mode::Hold || std::exchange(_sending, true)) return;
    Workers::Run([this](const std::stop_token& stop) {
        while (const auto answer = TakeNext()) Guarded([&] { answer(stop); });
    });
}

Workers::Job ServiceLine::TakeNext() {
    const std::scoped_lock lock(_mutex);
    // Decided under the same lock as Send: either the running job sees the new answer, or _sending
    // is already false and Wake starts another job. No answer is left stranded.
    _sending = !_answers.empty() && _mode != Mode::Hold;
    if (!_sending) return nullptr;
    auto answer = std::move(_answers.front());
    _answers.pop_front();
    return answer;
}
