#pragma once
// A full disk, for this process only: files cannot grow past a size until it is lifted.
#include <csignal>
#include <sys/resource.h>

struct DiscoLleno {
    rlimit antes{};
    explicit DiscoLleno(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of ending us
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit ahora = antes;
        ahora.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &ahora);
    }
    void Levantar() { setrlimit(RLIMIT_FSIZE, &antes); }
    ~DiscoLleno() { Levantar(); }
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;
};
