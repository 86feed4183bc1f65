/* Starts a program and prints the nanoseconds from exec to the first top-level window of the
 * display being mapped, and the program's peak memory (kB) up to then; then ends it. The same
 * outside measurement for any toolkit, so that a GTK peer and the Qt programs compare alike.
 * Usage: firstmap <program> [arguments…]  (DISPLAY must be set) */
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

static long peakKiB(pid_t pid)
{
    char path[64], line[256];
    long kib = 0;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return 0;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    fclose(f);
    return kib;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    Display *d = XOpenDisplay(NULL);
    if (!d)
        return 2;
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    const long long start = now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    XEvent e;
    for (;;) {
        XNextEvent(d, &e);
        if (e.type == MapNotify && !e.xmap.override_redirect)
            break;
    }
    const long long mapped = now();
    const long kib = peakKiB(child);
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    printf("%lld %ld\n", (mapped - start) / 1000, kib);
    return 0;
}
