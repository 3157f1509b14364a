// The grammar of ordinaries and charges. It arrives with the picture charges;
// until then a blazon draws its field alone.
#include "interpreter/grammar.h"

void parse_charges() {}
