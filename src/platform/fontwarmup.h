#pragma once

#include <thread>

// Reading the system's font configuration is the largest single cost of showing the window.
// It does not depend on the display, so a helper thread does it while QApplication connects to
// the display; the window waits for it before it creates the first text. Nothing else runs off
// the user-interface thread.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp(); // waits for the warm-up, if wait() was not called
    void wait();

private:
    std::thread m_thread;
};
