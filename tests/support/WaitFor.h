#pragma once

#include <functional>

// Runs the event loop until the condition holds or the time is up; answers whether it
// held. Window tests wait on what they expect instead of sleeping a fixed time.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Lets every pending event and idle handler run once.
void FlushEvents();
