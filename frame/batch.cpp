/*
 * Runs the steps in order within one transaction, commits after the last and leaves the window at
 * the first failure.
 */
#include "frame/batch.h"

#include "platform/data/transaction.h"

namespace dialisis {

bool runBatch(Procedure& window, const BatchKnobs& batch) {
  Transaction transaction;
  if (failed(transaction.begin(batch.files))) {
    window.PROC_DESHACERYSALIR(batch.cannotBegin);
    return false;
  }
  for (const BatchStep& step : batch.steps) {
    // Compares addresses, so step must remain a reference into the vector.
    const bool isLast = &step == &batch.steps.back();
    if (failed(step.run()) || (isLast && failed(transaction.commit()))) {
      reportFailure(step.failureText);
      window.PROC_DESHACERYSALIR();
      return false;
    }
  }
  return true;
}

}  // namespace dialisis
