// Turning the panel's parameter texts into FigureParameters and PenSettings.
#pragma once

// Reads the parameter boxes, the pen style value and the Flower and Ribbon
// switches of the panel. Fails with a vb::Error at the failing field; the
// fields converted before it keep their new values.
void ReadFigureParameters();

// Fills in the fall-backs, the random figure, the scales, the amplitude
// shifts and the offset correction.
void CompleteFigureParameters();
