#include "fontwarmup.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

FontWarmUp::FontWarmUp()
{
    // The C library gives a second thread a heap of its own; what fontconfig reads would lie in
    // it, beside the main thread's heap, and the pages of both count. One heap serves: no other
    // thread allocates much. Set before the thread exists.
    mallopt(M_ARENA_MAX, 1);
    m_thread = std::thread([] { FcInit(); }); // thread-safe; Qt's own FcInit() finds it done
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
