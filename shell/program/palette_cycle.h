// The colours that move by themselves during play: the water ripples, and one colour pulses.
#pragma once

// Shows the game palette when a step was due.
void CyclePaletteColours();
