/*
 * Keeps the highest fraction reported for each conversion and draws their mean as one bar, with a
 * mutex guarding state that several threads update.
 */
#include "progress_meter.h"

#include <stdio.h>

#include "cpl_progress.h"

namespace terralith_cli {

ProgressMeter::ProgressMeter(int conversions, bool quiet)
    : done_(static_cast<size_t>(conversions > 0 ? conversions : 1), 0.0),
      quiet_(quiet),
      start_(std::chrono::steady_clock::now()) {}

int ProgressMeter::Report(double complete, const char*, void* data) {
  auto* slot = static_cast<Slot*>(data);
  slot->meter->Update(slot->index, complete);
  return TRUE;
}

void ProgressMeter::Update(int index, double complete) {
  std::lock_guard<std::mutex> lock(mutex_);
  double& mine = done_[static_cast<size_t>(index)];
  if (complete > mine) mine = complete;
  if (quiet_) return;
  // Once the bar has been shown, the one-second wait no longer applies.
  if (!shown_ && std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1)) return;
  double total = 0;
  for (double d : done_) total += d;
  shown_ = true;
  // GDAL's bar only moves forward, and the sum of forward moves does too.
  GDALTermProgress(total / static_cast<double>(done_.size()), nullptr, nullptr);
}

void ProgressMeter::Finish() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (shown_) GDALTermProgress(1.0, nullptr, nullptr);
}

void ProgressMeter::Say(const char* line) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Ends the bar's line and flushes it before the message goes to the other stream.
  if (shown_) fputc('\n', stdout);
  fflush(stdout);
  fprintf(stderr, "%s\n", line);
}

}  // namespace terralith_cli
