// Leaving the program: a fatal error's message reaches standard error after
// the screen has closed, with a non-zero exit status; a normal end gives 0.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "app/app.h"
#include "platform/display.h"
#include "platform/graphics.h"

namespace {

struct ending {
    int status;
    std::string error_output;
};

// Runs `end` in a child process with the headless screen open.
ending run_child(void (*end)()) {
    int pipe_fds[2];
    EXPECT_EQ(pipe(pipe_fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipe_fds[1], 2);
        close(pipe_fds[0]);
        display_select(backend_kind::headless);
        int driver = EGA_DRIVER, mode = EGA_HI_MODE;
        initgraph(&driver, &mode, "");
        end();
        _exit(99); // not reached: the ending never returns
    }
    close(pipe_fds[1]);
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(pipe_fds[0], buf, sizeof buf)) > 0) text.append(buf, size_t(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(ShutDown, AFatalErrorSaysWhyAfterTheScreenClosesAndFails) {
    ending e = run_child([] { shut_down_failed("Can't open input file!"); });
    EXPECT_EQ(e.status, EXIT_FATAL);
    EXPECT_NE(e.error_output.find("Can't open input file!"), std::string::npos) << e.error_output;
}

TEST(ShutDown, ANormalEndIsZeroAndSilent) {
    ending e = run_child([] { shut_down(); });
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.error_output, "");
}

} // namespace
