#ifndef TERRALITH_TOOLS_PROGRESS_METER_H
#define TERRALITH_TOOLS_PROGRESS_METER_H

// GDAL's progress bar over a batch of conversions that may run at once: each
// reports the fraction it has done, and the bar shows the batch's whole. It
// appears only once the batch has run for a second, so that quick
// conversions print nothing, and it keeps printing to one thread at a time.

#include <chrono>
#include <mutex>
#include <vector>

namespace terralith_cli {

class ProgressMeter {
 public:
  ProgressMeter(int conversions, bool quiet);
  // GDAL's progress callback; data is a Slot.
  static int Report(double complete, const char* message, void* data);
  struct Slot {
    ProgressMeter* meter;
    int index;
  };
  void Done(int index) { Update(index, 1.0); }
  void Finish();
  // Prints a line without breaking the bar.
  void Say(const char* line);

 private:
  void Update(int index, double complete);

  std::mutex mutex_;
  std::vector<double> done_;
  bool quiet_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace terralith_cli

#endif
