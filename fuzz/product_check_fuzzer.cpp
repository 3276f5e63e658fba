// The product check of the workspace rows and of the table on any entry text: no crash, no
// undefined behaviour, and the same trimmed text, pieces and verdict as a reference that reads the
// expression on its own and multiplies with unbounded precision.
//
// Input: the number to compare with in decimal on the first line (taken into 1 .. 2^31 - 1), then
// the entry text. Without a line break all of the input is the entry text and the number is 1.
#include "factorize/productcheck.h"
#include "fuzzsupport.h"
#include "referencestrtoint.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {
constexpr std::int64_t kLargestNumber = 2147483647;

// An exact product of signed 32-bit factors: sign and magnitude in 32-bit limbs, lowest first; no
// limbs means zero.
class BigProduct
{
  public:
    void multiply(std::int32_t factor)
    {
        if (factor < 0)
            m_negative = !m_negative;
        const std::uint64_t size = factor < 0 ? std::uint64_t(-std::int64_t(factor)) : std::uint64_t(factor);
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : m_limbs) {
            const std::uint64_t part = std::uint64_t(limb) * size + carry; // below 2^63 + 2^32
            limb = std::uint32_t(part);
            carry = part >> 32;
        }
        if (carry != 0)
            m_limbs.push_back(std::uint32_t(carry));
        while (!m_limbs.empty() && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    bool isNegative() const { return m_negative && !m_limbs.empty(); }

    // The lowest 64 bits of the magnitude: what a product that silently wrapped would compare with.
    std::uint64_t lowBitsOfSize() const
    {
        std::uint64_t low = 0;
        for (std::size_t i = std::min<std::size_t>(m_limbs.size(), 2); i-- > 0;)
            low = (low << 32) | m_limbs[i];
        return low;
    }

    bool equals(std::int64_t positive) const
    {
        return !isNegative() && m_limbs.size() <= 2 && lowBitsOfSize() == std::uint64_t(positive);
    }

  private:
    bool m_negative = false;
    std::vector<std::uint32_t> m_limbs{1};
};

// The pieces between the stars; a star as the last character starts no further piece, so an
// empty text is one empty piece, and so is a lone star.
std::vector<std::u16string_view> piecesOf(std::u16string_view text)
{
    std::vector<std::u16string_view> pieces;
    std::size_t start = 0;
    for (std::size_t star; (star = text.find(u'*', start)) != std::u16string_view::npos; start = star + 1)
        pieces.push_back(text.substr(start, star - start));
    pieces.push_back(text.substr(start));
    if (!text.empty() && text.back() == u'*')
        pieces.pop_back();
    return pieces;
}

struct ReferenceCheck
{
    std::u16string trimmedText;
    int piecesRead = 0;
    std::optional<std::u16string> unreadablePiece;
    BigProduct product;
};

ReferenceCheck referenceCheck(std::u16string text, ProductEntry entry)
{
    ReferenceCheck check;
    if (!text.empty() && text.front() == u'*')
        text.erase(0, 1);
    if (!text.empty() && text.back() == u'*')
        text.pop_back();
    check.trimmedText = text;
    if (entry == ProductEntry::TableCheck)
        std::erase(text, u' ');
    for (const std::u16string_view piece : piecesOf(text)) {
        ++check.piecesRead;
        const std::optional<std::int32_t> value = piece.empty() ? 0 : referenceStrToInt(piece);
        if (!value) {
            check.unreadablePiece = std::u16string(piece);
            break;
        }
        check.product.multiply(*value);
    }
    return check;
}

std::int64_t numberFromFirstLine(std::string_view line)
{
    std::int64_t number = 0;
    for (std::size_t i = 0; i < line.size() && i < 10 && line[i] >= '0' && line[i] <= '9'; ++i)
        number = number * 10 + (line[i] - '0');
    return number < 1 ? 1 : 1 + (number - 1) % kLargestNumber;
}

void compareChecks(const QString &text, ProductEntry entry, std::int64_t givenNumber)
{
    const ProductCheck check = checkProduct(text, entry);
    const ReferenceCheck expected = referenceCheck(text.toStdU16String(), entry);

    require(check.trimmedText.toStdU16String() == expected.trimmedText, "one star off each end", text);
    const int piecesRead = int(check.values.size()) + (check.unreadablePiece ? 1 : 0);
    require(piecesRead == expected.piecesRead, "pieces read", text);
    require(check.unreadablePiece.has_value() == expected.unreadablePiece.has_value(),
            "stops at a non-number", text);
    if (expected.unreadablePiece) {
        require(check.unreadablePiece->toStdU16String() == *expected.unreadablePiece, "the piece reported",
                text);
        return;
    }

    // Besides the given number, the numbers a wrapped or sign-blind product would wrongly match.
    const std::uint64_t low64 = expected.product.lowBitsOfSize();
    for (const std::uint64_t number : {std::uint64_t(givenNumber), low64, low64 & 0xFFFFFFFFu}) {
        if (number < 1 || number > std::uint64_t(kLargestNumber))
            continue;
        require(check.product.equals(std::int64_t(number)) == expected.product.equals(std::int64_t(number)),
                "the verdict equals the exact product's", text);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t lineBreak = input.find('\n');
    const bool numberGiven = lineBreak != std::string_view::npos;
    const std::int64_t number = numberGiven ? numberFromFirstLine(input.substr(0, lineBreak)) : 1;
    const std::string_view entryBytes = numberGiven ? input.substr(lineBreak + 1) : input;

    for (const QString &text : textsFromBytes(entryBytes.data(), entryBytes.size())) {
        compareChecks(text, ProductEntry::WorkspaceRow, number);
        compareChecks(text, ProductEntry::TableCheck, number);
    }
    return 0;
}
