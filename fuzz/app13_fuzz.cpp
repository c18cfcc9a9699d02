// The APP13 writer's input: fields typed by the user and any source file. The first input line
// holds "index=value" fields separated by '\x01', the rest is the source picture. The datasets
// read back from the written segment must write the same datasets again, and the bytes after
// the leading segments must be copied unchanged.
#include "core/info/IptcWriter.h"

#include <cstddef>
#include <cstdint>

using namespace varnelle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nl = bytes.indexOf('\n');
    const QByteArray fields = nl < 0 ? bytes : bytes.left(nl);
    const QByteArray source = nl < 0 ? QByteArray() : bytes.mid(nl + 1);
    std::vector<IptcEntry> entries;
    for (const QByteArray &f : fields.split('\x01')) {
        const qsizetype eq = f.indexOf('=');
        if (eq <= 0)
            continue;
        entries.push_back({f.left(eq).toInt() % 60, QString::fromUtf8(f.mid(eq + 1))});
    }
    const auto segment = IptcWriter::App13Segment(entries);
    if (segment) {
        const auto parsed = IptcWriter::ParseApp13Payload(segment->mid(4));
        if (IptcWriter::IimDatasets(parsed) != IptcWriter::IimDatasets(entries))
            __builtin_trap();
    }
    const auto out = IptcWriter::ComposePicture(source, entries, false);
    if (out && !out->startsWith("\xFF\xD8"))
        __builtin_trap();
    if (!out && source.startsWith("\xFF\xD8") && segment)
        __builtin_trap();
    return 0;
}
