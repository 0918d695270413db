/*
 * Keeps a list of suspended routines and resumes each when its wait is over. The list owns the
 * jobs, while a Job handle only observes one. RunWaits serves timed and next-frame waits, and
 * RunEndOfFrame serves the rest and then drops dead jobs. Stopping merely marks a job, so the list
 * does not shrink while it is being walked.
 */
#include "engine/time/Jobs.h"

#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace astrion {

struct Job::State {
  State(Owner owner, Routine routine) : owner(std::move(owner)), routine(std::move(routine)) {}

  // The activation number noted at the start must still match, so a node that was switched off and
  // on again does not revive its old routines.
  bool IsLive() const { return !over && owner.IsServing() && (!host || host->activation == activation); }

  void Resume() {
    const Wait* next = routine.Resume();
    if (!next) {
      over = true;
      return;
    }
    wait = *next;
    // The frame is noted so that RunWaits does not count a wait down in the frame that began it.
    since = Time::Frame();
  }

  Owner owner;
  Routine routine;
  std::shared_ptr<const Life> host;  // set when deactivation ends the job
  std::uint32_t activation = 0;
  Wait wait;
  std::int64_t since = 0;
  bool over = false;
};

namespace {

// Whole seconds must come out as whole numbers of steps in spite of rounding.
constexpr double kTolerance = 1e-5;

struct Schedule {
  std::vector<std::shared_ptr<Job::State>> jobs;
  std::vector<std::pair<std::int64_t, Action>> posted;
};

Job Launch(const std::shared_ptr<Job::State>& job) {
  PerRun<Schedule>().jobs.push_back(job);
  job->Resume();
  return Job(job);
}

Routine Delayed(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

bool CountDown(Wait& wait) {
  switch (wait.kind) {
    // The caller has already checked that a later frame has come, so nothing is left to count.
    case Wait::Kind::nextFrame: return true;
    case Wait::Kind::endOfFrame: return false;
    case Wait::Kind::real: wait.seconds -= Time::kStep; break;
    case Wait::Kind::scaled: wait.seconds -= Time::Delta(); break;
  }
  return wait.seconds <= kTolerance;
}

template <class IsDue>
void ResumeThose(IsDue isDue) {
  auto& jobs = PerRun<Schedule>().jobs;
  // A resumed routine may start others, which can move the vector's storage, hence the index. With
  // the count fixed beforehand, newcomers are not resumed in this pass.
  for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
    Job::State& job = *jobs[i];
    if (job.IsLive() && isDue(job)) job.Resume();
  }
}

}  // namespace

bool Job::IsRunning() const {
  const auto job = state.lock();
  return job && job->IsLive();
}

void Job::Stop() {
  if (const auto job = state.lock()) job->over = true;
}

Job StartRoutine(Component* owner, Routine routine) {
  // On an inactive node the routine is destroyed unrun, and the empty handle reports that it is
  // not running.
  if (!owner->node.IsActiveInScene()) return {};
  const auto job = std::make_shared<Job::State>(owner, std::move(routine));
  job->host = owner->life;
  job->activation = owner->life->activation;
  return Launch(job);
}

Job CallAfter(Owner owner, float seconds, std::function<void()> call) {
  return Launch(std::make_shared<Job::State>(std::move(owner), Delayed(seconds, std::move(call))));
}

void Post(Action action) { PerRun<Schedule>().posted.emplace_back(Time::Frame(), std::move(action)); }

void Jobs::RunPosted() {
  auto& posted = PerRun<Schedule>().posted;
  // Entries are in frame order, so the first one from this frame ends the loop. An action that
  // posts itself again therefore runs once a frame.
  while (!posted.empty() && posted.front().first < Time::Frame()) {
    // Taken out and erased before the call, since the action may post more and so move the
    // vector's storage.
    const Action action = std::move(posted.front().second);
    posted.erase(posted.begin());
    action();
  }
}

void Jobs::RunWaits() {
  // At normal speed, one second begun in frame 10 is first reduced in frame 11 and is due in frame
  // 70, after 60 steps.
  ResumeThose([](Job::State& job) { return job.since < Time::Frame() && CountDown(job.wait); });
}

void Jobs::RunEndOfFrame() {
  ResumeThose([](const Job::State& job) { return job.wait.kind == Wait::Kind::endOfFrame; });
  std::erase_if(PerRun<Schedule>().jobs, [](const auto& job) { return !job->IsLive(); });
}

}  // namespace astrion
