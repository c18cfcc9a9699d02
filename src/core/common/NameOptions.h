#pragma once
// Options of the name operations that the file and the folder rename tools share.

#include <QtGlobal>

namespace varnelle {

/// "Position From The" / "Remove Digits From The".
enum TPositionFrom : quint8 { pfBeginning, pfEnd };
/// "Upper/Lower Case".
enum TCaseMode : quint8 { cmCapitalize, cmUpperWordBeginnings, cmUpperCase, cmLowerCase, cmInvertCases };

} // namespace varnelle
