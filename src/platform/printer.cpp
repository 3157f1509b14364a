// The printer port over a host device, pipe or spool file. Bytes are
// gathered in a small buffer and written when it fills and when the print
// ends, so that a print of a few hundred kilobytes is not one system call a
// byte. A write to a device blocks while the device is busy, which is how a
// printer that is not ready holds the program up; a broken pipe only loses
// the rest of the print instead of ending the program.
#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

printer_state printer = {-1, false, false, 0, {}, {}};

namespace {

const char* port_path() {
    const char* named = std::getenv(PRINTER_VARIABLE);
    return named && *named ? named : SPOOL_FILE;
}

bool open_port() {
    const char* path = port_path();
    struct stat st;
    bool device = ::stat(path, &st) == 0 && !S_ISREG(st.st_mode);
    int fd;
    if (device) {
        // Not blocking while opening: a pipe without a reader, or a device
        // that is not there, is a printer that is not ready.
        fd = ::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            int flags = ::fcntl(fd, F_GETFL);
            if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        }
    } else {
        fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    }
    if (fd < 0) return false;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &printer.old_sigpipe);
    printer.fd = fd;
    printer.is_device = device;
    printer.pending = 0;
    return true;
}

void flush_port() {
    size_t done = 0;
    while (!printer.lost && done < printer.pending) {
        ssize_t n = ::write(printer.fd, printer.buffer + done, printer.pending - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            printer.lost = true;
            break;
        }
        done += size_t(n);
    }
    printer.pending = 0;
}

} // namespace

int printer_ready() {
    if (printer.fd >= 0) return 1;
    return open_port() ? 1 : 0;
}

void printer_send_byte(uint8_t byte) {
    if (printer.lost) return;
    if (printer.fd < 0 && !open_port()) {
        printer.lost = true; // tried once; the rest of this print is lost too
        return;
    }
    if (printer.pending == PRINTER_BUFFER_SIZE) flush_port();
    printer.buffer[printer.pending++] = byte;
}

void printer_send_text(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        printer_send_byte(*p);
}

void printer_close() {
    bool open = printer.fd >= 0;
    if (open) flush_port();
    printer.lost = false;
    if (!open) return;
    ::close(printer.fd);
    ::sigaction(SIGPIPE, &printer.old_sigpipe, nullptr);
    printer.fd = -1;
    printer.pending = 0;
}
