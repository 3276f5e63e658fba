// StrToInt on any text: no crash, no undefined behaviour, no read outside the text, and the same
// result as the independent reference.
#include "fuzzsupport.h"
#include "referencestrtoint.h"
#include "widgets/strtoint.h"

#include <algorithm>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    for (const QString &text : textsFromBytes(reinterpret_cast<const char *>(data), size)) {
        const std::u16string units = text.toStdU16String();
        // An exactly sized copy, so that AddressSanitizer sees any read past the view's end.
        const auto exact = std::make_unique<char16_t[]>(units.size());
        std::copy(units.begin(), units.end(), exact.get());
        const QStringView view(exact.get(), qsizetype(units.size()));
        require(StrToInt(view) == referenceStrToInt(units), "StrToInt follows the conversion rules", text);
    }
    return 0;
}
