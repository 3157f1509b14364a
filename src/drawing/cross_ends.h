// The cross of the size of the ordinary with shaped ends: flory, moline,
// pattée, botonny, crosslet, potent. A cross of such a form stands alone as
// a picture charge; between charges or charged it is the ordinary.
#pragma once

// Draws ega.now's cross with the ends of its form (ega.now.cross_ends, a
// picture variant digit) in the turn's tincture, its lower arm pointed when
// ega.now.cross_fitchy; its arms' reach divided by `shrink` (a cross couped).
void draw_cross_ends(double shrink = 1);
