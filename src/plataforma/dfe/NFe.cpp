/*
 * Turns the in-memory invoice into the layout's XML and back, and works out the numbers both
 * depend on: the 44-digit access key, the totals, the QR code address and the processed document.
 * Writing runs in a fixed order: NFe_Totalizar rounds the items and rebuilds the totals, the key
 * is generated if the note has none, then one helper per group appends elements through the small
 * node wrapper, whose call order is the element order. Reading mirrors this, with one reader per
 * group filling the same structures and raising ENFe for text it cannot convert. The predicates
 * about which ICMS, IPI, PIS and COFINS parts are written are shared by the writer and the totals,
 * so both must change together. NFe_TotaisConferir reuses the same totalling on a copy to compare
 * a note's totals with its items. NFe_GerarXml, NFe_Totalizar and NFe_GerarChave change the note
 * they are given.
 */
#include "plataforma/dfe/NFe.h"
#include "plataforma/dfe/TextoLayout.h"
#include "plataforma/dfe/Xml.h"
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <pugixml.hpp>
#include <sstream>

namespace dfe {

namespace {

// Pairs of state abbreviation and its two-digit code, both as text. UF_Codigo searches by the
// first column and UF_Sigla by the second. No code starts with zero, so std::to_string of the
// number matches the text directly.
const char* const cUFs[][2] = {{"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"},
                               {"TO", "17"}, {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"},
                               {"PE", "26"}, {"AL", "27"}, {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"},
                               {"RJ", "33"}, {"SP", "35"}, {"PR", "41"}, {"SC", "42"}, {"RS", "43"}, {"MS", "50"},
                               {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};

// Decimal text padded on the left with zeros to casas positions. It pads but does not cut:
// Zeros(7, 3) gives "007" and Zeros(1234, 3) gives "1234", so callers that need a fixed width must
// check the range first, as NFe_GerarChave does.
std::string Zeros(long long v, int casas)
{
    char buf[32];
    // Negative values and unusual widths take the formatter. In the loop below v % 10 would be
    // negative for a negative v and would not map to a digit, and the limit of 20 positions keeps
    // the backward writing inside the 32 bytes.
    if (v < 0 || casas < 0 || casas > 20) {
        std::snprintf(buf, sizeof buf, "%0*lld", casas, v);
        return buf;
    }
    // The digits by hand: this runs for every amount written.
    char* fim = buf + sizeof buf;
    char* p = fim;
    // The test comes after the first digit so that zero still yields "0"; a plain while would
    // leave nothing for Zeros(0, 0).
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v);
    while (fim - p < casas)
        *--p = '0';
    return std::string(p, fim);
}

// True for a non-empty text of ASCII digits. Callers lean on the empty case being false: the key,
// the issuer's document and the QR code id are checked here before their characters are used as
// numbers.
bool SoDigitos(const std::string& t)
{
    if (t.empty())
        return false;
    for (const char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Money with the cents the layout takes (ties to even, as the money type rounds).
std::string Valor(Currency c, int casas = 2)
{
    // The arithmetic stays in integers, taking the raw amount as having four decimals. With two
    // casas the divisor is 100: 1.2350 is 12350, which gives q 123 and r 50, a tie on an odd q, so
    // "1.24"; 1.2250 gives q 122 and the same tie on an even q, so "1.22".
    int64_t v = c.Bruto();
    // The sign is set aside so that the rounding works on the magnitude, and -1.2350 rounds to the
    // mirror image of 1.2350.
    const bool negativo = v < 0;
    if (negativo)
        v = -v;
    int64_t divisor = 1;
    for (int i = casas; i < 4; ++i)
        divisor *= 10;
    int64_t q = v / divisor;
    const int64_t r = v % divisor;
    if (r * 2 > divisor || (r * 2 == divisor && (q % 2) == 1))
        ++q;
    int64_t escala = 1;
    for (int i = 0; i < casas; ++i)
        escala *= 10;
    std::string s = std::to_string(q / escala);
    if (casas > 0)
        s += "." + Zeros(q % escala, casas);
    // The minus depends on the rounded q: -0.0040 rounds to zero and is written "0.00", not
    // "-0.00". VO compares texts against a written zero and needs this.
    return (negativo && q != 0 ? "-" : "") + s;
}

// A number with at least minimo and at most maximo decimals.
std::string Decimal(double v, int minimo, int maximo)
{
    // One byte is held back from to_chars because it writes no terminator; the line after it adds
    // the zero that lets buf be read as a C string.
    char buf[64];
    // The same digits as "%.*f" in the C locale, without the formatter; longer numbers go through the formatter,
    // which cuts them to the buffer.
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, maximo);
    if (r.ec == std::errc())
        *r.ptr = '\0';
    else
        std::snprintf(buf, sizeof buf, "%.*f", maximo, v);
    std::string s = buf;
    // A small negative such as -0.00001 with four decimals comes out as "-0.0000". When every
    // remaining character is a zero or the point the sign is dropped, while "-0.0100" keeps it.
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        bool zero = true;
        for (const char c : s.substr(1))
            if (c != '0' && c != '.')
                zero = false;
        if (zero)
            s = s.substr(1);
    }
    // Trailing zeros go away down to minimo decimals: 12.5 with 2 to 4 decimals is first "12.5000"
    // and ends as "12.50", while 12.3456 keeps all four. With equal limits nothing is trimmed,
    // which gives the fixed-width quantities.
    if (maximo > minimo) {
        const size_t ponto = s.find('.');
        size_t fim = s.size();
        while (fim > ponto + 1 + size_t(minimo) && s[fim - 1] == '0')
            --fim;
        // With no minimum decimals the trimming can stop right after the point, so "3." becomes
        // "3".
        if (minimo == 0 && fim == ponto + 1)
            fim = ponto;
        s.resize(fim);
    }
    return s;
}

// Reads an amount without passing through a double, so no binary rounding enters the money. Empty
// text is zero, which is how an optional amount that was not written reads back; one leading sign
// and one point are accepted, and any other character raises ENFe.
Currency ValorLer(const std::string& t)
{
    if (t.empty())
        return {};
    size_t i = 0;
    bool negativo = false;
    if (t[0] == '-' || t[0] == '+') {
        negativo = t[0] == '-';
        ++i;
    }
    // The text becomes a fraction of integers. For "-12.345" inteiro is 12, fracao 345 and
    // denominador 1000, so num is 12345 over 1000; it is scaled by Currency::Escala before the
    // division and the sign is applied last, which makes negative amounts the exact mirror of
    // positive ones.
    __int128 inteiro = 0, fracao = 0, denominador = 1;
    bool ponto = false, algum = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && !ponto) {
            ponto = true;
            continue;
        }
        if (c < '0' || c > '9')
            throw ENFe("Valor inválido no XML: " + t);
        algum = true;
        // Decimals accumulate while denominador is below 2 to the 60th, which takes 19 of them.
        // Later ones are still checked to be digits but no longer change the value.
        if (!ponto) {
            inteiro = inteiro * 10 + (c - '0');
            if (inteiro > (__int128(1) << 80))
                throw ENFe("Valor inválido no XML: " + t);
        } else if (denominador < (__int128(1) << 60)) {
            fracao = fracao * 10 + (c - '0');
            denominador *= 10;
        }
    }
    // Catches texts with no digit at all, such as "-" or ".", which the loop lets through because
    // the sign and the point are legal in themselves.
    if (!algum)
        throw ENFe("Valor inválido no XML: " + t);
    const __int128 num = inteiro * denominador + fracao;
    const Currency c = Currency::DeFracao(num * Currency::Escala, denominador);
    return negativo ? -c : c;
}

// Reads rates and quantities. Empty text is 0, and the end pointer must reach the end of the text,
// so "12x" raises ENFe instead of reading as 12. strtod takes its decimal point from the process's
// numeric locale, which must be the one with a point.
double NumeroLer(const std::string& t)
{
    if (t.empty())
        return 0;
    char* fim = nullptr;
    const double v = std::strtod(t.c_str(), &fim);
    if (!fim || *fim)
        throw ENFe("Número inválido no XML: " + t);
    return v;
}

// Empty text is 0. The digits are checked before std::stoi because stoi by itself stops at the
// first foreign character and would turn "12abc" into 12.
int InteiroLer(const std::string& t)
{
    if (t.empty())
        return 0;
    if (!SoDigitos(t) && !(t[0] == '-' && SoDigitos(t.substr(1))))
        throw ENFe("Número inválido no XML: " + t);
    return std::stoi(t);
}

// ------------------------------------------------------------------ writing

class No {
public:
    // Wraps a pugixml node handle. Copies point to the same node, so passing the wrapper by value
    // still writes into the same tree, and the document that owns the tree must outlive it. The
    // writing methods return the wrapper itself for chaining, and each appends at the end, so the
    // order of the calls is the order of the elements.
    explicit No(pugi::xml_node n) : m_n(n) {}
    // Appends a new child on every call, even when one of that name exists. That is what repeated
    // groups such as det, vol and dup need; a group written in several steps has to keep the
    // returned wrapper.
    No Filho(const char* nome) { return No(m_n.append_child(nome)); }
    // Every field goes out in the layout's characters, whichever road built it.
    No& T(const char* nome, const std::string& v)
    {
        m_n.append_child(nome).text() = DFe_TextoDoLayout(v).c_str();
        return *this;
    }
    // Emptiness is tested after the conversion to the layout's characters, so a text that the
    // conversion leaves empty brings no element. T has no such test and writes an empty element,
    // which suits the mandatory fields.
    No& O(const char* nome, const std::string& v)
    {
        const std::string t = DFe_TextoDoLayout(v);
        if (!t.empty())
            m_n.append_child(nome).text() = t.c_str();
        return *this;
    }
    No& I(const char* nome, long long v) { return T(nome, std::to_string(v)); }
    // Zero means absent here; a field for which zero is a real value has to go through I.
    No& IO(const char* nome, long long v) { return v ? I(nome, v) : *this; }
    No& V(const char* nome, Currency v, int casas = 2) { return T(nome, Valor(v, casas)); }
    // The optional ones are left out when they read zero as written: the layout's optional amounts refuse 0.00.
    No& VO(const char* nome, Currency v, int casas = 2)
    {
        // Both sides go through Valor, so the decision is made on the written text: 0.0040 with
        // two decimals reads "0.00" and is left out, although the amount itself is not zero.
        const std::string t = Valor(v, casas);
        return t != Valor(Currency(), casas) ? T(nome, t) : *this;
    }
    No& D(const char* nome, double v, int minimo, int maximo) { return T(nome, Decimal(v, minimo, maximo)); }
    // Judged on the rounded text like VO: a weight of 0.0004 with three decimals is "0.000" and is
    // left out.
    No& DO(const char* nome, double v, int minimo, int maximo)
    {
        const std::string t = Decimal(v, minimo, maximo);
        return std::strtod(t.c_str(), nullptr) != 0 ? T(nome, t) : *this;
    }
    No& P(const char* nome, double v) { return D(nome, v, 2, 4); }  // rates: 2 to 4 decimals
    No& PO(const char* nome, double v) { return DO(nome, v, 2, 4); }
    No& A(const char* nome, const std::string& v)
    {
        m_n.append_attribute(nome) = DFe_TextoDoLayout(v).c_str();
        return *this;
    }
    // Gives the bare node for what the wrapper has no method for, such as the CDATA section of the
    // QR code.
    pugi::xml_node n() const { return m_n; }

private:
    pugi::xml_node m_n;
};

// Writes one document at most, the CNPJ first when both are filled. With both empty it writes
// nothing, so a caller whose group needs a document has to check beforehand, as NFe_GerarXml does
// for dest.
void CnpjCpf(No& n, const std::string& cnpj, const std::string& cpf)
{
    if (!cnpj.empty())
        n.T("CNPJ", cnpj);
    else if (!cpf.empty())
        n.T("CPF", cpf);
}

// Serves the issuer and the recipient. The issuer's CEP is always written, even when empty, and
// the recipient's is left out when empty. A country code of zero leaves out the country's name
// too.
void Endereco(No n, const TEndereco& e, bool emitente)
{
    n.T("xLgr", e.xLgr).T("nro", e.nro).O("xCpl", e.xCpl).T("xBairro", e.xBairro).I("cMun", e.cMun);
    n.T("xMun", e.xMun).T("UF", e.UF);
    if (emitente)
        n.T("CEP", e.CEP);
    else
        n.O("CEP", e.CEP);
    if (e.cPais) {
        n.I("cPais", e.cPais);
        n.O("xPais", e.xPais);
    }
    n.O("fone", e.fone);
}

// Writes the identification group. It runs after the key has been settled, because cUF, cNF and
// cDV repeat parts of the key; cNF is padded to eight digits just as NFe_GerarChave does it, so
// code 1234 is "00001234" in both places.
void Ide(No n, const TNFe& nfe, const std::string& fuso)
{
    const TIde& i = nfe.ide;
    n.I("cUF", i.cUF).T("cNF", Zeros(i.cNF, 8)).T("natOp", i.natOp).T("mod", ModeloDF_Texto(i.modelo));
    n.I("serie", i.serie).I("nNF", i.nNF).T("dhEmi", NFe_DataHora(i.dhEmi, fuso));
    // The exit date is written for model moNFe alone; on the other model it is dropped even when
    // it is filled.
    if (i.dhSaiEnt != 0 && i.modelo == moNFe)
        n.T("dhSaiEnt", NFe_DataHora(i.dhSaiEnt, fuso));
    n.T("tpNF", TipoNFe_Texto(i.tpNF)).T("idDest", DestinoOperacao_Texto(i.idDest)).I("cMunFG", i.cMunFG);
    n.T("tpImp", TipoImpressao_Texto(i.tpImp)).T("tpEmis", TipoEmissao_Texto(i.tpEmis)).I("cDV", i.cDV);
    n.T("tpAmb", TipoAmbiente_Texto(i.tpAmb)).T("finNFe", FinalidadeNFe_Texto(i.finNFe));
    n.T("indFinal", ConsumidorFinal_Texto(i.indFinal)).T("indPres", PresencaComprador_Texto(i.indPres));
    n.O("indIntermed", Intermediador_Texto(i.indIntermed));
    n.T("procEmi", ProcessoEmissao_Texto(i.procEmi)).T("verProc", i.verProc);
    // The contingency date and its reason go together, and need both an emission type other than
    // normal and a date. A normal emission ignores a leftover dhCont.
    if (i.tpEmis != teNormal && i.dhCont != 0) {
        n.T("dhCont", NFe_DataHora(i.dhCont, fuso));
        n.T("xJust", i.xJust);
    }
    // Each reference carries one of three forms, tried in order: an access key, then a paper note
    // recognised by a non-zero number, and otherwise the coupon form. The order matters when more
    // than one is filled, since the first match wins.
    for (const TNFref& r : i.NFref) {
        No ref = n.Filho("NFref");
        if (!r.refNFe.empty())
            ref.T("refNFe", r.refNFe);
        else if (r.refNF.nNF != 0)
            ref.Filho("refNF")
                .I("cUF", r.refNF.cUF)
                .T("AAMM", r.refNF.AAMM)
                .T("CNPJ", r.refNF.CNPJ)
                .T("mod", Zeros(r.refNF.mod, 2))
                .I("serie", r.refNF.serie)
                .I("nNF", r.refNF.nNF);
        else
            ref.Filho("refECF")
                .T("mod", r.refECF.mod)
                .T("nECF", Zeros(r.refECF.nECF, 3))
                .T("nCOO", Zeros(r.refECF.nCOO, 6));
    }
}

// The optional parts of an ICMS group, written when they carry something; the totals add the same parts.
bool ComFcp(const TICMS& c) { return c.pFCP != 0 || c.vFCP != Currency(); }
// Any one of the three values brings the whole group, so a rate with zero amounts is still
// written, with its zeros.
bool ComFcpST(const TICMS& c) { return c.vBCFCPST != Currency() || c.pFCPST != 0 || c.vFCPST != Currency(); }
bool ComDeson(const TICMS& c) { return c.vICMSDeson != Currency() || c.motDesICMS; }
// Shared by Retido, which writes the withheld FCP, and by IcmsEscrito, which adds it. A different
// condition in either would make the total disagree with the items.
bool ComFcpSTRet(const TICMS& c)
{
    return c.vBCFCPSTRet != Currency() || c.pFCPSTRet != 0 || c.vFCPSTRet != Currency();
}
// CST 90 and CSOSN 900 carry their own ICMS, and their ST, only when they have them.
bool ComProprio90(const TICMS& c) { return c.vBC != Currency() || c.pICMS != 0 || c.vICMS != Currency(); }
// Only the base and the amount count here: an ST rate or margin by itself does not bring the ST
// part, unlike ComProprio90, where the rate is enough.
bool ComST90(const TICMS& c) { return c.vBCST != Currency() || c.vICMSST != Currency(); }

// The untaxed PIS and COFINS codes: their group has no amount.
bool PisCofinsSemValor(const std::string& cst) { return cst >= "04" && cst <= "09"; }
// The IPI codes of the taxed group, which carries the amount.
bool IpiTributado(TpcnCstIpi cst) { return cst == ipi00 || cst == ipi49 || cst == ipi50 || cst == ipi99; }

// Takes the group already opened and adds the three FCP fields together or not at all.
void FcpST(No& g, const TICMS& c)
{
    if (ComFcpST(c))
        g.V("vBCFCPST", c.vBCFCPST).P("pFCPST", c.pFCPST).V("vFCPST", c.vFCPST);
}

// The substitution part in the layout's order, shared by the normal and the simplified groups. The
// margin and the base reduction are optional and vanish at zero, the rest is always written, and
// the FCP part closes it, so callers add their own later fields after this returns.
void ST(No& g, const TICMS& c)
{
    g.T("modBCST", DeterminacaoBaseIcmsST_Texto(c.modBCST)).PO("pMVAST", c.pMVAST).PO("pRedBCST", c.pRedBCST);
    g.V("vBCST", c.vBCST).P("pICMSST", c.pICMSST).V("vICMSST", c.vICMSST);
    FcpST(g, c);
}

void Deson(No& g, const TICMS& c)
{
    if (ComDeson(c))
        g.V("vICMSDeson", c.vICMSDeson).I("motDesICMS", c.motDesICMS);
}

// Up to three sets of fields, each judged on its own and written whole. If pST is the one value
// filled in the first set, the other three still go out as zeros, since a partial set would break
// the sequence.
void Retido(No& g, const TICMS& c)
{
    if (c.vBCSTRet != Currency() || c.pST != 0 || c.vICMSSubstituto != Currency() || c.vICMSSTRet != Currency())
        g.V("vBCSTRet", c.vBCSTRet)
            .P("pST", c.pST)
            .V("vICMSSubstituto", c.vICMSSubstituto)
            .V("vICMSSTRet", c.vICMSSTRet);
    if (ComFcpSTRet(c))
        g.V("vBCFCPSTRet", c.vBCFCPSTRet).P("pFCPSTRet", c.pFCPSTRet).V("vFCPSTRet", c.vFCPSTRet);
    if (c.pRedBCEfet != 0 || c.vBCEfet != Currency() || c.pICMSEfet != 0 || c.vICMSEfet != Currency())
        g.P("pRedBCEfet", c.pRedBCEfet).V("vBCEfet", c.vBCEfet).P("pICMSEfet", c.pICMSEfet).V("vICMSEfet", c.vICMSEfet);
}

// Writes the one ICMS group that fits the item. The simplified regime is steered by the CSOSN and
// returns early; the normal regime looks the CST up in a table and handles 51, 60 and 90 by hand.
// IcmsEscrito follows the same branches to tell what was written, so a new code or a moved part
// has to be changed in both.
void Icms(No imposto, const TICMS& c, bool simples)
{
    No icms = imposto.Filho("ICMS");
    const std::string orig = OrigemMercadoria_Texto(c.orig);
    if (simples) {
        const std::string csosn = CSOSNIcms_Texto(c.CSOSN);
        switch (c.CSOSN) {
        case csosn101: {
            No g = icms.Filho("ICMSSN101");
            g.T("orig", orig).T("CSOSN", csosn).P("pCredSN", c.pCredSN).V("vCredICMSSN", c.vCredICMSSN);
            break;
        }
        // Four codes share the ICMSSN102 element and carry nothing but the origin; the CSOSN field
        // inside tells them apart.
        case csosn102: case csosn103: case csosn300: case csosn400:
            icms.Filho("ICMSSN102").T("orig", orig).T("CSOSN", csosn);
            break;
        // Same ST part as 202 and 203, plus the credit, which has to follow the ST fields.
        case csosn201: {
            No g = icms.Filho("ICMSSN201");
            g.T("orig", orig).T("CSOSN", csosn);
            ST(g, c);
            g.P("pCredSN", c.pCredSN).V("vCredICMSSN", c.vCredICMSSN);
            break;
        }
        case csosn202: case csosn203: {
            No g = icms.Filho("ICMSSN202");
            g.T("orig", orig).T("CSOSN", csosn);
            ST(g, c);
            break;
        }
        case csosn500: {
            No g = icms.Filho("ICMSSN500");
            g.T("orig", orig).T("CSOSN", csosn);
            Retido(g, c);
            break;
        }
        // Own ICMS, ST and credit are all optional here and each is written as a block, so an item
        // of 900 without amounts carries just its origin and code.
        case csosn900: {
            No g = icms.Filho("ICMSSN900");
            g.T("orig", orig).T("CSOSN", csosn);
            if (ComProprio90(c)) {
                g.T("modBC", DeterminacaoBaseIcms_Texto(c.modBC)).V("vBC", c.vBC).PO("pRedBC", c.pRedBC);
                g.P("pICMS", c.pICMS).V("vICMS", c.vICMS);
            }
            if (ComST90(c))
                ST(g, c);
            if (c.pCredSN != 0 || c.vCredICMSSN != Currency())
                g.P("pCredSN", c.pCredSN).V("vCredICMSSN", c.vCredICMSSN);
            break;
        }
        }
        return;
    }
    const std::string cst = CSTIcms_Texto(c.CST);
    // The groups of the normal regime: which parts each carries, in the layout's order.
    enum : unsigned { Proprio = 1, Reducao = 2, Fcp = 4, BaseFcp = 8, St = 16, Desonerado = 32 };
    // Codes 40, 41 and 50 share ICMS40, told apart by the CST field. BaseFcp says whether the FCP
    // base precedes its rate: ICMS00 has the rate and the amount but no base. The bits select
    // parts but not their order, which the code below fixes for every row.
    const struct {
        TCSTIcms cst;
        const char* grupo;
        unsigned partes;
    } grupos[] = {
        {cst00, "ICMS00", Proprio | Fcp},
        {cst10, "ICMS10", Proprio | Fcp | BaseFcp | St},
        {cst20, "ICMS20", Proprio | Reducao | Fcp | BaseFcp | Desonerado},
        {cst30, "ICMS30", St | Desonerado},
        {cst40, "ICMS40", Desonerado},
        {cst41, "ICMS40", Desonerado},
        {cst50, "ICMS40", Desonerado},
        {cst70, "ICMS70", Proprio | Reducao | Fcp | BaseFcp | St | Desonerado},
    };
    for (const auto& g : grupos) {
        if (g.cst != c.CST)
            continue;
        No n = icms.Filho(g.grupo);
        n.T("orig", orig).T("CST", cst);
        if (g.partes & Proprio) {
            n.T("modBC", DeterminacaoBaseIcms_Texto(c.modBC));
            if (g.partes & Reducao)
                n.P("pRedBC", c.pRedBC);
            n.V("vBC", c.vBC).P("pICMS", c.pICMS).V("vICMS", c.vICMS);
        }
        // A row with the Fcp bit allows the FCP and ComFcp decides: with both rate and amount at
        // zero nothing is written, the base included, even if the base is filled.
        if ((g.partes & Fcp) && ComFcp(c)) {
            if (g.partes & BaseFcp)
                n.V("vBCFCP", c.vBCFCP);
            n.P("pFCP", c.pFCP).V("vFCP", c.vFCP);
        }
        if (g.partes & St)
            ST(n, c);
        if (g.partes & Desonerado)
            Deson(n, c);
        // The row was found and written. Reaching the code after the loop means that the CST has
        // no row in the table.
        return;
    }
    // Kept out of the table because the operation's ICMS, the deferral rate and the deferred
    // amount stand between the rate and the final vICMS. The totals take vICMS, the amount left
    // after the deferral, and not vICMSOp.
    if (c.CST == cst51) {
        No g = icms.Filho("ICMS51");
        g.T("orig", orig).T("CST", cst).T("modBC", DeterminacaoBaseIcms_Texto(c.modBC)).PO("pRedBC", c.pRedBC);
        g.V("vBC", c.vBC).P("pICMS", c.pICMS).V("vICMSOp", c.vICMSOp).P("pDif", c.pDif).V("vICMSDif", c.vICMSDif);
        g.V("vICMS", c.vICMS);
        if (ComFcp(c))
            g.V("vBCFCP", c.vBCFCP).P("pFCP", c.pFCP).V("vFCP", c.vFCP);
    } else if (c.CST == cst60) {
        No g = icms.Filho("ICMS60");
        g.T("orig", orig).T("CST", cst);
        Retido(g, c);
    } else if (c.CST == cst90) {
        // The FCP sits inside the own-ICMS block: without that block it is not written even if
        // filled. IcmsEscrito nests it the same way so the total does not count an unwritten
        // amount.
        No g = icms.Filho("ICMS90");
        g.T("orig", orig).T("CST", cst);
        if (ComProprio90(c)) {
            g.T("modBC", DeterminacaoBaseIcms_Texto(c.modBC)).V("vBC", c.vBC).PO("pRedBC", c.pRedBC);
            g.P("pICMS", c.pICMS).V("vICMS", c.vICMS);
            if (ComFcp(c))
                g.V("vBCFCP", c.vBCFCP).P("pFCP", c.pFCP).V("vFCP", c.vFCP);
        }
        if (ComST90(c))
            ST(g, c);
        Deson(g, c);
    } else {
        // A CST without a group stops the writing here. The totals were computed before this point
        // and simply added nothing for such an item.
        throw ENFe("O CST " + cst + " do ICMS não é emitido nesta NF-e.");
    }
}

// Writes the IPI group: the taxed codes get IPITrib with an amount, the others IPINT with just the
// code. NFe_Totalizar uses the same IpiTributado test, so an amount left over on an untaxed code
// is neither written nor added.
void Ipi(No imposto, const TIPI& c)
{
    No ipi = imposto.Filho("IPI");
    ipi.O("CNPJProd", c.CNPJProd).O("cSelo", c.cSelo).IO("qSelo", c.qSelo).T("cEnq", c.cEnq);
    const std::string cst = CstIpi_Texto(c.CST);
    if (IpiTributado(c.CST)) {
        No g = ipi.Filho("IPITrib");
        g.T("CST", cst);
        // A non-zero quantity selects taxation per unit; otherwise base and rate are written. The
        // two forms exclude each other.
        if (c.qUnid != 0)
            g.D("qUnid", c.qUnid, 4, 4).D("vUnid", c.vUnid, 4, 4);
        else
            g.V("vBC", c.vBC).P("pIPI", c.pIPI);
        g.V("vIPI", c.vIPI);
    } else {
        ipi.Filho("IPINT").T("CST", cst);
    }
}

// Serves PIS and COFINS, which differ in their names alone. TCst cannot be deduced from the
// arguments, so callers spell it out, while TGrupo comes from c. The element's name is the group
// plus a suffix chosen by the code: for "PIS", code 01 gives PISAliq, 03 gives PISQtde, 06 gives
// PISNT and 49 gives PISOutr.
template <typename TCst, typename TGrupo>
void PisCofins(No imposto, const char* grupo, const TGrupo& c, const std::string& cst, double aliquota,
               Currency valor, const char* nomeAliq, const char* nomeValor)
{
    No raiz = imposto.Filho(grupo);
    const std::string g = grupo;
    // The two ways of stating the base, by rate or by quantity. They take the wrapper by value,
    // which still writes into the same element.
    auto porAliquota = [&](No n) { n.V("vBC", c.vBC).P(nomeAliq, aliquota); };
    auto porQuantidade = [&](No n) { n.D("qBCProd", c.qBCProd, 4, 4).D("vAliqProd", c.vAliqProd, 4, 4); };
    if (cst == "01" || cst == "02") {
        No n = raiz.Filho((g + "Aliq").c_str());
        n.T("CST", cst);
        porAliquota(n);
        n.V(nomeValor, valor);
    } else if (cst == "03") {
        No n = raiz.Filho((g + "Qtde").c_str());
        n.T("CST", cst);
        porQuantidade(n);
        n.V(nomeValor, valor);
    } else if (PisCofinsSemValor(cst)) {
        raiz.Filho((g + "NT").c_str()).T("CST", cst);
    } else {
        No n = raiz.Filho((g + "Outr").c_str());
        n.T("CST", cst);
        // The remaining codes may use either form, so the quantity decides: non-zero means per
        // unit, zero means base and rate.
        if (c.qBCProd != 0)
            porQuantidade(n);
        else
            porAliquota(n);
        n.V(nomeValor, valor);
    }
}

// Writes the product fields in sequence. Quantities have four fixed decimals, and unit prices two
// to ten, so a price of 1.5 reads "1.50" while a long one keeps its digits. Freight, insurance,
// discount and other costs are left out when they would read 0.00.
void Prod(No n, const TProd& p)
{
    n.T("cProd", p.cProd).T("cEAN", p.cEAN).T("xProd", p.xProd).T("NCM", p.NCM).O("CEST", p.CEST);
    n.O("cBenef", p.cBenef).O("EXTIPI", p.EXTIPI).T("CFOP", p.CFOP).T("uCom", p.uCom);
    n.D("qCom", p.qCom, 4, 4).D("vUnCom", p.vUnCom, 2, 10).V("vProd", p.vProd);
    n.T("cEANTrib", p.cEANTrib).T("uTrib", p.uTrib).D("qTrib", p.qTrib, 4, 4).D("vUnTrib", p.vUnTrib, 2, 10);
    n.VO("vFrete", p.vFrete).VO("vSeg", p.vSeg).VO("vDesc", p.vDesc).VO("vOutro", p.vOutro);
    n.T("indTot", p.indTot ? "1" : "0");
    for (const TDI& di : p.DI) {
        No d = n.Filho("DI");
        d.T("nDI", di.nDI).T("dDI", NFe_Data(di.dDI)).T("xLocDesemb", di.xLocDesemb).T("UFDesemb", di.UFDesemb);
        d.T("dDesemb", NFe_Data(di.dDesemb)).I("tpViaTransp", di.tpViaTransp);
        // For route 1 the amount is written even at zero; for any other route it is left out even
        // when filled.
        if (di.tpViaTransp == 1)
            d.V("vAFRMM", di.vAFRMM);
        d.I("tpIntermedio", di.tpIntermedio).O("CNPJ", di.CNPJ).O("UFTerceiro", di.UFTerceiro);
        d.T("cExportador", di.cExportador);
        for (const TAdi& a : di.adi) {
            No ad = d.Filho("adi");
            ad.IO("nAdicao", a.nAdicao)
                .I("nSeqAdic", a.nSeqAdic)
                .T("cFabricante", a.cFabricante)
                .VO("vDescDI", a.vDescDI);
        }
    }
    n.O("xPed", p.xPed).IO("nItemPed", p.nItemPed);
    for (const TRastro& r : p.rastro) {
        No ra = n.Filho("rastro");
        ra.T("nLote", r.nLote).D("qLote", r.qLote, 3, 3).T("dFab", NFe_Data(r.dFab)).T("dVal", NFe_Data(r.dVal));
        ra.O("cAgreg", r.cAgreg);
    }
    // A flag decides, not the content, so a medicine whose vPMC is zero still has its group.
    if (p.ComMed)
        n.Filho("med")
            .T("cProdANVISA", p.med.cProdANVISA)
            .O("xMotivoIsencao", p.med.xMotivoIsencao)
            .V("vPMC", p.med.vPMC);
}

// Writes the item's taxes in sequence. A service item (ComISSQN) gets ISSQN in place of ICMS and
// import tax, whatever those structures hold, and NFe_Totalizar divides the items by the same
// flag. Note the position of IPI: before ISSQN in one branch, after ICMS in the other.
void Imposto(No n, const TDetItem& d, bool simples)
{
    const TImposto& i = d.imposto;
    n.VO("vTotTrib", i.vTotTrib);
    if (i.ComISSQN) {
        if (i.ComIPI)
            Ipi(n, i.IPI);
        No s = n.Filho("ISSQN");
        s.V("vBC", i.ISSQN.vBC).P("vAliq", i.ISSQN.vAliq).V("vISSQN", i.ISSQN.vISSQN).I("cMunFG", i.ISSQN.cMunFG);
        s.T("cListServ", i.ISSQN.cListServ).I("indISS", i.ISSQN.indISS).O("cServico", i.ISSQN.cServico);
        s.I("indIncentivo", i.ISSQN.indIncentivo);
    } else {
        Icms(n, i.ICMS, simples);
        if (i.ComIPI)
            Ipi(n, i.IPI);
        if (i.ComII)
            n.Filho("II").V("vBC", i.II.vBC).V("vDespAdu", i.II.vDespAdu).V("vII", i.II.vII).V("vIOF", i.II.vIOF);
    }
    // One flag governs both PIS and COFINS, so they are written together or not at all.
    if (i.ComPISCOFINS) {
        PisCofins<TCSTPis>(n, "PIS", i.PIS, CSTPis_Texto(i.PIS.CST), i.PIS.pPIS, i.PIS.vPIS, "pPIS", "vPIS");
        PisCofins<TCSTCofins>(n, "COFINS", i.COFINS, CSTCofins_Texto(i.COFINS.CST), i.COFINS.pCOFINS,
                              i.COFINS.vCOFINS, "pCOFINS", "vCOFINS");
    }
    if (i.ComICMSUFDest) {
        const TICMSUFDest& u = i.ICMSUFDest;
        No g = n.Filho("ICMSUFDest");
        g.V("vBCUFDest", u.vBCUFDest).VO("vBCFCPUFDest", u.vBCFCPUFDest).PO("pFCPUFDest", u.pFCPUFDest);
        g.P("pICMSUFDest", u.pICMSUFDest).P("pICMSInter", u.pICMSInter).P("pICMSInterPart", u.pICMSInterPart);
        g.VO("vFCPUFDest", u.vFCPUFDest).V("vICMSUFDest", u.vICMSUFDest).V("vICMSUFRemet", u.vICMSUFRemet);
    }
    // Needs both the flag and a CST. NFe_Totalizar tests the same pair, so that IBSCBSTot appears
    // exactly when an item has written this group.
    if (i.ComIBSCBS && !i.IBSCBS.CST.empty()) {
        const TIBSCBS& t = i.IBSCBS;
        No g = n.Filho("IBSCBS");
        g.T("CST", t.CST).T("cClassTrib", t.cClassTrib);
        No b = g.Filho("gIBSCBS");
        b.V("vBC", t.vBC);
        b.Filho("gIBSUF").P("pIBSUF", t.pIBSUF).V("vIBSUF", t.vIBSUF);
        b.Filho("gIBSMun").P("pIBSMun", t.pIBSMun).V("vIBSMun", t.vIBSMun);
        b.V("vIBS", t.vIBS);
        b.Filho("gCBS").P("pCBS", t.pCBS).V("vCBS", t.vCBS);
    }
}

// Writes the totals as they stand in the structure, computing nothing, so NFe_Totalizar must have
// run before. Fields written with V appear even at zero, those with VO disappear, and each
// optional group follows its own flag.
void Total(No n, const TTotal& t)
{
    const TICMSTot& c = t.ICMSTot;
    No g = n.Filho("ICMSTot");
    g.V("vBC", c.vBC).V("vICMS", c.vICMS).V("vICMSDeson", c.vICMSDeson).VO("vFCPUFDest", c.vFCPUFDest);
    g.VO("vICMSUFDest", c.vICMSUFDest).VO("vICMSUFRemet", c.vICMSUFRemet).V("vFCP", c.vFCP).V("vBCST", c.vBCST);
    g.V("vST", c.vST).V("vFCPST", c.vFCPST).V("vFCPSTRet", c.vFCPSTRet).V("vProd", c.vProd).V("vFrete", c.vFrete);
    g.V("vSeg", c.vSeg).V("vDesc", c.vDesc).V("vII", c.vII).V("vIPI", c.vIPI).V("vIPIDevol", c.vIPIDevol);
    g.V("vPIS", c.vPIS).V("vCOFINS", c.vCOFINS).V("vOutro", c.vOutro).V("vNF", c.vNF).VO("vTotTrib", c.vTotTrib);
    if (t.ComISSQNtot) {
        const TISSQNtot& s = t.ISSQNtot;
        No q = n.Filho("ISSQNtot");
        q.VO("vServ", s.vServ).VO("vBC", s.vBC).VO("vISS", s.vISS).VO("vPIS", s.vPIS).VO("vCOFINS", s.vCOFINS);
        q.T("dCompet", NFe_Data(s.dCompet)).VO("vDeducao", s.vDeducao).VO("vOutro", s.vOutro);
        q.VO("vDescIncond", s.vDescIncond)
            .VO("vDescCond", s.vDescCond)
            .VO("vISSRet", s.vISSRet)
            .IO("cRegTrib", s.cRegTrib);
    }
    if (t.ComRetTrib) {
        const TRetTrib& r = t.retTrib;
        No q = n.Filho("retTrib");
        q.VO("vRetPIS", r.vRetPIS).VO("vRetCOFINS", r.vRetCOFINS).VO("vRetCSLL", r.vRetCSLL).VO("vBCIRRF", r.vBCIRRF);
        q.VO("vIRRF", r.vIRRF).VO("vBCRetPrev", r.vBCRetPrev).VO("vRetPrev", r.vRetPrev);
    }
    if (t.ComIBSCBSTot) {
        const TIBSCBSTot& b = t.IBSCBSTot;
        // The model keeps no deferral, returned tax or presumed credit for IBS and CBS; their
        // fields are written as fixed zeros to complete the groups.
        const Currency zero;
        No q = n.Filho("IBSCBSTot");
        q.V("vBCIBSCBS", b.vBCIBSCBS);
        No ibs = q.Filho("gIBS");
        ibs.Filho("gIBSUF").V("vDif", zero).V("vDevTrib", zero).V("vIBSUF", b.vIBSUF);
        ibs.Filho("gIBSMun").V("vDif", zero).V("vDevTrib", zero).V("vIBSMun", b.vIBSMun);
        ibs.V("vIBS", b.vIBS).V("vCredPres", zero).V("vCredPresCondSus", zero);
        q.Filho("gCBS").V("vDif", zero).V("vDevTrib", zero).V("vCBS", b.vCBS).V("vCredPres", zero).V(
            "vCredPresCondSus", zero);
    }
    // Zero when no item has IBS and CBS, as NFe_Totalizar leaves it, and then the element is not
    // written.
    n.VO("vNFTot", t.vNFTot);
}

// Writes the transport group. The freight mode always goes out; carrier, vehicle and volumes
// follow only if they have content.
void Transp(No n, const TTransp& t)
{
    n.T("modFrete", ModalidadeFrete_Texto(t.modFrete));
    const TTransporta& r = t.transporta;
    // Joining the texts is a short test for any of them being filled; one filled field is enough
    // to open the group.
    if (!(r.CNPJ + r.CPF + r.xNome + r.IE + r.xEnder + r.xMun + r.UF).empty()) {
        No g = n.Filho("transporta");
        CnpjCpf(g, r.CNPJ, r.CPF);
        g.O("xNome", r.xNome).O("IE", r.IE).O("xEnder", r.xEnder).O("xMun", r.xMun).O("UF", r.UF);
    }
    // The plate decides: a vehicle with a state or a register but no plate is not written.
    if (!t.veicTransp.placa.empty())
        n.Filho("veicTransp").T("placa", t.veicTransp.placa).O("UF", t.veicTransp.UF).O("RNTC", t.veicTransp.RNTC);
    for (const TVol& v : t.vol) {
        No g = n.Filho("vol");
        if (v.qVol != 0)
            g.D("qVol", v.qVol, 0, 0);
        g.O("esp", v.esp).O("marca", v.marca).O("nVol", v.nVol).DO("pesoL", v.pesoL, 3, 3).DO("pesoB", v.pesoB, 3, 3);
        for (const std::string& l : v.lacres)
            g.Filho("lacres").T("nLacre", l);
    }
}

// Writes each payment and then the change, which is left out at zero. The card data depend on
// ComCard, and the brand on a flag of its own, because an enumeration has no empty value to signal
// that it was not informed.
void Pag(No n, const TPag& p)
{
    for (const TDetPag& d : p.detPag) {
        No g = n.Filho("detPag");
        g.O("indPag", IndicadorPagamento_Texto(d.indPag)).T("tPag", FormaPagamento_Texto(d.tPag)).O("xPag", d.xPag);
        g.V("vPag", d.vPag);
        if (d.dPag != 0)
            g.T("dPag", NFe_Data(d.dPag));
        if (d.ComCard) {
            No c = g.Filho("card");
            c.T("tpIntegra", TipoIntegracaoPagamento_Texto(d.tpIntegra)).O("CNPJ", d.CNPJ);
            if (d.ComBandeira)
                c.T("tBand", BandeiraCartao_Texto(d.tBand));
            c.O("cAut", d.cAut);
        }
    }
    n.VO("vTroco", p.vTroco);
}

// Writes the free texts first, then the taxpayer's notes and then those for the tax office, each
// with its field name as an attribute. The caller opens the group just when one of the four parts
// has content.
void InfAdic(No n, const TInfAdic& a)
{
    n.O("infAdFisco", a.infAdFisco).O("infCpl", a.infCpl);
    for (const TObsCont& o : a.obsCont)
        n.Filho("obsCont").A("xCampo", o.xCampo).T("xTexto", o.xTexto);
    for (const TObsCont& o : a.obsFisco)
        n.Filho("obsFisco").A("xCampo", o.xCampo).T("xTexto", o.xTexto);
}

// SHA-1 of the CSRT followed by the access key, in Base64. The encoding is applied to the 20 raw
// bytes, not to their hexadecimal text, so the result has 28 characters.
std::string HashCsrt(const std::string& csrt, const std::string& chave)
{
    const std::string dados = csrt + chave;
    unsigned char sha[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(dados.data()), dados.size(), sha);
    static const char* b64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    // Three bytes at a time become four characters of six bits each. Twenty bytes are six full
    // groups and one of two bytes, so the last turn, with i at 18, puts zero in place of the third
    // byte and ends in a single "=".
    for (size_t i = 0; i < sizeof sha; i += 3) {
        const unsigned v = (unsigned(sha[i]) << 16) | (i + 1 < sizeof sha ? unsigned(sha[i + 1]) << 8 : 0) |
                           (i + 2 < sizeof sha ? unsigned(sha[i + 2]) : 0);
        r += b64[(v >> 18) & 63];
        r += b64[(v >> 12) & 63];
        r += i + 1 < sizeof sha ? b64[(v >> 6) & 63] : '=';
        r += i + 2 < sizeof sha ? b64[v & 63] : '=';
    }
    return r;
}

// Serialises a node to text with no indentation, line breaks or declaration, so the result can be
// embedded in another element. pugixml delivers the output in pieces, and the local writer joins
// them.
std::string Salvar(const pugi::xml_node& n)
{
    struct Texto : pugi::xml_writer {
        std::string s;
        void write(const void* dados, size_t tamanho) override { s.append(static_cast<const char*>(dados), tamanho); }
    } t;
    n.print(t, "", pugi::format_raw | pugi::format_no_declaration);
    // The move is spelled out because s is a member of a local and not a local itself, so
    // returning it would copy the whole document.
    return std::move(t.s);
}

// ------------------------------------------------------------------ totals

// An amount as the layout writes it: two decimals, ties to even (in whole integers: it runs for every amount of
// every item).
Currency Centavos(Currency v)
{
    // Must round exactly as Valor does with two decimals, or a total would differ from the sum of
    // the amounts written. At four decimals kCentavo is 100.
    constexpr int64_t kCentavo = Currency::Escala / 100;
    int64_t q = v.Bruto() / kCentavo, r = v.Bruto() % kCentavo;
    // Division truncates towards zero, so a negative remainder is moved to the cent below, which
    // lets one rule serve both signs. For -1.2350 the raw -12350 gives q -123 and r -50, corrected
    // to -124 and 50; the tie finds -124 even and stays, giving -1.24, the mirror of 1.24.
    if (r < 0) {
        r += kCentavo;
        --q;
    }
    if (r * 2 > kCentavo || (r * 2 == kCentavo && q % 2 != 0))
        ++q;
    return Currency::DeBruto(q * kCentavo);
}

// Rounds in place through the pointers, each of which must point to an amount; the brace lists
// keep the calls compact.
void EmCentavos(std::initializer_list<Currency*> valores)
{
    for (Currency* v : valores)
        *v = Centavos(*v);
}

// Every amount of the item that a total adds or the item's own value takes, as the XML writes it.
void ItemEmCentavos(TDetItem& d)
{
    // Rounding comes before any sum. Two items with 0.0050 of tax are each written as 0.00, so the
    // total has to be 0.00, while adding first would give 0.01. Rates and quantities stay as they
    // are, and a second pass changes nothing, so the totals may be recomputed freely.
    TProd& p = d.prod;
    TImposto& i = d.imposto;
    TICMS& c = i.ICMS;
    TICMSUFDest& u = i.ICMSUFDest;
    TIBSCBS& t = i.IBSCBS;
    EmCentavos({&p.vProd, &p.vFrete, &p.vSeg, &p.vDesc, &p.vOutro, &i.vTotTrib});
    EmCentavos({&c.vBC, &c.vICMS, &c.vBCFCP, &c.vFCP, &c.vBCST, &c.vICMSST, &c.vBCFCPST, &c.vFCPST, &c.vICMSDeson,
                &c.vCredICMSSN, &c.vBCSTRet, &c.vICMSSubstituto, &c.vICMSSTRet, &c.vBCFCPSTRet, &c.vFCPSTRet,
                &c.vBCEfet, &c.vICMSEfet, &c.vICMSOp, &c.vICMSDif, &c.vICMSMono});
    EmCentavos({&u.vBCUFDest, &u.vBCFCPUFDest, &u.vFCPUFDest, &u.vICMSUFDest, &u.vICMSUFRemet});
    EmCentavos({&i.IPI.vBC, &i.IPI.vIPI, &i.II.vBC, &i.II.vDespAdu, &i.II.vII, &i.II.vIOF, &i.PIS.vBC, &i.PIS.vPIS,
                &i.COFINS.vBC, &i.COFINS.vCOFINS, &i.ISSQN.vBC, &i.ISSQN.vISSQN});
    EmCentavos({&t.vBC, &t.vIBSUF, &t.vIBSMun, &t.vCBS, &d.impostoDevol.vIPIDevol});
    // The IBS of the item is its state and municipal parts as written.
    t.vIBS = t.vIBSUF + t.vIBSMun;
}

// The ICMS amounts the item's group carries as Icms writes them.
struct TIcmsEscrito {
    // An amount left at zero is a part the group does not carry. The names are those of the
    // totals: vST receives the item's vICMSST.
    Currency vBC, vICMS, vICMSDeson, vFCP, vBCST, vST, vFCPST, vFCPSTRet;
};

// Mirrors the branches of Icms and returns the amounts that reach the XML, so a value left in a
// field the item's code does not use is not added. For instance, CST 40 with a forgotten vICMS of
// 18.00 contributes just its relieved ICMS.
TIcmsEscrito IcmsEscrito(const TICMS& c, bool simples)
{
    TIcmsEscrito r;
    const auto proprio = [&] {
        r.vBC = c.vBC;
        r.vICMS = c.vICMS;
    };
    // Each optional part repeats the condition under which the writer includes it; the lambdas are
    // called once the branch has established that the group has that part.
    const auto fcp = [&] {
        if (ComFcp(c))
            r.vFCP = c.vFCP;
    };
    const auto st = [&] {
        r.vBCST = c.vBCST;
        r.vST = c.vICMSST;
        if (ComFcpST(c))
            r.vFCPST = c.vFCPST;
    };
    const auto deson = [&] {
        if (ComDeson(c))
            r.vICMSDeson = c.vICMSDeson;
    };
    const auto retido = [&] {
        if (ComFcpSTRet(c))
            r.vFCPSTRet = c.vFCPSTRet;
    };
    if (simples) {
        switch (c.CSOSN) {
        // These codes add their ST. The simplified credit is not among the totals, so 101 and the
        // plain codes fall to the default and add nothing.
        case csosn201: case csosn202: case csosn203:
            st();
            break;
        case csosn500:
            retido();
            break;
        case csosn900:
            if (ComProprio90(c))
                proprio();
            if (ComST90(c))
                st();
            break;
        default:
            break;
        }
        return r;
    }
    switch (c.CST) {
    // CST 51 adds the same parts as 00; its deferred amounts have no total here.
    case cst00: case cst51:
        proprio();
        fcp();
        break;
    case cst10:
        proprio();
        fcp();
        st();
        break;
    case cst20:
        proprio();
        fcp();
        deson();
        break;
    case cst30:
        st();
        deson();
        break;
    case cst40: case cst41: case cst50:
        deson();
        break;
    case cst60:
        retido();
        break;
    case cst70:
        proprio();
        fcp();
        st();
        deson();
        break;
    case cst90:
        // The FCP counts only together with the own ICMS, as in the writer's ICMS90.
        if (ComProprio90(c)) {
            proprio();
            fcp();
        }
        if (ComST90(c))
            st();
        deson();
        break;
    // Codes the writer has no group for contribute nothing; Icms is the one that raises the error.
    default:
        break;
    }
    return r;
}

// ------------------------------------------------------------------ reading

TDateTime DataHoraLer(const std::string& t, std::string* fuso)
{
    // Empty text gives 0, the model's mark for no date.
    if (t.empty())
        return 0;
    int a = 0, m = 0, d = 0, h = 0, mi = 0, s = 0;
    // Two forms are accepted: three fields for a date, six for date and time. Four or five fields,
    // such as a time without seconds, raise ENFe, since they would leave a part of the time
    // unread.
    const int lidos = std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &a, &m, &d, &h, &mi, &s);
    if (lidos != 3 && lidos != 6)
        throw ENFe("Data inválida no XML: " + t);
    if (!IsValidDate(a, m, d) || h > 23 || mi > 59 || s > 59)
        throw ENFe("Data inválida no XML: " + t);
    // The offset is not applied: the result is the local time as written, and the offset is handed
    // over apart. In "2024-05-10T08:30:00-03:00", 25 characters long, it takes the six from
    // position 19. In a shorter text, such as one ending in Z, *fuso stays as it was.
    if (fuso && t.size() >= 25)
        *fuso = t.substr(19, 6);
    return EncodeDate(a, m, d) + (lidos == 6 ? EncodeTime(h, mi, s) : 0);
}

// Fills every field of the address from the element, replacing earlier contents, so an empty cMun
// or cPais becomes 0.
void EnderecoLer(const pugi::xml_node& n, TEndereco& e)
{
    e.xLgr = Xml_Texto(n, "xLgr");
    e.nro = Xml_Texto(n, "nro");
    e.xCpl = Xml_Texto(n, "xCpl");
    e.xBairro = Xml_Texto(n, "xBairro");
    e.cMun = InteiroLer(Xml_Texto(n, "cMun"));
    e.xMun = Xml_Texto(n, "xMun");
    e.UF = Xml_Texto(n, "UF");
    e.CEP = Xml_Texto(n, "CEP");
    e.cPais = InteiroLer(Xml_Texto(n, "cPais"));
    e.xPais = Xml_Texto(n, "xPais");
    e.fone = Xml_Texto(n, "fone");
}

// Converts a coded element through the enumeration's own function. An absent element leaves v
// untouched, so the default given by the structure stands; a present one with an unknown code
// raises ENFe with the field's name and the text. E is deduced from both conv and v, which must
// agree.
template <typename E>
void EnumLer(const pugi::xml_node& n, const char* nome, bool (*conv)(const std::string&, E&), E& v)
{
    const pugi::xml_node f = Xml_Filho(n, nome);
    if (f && !conv(f.text().get(), v))
        throw ENFe(std::string("Código inválido em ") + nome + ": " + f.text().get());
}

void IcmsLer(const pugi::xml_node& icms, TICMS& c)
{
    // The group's name varies with the code, so the first child element is taken whatever it is
    // called, skipping comments and blanks; the CST or CSOSN inside tells the rest. ICMS40 with
    // CST 41 reads back as 41 for this reason.
    pugi::xml_node g = icms.first_child();
    while (g && g.type() != pugi::node_element)
        g = g.next_sibling();
    if (!g)
        return;
    EnumLer(g, "orig", &OrigemMercadoria_DeTexto, c.orig);
    EnumLer(g, "CST", &CSTIcms_DeTexto, c.CST);
    EnumLer(g, "CSOSN", &CSOSNIcms_DeTexto, c.CSOSN);
    EnumLer(g, "modBC", &DeterminacaoBaseIcms_DeTexto, c.modBC);
    EnumLer(g, "modBCST", &DeterminacaoBaseIcmsST_DeTexto, c.modBCST);
    // Pairs of element name and member pointer, read in one loop. Each amount is assigned whether
    // or not the group has it, the absent ones as zero. A new field of the writer needs its row
    // here to survive a round trip.
    const struct {
        const char* nome;
        Currency TICMS::*v;
    } valores[] = {{"vBC", &TICMS::vBC}, {"vICMS", &TICMS::vICMS}, {"vBCFCP", &TICMS::vBCFCP},
                   {"vFCP", &TICMS::vFCP}, {"vBCST", &TICMS::vBCST}, {"vICMSST", &TICMS::vICMSST},
                   {"vBCFCPST", &TICMS::vBCFCPST}, {"vFCPST", &TICMS::vFCPST}, {"vICMSDeson", &TICMS::vICMSDeson},
                   {"vCredICMSSN", &TICMS::vCredICMSSN}, {"vBCSTRet", &TICMS::vBCSTRet},
                   {"vICMSSubstituto", &TICMS::vICMSSubstituto}, {"vICMSSTRet", &TICMS::vICMSSTRet},
                   {"vBCFCPSTRet", &TICMS::vBCFCPSTRet}, {"vFCPSTRet", &TICMS::vFCPSTRet},
                   {"vBCEfet", &TICMS::vBCEfet}, {"vICMSEfet", &TICMS::vICMSEfet}, {"vICMSOp", &TICMS::vICMSOp},
                   {"vICMSDif", &TICMS::vICMSDif}, {"vICMSMono", &TICMS::vICMSMono}};
    for (const auto& v : valores)
        c.*v.v = ValorLer(Xml_Texto(g, v.nome));
    // The same scheme for rates and quantities, kept apart because they are doubles and go through
    // NumeroLer.
    const struct {
        const char* nome;
        double TICMS::*v;
    } numeros[] = {{"pRedBC", &TICMS::pRedBC}, {"pICMS", &TICMS::pICMS}, {"pFCP", &TICMS::pFCP},
                   {"pMVAST", &TICMS::pMVAST}, {"pRedBCST", &TICMS::pRedBCST}, {"pICMSST", &TICMS::pICMSST},
                   {"pFCPST", &TICMS::pFCPST}, {"pCredSN", &TICMS::pCredSN}, {"pST", &TICMS::pST},
                   {"pFCPSTRet", &TICMS::pFCPSTRet}, {"pRedBCEfet", &TICMS::pRedBCEfet},
                   {"pICMSEfet", &TICMS::pICMSEfet}, {"pDif", &TICMS::pDif}, {"qBCMono", &TICMS::qBCMono},
                   {"adRemICMS", &TICMS::adRemICMS}};
    for (const auto& v : numeros)
        c.*v.v = NumeroLer(Xml_Texto(g, v.nome));
    c.motDesICMS = InteiroLer(Xml_Texto(g, "motDesICMS"));
}

// The reading side of PisCofins: takes the first child element, whichever variant it is, and reads
// both the rate form and the quantity form, the absent one giving zeros. The rate and amount have
// different names in PIS and COFINS, so callers pass the element names and references to the
// matching members of c.
template <typename TGrupo, typename TCst>
void PisCofinsLer(const pugi::xml_node& raiz, TGrupo& c, bool (*conv)(const std::string&, TCst&), const char* aliq,
                  double& aliquota, const char* valor, Currency& v)
{
    pugi::xml_node g = raiz.first_child();
    while (g && g.type() != pugi::node_element)
        g = g.next_sibling();
    if (!g)
        return;
    EnumLer(g, "CST", conv, c.CST);
    c.vBC = ValorLer(Xml_Texto(g, "vBC"));
    aliquota = NumeroLer(Xml_Texto(g, aliq));
    c.qBCProd = NumeroLer(Xml_Texto(g, "qBCProd"));
    c.vAliqProd = NumeroLer(Xml_Texto(g, "vAliqProd"));
    v = ValorLer(Xml_Texto(g, valor));
}

// Reads one det element into a fresh item. The flags Com... record which optional groups were
// present, because the writer and the totals decide by them and not by the amounts.
void DetLer(const pugi::xml_node& n, TDetItem& d)
{
    d.nItem = InteiroLer(n.attribute("nItem").value());
    const pugi::xml_node p = Xml_Filho(n, "prod");
    TProd& r = d.prod;
    r.cProd = Xml_Texto(p, "cProd");
    r.cEAN = Xml_Texto(p, "cEAN");
    r.xProd = Xml_Texto(p, "xProd");
    r.NCM = Xml_Texto(p, "NCM");
    r.CEST = Xml_Texto(p, "CEST");
    r.cBenef = Xml_Texto(p, "cBenef");
    r.EXTIPI = Xml_Texto(p, "EXTIPI");
    r.CFOP = Xml_Texto(p, "CFOP");
    r.uCom = Xml_Texto(p, "uCom");
    r.qCom = NumeroLer(Xml_Texto(p, "qCom"));
    r.vUnCom = NumeroLer(Xml_Texto(p, "vUnCom"));
    r.vProd = ValorLer(Xml_Texto(p, "vProd"));
    r.cEANTrib = Xml_Texto(p, "cEANTrib");
    r.uTrib = Xml_Texto(p, "uTrib");
    r.qTrib = NumeroLer(Xml_Texto(p, "qTrib"));
    r.vUnTrib = NumeroLer(Xml_Texto(p, "vUnTrib"));
    r.vFrete = ValorLer(Xml_Texto(p, "vFrete"));
    r.vSeg = ValorLer(Xml_Texto(p, "vSeg"));
    r.vDesc = ValorLer(Xml_Texto(p, "vDesc"));
    r.vOutro = ValorLer(Xml_Texto(p, "vOutro"));
    // Anything but "0" counts the item in the products total, so an absent element has the same
    // effect as "1".
    r.indTot = Xml_Texto(p, "indTot") != "0";
    r.xPed = Xml_Texto(p, "xPed");
    r.nItemPed = InteiroLer(Xml_Texto(p, "nItemPed"));
    // DI, rastro and med are picked up in a pass over the children, since the first two may repeat
    // and their order is to be kept.
    for (pugi::xml_node f = p.first_child(); f; f = f.next_sibling()) {
        const char* nome = Xml_NomeLocal(f);
        if (std::strcmp(nome, "DI") == 0) {
            TDI di;
            di.nDI = Xml_Texto(f, "nDI");
            di.dDI = DataHoraLer(Xml_Texto(f, "dDI"), nullptr);
            di.xLocDesemb = Xml_Texto(f, "xLocDesemb");
            di.UFDesemb = Xml_Texto(f, "UFDesemb");
            di.dDesemb = DataHoraLer(Xml_Texto(f, "dDesemb"), nullptr);
            di.tpViaTransp = InteiroLer(Xml_Texto(f, "tpViaTransp"));
            di.vAFRMM = ValorLer(Xml_Texto(f, "vAFRMM"));
            di.tpIntermedio = InteiroLer(Xml_Texto(f, "tpIntermedio"));
            di.CNPJ = Xml_Texto(f, "CNPJ");
            di.UFTerceiro = Xml_Texto(f, "UFTerceiro");
            di.cExportador = Xml_Texto(f, "cExportador");
            for (pugi::xml_node a = f.first_child(); a; a = a.next_sibling())
                if (std::strcmp(Xml_NomeLocal(a), "adi") == 0)
                    di.adi.push_back({InteiroLer(Xml_Texto(a, "nAdicao")), InteiroLer(Xml_Texto(a, "nSeqAdic")),
                                      Xml_Texto(a, "cFabricante"), ValorLer(Xml_Texto(a, "vDescDI"))});
            r.DI.push_back(std::move(di));
        } else if (std::strcmp(nome, "rastro") == 0) {
            r.rastro.push_back({Xml_Texto(f, "nLote"), NumeroLer(Xml_Texto(f, "qLote")),
                                DataHoraLer(Xml_Texto(f, "dFab"), nullptr), DataHoraLer(Xml_Texto(f, "dVal"), nullptr),
                                Xml_Texto(f, "cAgreg")});
        } else if (std::strcmp(nome, "med") == 0) {
            r.ComMed = true;
            r.med = {Xml_Texto(f, "cProdANVISA"), Xml_Texto(f, "xMotivoIsencao"), ValorLer(Xml_Texto(f, "vPMC"))};
        }
    }
    const pugi::xml_node imp = Xml_Filho(n, "imposto");
    TImposto& i = d.imposto;
    i.vTotTrib = ValorLer(Xml_Texto(imp, "vTotTrib"));
    if (const pugi::xml_node icms = Xml_Filho(imp, "ICMS"))
        IcmsLer(icms, i.ICMS);
    if (const pugi::xml_node ipi = Xml_Filho(imp, "IPI")) {
        i.ComIPI = true;
        i.IPI.CNPJProd = Xml_Texto(ipi, "CNPJProd");
        i.IPI.cSelo = Xml_Texto(ipi, "cSelo");
        i.IPI.qSelo = InteiroLer(Xml_Texto(ipi, "qSelo"));
        i.IPI.cEnq = Xml_Texto(ipi, "cEnq");
        pugi::xml_node g = Xml_Filho(ipi, "IPITrib");
        // The code stands in one of two groups. For IPINT the amounts are absent and read as zero.
        if (!g)
            g = Xml_Filho(ipi, "IPINT");
        EnumLer(g, "CST", &CstIpi_DeTexto, i.IPI.CST);
        i.IPI.vBC = ValorLer(Xml_Texto(g, "vBC"));
        i.IPI.pIPI = NumeroLer(Xml_Texto(g, "pIPI"));
        i.IPI.qUnid = NumeroLer(Xml_Texto(g, "qUnid"));
        i.IPI.vUnid = NumeroLer(Xml_Texto(g, "vUnid"));
        i.IPI.vIPI = ValorLer(Xml_Texto(g, "vIPI"));
    }
    if (const pugi::xml_node ii = Xml_Filho(imp, "II")) {
        i.ComII = true;
        i.II = {ValorLer(Xml_Texto(ii, "vBC")), ValorLer(Xml_Texto(ii, "vDespAdu")), ValorLer(Xml_Texto(ii, "vII")),
                ValorLer(Xml_Texto(ii, "vIOF"))};
    }
    if (const pugi::xml_node s = Xml_Filho(imp, "ISSQN")) {
        i.ComISSQN = true;
        i.ISSQN.vBC = ValorLer(Xml_Texto(s, "vBC"));
        i.ISSQN.vAliq = NumeroLer(Xml_Texto(s, "vAliq"));
        i.ISSQN.vISSQN = ValorLer(Xml_Texto(s, "vISSQN"));
        i.ISSQN.cMunFG = InteiroLer(Xml_Texto(s, "cMunFG"));
        i.ISSQN.cListServ = Xml_Texto(s, "cListServ");
        i.ISSQN.indISS = InteiroLer(Xml_Texto(s, "indISS"));
        i.ISSQN.cServico = Xml_Texto(s, "cServico");
        i.ISSQN.indIncentivo = InteiroLer(Xml_Texto(s, "indIncentivo"));
    }
    // The single flag stands for both groups and follows the PIS element, in step with Imposto,
    // which writes the two together.
    i.ComPISCOFINS = bool(Xml_Filho(imp, "PIS"));
    if (const pugi::xml_node pis = Xml_Filho(imp, "PIS"))
        PisCofinsLer(pis, i.PIS, &CSTPis_DeTexto, "pPIS", i.PIS.pPIS, "vPIS", i.PIS.vPIS);
    if (const pugi::xml_node cof = Xml_Filho(imp, "COFINS"))
        PisCofinsLer(cof, i.COFINS, &CSTCofins_DeTexto, "pCOFINS", i.COFINS.pCOFINS, "vCOFINS", i.COFINS.vCOFINS);
    if (const pugi::xml_node u = Xml_Filho(imp, "ICMSUFDest")) {
        i.ComICMSUFDest = true;
        TICMSUFDest& g = i.ICMSUFDest;
        g.vBCUFDest = ValorLer(Xml_Texto(u, "vBCUFDest"));
        g.vBCFCPUFDest = ValorLer(Xml_Texto(u, "vBCFCPUFDest"));
        g.pFCPUFDest = NumeroLer(Xml_Texto(u, "pFCPUFDest"));
        g.pICMSUFDest = NumeroLer(Xml_Texto(u, "pICMSUFDest"));
        g.pICMSInter = NumeroLer(Xml_Texto(u, "pICMSInter"));
        g.pICMSInterPart = NumeroLer(Xml_Texto(u, "pICMSInterPart"));
        g.vFCPUFDest = ValorLer(Xml_Texto(u, "vFCPUFDest"));
        g.vICMSUFDest = ValorLer(Xml_Texto(u, "vICMSUFDest"));
        g.vICMSUFRemet = ValorLer(Xml_Texto(u, "vICMSUFRemet"));
    }
    // Looked up in the item itself and not in imposto: the returned IPI is a sibling of the taxes,
    // as NFe_GerarXml places it.
    if (const pugi::xml_node dv = Xml_Filho(n, "impostoDevol")) {
        d.ComImpostoDevol = true;
        d.impostoDevol.pDevol = NumeroLer(Xml_Texto(dv, "pDevol"));
        d.impostoDevol.vIPIDevol = ValorLer(Xml_Texto(Xml_Filho(dv, "IPI"), "vIPIDevol"));
    }
    if (const pugi::xml_node t = Xml_Filho(imp, "IBSCBS")) {
        i.ComIBSCBS = true;
        TIBSCBS& g = i.IBSCBS;
        g.CST = Xml_Texto(t, "CST");
        g.cClassTrib = Xml_Texto(t, "cClassTrib");
        // Rates and amounts are spread over three subgroups, one each for the state IBS, the
        // municipal IBS and the CBS; the base and the IBS sum stand directly in gIBSCBS.
        const pugi::xml_node b = Xml_Filho(t, "gIBSCBS");
        g.vBC = ValorLer(Xml_Texto(b, "vBC"));
        g.pIBSUF = NumeroLer(Xml_Texto(Xml_Filho(b, "gIBSUF"), "pIBSUF"));
        g.vIBSUF = ValorLer(Xml_Texto(Xml_Filho(b, "gIBSUF"), "vIBSUF"));
        g.pIBSMun = NumeroLer(Xml_Texto(Xml_Filho(b, "gIBSMun"), "pIBSMun"));
        g.vIBSMun = ValorLer(Xml_Texto(Xml_Filho(b, "gIBSMun"), "vIBSMun"));
        g.vIBS = ValorLer(Xml_Texto(b, "vIBS"));
        g.pCBS = NumeroLer(Xml_Texto(Xml_Filho(b, "gCBS"), "pCBS"));
        g.vCBS = ValorLer(Xml_Texto(Xml_Filho(b, "gCBS"), "vCBS"));
    }
    d.infAdProd = Xml_Texto(n, "infAdProd");
    // The presence is recorded apart from the amount, so that a vItem of 0.00 is not taken for a
    // missing one, a difference NFe_TotaisConferir reports.
    if (Xml_Filho(n, "vItem")) {
        d.ComVItem = true;
        d.vItem = ValorLer(Xml_Texto(n, "vItem"));
    }
}

// Reads the totals exactly as the document declares them, without recomputing, which is what lets
// NFe_TotaisConferir compare them with the items afterwards.
void TotalLer(const pugi::xml_node& n, TTotal& t)
{
    const pugi::xml_node c = Xml_Filho(n, "ICMSTot");
    TICMSTot& r = t.ICMSTot;
    const struct {
        const char* nome;
        Currency TICMSTot::*v;
    } valores[] = {{"vBC", &TICMSTot::vBC}, {"vICMS", &TICMSTot::vICMS}, {"vICMSDeson", &TICMSTot::vICMSDeson},
                   {"vFCPUFDest", &TICMSTot::vFCPUFDest}, {"vICMSUFDest", &TICMSTot::vICMSUFDest},
                   {"vICMSUFRemet", &TICMSTot::vICMSUFRemet}, {"vFCP", &TICMSTot::vFCP},
                   {"vBCST", &TICMSTot::vBCST}, {"vST", &TICMSTot::vST}, {"vFCPST", &TICMSTot::vFCPST},
                   {"vFCPSTRet", &TICMSTot::vFCPSTRet}, {"vProd", &TICMSTot::vProd}, {"vFrete", &TICMSTot::vFrete},
                   {"vSeg", &TICMSTot::vSeg}, {"vDesc", &TICMSTot::vDesc}, {"vII", &TICMSTot::vII},
                   {"vIPI", &TICMSTot::vIPI}, {"vIPIDevol", &TICMSTot::vIPIDevol}, {"vPIS", &TICMSTot::vPIS},
                   {"vCOFINS", &TICMSTot::vCOFINS}, {"vOutro", &TICMSTot::vOutro}, {"vNF", &TICMSTot::vNF},
                   {"vTotTrib", &TICMSTot::vTotTrib}};
    for (const auto& v : valores)
        r.*v.v = ValorLer(Xml_Texto(c, v.nome));
    if (const pugi::xml_node b = Xml_Filho(n, "IBSCBSTot")) {
        t.ComIBSCBSTot = true;
        const pugi::xml_node ibs = Xml_Filho(b, "gIBS");
        // Filled by position: base, state IBS, municipal IBS, IBS, CBS. All five are of the same
        // type, so a reordering of the structure's fields would compile and swap the values.
        t.IBSCBSTot = {ValorLer(Xml_Texto(b, "vBCIBSCBS")), ValorLer(Xml_Texto(Xml_Filho(ibs, "gIBSUF"), "vIBSUF")),
                       ValorLer(Xml_Texto(Xml_Filho(ibs, "gIBSMun"), "vIBSMun")), ValorLer(Xml_Texto(ibs, "vIBS")),
                       ValorLer(Xml_Texto(Xml_Filho(b, "gCBS"), "vCBS"))};
    }
    t.vNFTot = ValorLer(Xml_Texto(n, "vNFTot"));
    if (const pugi::xml_node s = Xml_Filho(n, "ISSQNtot")) {
        t.ComISSQNtot = true;
        TISSQNtot& q = t.ISSQNtot;
        q.vServ = ValorLer(Xml_Texto(s, "vServ"));
        q.vBC = ValorLer(Xml_Texto(s, "vBC"));
        q.vISS = ValorLer(Xml_Texto(s, "vISS"));
        q.vPIS = ValorLer(Xml_Texto(s, "vPIS"));
        q.vCOFINS = ValorLer(Xml_Texto(s, "vCOFINS"));
        q.dCompet = DataHoraLer(Xml_Texto(s, "dCompet"), nullptr);
        q.vDeducao = ValorLer(Xml_Texto(s, "vDeducao"));
        q.vOutro = ValorLer(Xml_Texto(s, "vOutro"));
        q.vDescIncond = ValorLer(Xml_Texto(s, "vDescIncond"));
        q.vDescCond = ValorLer(Xml_Texto(s, "vDescCond"));
        q.vISSRet = ValorLer(Xml_Texto(s, "vISSRet"));
        q.cRegTrib = InteiroLer(Xml_Texto(s, "cRegTrib"));
    }
    if (const pugi::xml_node s = Xml_Filho(n, "retTrib")) {
        t.ComRetTrib = true;
        t.retTrib = {ValorLer(Xml_Texto(s, "vRetPIS")),  ValorLer(Xml_Texto(s, "vRetCOFINS")),
                     ValorLer(Xml_Texto(s, "vRetCSLL")), ValorLer(Xml_Texto(s, "vBCIRRF")),
                     ValorLer(Xml_Texto(s, "vIRRF")),    ValorLer(Xml_Texto(s, "vBCRetPrev")),
                     ValorLer(Xml_Texto(s, "vRetPrev"))};
    }
}

} // namespace

// The public entry to DataHoraLer for callers that do not need the offset. Same rules: empty gives
// 0 and an invalid date raises ENFe.
TDateTime NFe_DataHoraDoTexto(const std::string& pTexto)
{
    return DataHoraLer(pTexto, nullptr);
}

// Exact match in capitals; an unknown abbreviation gives 0, which NFe_GerarChave turns into an
// error.
int UF_Codigo(const std::string& uf)
{
    for (const auto& u : cUFs)
        if (uf == u[0])
            return std::stoi(u[1]);
    return 0;
}

// The inverse lookup; an unknown code gives an empty text.
std::string UF_Sigla(int codigo)
{
    for (const auto& u : cUFs)
        if (std::to_string(codigo) == u[1])
            return u[0];
    return "";
}

// Modulo 11 check digit. Weights 2 to 9 are applied from the rightmost digit leftwards and start
// over at 2. For a short "123" the sum is 3*2 + 2*3 + 1*4 = 16, the remainder 5 and the digit 6.
// Remainders 0 and 1 give 0, as the subtraction would yield 11 or 10. The text must hold digits
// only.
int Chave_Digito(const std::string& chave43)
{
    int soma = 0, peso = 2;
    for (auto i = chave43.rbegin(); i != chave43.rend(); ++i) {
        soma += (*i - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// The order of the tests matters: length first, then digits, so that the arithmetic and the index
// 43 find what they expect.
bool Chave_Valida(const std::string& pChave)
{
    return pChave.size() == 44 && SoDigitos(pChave) && Chave_Digito(pChave.substr(0, 43)) == pChave[43] - '0';
}

// Returns pCodigo as it is when acceptable, so a note that already has its code keeps its key.
// Otherwise it draws until one passes: not zero, eight digits at most, different from the note's
// number and not an obvious sequence. The test by 11111111 catches repeated digits, such as
// 22222222.
int Chave_CodigoNumerico(int pCodigo, int pNumero)
{
    while (pCodigo <= 0 || pCodigo > 99999999 || pCodigo == pNumero || pCodigo % 11111111 == 0 ||
           pCodigo == 12345678 || pCodigo == 87654321) {
        unsigned int r = 0;
        // RAND_bytes reports success with 1. On any other result the bytes are not to be used, and
        // the clock supplies a number instead.
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&r), sizeof r) != 1)
            r = unsigned(std::time(nullptr)) * 2654435761u;
        // The remainder brings the draw to at most eight digits; a zero is possible here and is
        // refused by the loop's condition.
        pCodigo = int(r % 100000000u);
    }
    return pCodigo;
}

// Builds the 44-digit key and stores its parts in the note: cUF if it was missing, cNF, cDV and
// the Id. The issuer, model, series, number, emission type and date must be final before the call,
// as each is part of the key; changing one later leaves the Id out of step with the ide group.
std::string NFe_GerarChave(TNFe& nfe)
{
    TIde& i = nfe.ide;
    if (i.cUF == 0)
        i.cUF = UF_Codigo(nfe.Emit.enderEmit.UF);
    if (i.cUF == 0)
        throw ENFe("A UF do emitente não é válida: " + nfe.Emit.enderEmit.UF);
    // The key has 14 positions for the document: a CPF of 11 digits gets three zeros in front.
    // Without either document the text is empty, SoDigitos refuses it and ENFe is raised.
    std::string doc = !nfe.Emit.CNPJ.empty() ? nfe.Emit.CNPJ : nfe.Emit.CPF;
    if (!SoDigitos(doc) || doc.size() > 14)
        throw ENFe("O CNPJ do emitente não é válido: " + doc);
    doc = std::string(14 - doc.size(), '0') + doc;
    // These limits are the widths in the key, nine digits for the number and three for the series.
    // Zeros does not cut, so a larger value would make the key longer and shift everything after
    // it.
    if (i.nNF <= 0 || i.nNF > 999999999 || i.serie < 0 || i.serie > 999)
        throw ENFe("Número ou série da nota fora do leiaute: " + std::to_string(i.nNF) + "/" +
                   std::to_string(i.serie));
    i.cNF = Chave_CodigoNumerico(i.cNF, i.nNF);
    const TDataPartes d = DecodeDate(i.dhEmi);
    // The 43 positions are state 2, year 2, month 2, document 14, model 2, series 3, number 9,
    // emission type 1 and code 8. The check digit comes last and is computed over all of them.
    const std::string chave43 = Zeros(i.cUF, 2) + Zeros(d.ano % 100, 2) + Zeros(d.mes, 2) + doc +
                                ModeloDF_Texto(i.modelo) + Zeros(i.serie, 3) + Zeros(i.nNF, 9) +
                                TipoEmissao_Texto(i.tpEmis) + Zeros(i.cNF, 8);
    i.cDV = Chave_Digito(chave43);
    nfe.Id = "NFe" + chave43 + std::to_string(i.cDV);
    return chave43 + std::to_string(i.cDV);
}

// Takes the last 44 characters of the Id, so it works with or without the "NFe" prefix. It does
// not check them; that is for Chave_Valida. A shorter Id gives an empty text.
std::string NFe_Chave(const TNFe& nfe)
{
    return nfe.Id.size() >= 44 ? nfe.Id.substr(nfe.Id.size() - 44) : "";
}

// Tells whether IBS and CBS are added on top of the note's total. Only emissions of 2025 and 2026
// answer no; NFe_Totalizar asks once per note, by its emission date.
bool NFe_IBSCBSNoTotal(TDateTime pEmissao)
{
    const int ano = DecodeDate(pEmissao).ano;
    return ano != 2025 && ano != 2026;
}

// Rounds every item to cents and rebuilds the totals from them, overwriting the ones the note had.
// An item adds to a total only what its XML carries. It can be repeated without changing the
// result, and it needs the issuer's CRT, the emission date and the items already filled.
void NFe_Totalizar(TNFe& nfe)
{
    const bool ibscbsNoTotal = NFe_IBSCBSNoTotal(nfe.ide.dhEmi);
    const bool simples = nfe.Emit.CRT == crtSimplesNacional || nfe.Emit.CRT == crtMEI;
    TTotal& t = nfe.total;
    TICMSTot c;
    // The totals start from an empty structure so that nothing old is added twice; these two are
    // not computed from the items and have to be carried over by hand, or the assignment at the
    // end would erase them.
    c.qBCMono = t.ICMSTot.qBCMono;
    c.vICMSMono = t.ICMSTot.vICMSMono;
    TISSQNtot& s = t.ISSQNtot;
    // Only the five sums of the service items are cleared. The others have no source in the items,
    // so what the caller informed is kept and merely rounded.
    s.vServ = s.vBC = s.vISS = s.vPIS = s.vCOFINS = Currency();
    EmCentavos({&s.vDeducao, &s.vOutro, &s.vDescIncond, &s.vDescCond, &s.vISSRet});
    TIBSCBSTot b;
    bool servico = false, ibscbs = false, vItem = false;
    for (TDetItem& d : nfe.det) {
        ItemEmCentavos(d);
        // One item that tells its vItem is enough to turn it on for all, as the last loop of this
        // function does.
        vItem |= d.ComVItem;
        const TProd& p = d.prod;
        const TImposto& i = d.imposto;
        // An item outside the products total (indTot 0) still carries its other amounts.
        const Currency vProd = p.indTot ? p.vProd : Currency();
        c.vFrete += p.vFrete;
        c.vSeg += p.vSeg;
        c.vDesc += p.vDesc;
        c.vOutro += p.vOutro;
        c.vTotTrib += i.vTotTrib;
        // The item's share of vNF is made of the same parts vNF is made of.
        Currency parte = vProd - p.vDesc + p.vFrete + p.vSeg + p.vOutro;
        // The codes written without an amount count as zero here, so a value left in vPIS or
        // vCOFINS does not reach a total the XML could not explain.
        const bool pisCofins = i.ComPISCOFINS;
        const Currency vPIS = pisCofins && !PisCofinsSemValor(CSTPis_Texto(i.PIS.CST)) ? i.PIS.vPIS : Currency();
        const Currency vCOFINS =
            pisCofins && !PisCofinsSemValor(CSTCofins_Texto(i.COFINS.CST)) ? i.COFINS.vCOFINS : Currency();
        // A service item feeds the ISSQN totals, a product feeds those of ICMS, and no amount of
        // products, PIS or COFINS goes to both. Freight, discount and the like were already added
        // above for either kind.
        if (i.ComISSQN) {
            servico = true;
            s.vServ += vProd;
            s.vBC += i.ISSQN.vBC;
            s.vISS += i.ISSQN.vISSQN;
            s.vPIS += vPIS;
            s.vCOFINS += vCOFINS;
        } else {
            c.vProd += vProd;
            const TIcmsEscrito e = IcmsEscrito(i.ICMS, simples);
            c.vBC += e.vBC;
            c.vICMS += e.vICMS;
            c.vICMSDeson += e.vICMSDeson;
            c.vFCP += e.vFCP;
            c.vBCST += e.vBCST;
            c.vST += e.vST;
            c.vFCPST += e.vFCPST;
            c.vFCPSTRet += e.vFCPSTRet;
            // ST and its FCP are charged on top of the price, so they raise the item's share; the
            // own ICMS is inside the price and does not.
            parte += e.vST + e.vFCPST;
            if (i.ComII) {
                c.vII += i.II.vII;
                parte += i.II.vII;
            }
            c.vPIS += vPIS;
            c.vCOFINS += vCOFINS;
            if (i.ComICMSUFDest) {
                c.vFCPUFDest += i.ICMSUFDest.vFCPUFDest;
                c.vICMSUFDest += i.ICMSUFDest.vICMSUFDest;
                c.vICMSUFRemet += i.ICMSUFDest.vICMSUFRemet;
            }
        }
        // Outside the split between service and product, because Imposto may write IPI for both.
        if (i.ComIPI && IpiTributado(i.IPI.CST)) {
            c.vIPI += i.IPI.vIPI;
            parte += i.IPI.vIPI;
        }
        if (d.ComImpostoDevol) {
            c.vIPIDevol += d.impostoDevol.vIPIDevol;
            parte += d.impostoDevol.vIPIDevol;
        }
        if (i.ComIBSCBS && !i.IBSCBS.CST.empty()) {
            ibscbs = true;
            const TIBSCBS& g = i.IBSCBS;
            b.vBCIBSCBS += g.vBC;
            b.vIBSUF += g.vIBSUF;
            b.vIBSMun += g.vIBSMun;
            b.vIBS += g.vIBS;
            b.vCBS += g.vCBS;
            // IBS and CBS are charged on top of the item (its share of vNFTot), once the rule is in force.
            if (ibscbsNoTotal)
                parte += g.vIBS + g.vCBS;
        }
        // Example: products 100.00, discount 10.00, freight 5.00, ST 3.00 and IPI 4.00 make a
        // share of 102.00, the same that vNF receives from this item. It is stored in any case;
        // whether it is written depends on ComVItem.
        d.vItem = parte;
    }
    // The layout's composition of vNF (the relieved ICMS is not taken off: no item says so).
    c.vNF = c.vProd - c.vDesc + c.vST + c.vFCPST + c.vFrete + c.vSeg + c.vOutro + c.vII + c.vIPI + c.vIPIDevol +
            s.vServ;
    // The group flags follow what the items showed, so a group the caller had switched on without
    // a matching item is switched off, and IBSCBSTot is emptied with it.
    t.ICMSTot = c;
    t.ComISSQNtot = servico;
    t.ComIBSCBSTot = ibscbs;
    t.IBSCBSTot = ibscbs ? b : TIBSCBSTot();
    // Without IBS and CBS it is zero, and Total leaves it out. With them, a vNF of 102.00, IBS of
    // 1.00 and CBS of 9.00 give 112.00 once the taxes are added on top, and 102.00 in 2025 and
    // 2026.
    t.vNFTot = !ibscbs ? Currency() : ibscbsNoTotal ? c.vNF + b.vIBS + b.vCBS : c.vNF;
    // The items add up to the document's total only when every one of them tells its share.
    for (TDetItem& d : nfe.det)
        d.ComVItem = vItem;
}

// Compares the declared totals with those computed from the items and returns one line per
// difference, for the user to read; an empty text means that all agree. The note itself is not
// changed.
std::string NFe_TotaisConferir(const TNFe& nfe)
{
    // NFe_Totalizar writes into what it receives, so it works on a copy and the original keeps the
    // declared values for the comparison.
    TNFe somas = nfe;
    NFe_Totalizar(somas);
    std::string achados;
    const auto achado = [&](const std::string& texto) { achados += (achados.empty() ? "" : "\n") + texto; };
    // The comparison is made on the text with two decimals, so a difference that would not show in
    // the XML is not reported, and the message shows exactly the compared texts.
    const auto conferir = [&](const std::string& nome, Currency nota, Currency itens, const char* de) {
        if (Valor(nota) != Valor(itens))
            achado("O total " + nome + " da nota (" + Valor(nota) + ") difere " + de + " (" + Valor(itens) + ").");
    };
    const char* dosItens = "da soma dos itens";
    const TICMSTot &a = nfe.total.ICMSTot, &e = somas.total.ICMSTot;
    // vNF is not in this table: it is composed of the other totals and not summed item by item, so
    // it is checked further down with a wording of its own.
    const struct {
        const char* nome;
        Currency TICMSTot::*v;
    } icms[] = {{"vBC", &TICMSTot::vBC}, {"vICMS", &TICMSTot::vICMS}, {"vICMSDeson", &TICMSTot::vICMSDeson},
                {"vFCPUFDest", &TICMSTot::vFCPUFDest}, {"vICMSUFDest", &TICMSTot::vICMSUFDest},
                {"vICMSUFRemet", &TICMSTot::vICMSUFRemet}, {"vFCP", &TICMSTot::vFCP}, {"vBCST", &TICMSTot::vBCST},
                {"vST", &TICMSTot::vST}, {"vFCPST", &TICMSTot::vFCPST}, {"vFCPSTRet", &TICMSTot::vFCPSTRet},
                {"vProd", &TICMSTot::vProd}, {"vFrete", &TICMSTot::vFrete}, {"vSeg", &TICMSTot::vSeg},
                {"vDesc", &TICMSTot::vDesc}, {"vII", &TICMSTot::vII}, {"vIPI", &TICMSTot::vIPI},
                {"vIPIDevol", &TICMSTot::vIPIDevol}, {"vPIS", &TICMSTot::vPIS}, {"vCOFINS", &TICMSTot::vCOFINS},
                {"vOutro", &TICMSTot::vOutro}, {"vTotTrib", &TICMSTot::vTotTrib}};
    for (const auto& v : icms)
        conferir(v.nome, a.*v.v, e.*v.v, dosItens);
    // A group of totals present as the items ask for it, then each of its totals.
    struct TDe {
        const char* nome;
        Currency nota, itens;
    };
    // If the presence of the group differs, only that is reported, since comparing its amounts
    // would repeat the same finding once per field. With the group on both sides, the fold
    // expression compares each pair; with it on neither, nothing happens.
    const auto grupo = [&](bool naNota, bool nosItens, const char* falta, const char* sobra, auto... totais) {
        if (naNota != nosItens)
            achado(nosItens ? falta : sobra);
        else if (nosItens)
            (conferir(totais.nome, totais.nota, totais.itens, dosItens), ...);
    };
    const TISSQNtot &sa = nfe.total.ISSQNtot, &se = somas.total.ISSQNtot;
    grupo(nfe.total.ComISSQNtot, somas.total.ComISSQNtot, "A nota tem item de serviço e não tem o grupo ISSQNtot.",
          "A nota tem o grupo ISSQNtot sem item de serviço.", TDe{"vServ", sa.vServ, se.vServ},
          TDe{"vBC do ISSQN", sa.vBC, se.vBC}, TDe{"vISS", sa.vISS, se.vISS}, TDe{"vPIS do ISSQN", sa.vPIS, se.vPIS},
          TDe{"vCOFINS do ISSQN", sa.vCOFINS, se.vCOFINS});
    const TIBSCBSTot &ba = nfe.total.IBSCBSTot, &be = somas.total.IBSCBSTot;
    grupo(nfe.total.ComIBSCBSTot, somas.total.ComIBSCBSTot,
          "A nota tem item com IBS/CBS e não tem o grupo IBSCBSTot.",
          "A nota tem o grupo IBSCBSTot sem item com IBS/CBS.", TDe{"vBCIBSCBS", ba.vBCIBSCBS, be.vBCIBSCBS},
          TDe{"vIBSUF", ba.vIBSUF, be.vIBSUF}, TDe{"vIBSMun", ba.vIBSMun, be.vIBSMun}, TDe{"vIBS", ba.vIBS, be.vIBS},
          TDe{"vCBS", ba.vCBS, be.vCBS});
    conferir("vNF", a.vNF, e.vNF, "da soma das suas partes");
    conferir("vNFTot", nfe.total.vNFTot, somas.total.vNFTot, "de vNF com o IBS e a CBS");
    // The copy has the same items in the same order, so one index serves both lists.
    for (size_t k = 0; k < nfe.det.size(); ++k) {
        const TDetItem &d = nfe.det[k], &s = somas.det[k];
        // If one item declares vItem, all are expected to: after the totalling ComVItem is equal
        // in the whole copy, and an item without it is reported as "ausente". When no item
        // declares it, nothing is checked.
        if (s.ComVItem && (!d.ComVItem || Valor(d.vItem) != Valor(s.vItem)))
            achado("O vItem do item " + std::to_string(k + 1) + " (" + (d.ComVItem ? Valor(d.vItem) : "ausente") +
                   ") difere da sua parte no total da nota (" + Valor(s.vItem) + ").");
    }
    return achados;
}

// Produces the unsigned NFe element. The note is changed on the way: items rounded, totals rebuilt
// and, when the Id is empty, the key generated. A note that already has an Id keeps it, so a
// second call gives the same key.
std::string NFe_GerarXml(TNFe& nfe)
{
    NFe_Totalizar(nfe);
    if (nfe.Id.empty())
        NFe_GerarChave(nfe);
    const std::string chave = NFe_Chave(nfe);
    // Also checks an Id that came with the note, since it goes into the XML and into the CSRT
    // hash.
    if (!Chave_Valida(chave))
        throw ENFe("A chave de acesso da nota não é válida: " + nfe.Id);
    // The note's own offset has priority, so a document read by NFe_LerXml is written with the
    // offset it had, and not with that of this machine.
    const std::string fuso = nfe.FusoHorario.empty() ? NFe_FusoLocal(nfe.ide.dhEmi) : nfe.FusoHorario;
    const bool simples = nfe.Emit.CRT == crtSimplesNacional || nfe.Emit.CRT == crtMEI;

    pugi::xml_document doc;
    // doc owns all the nodes created below; the wrappers are just handles into it, and the text is
    // extracted before doc goes out of scope.
    No raiz(doc.append_child("NFe"));
    raiz.A("xmlns", cNamespaceNFe);
    No inf = raiz.Filho("infNFe");
    inf.A("versao", cVersaoNFe).A("Id", nfe.Id);
    Ide(inf.Filho("ide"), nfe, fuso);

    No noEmit = inf.Filho("emit");
    CnpjCpf(noEmit, nfe.Emit.CNPJ, nfe.Emit.CPF);
    noEmit.T("xNome", nfe.Emit.xNome).O("xFant", nfe.Emit.xFant);
    Endereco(noEmit.Filho("enderEmit"), nfe.Emit.enderEmit, true);
    noEmit.T("IE", nfe.Emit.IE).O("IEST", nfe.Emit.IEST);
    // CNAE goes only along with the municipal registration; without IM it is left out even if
    // filled.
    if (!nfe.Emit.IM.empty())
        noEmit.T("IM", nfe.Emit.IM).O("CNAE", nfe.Emit.CNAE);
    noEmit.T("CRT", CRT_Texto(nfe.Emit.CRT));

    const TDest& d = nfe.dest;
    // The recipient exists if there is a document of any kind; a name without one does not open
    // the group. The foreign id is used when there is neither CNPJ nor CPF.
    if (!(d.CNPJ + d.CPF + d.idEstrangeiro).empty()) {
        No dest = inf.Filho("dest");
        if (!d.CNPJ.empty() || !d.CPF.empty())
            CnpjCpf(dest, d.CNPJ, d.CPF);
        else
            dest.T("idEstrangeiro", d.idEstrangeiro);
        dest.O("xNome", d.xNome);
        // The flag alone is not enough: with no street the whole address is left out, because its
        // mandatory fields would be written empty.
        if (d.ComEndereco && !d.enderDest.xLgr.empty())
            Endereco(dest.Filho("enderDest"), d.enderDest, false);
        dest.T("indIEDest", IndicadorIE_Texto(d.indIEDest)).O("IE", d.IE).O("ISUF", d.ISUF).O("IM", d.IM);
        dest.O("email", d.email);
    }
    for (const TAutXML& a : nfe.autXML) {
        No g = inf.Filho("autXML");
        CnpjCpf(g, a.CNPJ, a.CPF);
    }
    // Raised before the first det, so that a note without items yields no text at all; the
    // totalling above simply gave zeros for it.
    if (nfe.det.empty())
        throw ENFe("A nota não tem itens.");
    for (size_t k = 0; k < nfe.det.size(); ++k) {
        const TDetItem& item = nfe.det[k];
        No det = inf.Filho("det");
        // The informed number has priority, and zero takes the position counted from 1.
        det.A("nItem", std::to_string(item.nItem ? item.nItem : int(k + 1)));
        Prod(det.Filho("prod"), item.prod);
        Imposto(det.Filho("imposto"), item, simples);
        if (item.ComImpostoDevol) {
            No dv = det.Filho("impostoDevol");
            dv.P("pDevol", item.impostoDevol.pDevol);
            dv.Filho("IPI").V("vIPIDevol", item.impostoDevol.vIPIDevol);
        }
        det.O("infAdProd", item.infAdProd);
        if (item.ComVItem)
            det.V("vItem", item.vItem);
    }
    Total(inf.Filho("total"), nfe.total);
    Transp(inf.Filho("transp"), nfe.transp);
    const TFat& fat = nfe.cobr.fat;
    // The outer condition opens cobr for an invoice or for instalments, and the inner one repeats
    // the invoice part, so that a note with instalments only does not get an empty fat.
    if (!fat.nFat.empty() || fat.vOrig != Currency() || fat.vLiq != Currency() || !nfe.cobr.dup.empty()) {
        No cobr = inf.Filho("cobr");
        if (!fat.nFat.empty() || fat.vOrig != Currency() || fat.vLiq != Currency())
            cobr.Filho("fat").O("nFat", fat.nFat).V("vOrig", fat.vOrig).V("vDesc", fat.vDesc).V("vLiq", fat.vLiq);
        for (const TDup& u : nfe.cobr.dup) {
            No dup = cobr.Filho("dup");
            dup.O("nDup", u.nDup);
            // An instalment without a due date, marked by 0, has no dVenc element.
            if (u.dVenc != 0)
                dup.T("dVenc", NFe_Data(u.dVenc));
            dup.V("vDup", u.vDup);
        }
    }
    Pag(inf.Filho("pag"), nfe.pag);
    if (nfe.ComInfIntermed)
        inf.Filho("infIntermed").T("CNPJ", nfe.infIntermed.CNPJ).T("idCadIntTran", nfe.infIntermed.idCadIntTran);
    const TInfAdic& a = nfe.infAdic;
    if (!a.infAdFisco.empty() || !a.infCpl.empty() || !a.obsCont.empty() || !a.obsFisco.empty())
        InfAdic(inf.Filho("infAdic"), a);
    if (nfe.ComExporta)
        inf.Filho("exporta").T("UFSaidaPais", nfe.exporta.UFSaidaPais).T("xLocExporta", nfe.exporta.xLocExporta)
            .O("xLocDespacho", nfe.exporta.xLocDespacho);
    const TCompra& c = nfe.compra;
    if (!(c.xNEmp + c.xPed + c.xCont).empty())
        inf.Filho("compra").O("xNEmp", c.xNEmp).O("xPed", c.xPed).O("xCont", c.xCont);
    if (nfe.ComInfRespTec) {
        const TInfRespTec& r = nfe.infRespTec;
        No g = inf.Filho("infRespTec");
        g.T("CNPJ", r.CNPJ).T("xContato", r.xContato).T("email", r.email).T("fone", r.fone);
        // The CSRT itself is not written: only its number and the hash that ties it to this key go
        // out, which is why the key must be settled before this group.
        if (r.idCSRT && !r.CSRT.empty())
            g.T("idCSRT", Zeros(r.idCSRT, 2)).T("hashCSRT", HashCsrt(r.CSRT, chave));
    }
    if (!nfe.infNFeSupl.qrCode.empty()) {
        No s = raiz.Filho("infNFeSupl");
        // The address goes in as CDATA, directly on the node, so its characters are neither
        // escaped nor passed through the conversion that T applies.
        s.n().append_child("qrCode").append_child(pugi::node_cdata).set_value(nfe.infNFeSupl.qrCode.c_str());
        s.T("urlChave", nfe.infNFeSupl.urlChave);
    }
    // The element itself is serialised, not the document, so that the text can be signed and later
    // placed inside nfeProc.
    return Salvar(doc.document_element());
}

// Reads an NFe or an nfeProc text into a new note, without recomputing or comparing anything;
// NFe_TotaisConferir is there for that. Raises ENFe for a malformed XML, another kind of document
// or a field that does not convert.
TNFe NFe_LerXml(const std::string& xml)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
        throw ENFe("O texto não é um XML válido.");
    const pugi::xml_node raiz = doc.document_element();
    // Stays null when the root is neither of the two names; then infNFe is not found either, and a
    // single test below covers both cases.
    pugi::xml_node nfeNo;
    if (std::strcmp(Xml_NomeLocal(raiz), "NFe") == 0)
        nfeNo = raiz;
    else if (std::strcmp(Xml_NomeLocal(raiz), "nfeProc") == 0)
        nfeNo = Xml_Filho(raiz, "NFe");
    const pugi::xml_node inf = Xml_Filho(nfeNo, "infNFe");
    if (!inf)
        throw ENFe("O XML não é de uma NF-e.");
    TNFe nfe;
    nfe.Id = inf.attribute("Id").value();
    const pugi::xml_node ide = Xml_Filho(inf, "ide");
    TIde& i = nfe.ide;
    i.cUF = InteiroLer(Xml_Texto(ide, "cUF"));
    i.cNF = InteiroLer(Xml_Texto(ide, "cNF"));
    i.natOp = Xml_Texto(ide, "natOp");
    EnumLer(ide, "mod", &ModeloDF_DeTexto, i.modelo);
    i.serie = InteiroLer(Xml_Texto(ide, "serie"));
    i.nNF = InteiroLer(Xml_Texto(ide, "nNF"));
    // The emission date is the one that supplies the note's offset; the other dates are read
    // without it, and NFe_GerarXml writes them all with this one.
    i.dhEmi = DataHoraLer(Xml_Texto(ide, "dhEmi"), &nfe.FusoHorario);
    i.dhSaiEnt = DataHoraLer(Xml_Texto(ide, "dhSaiEnt"), nullptr);
    EnumLer(ide, "tpNF", &TipoNFe_DeTexto, i.tpNF);
    EnumLer(ide, "idDest", &DestinoOperacao_DeTexto, i.idDest);
    i.cMunFG = InteiroLer(Xml_Texto(ide, "cMunFG"));
    EnumLer(ide, "tpImp", &TipoImpressao_DeTexto, i.tpImp);
    EnumLer(ide, "tpEmis", &TipoEmissao_DeTexto, i.tpEmis);
    i.cDV = InteiroLer(Xml_Texto(ide, "cDV"));
    EnumLer(ide, "tpAmb", &TipoAmbiente_DeTexto, i.tpAmb);
    EnumLer(ide, "finNFe", &FinalidadeNFe_DeTexto, i.finNFe);
    EnumLer(ide, "indFinal", &ConsumidorFinal_DeTexto, i.indFinal);
    EnumLer(ide, "indPres", &PresencaComprador_DeTexto, i.indPres);
    EnumLer(ide, "indIntermed", &Intermediador_DeTexto, i.indIntermed);
    EnumLer(ide, "procEmi", &ProcessoEmissao_DeTexto, i.procEmi);
    i.verProc = Xml_Texto(ide, "verProc");
    i.dhCont = DataHoraLer(Xml_Texto(ide, "dhCont"), nullptr);
    i.xJust = Xml_Texto(ide, "xJust");
    // Each NFref becomes one entry, in document order, with the forms that are present filled and
    // the others left at their defaults; Ide relies on that to choose which one to write.
    for (pugi::xml_node r = ide.first_child(); r; r = r.next_sibling()) {
        if (std::strcmp(Xml_NomeLocal(r), "NFref") != 0)
            continue;
        TNFref ref;
        ref.refNFe = Xml_Texto(r, "refNFe");
        if (const pugi::xml_node ecf = Xml_Filho(r, "refECF"))
            ref.refECF = {Xml_Texto(ecf, "mod"), InteiroLer(Xml_Texto(ecf, "nECF")),
                          InteiroLer(Xml_Texto(ecf, "nCOO"))};
        if (const pugi::xml_node nf = Xml_Filho(r, "refNF"))
            ref.refNF = {InteiroLer(Xml_Texto(nf, "cUF")), Xml_Texto(nf, "AAMM"), Xml_Texto(nf, "CNPJ"),
                         InteiroLer(Xml_Texto(nf, "mod")), InteiroLer(Xml_Texto(nf, "serie")),
                         InteiroLer(Xml_Texto(nf, "nNF"))};
        i.NFref.push_back(ref);
    }

    const pugi::xml_node noEmit = Xml_Filho(inf, "emit");
    nfe.Emit.CNPJ = Xml_Texto(noEmit, "CNPJ");
    nfe.Emit.CPF = Xml_Texto(noEmit, "CPF");
    nfe.Emit.xNome = Xml_Texto(noEmit, "xNome");
    nfe.Emit.xFant = Xml_Texto(noEmit, "xFant");
    EnderecoLer(Xml_Filho(noEmit, "enderEmit"), nfe.Emit.enderEmit);
    nfe.Emit.IE = Xml_Texto(noEmit, "IE");
    nfe.Emit.IEST = Xml_Texto(noEmit, "IEST");
    nfe.Emit.IM = Xml_Texto(noEmit, "IM");
    nfe.Emit.CNAE = Xml_Texto(noEmit, "CNAE");
    EnumLer(noEmit, "CRT", &CRT_DeTexto, nfe.Emit.CRT);

    if (const pugi::xml_node dest = Xml_Filho(inf, "dest")) {
        TDest& d = nfe.dest;
        d.CNPJ = Xml_Texto(dest, "CNPJ");
        d.CPF = Xml_Texto(dest, "CPF");
        d.idEstrangeiro = Xml_Texto(dest, "idEstrangeiro");
        d.xNome = Xml_Texto(dest, "xNome");
        const pugi::xml_node end = Xml_Filho(dest, "enderDest");
        d.ComEndereco = bool(end);
        // The country is cleared first so that a recipient without enderDest reads back with none;
        // if there is an address, EnderecoLer replaces both fields.
        d.enderDest.cPais = 0;
        d.enderDest.xPais.clear();
        if (end)
            EnderecoLer(end, d.enderDest);
        EnumLer(dest, "indIEDest", &IndicadorIE_DeTexto, d.indIEDest);
        d.IE = Xml_Texto(dest, "IE");
        d.ISUF = Xml_Texto(dest, "ISUF");
        d.IM = Xml_Texto(dest, "IM");
        d.email = Xml_Texto(dest, "email");
    }
    // autXML and det repeat, so they are collected in a pass over the children, which keeps the
    // items in the document's order.
    for (pugi::xml_node n = inf.first_child(); n; n = n.next_sibling()) {
        const char* nome = Xml_NomeLocal(n);
        if (std::strcmp(nome, "autXML") == 0) {
            nfe.autXML.push_back({Xml_Texto(n, "CNPJ"), Xml_Texto(n, "CPF")});
        } else if (std::strcmp(nome, "det") == 0) {
            TDetItem d;
            DetLer(n, d);
            nfe.det.push_back(std::move(d));
        }
    }
    TotalLer(Xml_Filho(inf, "total"), nfe.total);

    const pugi::xml_node transp = Xml_Filho(inf, "transp");
    EnumLer(transp, "modFrete", &ModalidadeFrete_DeTexto, nfe.transp.modFrete);
    if (const pugi::xml_node t = Xml_Filho(transp, "transporta"))
        nfe.transp.transporta = {Xml_Texto(t, "CNPJ"), Xml_Texto(t, "CPF"), Xml_Texto(t, "xNome"), Xml_Texto(t, "IE"),
                                 Xml_Texto(t, "xEnder"), Xml_Texto(t, "xMun"), Xml_Texto(t, "UF")};
    if (const pugi::xml_node v = Xml_Filho(transp, "veicTransp"))
        nfe.transp.veicTransp = {Xml_Texto(v, "placa"), Xml_Texto(v, "UF"), Xml_Texto(v, "RNTC")};
    // Volumes and their seals repeat on two levels, hence one loop inside the other.
    for (pugi::xml_node v = transp.first_child(); v; v = v.next_sibling()) {
        if (std::strcmp(Xml_NomeLocal(v), "vol") != 0)
            continue;
        TVol vol;
        vol.qVol = NumeroLer(Xml_Texto(v, "qVol"));
        vol.esp = Xml_Texto(v, "esp");
        vol.marca = Xml_Texto(v, "marca");
        vol.nVol = Xml_Texto(v, "nVol");
        vol.pesoL = NumeroLer(Xml_Texto(v, "pesoL"));
        vol.pesoB = NumeroLer(Xml_Texto(v, "pesoB"));
        for (pugi::xml_node l = v.first_child(); l; l = l.next_sibling())
            if (std::strcmp(Xml_NomeLocal(l), "lacres") == 0)
                vol.lacres.push_back(Xml_Texto(l, "nLacre"));
        nfe.transp.vol.push_back(std::move(vol));
    }
    if (const pugi::xml_node cobr = Xml_Filho(inf, "cobr")) {
        if (const pugi::xml_node f = Xml_Filho(cobr, "fat"))
            nfe.cobr.fat = {Xml_Texto(f, "nFat"), ValorLer(Xml_Texto(f, "vOrig")), ValorLer(Xml_Texto(f, "vDesc")),
                            ValorLer(Xml_Texto(f, "vLiq"))};
        for (pugi::xml_node u = cobr.first_child(); u; u = u.next_sibling())
            if (std::strcmp(Xml_NomeLocal(u), "dup") == 0)
                nfe.cobr.dup.push_back({Xml_Texto(u, "nDup"), DataHoraLer(Xml_Texto(u, "dVenc"), nullptr),
                                        ValorLer(Xml_Texto(u, "vDup"))});
    }
    const pugi::xml_node pag = Xml_Filho(inf, "pag");
    for (pugi::xml_node p = pag.first_child(); p; p = p.next_sibling()) {
        if (std::strcmp(Xml_NomeLocal(p), "detPag") != 0)
            continue;
        TDetPag d;
        EnumLer(p, "indPag", &IndicadorPagamento_DeTexto, d.indPag);
        EnumLer(p, "tPag", &FormaPagamento_DeTexto, d.tPag);
        d.xPag = Xml_Texto(p, "xPag");
        d.vPag = ValorLer(Xml_Texto(p, "vPag"));
        d.dPag = DataHoraLer(Xml_Texto(p, "dPag"), nullptr);
        if (const pugi::xml_node c = Xml_Filho(p, "card")) {
            d.ComCard = true;
            EnumLer(c, "tpIntegra", &TipoIntegracaoPagamento_DeTexto, d.tpIntegra);
            d.CNPJ = Xml_Texto(c, "CNPJ");
            // Records whether the brand was present, because an absent tBand leaves the
            // enumeration at its default, which could not be told from a real code.
            d.ComBandeira = bool(Xml_Filho(c, "tBand"));
            EnumLer(c, "tBand", &BandeiraCartao_DeTexto, d.tBand);
            d.cAut = Xml_Texto(c, "cAut");
        }
        nfe.pag.detPag.push_back(std::move(d));
    }
    nfe.pag.vTroco = ValorLer(Xml_Texto(pag, "vTroco"));
    if (const pugi::xml_node n = Xml_Filho(inf, "infIntermed")) {
        nfe.ComInfIntermed = true;
        nfe.infIntermed = {Xml_Texto(n, "CNPJ"), Xml_Texto(n, "idCadIntTran")};
    }
    if (const pugi::xml_node n = Xml_Filho(inf, "infAdic")) {
        nfe.infAdic.infAdFisco = Xml_Texto(n, "infAdFisco");
        nfe.infAdic.infCpl = Xml_Texto(n, "infCpl");
        for (pugi::xml_node o = n.first_child(); o; o = o.next_sibling()) {
            const char* nome = Xml_NomeLocal(o);
            if (std::strcmp(nome, "obsCont") == 0)
                nfe.infAdic.obsCont.push_back({o.attribute("xCampo").value(), Xml_Texto(o, "xTexto")});
            else if (std::strcmp(nome, "obsFisco") == 0)
                nfe.infAdic.obsFisco.push_back({o.attribute("xCampo").value(), Xml_Texto(o, "xTexto")});
        }
    }
    if (const pugi::xml_node n = Xml_Filho(inf, "exporta")) {
        nfe.ComExporta = true;
        nfe.exporta = {Xml_Texto(n, "UFSaidaPais"), Xml_Texto(n, "xLocExporta"), Xml_Texto(n, "xLocDespacho")};
    }
    if (const pugi::xml_node n = Xml_Filho(inf, "compra"))
        nfe.compra = {Xml_Texto(n, "xNEmp"), Xml_Texto(n, "xPed"), Xml_Texto(n, "xCont")};
    if (const pugi::xml_node n = Xml_Filho(inf, "infRespTec")) {
        nfe.ComInfRespTec = true;
        nfe.infRespTec.CNPJ = Xml_Texto(n, "CNPJ");
        nfe.infRespTec.xContato = Xml_Texto(n, "xContato");
        nfe.infRespTec.email = Xml_Texto(n, "email");
        nfe.infRespTec.fone = Xml_Texto(n, "fone");
        // The document has the number and the hash but not the CSRT, so that field stays unfilled
        // here. To write the pair again, the caller has to supply the CSRT.
        nfe.infRespTec.idCSRT = InteiroLer(Xml_Texto(n, "idCSRT"));
    }
    // Searched in the NFe element, not in infNFe: the supplement stands beside the signed part,
    // where NFe_GerarXml puts it.
    if (const pugi::xml_node s = Xml_Filho(nfeNo, "infNFeSupl"))
        nfe.infNFeSupl = {Xml_Texto(s, "qrCode"), Xml_Texto(s, "urlChave")};
    // The protocol is a child of nfeProc, so this finds one for a processed document; a bare NFe
    // keeps an empty procNFe.
    if (const pugi::xml_node prot = Xml_Filho(raiz, "protNFe"))
        nfe.procNFe = NFe_ProtocoloLer(prot);
    return nfe;
}

// Takes the protocol element and reads the fields of its infProt. The dates and numbers stay as
// text, and the whole element is kept as well in XML, for NFe_ProcXml or storage.
TProtNFe NFe_ProtocoloLer(const pugi::xml_node& prot)
{
    const pugi::xml_node p = Xml_Filho(prot, "infProt");
    TProtNFe r;
    r.tpAmb = Xml_Texto(p, "tpAmb");
    r.verAplic = Xml_Texto(p, "verAplic");
    r.chNFe = Xml_Texto(p, "chNFe");
    r.dhRecbto = Xml_Texto(p, "dhRecbto");
    r.nProt = Xml_Texto(p, "nProt");
    r.digVal = Xml_Texto(p, "digVal");
    const std::string c = Xml_Texto(p, "cStat");
    // Four digits at most and nothing else, so that the std::stoi below can neither fail nor
    // overflow. An empty cStat is accepted and becomes 0.
    if (c.size() > 4 || c.find_first_not_of("0123456789") != std::string::npos)
        throw ENFe("O protocolo traz um cStat inválido: " + c);
    r.cStat = c.empty() ? 0 : std::stoi(c);
    r.xMotivo = Xml_Texto(p, "xMotivo");
    r.XML = Xml_SemPrefixo(prot);
    return r;
}

std::string NFe_ElementoNFe(const std::string& xml)
{
    // The bytes as they stand: the signature covers them, a re-serialisation might not keep them.
    size_t inicio = std::string::npos;
    // "<NFe" also begins longer names, so the next character must be a blank or the end of the
    // tag. The search is case-sensitive, so "<nfeProc" does not match.
    for (size_t p = xml.find("<NFe"); p != std::string::npos; p = xml.find("<NFe", p + 1))
        if (p + 4 < xml.size() && (xml[p + 4] == ' ' || xml[p + 4] == '>')) {
            inicio = p;
            break;
        }
    const size_t fim = xml.find("</NFe>", inicio == std::string::npos ? 0 : inicio);
    // Without an opening or a closing tag there is no element to return, and the result is empty
    // rather than an error.
    if (inicio == std::string::npos || fim == std::string::npos)
        return "";
    // The 6 is the length of "</NFe>", which is included in the cut.
    std::string r = xml.substr(inicio, fim + 6 - inicio);
    // An element cut out of nfeProc may have inherited its namespace and would lose it standing
    // alone, so one is inserted after "<NFe", at position 4. An "xmlns=" beyond the first ">"
    // belongs to an inner element, such as the signature, and does not count.
    if (r.find("xmlns=") == std::string::npos || r.find("xmlns=") > r.find('>'))
        r.insert(4, std::string(" xmlns=\"") + cNamespaceNFe + "\"");
    return r;
}

// Joins the texts instead of building a tree, which keeps the signed bytes intact. protNFe goes in
// as received and must already be a complete element; a text without an NFe element contributes
// nothing.
std::string NFe_ProcXml(const std::string& nfeAssinada, const std::string& protNFe)
{
    return std::string("<nfeProc xmlns=\"") + cNamespaceNFe + "\" versao=\"" + cVersaoNFe + "\">" +
           NFe_ElementoNFe(nfeAssinada) + protNFe + "</nfeProc>";
}

// Builds the consumer note's consultation address: key, version, environment, for offline emission
// three more fields, then the CSC id and a hash, separated by bars.
std::string NFCe_QrCode(const std::string& urlConsulta, const std::string& chave, TpcnTipoAmbiente tpAmb,
                        TpcnTipoEmissao tpEmis, TDateTime dhEmi, Currency vNF, const std::string& digVal,
                        const std::string& idCSC, const std::string& csc)
{
    // The id is written as a number, so "000001" goes out as 1; a text that is not all digits
    // counts as 0.
    const int id = SoDigitos(idCSC) ? std::stoi(idCSC) : 0;
    std::string p = chave + "|2|" + TipoAmbiente_Texto(tpAmb) + "|";
    // An offline note is not yet known to the tax office, so the address itself carries the day of
    // emission, the total and the digest.
    if (tpEmis == teOffLine) {
        std::string hex;
        char b[3];
        // The hexadecimal is of the characters of the digest's text, not of decoded bytes: "A"
        // becomes "41". The unsigned type keeps a byte above 127 from being extended with a sign
        // and taking more than two digits.
        for (const unsigned char c : digVal) {
            std::snprintf(b, sizeof b, "%02x", c);
            hex += b;
        }
        p += Zeros(DecodeDate(dhEmi).dia, 2) + "|" + Valor(vNF) + "|" + hex + "|";
    }
    p += std::to_string(id);
    // The CSC takes part in the hash but is not in p, so it does not appear in the address.
    const std::string dados = p + csc;
    unsigned char sha[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(dados.data()), dados.size(), sha);
    std::string hash;
    char b[3];
    for (const unsigned char c : sha) {
        std::snprintf(b, sizeof b, "%02X", c);
        hash += b;
    }
    return urlConsulta + "?p=" + p + "|" + hash;
}

// Date as year, month and day with hyphens, the form DataHoraLer reads back with three fields.
std::string NFe_Data(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    return Zeros(p.ano, 4) + "-" + Zeros(p.mes, 2) + "-" + Zeros(p.dia, 2);
}

// The offset is appended as given; the time is not converted to it, so d must already be the local
// time of that offset.
std::string NFe_DataHora(TDateTime d, const std::string& fuso)
{
    const THoraPartes h = DecodeTime(d);
    return NFe_Data(d) + "T" + Zeros(h.hora, 2) + ":" + Zeros(h.minuto, 2) + ":" + Zeros(h.segundo, 2) + fuso;
}

// The machine's offset from UTC at the given moment, as "-03:00". It depends on the date because
// daylight saving time may have applied then.
std::string NFe_FusoLocal(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    const THoraPartes h = DecodeTime(d);
    struct tm t {};
    t.tm_year = p.ano - 1900;
    t.tm_mon = p.mes - 1;
    t.tm_mday = p.dia;
    t.tm_hour = h.hora;
    t.tm_min = h.minuto;
    t.tm_sec = h.segundo;
    // The negative value asks mktime to find out by itself whether daylight saving was in force;
    // mktime then fills tm_gmtoff, which is why its return value is not needed.
    t.tm_isdst = -1;
    std::mktime(&t);
    // The sign is taken before the magnitude: -10800 seconds are -180 minutes, so '-' and 180,
    // which give hours 03 and minutes 00. Without that, the division and Zeros would put a sign in
    // each part.
    long minutos = t.tm_gmtoff / 60;
    const char sinal = minutos < 0 ? '-' : '+';
    if (minutos < 0)
        minutos = -minutos;
    return sinal + Zeros(minutos / 60, 2) + ":" + Zeros(minutos % 60, 2);
}

} // namespace dfe
