/*
 * Trims, changes case and converts integers byte by byte, with no locale involved. The
 * string-to-integer functions rest on TryStrToInt64, which parses and checks for overflow; the int
 * forms add a range check, the Def forms turn a failure into the given default, and the plain
 * forms turn it into EConvertError.
 */
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/sistema/Excecoes.h"
#include <limits>

namespace {

// The cast matters where char is signed: the bytes of accented UTF-8 letters would be negative and
// count as blanks.
bool Branco(char c) { return static_cast<unsigned char>(c) <= ' '; }

} // namespace

std::string TrimLeft(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && Branco(s[i]))
        ++i;
    return s.substr(i);
}

std::string TrimRight(const std::string& s)
{
    std::size_t n = s.size();
    while (n > 0 && Branco(s[n - 1]))
        --n;
    return s.substr(0, n);
}

std::string Trim(const std::string& s) { return TrimRight(TrimLeft(s)); }

std::string UpperCase(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return r;
}

std::string LowerCase(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return r;
}

bool SameText(const std::string& a, const std::string& b) { return UpperCase(a) == UpperCase(b); }

std::string IntToStr(long long v) { return std::to_string(v); }

// Leaves v untouched on failure. The sign comes before the base mark, so "-$1F" gives -31, and 0x
// is taken as well as $.
bool TryStrToInt64(const std::string& s, int64_t& v)
{
    const std::string t = Trim(s);
    std::size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negativo = t[i++] == '-';
    int base = 10;
    if (i < t.size() && t[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing left after the sign or base mark, as in "-" or "$", is no number.
    if (i >= t.size())
        return false;
    // Accumulate negatively so that the smallest value fits.
    int64_t acc = 0;
    const int64_t minimo = std::numeric_limits<int64_t>::min();
    for (; i < t.size(); ++i) {
        const char c = t[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        // Tests before multiplying, since signed overflow is undefined. The division rounds toward
        // zero: in base 10, with acc at -922337203685477580, the digit 8 still fits and 9 is
        // refused.
        if (acc < (minimo + d) / base)
            return false;
        acc = acc * base - d;
    }
    if (!negativo) {
        // The smallest value has no positive counterpart: 9223372036854775808 fails without the
        // minus sign.
        if (acc == minimo)
            return false;
        acc = -acc;
    }
    v = acc;
    return true;
}

int64_t StrToInt64(const std::string& s)
{
    int64_t v;
    if (!TryStrToInt64(s, v))
        throw EConvertError("'" + s + "' is not a valid integer value");
    return v;
}

int64_t StrToInt64Def(const std::string& s, int64_t padrao)
{
    int64_t v;
    return TryStrToInt64(s, v) ? v : padrao;
}

bool TryStrToInt(const std::string& s, int& v)
{
    int64_t v64;
    if (!TryStrToInt64(s, v64) || v64 < std::numeric_limits<int>::min() || v64 > std::numeric_limits<int>::max())
        return false;
    v = int(v64);
    return true;
}

int StrToInt(const std::string& s)
{
    int v;
    if (!TryStrToInt(s, v))
        throw EConvertError("'" + s + "' is not a valid integer value");
    return v;
}

int StrToIntDef(const std::string& s, int padrao)
{
    int v;
    return TryStrToInt(s, v) ? v : padrao;
}
