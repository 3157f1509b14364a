// The first parallel port: the printer the program prints on. It is the
// device or file named by the environment variable VARLOMS_PRINTER when that
// is set (a printer's device, a named pipe that a print spooler reads), and
// otherwise the spool file "lpt1.prn" in the current directory. Every print
// is appended to what the file already holds; the preview tool
// (varloms-prn2png) shows a spool file as the paper would look.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>

constexpr const char* PRINTER_VARIABLE = "VARLOMS_PRINTER";
constexpr const char* SPOOL_FILE = "lpt1.prn";
constexpr size_t PRINTER_BUFFER_SIZE = 4096;

struct printer_state {
    int fd;         // the open port, or -1 while it is closed
    bool is_device; // the port is a device or pipe, not a plain file
    bool lost;      // opening or a write failed: the rest of this print goes nowhere
    size_t pending; // bytes in `buffer` not yet written
    uint8_t buffer[PRINTER_BUFFER_SIZE]; // bytes on their way to the port
    struct sigaction old_sigpipe;        // what a broken pipe did before the port opened
    int error;       // errno of the failure that lost this print, or that the port
                     // cannot be opened at all; 0 when there was none
    long start_size; // a spool file's length before this print
    bool created;    // this print created the spool file
};

extern printer_state printer;

// 1 when the port can take bytes: it is open, or it opens now. A file is
// always ready (unless it cannot be created); a device or pipe that cannot be
// opened for writing at once (no reader on the pipe, a printer switched off)
// is not. When the port cannot be opened for a reason that waiting does not
// mend (a file or directory that cannot be created, no permission, a
// directory named), `printer.error` tells why.
int printer_ready();
// Sends one byte. A port that is not open is opened first; when that fails,
// or a write fails, the byte is dropped and so is the rest of the print.
void printer_send_byte(uint8_t byte);
// Sends the bytes of a text, unchanged.
void printer_send_text(const char* text);
// Writes out what is pending and closes the port: the end of one print.
// Returns false when some of the print was lost (`printer.error` tells why);
// a spool file is then cut back to what it held before the print, so that it
// never holds half a print.
bool printer_close();
