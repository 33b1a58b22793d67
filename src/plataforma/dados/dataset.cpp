/*
 * Keeps a table of typed values in memory and gives it a cursor, editing, ordering, filtering,
 * searching and aggregates. Rows sit in m_linhas in their own order, while m_visao lists the
 * numbers of the rows that pass the filter, sorted by the current keys; m_pos is a place in that
 * view, not a row number. Edits go to m_buffer, and only Post carries them into a row and puts
 * that row in its place in the view. Values convert through TValor, and TField converts to its
 * field type before it hands a value to the dataset. Rows may arrive in blocks, so operations that
 * need the whole result load the rest first. Observers hear of changes through Avisar unless the
 * controls are disabled.
 */
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/filtro.h"
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Changes only the letters a to z; other bytes, such as those of accented UTF-8 characters, pass
// through untouched.
std::string Maiusculas(const std::string& s)
{
    std::string r = s;
    for (auto& c : r)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return r;
}

// Folds case as Maiusculas does, but without building copies, since field and parameter lookups
// call it for one name after another.
bool MesmoNome(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = char(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

std::string Aparar(const std::string& s)
{
    size_t i = s.find_first_not_of(" \t\r\n");
    if (i == std::string::npos)
        return {};
    size_t f = s.find_last_not_of(" \t\r\n");
    return s.substr(i, f - i + 1);
}

// Splits at semicolons, trims the pieces and drops empty ones: "A; ;B;" gives "A" and "B". The
// loop ends because the last piece sets i one past the length.
std::vector<std::string> Partes(const std::string& lista)
{
    std::vector<std::string> r;
    size_t i = 0;
    while (i <= lista.size()) {
        size_t f = lista.find(';', i);
        if (f == std::string::npos)
            f = lista.size();
        std::string p = Aparar(lista.substr(i, f - i));
        if (!p.empty())
            r.push_back(p);
        i = f + 1;
    }
    return r;
}

std::string Dois(int v)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::string TextoData(TDateTime d)
{
    auto p = DecodeDate(d);
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", p.dia, p.mes, p.ano);
    return b;
}

std::string TextoHora(TDateTime d)
{
    auto h = DecodeTime(d);
    return Dois(h.hora) + ":" + Dois(h.minuto) + ":" + Dois(h.segundo);
}

// Money with a decimal comma and no trailing zeros, as the Brazilian locale writes it.
std::string TextoMoeda(int64_t bruto)
{
    // Asking for four decimals guarantees a comma, which stops the removal of zeros before it
    // reaches the whole part: "12,5000" becomes "12,5", and "100,0000" becomes "100," and then
    // "100".
    std::string s = Currency::DeBruto(bruto).Formatar(4, false);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == ',')
        s.pop_back();
    return s;
}

std::string TextoReal(double d)
{
    if (std::isnan(d) || std::isinf(d))
        return d != d ? "NAN" : (d > 0 ? "INF" : "-INF");
    char b[40];
    // Takes the shortest of 15, 16 or 17 significant digits that reads back as the same double, so
    // 0.1 shows as 0,1 and no value loses precision.
    for (int prec = 15; prec <= 17; ++prec) {
        std::snprintf(b, sizeof b, "%.*g", prec, d);
        if (std::strtod(b, nullptr) == d)
            break;
    }
    std::string s = b;
    for (auto& c : s)
        if (c == '.')
            c = ',';
    return s;
}

// Reads a number written with a decimal comma or point ("1.234,5" or "1234.5").
bool LerNumero(const std::string& texto, double& d)
{
    std::string s = Aparar(texto);
    if (s.empty())
        return false;
    // A comma marks the decimals, so points are then thousands separators and are dropped:
    // "1.234,5" becomes "1234.5". Without a comma the point stays decimal, and "1.234" is a little
    // over one.
    if (s.find(',') != std::string::npos) {
        std::string t;
        for (char c : s)
            if (c == ',')
                t += '.';
            else if (c != '.')
                t += c;
        s = t;
    }
    char* fim = nullptr;
    d = std::strtod(s.c_str(), &fim);
    return fim && *fim == 0;
}

bool LerInteiro(const std::string& texto, int64_t& v)
{
    std::string s = Aparar(texto);
    if (s.empty())
        return false;
    char* fim = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    long long r = std::strtoll(s.c_str(), &fim, 10);
    if (!fim || *fim != 0 || errno == ERANGE)
        return false;
    v = r;
    return true;
}

// Exact money from text: "12,3456", "-0.5", "1.234,56". Without a comma a point is the decimal
// separator (the way SQL writes numbers); the money type reads the rest.
bool LerMoeda(const std::string& texto, int64_t& bruto)
{
    std::string s = Aparar(texto);
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    if (s.empty())
        return false;
    // One point becomes the decimal comma, so "1.234" means 1,234 with three decimals. Two points
    // without a comma, as in "1.234.567", are refused.
    if (s.find(',') == std::string::npos) {
        size_t ponto = s.find('.');
        if (ponto != std::string::npos) {
            if (s.find('.', ponto + 1) != std::string::npos)
                return false;
            s[ponto] = ',';
        }
    }
    try {
        bruto = Currency::Ler(s).Bruto();
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

// Accepts day/month/year or year-month-day, each with an optional time, or a time alone. d is
// written only on success; false means the text did not fit.
bool LerData(const std::string& texto, TDateTime& d)
{
    std::string s = Aparar(texto);
    int a = 0, m = 0, di = 0, h = 0, mi = 0, se = 0, ms = 0;
    int n = 0;
    // %n records where the date ended, so that the rest can be read as a time. The test a > 31
    // keeps a text such as "10-12-24" from being taken as a year-first date.
    if (std::sscanf(s.c_str(), "%d/%d/%d %n", &di, &m, &a, &n) == 3 ||
        (std::sscanf(s.c_str(), "%d-%d-%d%n", &a, &m, &di, &n) == 3 && a > 31)) {
        std::string resto = Aparar(s.substr(size_t(n)));
        if (!resto.empty() && resto[0] == 'T')
            resto = resto.substr(1);
        if (!resto.empty() && std::sscanf(resto.c_str(), "%d:%d:%d", &h, &mi, &se) < 2)
            return false;
        // Fractions of a second are decimals: ".5" is half a second; the server writes four places.
        size_t ponto = resto.find('.');
        // Exactly three places are read and missing ones count as zero: ".5" gives 500 ms and
        // ".1234" gives 123 ms.
        if (ponto != std::string::npos)
            for (size_t k = ponto + 1; k < ponto + 4; ++k)
                ms = ms * 10 + (k < resto.size() && std::isdigit((unsigned char)resto[k]) ? resto[k] - '0' : 0);
        if (!IsValidDate(a, m, di) || h > 23 || mi > 59 || se > 59)
            return false;
        d = EncodeDate(a, m, di) + EncodeTime(h, mi, se, ms);
        return true;
    }
    if (std::sscanf(s.c_str(), "%d:%d:%d", &h, &mi, &se) >= 2 && h < 24 && mi < 60 && se < 60) {
        d = EncodeTime(h, mi, se);
        return true;
    }
    return false;
}

[[noreturn]] void NaoConverte(const std::string& s, const char* tipo)
{
    throw EConvertError("'" + s + "' is not a valid " + tipo);
}

// Counts UTF-8 characters by their lead bytes, so a cut at the result never splits one: two
// characters of "ação" take 1 + 2 = 3 bytes. The final min covers a text that ends in the middle
// of a character.
size_t BytesDeCaracteres(const std::string& s, int n)
{
    size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        unsigned char c = (unsigned char)s[i];
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    return std::min(i, s.size());
}

}  // namespace

// ---------------------------------------------------------------- TValor

std::string TValor::AsString() const
{
    switch (m_tipo) {
    case Nulo: return {};
    case Inteiro: return std::to_string(m_i);
    case Real: return TextoReal(m_d);
    case Moeda: return TextoMoeda(m_i);
    case Texto:
    case Bytes: return m_s;
    case Logico: return m_i ? "True" : "False";
    case DataHora: {
        // The whole part is the day and the fraction the time. Day zero with a time prints the
        // time only; a fraction up to 1e-9 of a day, under a tenth of a millisecond, counts as no
        // time.
        double dia = std::trunc(m_d);
        bool temHora = std::fabs(m_d - dia) > 1e-9;
        if (dia == 0 && temHora)
            return TextoHora(m_d);
        return temHora ? TextoData(m_d) + " " + TextoHora(m_d) : TextoData(m_d);
    }
    }
    return {};
}

int64_t TValor::AsLargeInt() const
{
    switch (m_tipo) {
    case Nulo: return 0;
    case Inteiro:
    case Logico: return m_i;
    // llround takes halves away from zero, so a real 2.5 gives 3, whereas the money value 2,5
    // below gives 2.
    case Real:
    case DataHora: return int64_t(std::llround(m_d));
    case Moeda: {
        // Rounds half to even as the money type converts to an integer.
        int64_t q = m_i / 10000, r = m_i % 10000;
        // Raw 25000 (2,5) leaves q = 2 and r = 5000 and stays 2 because 2 is even; 35000 gives 4
        // and -35000 gives -4.
        if (r > 5000 || (r == 5000 && (q & 1)))
            ++q;
        else if (r < -5000 || (r == -5000 && (q & 1)))
            --q;
        return q;
    }
    case Texto:
    case Bytes: {
        int64_t v;
        if (!LerInteiro(m_s, v))
            NaoConverte(m_s, "integer value");
        return v;
    }
    }
    return 0;
}

double TValor::AsFloat() const
{
    switch (m_tipo) {
    case Nulo: return 0;
    case Inteiro:
    case Logico: return double(m_i);
    case Moeda: return double(m_i) / 10000.0;
    case Real:
    case DataHora: return m_d;
    case Texto:
    case Bytes: {
        double d;
        if (!LerNumero(m_s, d))
            NaoConverte(m_s, "floating point value");
        return d;
    }
    }
    return 0;
}

// Text goes through LerMoeda rather than a double, so its decimals arrive exactly; integers are
// scaled by 10000 to the raw unit.
Currency TValor::AsCurrency() const
{
    switch (m_tipo) {
    case Nulo: return Currency();
    case Inteiro:
    case Logico: return Currency::DeBruto(m_i * 10000);
    case Moeda: return Currency::DeBruto(m_i);
    case Real:
    case DataHora: return Currency::DeDouble(m_d);
    case Texto:
    case Bytes: {
        int64_t b;
        if (!LerMoeda(m_s, b))
            NaoConverte(m_s, "currency value");
        return Currency::DeBruto(b);
    }
    }
    return Currency();
}

TDateTime TValor::AsDateTime() const
{
    switch (m_tipo) {
    case Nulo: return 0;
    case Texto:
    case Bytes: {
        TDateTime d;
        if (!LerData(m_s, d))
            NaoConverte(m_s, "date and time");
        return d;
    }
    // Numbers are taken as a count of days with the time as fraction, the same form a TDateTime
    // has.
    default: return AsFloat();
    }
}

// Text must be one of the listed words, in either case and with blanks around it allowed. Empty
// text is false, while any other word raises EConvertError; numbers are true when not zero.
bool TValor::AsBoolean() const
{
    switch (m_tipo) {
    case Nulo: return false;
    case Texto:
    case Bytes: {
        std::string s = Maiusculas(Aparar(m_s));
        if (s == "TRUE" || s == "T" || s == "S" || s == "1")
            return true;
        if (s == "FALSE" || s == "F" || s == "N" || s == "0" || s.empty())
            return false;
        NaoConverte(m_s, "boolean value");
    }
    case Real:
    case DataHora: return m_d != 0;
    default: return m_i != 0;
    }
}

// Lets a temporary text move into a text field without copying its characters. The remaining cases
// go to the const overload; as_const is needed there, or the call would not leave the lvalue to
// that overload explicitly.
TValor TValor::Para(TFieldType t) &&
{
    if (m_tipo == Texto && (t == ftString || t == ftFixedChar || t == ftWideString || t == ftMemo || t == ftWideMemo))
        return std::move(*this);
    return std::as_const(*this).Para(t);
}

// Null stays null whatever the type, and a value already of the right kind is returned as it is.
// The other cases go through the As methods, so text that does not read as the target type raises
// EConvertError.
TValor TValor::Para(TFieldType t) const&
{
    if (IsNull())
        return *this;
    switch (t) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftMemo:
    case ftWideMemo: return m_tipo == Texto ? *this : TValor(AsString());
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint: return m_tipo == Inteiro ? *this : TValor((long long)AsLargeInt());
    case ftBoolean: return m_tipo == Logico ? *this : TValor(AsBoolean());
    case ftFloat:
    case ftFMTBcd: return m_tipo == Real ? *this : TValor(AsFloat());
    case ftCurrency:
    case ftBCD: return m_tipo == Moeda ? *this : TValor(AsCurrency());
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp: return m_tipo == DataHora ? *this : Data(AsDateTime());
    case ftBlob:
    case ftBytes:
    case ftVarBytes: return m_tipo == Bytes ? *this : Binario(AsString());
    default: return *this;
    }
}

// Returns a negative number, zero or a positive number. Sorting, Locate and the MIN and MAX
// aggregates rely on it, so a change here alters all of them.
int TValor::Comparar(const TValor& a, const TValor& b, bool semCaixa)
{
    // Null sorts before any value and equals only another null.
    if (a.IsNull() || b.IsNull())
        return int(!a.IsNull()) - int(!b.IsNull());
    bool textoA = a.m_tipo == Texto || a.m_tipo == Bytes, textoB = b.m_tipo == Texto || b.m_tipo == Bytes;
    if (textoA && textoB) {
        // Unicode comparison is needed here because folding bytes would not match "Ç" with "ç".
        if (semCaixa)
            return QString::fromUtf8(a.m_s.data(), qsizetype(a.m_s.size()))
                .compare(QString::fromUtf8(b.m_s.data(), qsizetype(b.m_s.size())), Qt::CaseInsensitive);
        int c = a.m_s.compare(b.m_s);
        return (c > 0) - (c < 0);
    }
    if (textoA || textoB) {
        // Text against a number: compare as numbers when the text reads as one, else as texts.
        const TValor& t = textoA ? a : b;
        double d;
        // "10" against the integer 9 compares as 10 > 9, where a text comparison would put "10"
        // first. Text that is no number, such as a date, is compared with the other side's
        // AsString.
        if (LerNumero(t.m_s, d)) {
            double x = textoA ? d : a.AsFloat(), y = textoA ? b.AsFloat() : d;
            return (x > y) - (x < y);
        }
        return Comparar(TValor(a.AsString()), TValor(b.AsString()), semCaixa);
    }
    bool inteiros = (a.m_tipo == Inteiro || a.m_tipo == Logico || a.m_tipo == Moeda) &&
                    (b.m_tipo == Inteiro || b.m_tipo == Logico || b.m_tipo == Moeda);
    if (inteiros) {
        // Integers are scaled to the raw money unit so that both sides compare exactly: 2 becomes
        // 20000 against 15000 for 1,5. The 128-bit type keeps the product from overflowing.
        __int128 x = a.m_tipo == Moeda ? __int128(a.m_i) : __int128(a.m_i) * 10000;
        __int128 y = b.m_tipo == Moeda ? __int128(b.m_i) : __int128(b.m_i) * 10000;
        return (x > y) - (x < y);
    }
    double x = a.AsFloat(), y = b.AsFloat();
    return (x > y) - (x < y);
}

// ---------------------------------------------------------------- TField

TField::TField(TDataSet& ds, int indice, std::string nome, TFieldType tipo, int tamanho, int escala)
    : m_ds(ds), m_indice(indice), m_nome(std::move(nome)), m_tipo(tipo), m_tamanho(tamanho), m_escala(escala)
{
}

TValor TField::Value() const
{
    return m_ds.ValorCampo(m_indice);
}

// The field type shapes the text: a date field gives only the date even when its value carries a
// time.
std::string TField::AsString() const
{
    return Texto(m_ds.ValorCampo(m_indice), false);
}

TValor TField::OldValue() const
{
    return m_ds.ValorOriginal(m_indice);
}

// Converts to the field's type first, so a value that does not convert raises before the buffer is
// touched. The dataset then refuses the write unless a record is being edited or inserted.
void TField::Value(TValor&& v)
{
    TValor c = std::move(v).Para(m_tipo);
    if ((m_tipo == ftString || m_tipo == ftFixedChar || m_tipo == ftWideString) && m_tamanho > 0 && !c.IsNull()) {
        // A text field keeps at most its size in characters, as a string field does.
        const std::string& s = c.TextoBruto();
        size_t n = BytesDeCaracteres(s, m_tamanho);
        if (n < s.size())
            c = TValor(s.substr(0, n));
    }
    m_ds.ValorCampo(m_indice, std::move(c));
}

// Serves both plain and masked output. The mask applies only when pFormatado is set, and the
// numeric one only to integer, real and money values; null gives an empty text in either case.
std::string TField::Texto(const TValor& v, bool pFormatado) const
{
    if (v.IsNull())
        return {};
    switch (m_tipo) {
    case ftDate: return TextoData(v.AsDateTime());
    case ftTime:
        // A time shown without its seconds ("hh:nn", the lesson times).
        if (pFormatado && (m_formato == "hh:nn" || m_formato == "hh:mm"))
            return TextoHora(v.AsDateTime()).substr(0, 5);
        return TextoHora(v.AsDateTime());
    default:
        if (pFormatado && !m_formato.empty() &&
            (v.tipo() == TValor::Inteiro || v.tipo() == TValor::Real || v.tipo() == TValor::Moeda)) {
            // The mask's digits after its point (the money type keeps four); a comma groups thousands; the
            // zeros before the point are the least digits of the whole part ("000000": 31 as 000031).
            const std::string mascara = m_formato.substr(0, m_formato.find(';'));
            // For "#,##0.00" the point is at 5 and the digits end at 8, which gives two decimals,
            // one obligatory whole digit and grouping. A mask without a point puts ponto at its
            // end and yields no decimals.
            const size_t ponto = std::min(mascara.find('.'), mascara.size());
            const size_t fim = std::min(mascara.find_first_not_of("0#", ponto + 1), mascara.size());
            const int casas = ponto < fim ? int(std::min<size_t>(fim - ponto - 1, 4)) : 0;
            const size_t zeros = size_t(std::count(mascara.begin(), mascara.begin() + long(ponto), '0'));
            const bool milhares = mascara.find(',') != std::string::npos;
            std::string t = v.AsCurrency().Formatar(casas, false);
            // The sign is left out of the count and the zeros go in after it: -7 under "000"
            // becomes "-007".
            const size_t sinal = !t.empty() && t[0] == '-' ? 1 : 0;
            const size_t inteiro = std::min(t.find(','), t.size()) - sinal;
            if (inteiro < zeros)
                t.insert(sinal, zeros - inteiro, '0');
            // Works leftwards from the comma: "1234567,89" has it at 7, so points go in at 4 and
            // then at 1, giving "1.234.567,89". Starting past the sign avoids "-.123".
            if (milhares)
                for (size_t i = std::min(t.find(','), t.size()); i > sinal + 3; i -= 3)
                    t.insert(i - 3, 1, '.');
            return t;
        }
        return v.AsString();
    }
}

// ---------------------------------------------------------------- TFieldDefs

void TFieldDefs::Add(const std::string& nome, TFieldType tipo, int tamanho, bool obrigatorio)
{
    TFieldDef d;
    d.Name = nome;
    d.DataType = tipo;
    d.Size = tamanho;
    d.Required = obrigatorio;
    if (tipo == ftBCD || tipo == ftFMTBcd) {
        // Decimal fields are sized by their decimals.
        d.Scale = tamanho > 0 ? tamanho : 4;
        d.Size = d.Scale;
    }
    m_defs.push_back(d);
}

// Names match without regard to case and the first match wins; -1 means there is none.
int TFieldDefs::IndexOf(const std::string& nome) const
{
    for (size_t i = 0; i < m_defs.size(); ++i)
        if (MesmoNome(m_defs[i].Name, nome))
            return int(i);
    return -1;
}

// ---------------------------------------------------------------- TParam(s)

void TParam::ValorLinha(int i, const TValor& v)
{
    if (i < 0)
        throw EDatabaseError("Parameter '" + m_nome + "': invalid array row " + std::to_string(i));
    // The array grows to reach row i, and rows skipped on the way stay null.
    if (size_t(i) >= m_linhas.size())
        m_linhas.resize(size_t(i) + 1);
    m_linhas[size_t(i)] = v;
}

// A row outside the array reads as null instead of raising, unlike the setter with a negative
// index.
TValor TParam::ValorLinha(int i) const
{
    if (i >= 0 && size_t(i) < m_linhas.size())
        return m_linhas[size_t(i)];
    return TValor();
}

TParam* TParams::FindParam(const std::string& nome)
{
    for (auto& p : m_params)
        if (MesmoNome(p->Name(), nome))
            return p.get();
    return nullptr;
}

TParam& TParams::ParamByName(const std::string& nome)
{
    if (TParam* p = FindParam(nome))
        return *p;
    throw EDatabaseError("Parameter '" + nome + "' not found");
}

// Adding a name that exists returns the existing parameter with its value. Parameters are held by
// pointer, so references to them stay good when the list grows.
TParam& TParams::Add(const std::string& nome)
{
    if (TParam* p = FindParam(nome))
        return *p;
    m_params.push_back(std::make_unique<TParam>(nome));
    return *m_params.back();
}

// Builds a fresh list in which a name repeated in any case appears once. The old parameters go
// away with their values, so pointers from FindParam must not be kept across this call.
void TParams::Redefinir(const std::vector<std::string>& nomes)
{
    std::vector<std::unique_ptr<TParam>> novos;
    for (const auto& n : nomes) {
        bool repetido = false;
        for (auto& p : novos)
            repetido = repetido || MesmoNome(p->Name(), n);
        if (repetido)
            continue;
        novos.push_back(std::make_unique<TParam>(n));
    }
    m_params = std::move(novos);
}

// ---------------------------------------------------------------- TDataSet

TDataSet::TDataSet() = default;
TDataSet::~TDataSet() = default;

void TDataSet::Open()
{
    if (Active())
        return;
    // Fields must exist before Abrir, which resolves the order and filter against them. Opening an
    // open dataset does nothing.
    CriarCampos(std::vector<TFieldDef>(m_defs.begin(), m_defs.end()));
    m_linhas.clear();
    Abrir();
}

void TDataSet::Close()
{
    Fechar();
}

// Replaces the field objects, so a TField pointer or reference obtained before a reopen is no
// longer valid. Settings carry over only when both name and type match.
void TDataSet::CriarCampos(const std::vector<TFieldDef>& defs)
{
    // Display settings of fields that stay survive a reopen (grids hide or relabel fields once).
    std::vector<std::unique_ptr<TField>> velhos = std::move(m_campos);
    m_campos.clear();
    for (const auto& d : defs) {
        auto f = std::make_unique<TField>(*this, int(m_campos.size()), d.Name, d.DataType, d.Size, d.Scale);
        f->Required(d.Required);
        for (auto& v : velhos)
            if (v && MesmoNome(v->FieldName(), d.Name) && v->DataType() == d.DataType) {
                // A label equal to the field's name counts as not set and is passed on as empty.
                f->DisplayLabel(v->DisplayLabel() == v->FieldName() ? std::string() : v->DisplayLabel());
                f->Visible(v->Visible());
                f->DisplayWidth(v->DisplayWidth());
            }
        m_campos.push_back(std::move(f));
    }
}

void TDataSet::Abrir()
{
    // Order and filter name fields by position: resolve both against the new fields before the view is
    // built. A field the new structure lacks fails the open and leaves the dataset closed.
    auto ordem = LerOrdem(m_indice.empty() ? m_ordemDoIndice : m_indice);
    std::shared_ptr<NoFiltro> filtro;
    if (!Aparar(m_filtroTexto).empty())
        filtro = TDataSetFiltro::Compilar(*this, m_filtroTexto, m_opcoesFiltro);
    // Order and filter are replaced only after both have resolved; an exception above leaves the
    // earlier ones in place.
    m_ordem = std::move(ordem);
    m_filtro = std::move(filtro);
    m_estado = dsBrowse;
    DescartarIndices();
    // A local order or filter works on the whole result.
    while (m_maisLinhas && (!m_ordem.empty() || m_filtrado))
        BuscarLinhas(std::numeric_limits<int>::max());
    ReconstruirVisao();
    Posicionar(m_visao.empty() ? -1 : 0);
    // Posicionar clears this flag when there are rows, so it has to be set afterwards.
    m_bof = true;
    Avisar(TEventoDataSet::Estrutura);
    if (AfterOpen)
        AfterOpen(*this);
}

// Rebuilds what is derived from m_linhas, since both the search indexes and the view hold row
// numbers. The cursor goes back to the first record.
void TDataSet::Reorganizar()
{
    DescartarIndices();
    ReconstruirVisao();
    Posicionar(m_visao.empty() ? -1 : 0);
    Avisar(TEventoDataSet::Dados);
}

// A pending edit is dropped, not posted. BeforeClose runs while the dataset is still active, so
// its handler can still read the fields; observers are told after the rows are gone.
void TDataSet::Fechar()
{
    if (!Active())
        return;
    if (BeforeClose)
        BeforeClose(*this);
    m_estado = dsInactive;
    m_maisLinhas = false;
    m_linhas.clear();
    DescartarIndices();
    m_visao.clear();
    m_buffer.clear();
    m_pos = -1;
    m_eof = m_bof = true;
    Avisar(TEventoDataSet::Estrutura);
}

void TDataSet::ExigirAtivo() const
{
    if (!Active())
        throw EDatabaseError((m_nome.empty() ? std::string("Dataset") : m_nome) + ": Cannot perform this operation on a closed dataset");
}

// Translates the cursor's place in the view into a row number of m_linhas, or -1 when there is no
// current record.
int TDataSet::CursorLinha() const
{
    return m_pos >= 0 && size_t(m_pos) < m_visao.size() ? m_visao[size_t(m_pos)] : -1;
}

// Clamps the place to the view and clears both end flags, or sets both when the view is empty. It
// tells nobody, so callers send the notice and set the flag they need afterwards.
void TDataSet::Posicionar(int pos)
{
    if (m_visao.empty()) {
        m_pos = -1;
        m_eof = m_bof = true;
    } else {
        m_pos = std::clamp(pos, 0, int(m_visao.size()) - 1);
        m_eof = m_bof = false;
    }
}

void TDataSet::First()
{
    ExigirAtivo();
    // A pending edit is posted before the cursor leaves it. If Post raises, the move does not
    // happen.
    if (m_estado != dsBrowse)
        Post();
    Posicionar(0);
    m_bof = true;
    m_eof = m_visao.empty();
    Avisar(TEventoDataSet::Posicao);
    if (AfterScroll)
        AfterScroll(*this);
}

void TDataSet::Last()
{
    ExigirAtivo();
    if (m_estado != dsBrowse)
        Post();
    // The last record is known only after the rest has been fetched.
    CarregarTudo();
    Posicionar(int(m_visao.size()) - 1);
    m_eof = true;
    m_bof = m_visao.empty();
    Avisar(TEventoDataSet::Posicao);
    if (AfterScroll)
        AfterScroll(*this);
}

void TDataSet::Next()
{
    ExigirAtivo();
    if (m_estado != dsBrowse)
        Post();
    // At the end of the loaded rows another block is fetched before the end is declared, so a loop
    // until the end reads the whole result in steps.
    if (m_pos + 1 >= int(m_visao.size()) && m_maisLinhas)
        CarregarMais(kLinhasPorBusca);
    if (m_pos + 1 < int(m_visao.size())) {
        ++m_pos;
        m_bof = false;
        m_eof = false;
        Avisar(TEventoDataSet::Posicao);
        if (AfterScroll)
            AfterScroll(*this);
    } else {
        // The cursor stays on the last record and only the flag changes; neither observers nor
        // AfterScroll are called, as there was no move.
        m_eof = true;
    }
}

void TDataSet::Prior()
{
    ExigirAtivo();
    if (m_estado != dsBrowse)
        Post();
    if (m_pos > 0) {
        --m_pos;
        m_eof = false;
        m_bof = false;
        Avisar(TEventoDataSet::Posicao);
        if (AfterScroll)
            AfterScroll(*this);
    } else {
        m_bof = true;
    }
}

int TDataSet::RecordCount() const
{
    // A count needs every row, so asking for it fetches the rest of the result, which may be
    // costly and sends a notice to observers. A closed dataset counts 0.
    if (Active() && m_maisLinhas)
        const_cast<TDataSet*>(this)->CarregarTudo();
    return Active() ? int(m_visao.size()) : 0;
}

// Returns true only when new rows arrived. That result ends the loops of CarregarTudo and RecNo.
bool TDataSet::CarregarMais(int n)
{
    if (!Active() || !m_maisLinhas || n <= 0)
        return false;
    const size_t antes = m_linhas.size();
    BuscarLinhas(n);
    // Rows fetched as they are read come only while there is neither a local order nor a filter (Abrir).
    for (size_t i = antes; i < m_linhas.size(); ++i)
        m_visao.push_back(int(i));
    if (m_linhas.size() == antes)
        return false;
    // An empty view had no current record; the first rows to arrive give it one.
    if (m_pos < 0)
        Posicionar(0);
    Avisar(TEventoDataSet::Linhas);
    return true;
}

void TDataSet::CarregarTudo()
{
    while (CarregarMais(std::numeric_limits<int>::max())) {
    }
}

int TDataSet::RecNo() const
{
    return m_pos < 0 ? 0 : m_pos + 1;
}

// Record numbers start at 1. Fetches until record n is loaded or the rows run out, and IrPara then
// clamps: 50 in a result of 20 goes to the 20th.
void TDataSet::RecNo(int n)
{
    ExigirAtivo();
    while (n > int(m_visao.size()) && CarregarMais(std::max(kLinhasPorBusca, n - int(m_visao.size())))) {
    }
    IrPara(n - 1);
}

void TDataSet::IrPara(int pos)
{
    // A move leaves no edit behind on the record left, and screens that follow the cursor are told.
    if (m_estado != dsBrowse)
        Post();
    Posicionar(pos);
    Avisar(TEventoDataSet::Posicao);
    if (AfterScroll)
        AfterScroll(*this);
}

TField* TDataSet::FindField(const std::string& nome)
{
    for (auto& f : m_campos)
        if (MesmoNome(f->FieldName(), nome))
            return f.get();
    return nullptr;
}

TField& TDataSet::FieldByName(const std::string& nome)
{
    if (TField* f = FindField(nome))
        return *f;
    throw EDatabaseError((m_nome.empty() ? std::string() : m_nome + ": ") + "Field '" + nome + "' not found");
}

// During an edit or insert the values come from the buffer, otherwise from the current row, and
// null when there is none. The reference points into that storage, so it must not be kept across a
// change of rows or of state.
const TValor& TDataSet::ValorCampo(int i) const
{
    static const TValor nulo;
    if (m_estado == dsEdit || m_estado == dsInsert)
        return m_buffer.at(size_t(i));
    int l = CursorLinha();
    if (l < 0)
        return nulo;
    return m_linhas[size_t(l)].at(size_t(i));
}

TValor TDataSet::ValorOriginal(int i) const
{
    if (m_estado == dsInsert)
        return TValor();
    // The stored row is not touched until Post, so it still holds the values from before the edit.
    // An insert has no earlier values and gives null.
    if (m_estado == dsEdit && m_linhaEditada >= 0)
        return m_linhas[size_t(m_linhaEditada)].at(size_t(i));
    return ValorCampo(i);
}

void TDataSet::ValorCampo(int i, TValor&& v)
{
    if (m_estado != dsEdit && m_estado != dsInsert)
        throw EDatabaseError((m_nome.empty() ? std::string("Dataset") : m_nome) + ": Dataset not in edit or insert mode");
    m_buffer.at(size_t(i)) = std::move(v);
}

// Here linha is a place in the view, not a row of m_linhas, so a grid can draw any record without
// moving the cursor. The record being edited shows its buffer; places out of range give null.
TValor TDataSet::ValorNaLinha(int linha, int campo) const
{
    if (linha < 0 || size_t(linha) >= m_visao.size() || campo < 0 || size_t(campo) >= m_campos.size())
        return TValor();
    if ((m_estado == dsEdit && linha == m_pos))
        return m_buffer[size_t(campo)];
    return m_linhas[size_t(m_visao[size_t(linha)])][size_t(campo)];
}

void TDataSet::Append()
{
    ExigirAtivo();
    if (!Editavel())
        throw EDatabaseError((m_nome.empty() ? std::string("Dataset") : m_nome) + ": Cannot modify a read-only dataset");
    if (m_estado != dsBrowse)
        Post();
    // The new record lives only in the buffer, with null in every field, and joins the rows and
    // the view at Post. AfterInsert runs in insert state, so its handler can fill in values.
    m_buffer.assign(m_campos.size(), TValor());
    m_linhaEditada = -1;
    m_estado = dsInsert;
    Avisar(TEventoDataSet::Registro);
    if (AfterInsert)
        AfterInsert(*this);
}

// Behaves as Append, because the place of a new record is decided by the order when it is posted,
// not by the cursor.
void TDataSet::Insert()
{
    Append();
}

void TDataSet::Edit()
{
    ExigirAtivo();
    if (!Editavel())
        throw EDatabaseError((m_nome.empty() ? std::string("Dataset") : m_nome) + ": Cannot modify a read-only dataset");
    // Repeated calls keep the edit in progress and its buffer.
    if (m_estado == dsEdit || m_estado == dsInsert)
        return;
    int l = CursorLinha();
    // With no current record, editing starts a new one.
    if (l < 0) {
        Append();
        return;
    }
    if (BeforeEdit)
        BeforeEdit(*this);
    // The whole row is copied, so Cancel only has to drop the buffer.
    m_buffer = m_linhas[size_t(l)];
    m_linhaEditada = l;
    m_estado = dsEdit;
}

void TDataSet::Post()
{
    ExigirAtivo();
    if (m_estado == dsBrowse)
        return;
    // Runs before the required fields are checked, so a handler can still fill them in.
    if (BeforePost)
        BeforePost(*this);
    // Nothing has been moved yet, so a missing value raises with the record still in edit and its
    // buffer whole.
    for (const auto& f : m_campos)
        if (f->Required() && m_buffer[size_t(f->Index())].IsNull())
            throw EDatabaseError("Field '" + f->FieldName() + "' must have a value");
    int linha;
    if (m_estado == dsInsert) {
        m_linhas.push_back(std::move(m_buffer));
        linha = int(m_linhas.size()) - 1;
    } else {
        linha = m_linhaEditada;
        m_linhas[size_t(linha)] = std::move(m_buffer);
        // Files the changed row under its new key in the indexes that already cover it. The entry
        // under the old key stays, which is why PosicaoPeloIndice tests the rows it finds.
        for (TIndiceDeBusca& ix : m_indicesDeBusca)
            if (size_t(linha) < ix.cobertas)
                IndexarLinha(ix, linha);
        // The edited record is usually the current one: its place is known without a search.
        auto it = m_pos >= 0 && size_t(m_pos) < m_visao.size() && m_visao[size_t(m_pos)] == linha
                      ? m_visao.begin() + m_pos
                      : std::find(m_visao.begin(), m_visao.end(), linha);
        // The edited row leaves the view first, since its old place may break the order the binary
        // search below depends on.
        if (it != m_visao.end())
            m_visao.erase(it);
    }
    m_buffer.clear();
    m_estado = dsBrowse;
    // Keeps the view ordered without re-sorting everything: one insertion per post, where a full sort would
    // put the record (an edited record whose keys stay keeps its place).
    if (Passa(linha)) {
        auto pos = std::upper_bound(m_visao.begin(), m_visao.end(), linha,
                                    [this](int a, int b) { return Menor(a, b); });
        pos = m_visao.insert(pos, linha);
        Posicionar(int(pos - m_visao.begin()));
    } else {
        // A record the filter rejects stays stored but leaves the view, and the cursor keeps its
        // place or moves to the new last record.
        Posicionar(m_pos);
    }
    Avisar(TEventoDataSet::Dados);
    if (AfterPost)
        AfterPost(*this);
}

// The stored rows were never changed, so dropping the buffer restores the old values, and a
// cancelled insert leaves no trace.
void TDataSet::Cancel()
{
    if (m_estado == dsEdit || m_estado == dsInsert) {
        m_buffer.clear();
        m_estado = dsBrowse;
        Avisar(TEventoDataSet::Registro);
    }
}

void TDataSet::Delete()
{
    ExigirAtivo();
    if (!Editavel())
        throw EDatabaseError((m_nome.empty() ? std::string("Dataset") : m_nome) + ": Cannot modify a read-only dataset");
    // A record not yet posted has no row to remove, so deleting it is the same as cancelling. An
    // edit under way is cancelled too, but its record is then deleted.
    if (m_estado == dsInsert) {
        Cancel();
        return;
    }
    Cancel();
    int l = CursorLinha();
    if (l < 0)
        throw EDatabaseError((m_nome.empty() ? std::string("Dataset") : m_nome) + ": Cannot perform this operation on an empty dataset");
    if (BeforeDelete)
        BeforeDelete(*this);
    // The handler may have moved the cursor or removed rows, so the current row is read again.
    l = CursorLinha();
    if (l < 0)
        return;
    m_linhas.erase(m_linhas.begin() + l);
    // Rows after the removed one move down by one, so the row numbers kept in the search indexes
    // no longer match.
    DescartarIndices();
    m_visao.erase(m_visao.begin() + m_pos);
    // The view follows the same shift: after row 3 goes, an entry 5 becomes 4. The cursor then
    // stands on the record that followed, or on the last one.
    for (auto& v : m_visao)
        if (v > l)
            --v;
    Posicionar(m_pos);
    Avisar(TEventoDataSet::Dados);
}

// Reads "NAME:D", "NAME:DN" or "NAME DESC", separated by semicolons: D sorts descending and N
// ignores case. An unknown field raises before the caller has changed anything.
std::vector<TDataSet::ChaveOrdem> TDataSet::LerOrdem(const std::string& campos)
{
    std::vector<ChaveOrdem> ordem;
    for (const auto& p : Partes(campos)) {
        std::string nome = p;
        bool desc = false, semCaixa = false;
        size_t dois = p.find(':');
        if (dois != std::string::npos) {
            nome = Aparar(p.substr(0, dois));
            std::string opc = Maiusculas(p.substr(dois + 1));
            desc = opc.find('D') != std::string::npos;
            semCaixa = opc.find('N') != std::string::npos;
        } else if (size_t b = p.find_last_of(" \t"); b != std::string::npos) {
            // The first stack's form: "FIELD DESC" or "FIELD ASC".
            const std::string palavra = Maiusculas(p.substr(b + 1));
            if (palavra == "DESC" || palavra == "ASC") {
                nome = Aparar(p.substr(0, b));
                desc = palavra == "DESC";
            }
        }
        ordem.push_back({FieldByName(nome).Index(), desc, semCaixa});
    }
    return ordem;
}

void TDataSet::IndexFieldNames(const std::string& campos)
{
    AplicarOrdem(campos, false);
}

void TDataSet::OrdemDoIndice(const std::string& campos)
{
    AplicarOrdem(campos, true);
}

// The two kinds of order exclude each other, so setting one clears the other. While closed only
// the text is kept, and Abrir resolves it; while open a bad field raises before the present order
// is lost.
void TDataSet::AplicarOrdem(const std::string& campos, bool doIndice)
{
    std::vector<ChaveOrdem> ordem;
    if (Active())
        ordem = LerOrdem(campos);
    m_indice = doIndice ? std::string() : campos;
    m_ordemDoIndice = doIndice ? campos : std::string();
    m_ordem = std::move(ordem);
    if (Active()) {
        if (m_estado != dsBrowse)
            Post();
        CarregarTudo();
        // Remembers the row, not the place, so the cursor stays on the same record after the sort.
        int l = CursorLinha();
        ReconstruirVisao();
        auto it = std::find(m_visao.begin(), m_visao.end(), l);
        Posicionar(it == m_visao.end() ? 0 : int(it - m_visao.begin()));
        Avisar(TEventoDataSet::Dados);
    }
}

// While closed only the text is stored and Abrir compiles it. While open it is compiled even when
// filtering is off, so a bad expression shows up here, but the view changes only when m_filtrado
// is set.
void TDataSet::Filter(const std::string& expressao)
{
    std::shared_ptr<NoFiltro> f;
    if (Active() && !Aparar(expressao).empty())
        f = TDataSetFiltro::Compilar(*this, expressao, m_opcoesFiltro);  // a bad expression throws, nothing changes
    m_filtroTexto = expressao;
    m_filtro = f;
    if (Active() && m_filtrado) {
        CarregarTudo();
        ReconstruirVisao();
        Posicionar(0);
        Avisar(TEventoDataSet::Dados);
    }
}

void TDataSet::FilterOptions(TFilterOptions o)
{
    m_opcoesFiltro = o;
    // The options take part in compiling the expression, so the same text is compiled again.
    Filter(m_filtroTexto);
}

void TDataSet::Filtered(bool f)
{
    if (f == m_filtrado)
        return;
    m_filtrado = f;
    if (Active()) {
        if (m_estado != dsBrowse)
            Post();
        // Rows fetched later would enter the view untested, so the rest is loaded before the view
        // is rebuilt. The cursor then goes to the first record left.
        CarregarTudo();
        ReconstruirVisao();
        Posicionar(0);
        Avisar(TEventoDataSet::Dados);
    }
}

// A row must satisfy the expression and then the handler; the handler is not asked about rows the
// expression already rejected. With filtering off every row passes.
bool TDataSet::Passa(int linha)
{
    if (!m_filtrado)
        return true;
    if (m_filtro && !TDataSetFiltro::Avaliar(*m_filtro, m_linhas[size_t(linha)]))
        return false;
    if (OnFilterRecord) {
        // The handler reads fields through the cursor: point it at the row being tested.
        auto visao = std::move(m_visao);
        int pos = m_pos;
        TDataSetState estado = m_estado;
        m_visao = {linha};
        m_pos = 0;
        // Browse state makes the handler's field reads come from the row under test and not from
        // an edit buffer.
        m_estado = dsBrowse;
        bool ok = OnFilterRecord(*this);
        m_visao = std::move(visao);
        m_pos = pos;
        m_estado = estado;
        return ok;
    }
    return true;
}

// Ties are settled by row number, so two different rows never compare equal. That gives the view
// one exact order, in which the binary searches of Post and PosicaoPeloIndice can find a row's
// place. Nulls come first, or last in a descending key.
bool TDataSet::Menor(int a, int b) const
{
    for (const auto& k : m_ordem) {
        int c = TValor::Comparar(m_linhas[size_t(a)][size_t(k.campo)], m_linhas[size_t(b)][size_t(k.campo)], k.semCaixa);
        if (c != 0)
            return k.desc ? c > 0 : c < 0;
    }
    return a < b;  // ties, and no order at all, keep the rows' own order
}

// Starts again from the stored rows, testing each one, so its cost grows with the whole table.
// Callers place the cursor afterwards, since m_pos may no longer fit.
void TDataSet::ReconstruirVisao()
{
    m_visao.clear();
    m_visao.reserve(m_linhas.size());
    for (int i = 0; i < int(m_linhas.size()); ++i)
        if (Passa(i))
            m_visao.push_back(i);
    if (!m_ordem.empty())
        std::stable_sort(m_visao.begin(), m_visao.end(), [this](int a, int b) { return Menor(a, b); });
}

// Returns false when a value does not convert to its field's type, such as "abc" for an integer
// field. Such a value can match no row, so Locate answers without a search.
bool TDataSet::ConverterParaCampos(const std::vector<int>& campos, const TValores& valores,
                                   TValores& pConvertidos) const
{
    pConvertidos.clear();
    try {
        for (size_t k = 0; k < campos.size(); ++k)
            pConvertidos.push_back(valores[k].IsNull() ? valores[k]
                                                       : valores[k].Para(m_campos[size_t(campos[k])]->DataType()));
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

// Tells whether a row matches the sought values in every listed field. pConvertidos says that the
// values already have the field types, which saves a conversion per row.
bool TDataSet::Casa(int linha, const std::vector<int>& campos, const TValores& valores, TLocateOptions o,
                    bool pConvertidos) const
{
    for (size_t k = 0; k < campos.size(); ++k) {
        const TValor& v = m_linhas[size_t(linha)][size_t(campos[k])];
        const TValor& alvo = valores[k];
        // Null matches only null, so a null among the values finds records where that field is
        // blank.
        if (v.IsNull() || alvo.IsNull()) {
            if (v.IsNull() != alvo.IsNull())
                return false;
            continue;
        }
        // Compares only as many bytes as the sought text has: "Mar" matches "Maria", while a
        // shorter field fails at once. Fields that are not text need full equality even with this
        // option.
        if ((o & loPartialKey) && v.tipo() == TValor::Texto) {
            std::string a = v.AsString(), b = alvo.AsString();
            if (a.size() < b.size())
                return false;
            if (TValor::Comparar(TValor(a.substr(0, b.size())), TValor(b), o & loCaseInsensitive) != 0)
                return false;
            continue;
        }
        if (pConvertidos) {
            if (TValor::Comparar(v, alvo, o & loCaseInsensitive) != 0)
                return false;
            continue;
        }
        TValor conv;
        try {
            conv = alvo.Para(m_campos[size_t(campos[k])]->DataType());
        } catch (const EConvertError&) {
            return false;
        }
        if (TValor::Comparar(v, conv, o & loCaseInsensitive) != 0)
            return false;
    }
    return true;
}

// Moves to the first match in view order and returns true. Otherwise the cursor stays where it
// was, though a pending edit has been posted and the remaining rows loaded by then.
bool TDataSet::Locate(const std::string& campos, const TValores& valores, TLocateOptions opcoes)
{
    ExigirAtivo();
    std::vector<int> indices;
    for (const auto& p : Partes(campos))
        indices.push_back(FieldByName(p).Index());
    if (indices.size() != valores.size())
        throw EDatabaseError("Locate: " + std::to_string(indices.size()) + " fields and " +
                             std::to_string(valores.size()) + " values");
    if (m_estado != dsBrowse)
        Post();
    CarregarTudo();
    // Without a partial key the values are converted once, not at every row they are compared with.
    TValores convertidos;
    // A partial key keeps the values as given, since Casa compares them as text prefixes.
    const bool converter = !(opcoes & loPartialKey);
    if (converter && !ConverterParaCampos(indices, valores, convertidos))
        return false;
    const TValores& alvos = converter ? convertidos : valores;
    const auto achou = [this](size_t pos) {
        Posicionar(int(pos));
        Avisar(TEventoDataSet::Posicao);
        if (AfterScroll)
            AfterScroll(*this);
        return true;
    };
    // An exact key of texts goes through the index: a scan finds its item in a sale of any size at once.
    if (opcoes == 0) {
        // Three answers: -1 means the index cannot serve and the linear search runs, a place
        // inside the view is the match, and the size of the view means that no record matches.
        const long pos = PosicaoPeloIndice(indices, alvos);
        if (pos >= 0)
            return size_t(pos) < m_visao.size() && achou(size_t(pos));
    }
    for (size_t pos = 0; pos < m_visao.size(); ++pos)
        if (Casa(m_visao[pos], indices, alvos, opcoes, converter))
            return achou(pos);
    return false;
}

namespace {

// Below this many rows the linear search is as quick as keeping an index.
constexpr size_t kLinhasParaIndice = 32;
// The field lists of one dataset that get an index; others search linearly.
constexpr size_t kIndicesPorDataSet = 4;

// Appends one value to the key. Null is a single zero byte; a text gets a 1, its length and its
// bytes. The length keeps the pairs "ab", "c" and "a", "bc" apart, and null stays distinct from an
// empty text.
bool ChaveDoValor(const TValor& v, std::string& pChave)
{
    if (v.IsNull()) {
        pChave += '\0';
        return true;
    }
    // Texts (and bytes) equal as Locate compares them: byte for byte.
    if (v.tipo() != TValor::Texto && v.tipo() != TValor::Bytes)
        return false;
    const std::string s = v.AsString();
    const uint32_t n = uint32_t(s.size());
    pChave += '\1';
    pChave.append(reinterpret_cast<const char*>(&n), sizeof n);
    pChave += s;
    return true;
}

} // namespace

bool TDataSet::ChaveDeBusca(const Linha& l, const std::vector<int>& campos, std::string& pChave) const
{
    pChave.clear();
    for (int c : campos)
        if (size_t(c) >= l.size() || !ChaveDoValor(l[size_t(c)], pChave))
            return false;
    return true;
}

// Files a row under its key. One value that is neither text nor null makes the whole index
// unusable, and its entries are dropped.
void TDataSet::IndexarLinha(TIndiceDeBusca& ix, int linha)
{
    if (!ix.usavel)
        return;
    std::string chave;
    if (!ChaveDeBusca(m_linhas[size_t(linha)], ix.campos, chave)) {
        // A value that is not text: equality is not byte for byte, so this list searches linearly.
        ix.usavel = false;
        ix.linhas.clear();
        return;
    }
    std::vector<int>& linhas = ix.linhas[chave];
    // A row edited back to an earlier key is already listed there, so it is not added twice.
    if (std::find(linhas.begin(), linhas.end(), linha) == linhas.end())
        linhas.push_back(linha);
}

// An index belongs to one exact list of fields in its order. Null means the limit is reached, and
// that search stays linear.
TDataSet::TIndiceDeBusca* TDataSet::IndiceDeBusca(const std::vector<int>& campos)
{
    for (TIndiceDeBusca& ix : m_indicesDeBusca)
        if (ix.campos == campos)
            return &ix;
    if (m_indicesDeBusca.size() >= kIndicesPorDataSet)
        return nullptr;
    TIndiceDeBusca& novo = m_indicesDeBusca.emplace_back();
    novo.campos = campos;
    return &novo;
}

// Looks up the first view place that matches through an index of row numbers, with the return
// values that Locate tells apart.
long TDataSet::PosicaoPeloIndice(const std::vector<int>& campos, const TValores& alvos)
{
    if (m_linhas.size() < kLinhasParaIndice)
        return -1;
    std::string chave;
    for (const TValor& v : alvos)
        if (!ChaveDoValor(v, chave))
            return -1;
    TIndiceDeBusca* ix = IndiceDeBusca(campos);
    // The first search on a field list only marks it and returns -1; the index is built from the
    // second one on, so a single search does not pay for it.
    if (!ix || !std::exchange(ix->pedido, true))
        return -1;
    // More rows covered than exist means the index belongs to an earlier set of rows, so it starts
    // again from nothing.
    if (ix->cobertas > m_linhas.size()) {
        ix->linhas.clear();
        ix->cobertas = 0;
        ix->usavel = true;
    }
    // Adds only rows that arrived since the last search, so the cost is spread over the searches.
    for (; ix->cobertas < m_linhas.size() && ix->usavel; ++ix->cobertas)
        IndexarLinha(*ix, int(ix->cobertas));
    if (!ix->usavel)
        return -1;
    const auto it = ix->linhas.find(chave);
    // The size of the view stands for "not found". Among several matches the smallest place wins,
    // which is the record a linear search would reach first.
    size_t melhor = m_visao.size();
    if (it == ix->linhas.end())
        return long(melhor);
    for (int linha : it->second) {
        // An entry may be left over from before an edit, so the row's present values are tested
        // again.
        if (size_t(linha) >= m_linhas.size() || !Casa(linha, campos, alvos, 0, true))
            continue;
        // The view is kept in its order (rows in their own order on ties): the row's place is found by halves;
        // a row the filter left out is not in it.
        auto pos = std::lower_bound(m_visao.begin(), m_visao.end(), linha,
                                    [this](int a, int b) { return Menor(a, b); });
        // When the binary search misses, a plain search settles whether the row is in the view at
        // all.
        if (pos == m_visao.end() || *pos != linha)
            pos = std::find(m_visao.begin(), m_visao.end(), linha);
        if (pos != m_visao.end())
            melhor = std::min(melhor, size_t(pos - m_visao.begin()));
    }
    return long(melhor);
}

// Returns one field of the first match in view order, or null, without moving the cursor or
// posting. It reads the stored rows, so values still in the edit buffer are not seen.
TValor TDataSet::Lookup(const std::string& campos, const TValores& valores, const std::string& campoResultado)
{
    ExigirAtivo();
    std::vector<int> indices;
    for (const auto& p : Partes(campos))
        indices.push_back(FieldByName(p).Index());
    int resultado = FieldByName(campoResultado).Index();
    if (indices.size() != valores.size())
        throw EDatabaseError("Lookup: fields and values differ in number");
    CarregarTudo();
    for (int l : m_visao)
        if (Casa(l, indices, valores, 0))
            return m_linhas[size_t(l)][size_t(resultado)];
    return TValor();
}

// Works on the records in view, so a filter narrows the result, and null values are skipped: COUNT
// gives the records where the field has a value.
TValor TDataSet::Agregado(const std::string& funcao, const std::string& campo)
{
    ExigirAtivo();
    std::string f = Maiusculas(Aparar(funcao));
    int c = FieldByName(campo).Index();
    int64_t n = 0;
    TValor melhor;
    __int128 somaInt = 0;
    double somaReal = 0;
    bool real = false, moeda = false;
    CarregarTudo();
    for (int l : m_visao) {
        const TValor& v = m_linhas[size_t(l)][size_t(c)];
        if (v.IsNull())
            continue;
        ++n;
        if (f == "MIN" || f == "MAX") {
            // While no value has been kept the comparison is skipped, as null would sort below
            // everything and always win MIN.
            int cmp = melhor.IsNull() ? 0 : TValor::Comparar(v, melhor);
            if (melhor.IsNull() || (f == "MIN" ? cmp < 0 : cmp > 0))
                melhor = v;
        } else if (f == "SUM" || f == "AVG") {
            if (v.tipo() == TValor::Moeda) {
                moeda = true;
                somaInt += v.AsCurrency().Bruto();
            } else if (v.tipo() == TValor::Inteiro || v.tipo() == TValor::Logico) {
                // Integers are scaled to the raw money unit so that one exact sum serves both: 3
                // and 4 add up to 70000, which is 7 again at the end.
                somaInt += __int128(v.AsLargeInt()) * 10000;
            } else {
                real = true;
                somaReal += v.AsFloat();
            }
        }
    }
    if (f == "COUNT")
        return TValor((long long)n);
    if (f == "MIN" || f == "MAX")
        return melhor;
    if (f != "SUM" && f != "AVG")
        throw EDatabaseError("Unknown aggregate '" + funcao + "'");
    // With no values SUM and AVG are null, not zero, while COUNT has already returned 0.
    if (n == 0)
        return TValor();
    // The average is a real number whatever the field type: 3 and 4 give 3.5. A sum instead keeps
    // its kind: real if a real value took part, else money, else integer.
    if (f == "AVG")
        return TValor((double(somaInt) / 10000.0 + somaReal) / double(n));
    if (real)
        return TValor(double(somaInt) / 10000.0 + somaReal);
    if (moeda)
        return TValor(Currency::DeBruto(int64_t(somaInt)));
    return TValor((long long)(somaInt / 10000));
}

// The mark is the row number, not the place in the view, so it survives a new order or filter.
// Delete renumbers the later rows, so a mark should not be kept across one.
int TDataSet::GetBookmark() const
{
    return CursorLinha();
}

bool TDataSet::GotoBookmark(int marca)
{
    ExigirAtivo();
    // Posting comes before the search because it can move the record to another place in the view.
    if (m_estado != dsBrowse)
        Post();
    // A row that the filter hides is not in the view; the result is then false and the cursor does
    // not move.
    auto it = std::find(m_visao.begin(), m_visao.end(), marca);
    if (it == m_visao.end())
        return false;
    IrPara(int(it - m_visao.begin()));
    return true;
}

void TDataSet::EnableControls()
{
    // Calls nest, and only the one that brings the count to zero sends a notice. It is the
    // structure notice, since any kind of change may have gone unreported meanwhile; a surplus
    // call does nothing.
    if (m_controlesDesligados > 0 && --m_controlesDesligados == 0)
        Avisar(TEventoDataSet::Estrutura);
}

// Returns the key that Desobservar needs. Whoever registers must remove the function before the
// objects it refers to go away.
int TDataSet::Observar(std::function<void(TEventoDataSet)> f)
{
    int k = m_proximoObservador++;
    m_observadores[k] = std::move(f);
    return k;
}

void TDataSet::Desobservar(int chave)
{
    m_observadores.erase(chave);
}

void TDataSet::Avisar(TEventoDataSet e)
{
    // Notices sent while the controls are off are dropped, not queued; EnableControls makes up for
    // them with one. Event handlers such as AfterScroll are called directly and do not depend on
    // this count.
    if (m_controlesDesligados > 0)
        return;
    for (auto& [k, f] : m_observadores)
        f(e);
}
