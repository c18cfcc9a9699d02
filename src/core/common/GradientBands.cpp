/*
 * Turns gradient settings into plain colour numbers. GradientBandLines gives each one-pixel line
 * of a multi-colour span its colour, segment by segment. GradientFillBands splits a two-colour
 * panel into equal bands with stepped colours. Both rely on the rounding helpers here.
 */
#include "core/common/GradientBands.h"

#include <algorithm>
#include <stdexcept>

namespace varnelle {

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const qint64 num = qint64(a) * b;
    const bool negative = (num < 0) != (c < 0);
    const qint64 n = num < 0 ? -num : num;
    const qint64 d = c < 0 ? -qint64(c) : c;
    // Adding half the divisor before dividing rounds the magnitude to nearest. For example 1*5/2
    // gives (10+2)/4 = 3, and -1*5/2 gives -3.
    const qint64 q = (2 * n + d) / (2 * d);  // halves away from zero
    return int(negative ? -q : q);
}

namespace {

// Segment length: span / n rounded to nearest, halves to even.
int roundedSegment(int span, int n)
{
    int q = span / n;
    const int r = span % n;
    // Ties go to the even quotient: span 10 over 4 segments stays 2, while span 6 over 4 rounds up
    // from 1 to 2.
    if (2 * r > n || (2 * r == n && (q & 1)))
        ++q;
    return q;
}

int channel(int from, int to, int i, int e)
{
    // e == 0 would divide by zero: a single line keeps the segment's first colour.
    if (e <= 0)
        return from;
    // trunc() of the whole value, which is never negative: floor the fraction.
    const qint64 num = qint64(to - from) * i;
    qint64 q = num / e;
    // C++ division truncates toward zero, so a negative quotient with a remainder is stepped down.
    // For 255 to 0 at i=1, e=2, -255/2 = -127 is floored to -128, giving colour 127.
    if (num % e != 0 && num < 0)
        --q;
    return from + int(q);
}

} // namespace

std::vector<TRgb> GradientBandLines(int span, const std::vector<TRgb> &colors)
{
    if (colors.size() < 2)
        throw std::invalid_argument("Es müssen mindestens zwei Farben angegeben werden.");
    std::vector<TRgb> lines(std::max(span, 0));
    if (span <= 0)
        return lines;
    const int n = int(colors.size()) - 1;
    const int s = roundedSegment(span, n);
    for (int j = 0; j < n; ++j) {
        const int e = (j == n - 1) ? span - j * s - 1 : s;
        const TRgb &c0 = colors[j];
        const TRgb &c1 = colors[j + 1];
        for (int i = 0; i <= e; ++i) {
            const int offset = j * s + i;
            if (offset < 0 || offset >= span)
                continue;  // drawing outside the rectangle shows nothing
            lines[offset] = {channel(c0.r, c1.r, i, e), channel(c0.g, c1.g, i, e),
                             channel(c0.b, c1.b, i, e)};
        }
    }
    return lines;
}

std::vector<TGradientBand> GradientFillBands(int size, TRgb begin, TRgb end, int numberOfColors,
                                             TFillDirection direction)
{
    const int n = std::clamp(numberOfColors, 1, 255);
    if (direction == fdBottomToTop || direction == fdRightToLeft)
        std::swap(begin, end);
    std::vector<TGradientBand> bands;
    bands.reserve(n);
    for (int k = 0; k < n; ++k) {
        TGradientBand band;
        band.start = MulDiv(k, size, n);
        band.end = MulDiv(k + 1, size, n);
        if (n < 2) {
            band.color = begin;
        } else {
            band.color = {begin.r + MulDiv(k, end.r - begin.r, n - 1),
                          begin.g + MulDiv(k, end.g - begin.g, n - 1),
                          begin.b + MulDiv(k, end.b - begin.b, n - 1)};
        }
        bands.push_back(band);
    }
    return bands;
}

} // namespace varnelle
