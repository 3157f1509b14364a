// The title picture: the image block stored in "lion.blz".
#pragma once

// Puts the picture with its top-left corner at (x, y) of the current
// viewport; nothing when the file is missing or does not hold a whole block.
void title_picture(int x, int y);
