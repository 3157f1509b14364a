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

printer_state printer = {-1, false, false, 0, {}, {}, 0, 0, false};

namespace {

const char* port_path() {
    const char* named = std::getenv(PRINTER_VARIABLE);
    return named && *named ? named : SPOOL_FILE;
}

// Failures to open a device that waiting does not mend: the name is wrong or
// may not be written. Anything else (no reader on a pipe, a device busy or
// switched off) is a printer that is not ready yet.
bool lasting_failure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case EACCES:
    case EPERM:
    case EROFS:
    case ELOOP:
    case ENAMETOOLONG: return true;
    default: return false;
    }
}

bool open_port() {
    const char* path = port_path();
    struct stat st;
    bool exists = ::stat(path, &st) == 0;
    bool device = exists && !S_ISREG(st.st_mode);
    int fd;
    printer.error = 0;
    if (device) {
        // Not blocking while opening: a pipe without a reader, or a device
        // that is not there, is a printer that is not ready.
        fd = ::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            int flags = ::fcntl(fd, F_GETFL);
            if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        } else if (lasting_failure(errno)) {
            printer.error = errno;
        }
    } else {
        fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        // A file that cannot be opened will not open by waiting.
        if (fd < 0) printer.error = errno;
        printer.created = !exists;
        printer.start_size = exists ? long(st.st_size) : 0;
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
            printer.error = n < 0 ? errno : EIO;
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
        if (!printer.error) printer.error = EAGAIN;
        return;
    }
    if (printer.pending == PRINTER_BUFFER_SIZE) flush_port();
    printer.buffer[printer.pending++] = byte;
}

void printer_send_text(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        printer_send_byte(*p);
}

bool printer_close() {
    bool open = printer.fd >= 0;
    if (open) flush_port();
    bool whole = !printer.lost;
    printer.lost = false;
    if (!open) return whole;
    if (::close(printer.fd) != 0 && whole) {
        whole = false;
        printer.error = errno;
    }
    if (!whole && !printer.is_device) {
        // Half a print would confuse whatever reads the spool next: the file
        // goes back to what it held, or away when this print made it.
        const char* path = port_path();
        int undone = printer.created && printer.start_size == 0
                         ? ::unlink(path)
                         : ::truncate(path, printer.start_size);
        (void)undone; // nothing more can be done: the print is reported lost already
    }
    ::sigaction(SIGPIPE, &printer.old_sigpipe, nullptr);
    printer.fd = -1;
    printer.pending = 0;
    return whole;
}
