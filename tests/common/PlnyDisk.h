#pragma once

// A full disk without mounting one: a child process whose files cannot grow
// past a limit (RLIMIT_FSIZE, with SIGXFSZ ignored), so that a write past it
// fails with EFBIG as it would on a full disk.
#include <QByteArray>
#include <QList>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace PlnyDisk {

inline void omez(qint64 bajty)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{rlim_t(bajty), rlim_t(bajty)};
    setrlimit(RLIMIT_FSIZE, &r);
}

inline int cekej(pid_t pid)
{
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs prace in a child whose files may not grow past bajty; its result is
// the child's exit code.
inline int spust(qint64 bajty, const std::function<int()>& prace)
{
    const pid_t pid = fork();
    if (pid == 0) {
        omez(bajty);
        _exit(prace());
    }
    return cekej(pid);
}

// Runs a program so.
inline int spustProgram(qint64 bajty, const QByteArray& program, const QList<QByteArray>& argumenty)
{
    return spust(bajty, [&] {
        QList<char*> argv{const_cast<char*>(program.constData())};
        for (const QByteArray& a : argumenty)
            argv.append(const_cast<char*>(a.constData()));
        argv.append(nullptr);
        execv(program.constData(), argv.data());
        return 127;
    });
}

} // namespace PlnyDisk
