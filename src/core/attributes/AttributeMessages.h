#pragma once
// Text made from the engine's checks and reports, for the widget and the command line.

#include "core/attributes/AttributeTask.h"

namespace varnelle {

/// The message of a check; information boxes for the "nothing to change" checks.
QString AttributeCheckText(const AttributeCheck &check, TLanguage language);
/// The confirmation question before a run (empty in languages without a text).
QString AttributeConfirmText(TUseAttrFor useFor, TLanguage language);
/// What an undo could not restore (at most ten paths); empty when everything was restored.
QString AttributeUndoText(const AttributeUndoReport &report, TLanguage language);

} // namespace varnelle
