#pragma once
// Colour arithmetic of the gradients (multi-colour bands and the gradient panel), kept apart from
// painting so it can be checked by numbers.

#include <QtGlobal>
#include <vector>

namespace varnelle {

struct TRgb
{
    int r = 0, g = 0, b = 0;
    friend bool operator==(const TRgb &, const TRgb &) = default;
};

/// One band of the gradient panel: lines [start, end) along the fill direction.
struct TGradientBand
{
    int start = 0;
    int end = 0;
    TRgb color;
};

enum TFillDirection : quint8 { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };

/// Windows-style MulDiv: a * b / c rounded to nearest, halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

/// Colour of every one-pixel line across a span of `span` lines for a multi-colour gradient
/// (index 0 is the start edge). Later segments overwrite the shared boundary line, as drawing does.
/// Throws std::invalid_argument with the program's German message for fewer than two colours.
std::vector<TRgb> GradientBandLines(int span, const std::vector<TRgb> &colors);

/// The bands of the gradient panel for a size along the fill direction. numberOfColors is
/// clamped to 1..255; the two reversed directions swap begin and end.
std::vector<TGradientBand> GradientFillBands(int size, TRgb begin, TRgb end, int numberOfColors,
                                             TFillDirection direction);

} // namespace varnelle
