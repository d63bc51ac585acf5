#pragma once

#include <functional>
#include <stop_token>

/// The threads for work that must not hold up a frame. A job touches no object and no preference; it hands
/// its result to Dispatcher::Post.
namespace Workers {

/// The token asks the job to give up at once, because the app is quitting.
using Job = std::function<void(std::stop_token)>;

/// Any thread may call this.
void Run(Job job);

/// In lockstep, jobs start only inside Finish, one at a time and in order, which makes a run repeatable.
void SetLockstep(bool lockstep);

/// Returns when every job is done, those that the jobs themselves add too.
void Finish();

/// Drops the waiting jobs, asks the running ones to stop, and joins the threads.
void Stop();

}  // namespace Workers
