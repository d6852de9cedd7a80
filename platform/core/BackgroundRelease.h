#pragma once
// Large object graphs (the GEDCOM document of a whole file: millions of small objects) take
// seconds to free. A worker thread frees them, so that the user does not wait for it at the end
// of an import or export.

#include <cstddef>
#include <memory>

// Drops the caller's hold on object; the last hold goes on the worker thread. The object must
// not be used by the caller afterwards and its destruction must not touch state of other threads.
void ReleaseInBackground(std::shared_ptr<const void> object);

// Returns once every object handed over before has been freed.
void WaitForBackgroundReleases();

// Frees every object handed over, ends the worker thread and waits for it (the application's
// exit: no thread of the program outlives it). A later hand-over starts a new worker.
void StopBackgroundReleases();

// How many objects were handed over so far: work that must not cost a hand-over (a small file's
// reading) is checked by it.
std::size_t BackgroundReleasesHandedOver();
