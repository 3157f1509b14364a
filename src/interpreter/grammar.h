// The grammar of ordinaries and charges: it reads the classified words after
// the field and draws each group as it completes.
#pragma once

void parse_charges();
