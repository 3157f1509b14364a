// The Varloms program: the real window backend, then the start-up sequence.
#include "app/startup.h"

int main() {
    return varloms_main(display_kind::window);
}
