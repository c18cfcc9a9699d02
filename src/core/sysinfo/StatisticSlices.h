#pragma once
// A pie slice as the statistics charts show it.

#include <QString>
#include <QtGlobal>

namespace varnelle {

struct PieSlice
{
    QString label;
    double value = 0;   ///< MByte
    quint32 rgb = 0;    ///< 0xRRGGBB
};

} // namespace varnelle
