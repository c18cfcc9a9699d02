#pragma once
// The tool components' text tables (TLangText, one per text). Each tool keeps its tables in its own
// header below strings/; this header gathers them.

#include "core/common/LangText.h"

// one include per tool, kept sorted
#include "core/common/strings/DialogStrings.h"
#include "core/common/strings/ExplorerStrings.h"
#include "core/common/strings/FileRenamingStrings.h"
#include "core/common/strings/PreviewStrings.h"
#include "core/common/strings/RenameStrings.h"
