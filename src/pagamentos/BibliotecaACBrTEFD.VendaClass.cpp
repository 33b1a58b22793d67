// BibliotecaACBrTEFD.VendaClass.cpp
#include "pagamentos/BibliotecaACBrTEFD.VendaClass.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <stdexcept>
#include <utility>

namespace pagamentos {

// Holds a TEF sale with its payments in memory and saves it to, or restores it from, an ini file.
// TVenda keeps the totals and a list that owns the payments; Gravar turns them into a TIni
// document and writes it whole, and Ler clears the sale and rebuilds it from the same sections and
// keys, so a key renamed in one must be renamed in the other. Confirming or cancelling a payment
// changes only its flag in memory, and Gravar must follow for the file to show it.
const std::vector<TTipoPagamento>& TiposPagamento()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TTipoPagamento> tipos = {
        {"01", "Dinheiro"},         {"02", "Cheque"},           {"03", "Cartão de Crédito"},
        {"04", "Cartão de Débito"}, {"05", "Carteira Digital"}, {"06", "Vale Refeição"},
        {"99", "Outros"}};
    return tipos;
}

std::string TipoPagamentoDescricao(const std::string& pCodigo)
{
    for (const TTipoPagamento& t : TiposPagamento())
        if (pCodigo == t.Codigo)
            return t.Descricao;
    // An unknown code gives empty text, not the description of "99".
    return {};
}

// ---- TPagamento

void TPagamento::Clear()
{
    // A cleared payment is of type "01", whereas Ler gives "99" to a stored payment without a
    // type.
    fTipoPagamento = "01";
    fValorPago = Currency();
    fHora = 0;
    fNSU.clear();
    fRede.clear();
    fRedeCNPJ.clear();
    fAcrescimo = fDesconto = fSaque = 0;
    fConfirmada = fCancelada = false;
}

// ---- TListaPagamentos

TPagamento* TListaPagamentos::New()
{
    auto p = std::make_unique<TPagamento>();
    p->Hora(Now());
    return Add(std::move(p));
}

TPagamento* TListaPagamentos::Add(std::unique_ptr<TPagamento> pPagamento)
{
    fItens.push_back(std::move(pPagamento));
    // The list owns the payment. The pointer survives other payments being added or removed, and
    // ends when this one is replaced or deleted.
    return fItens.back().get();
}

TPagamento* TListaPagamentos::Insert(int pIndice, std::unique_ptr<TPagamento> pPagamento)
{
    // An index equal to Count() appends. Anything beyond must be refused here, because insert does
    // not check its iterator.
    if (pIndice < 0 || pIndice > Count())
        throw std::out_of_range("TListaPagamentos::Insert");
    return fItens.insert(fItens.begin() + pIndice, std::move(pPagamento))->get();
}

void TListaPagamentos::SetObject(int pIndice, std::unique_ptr<TPagamento> pPagamento)
{
    // at() throws for an index out of range, a negative one included, as it turns into a huge
    // size_t. The payment replaced is destroyed.
    fItens.at(size_t(pIndice)) = std::move(pPagamento);
}

void TListaPagamentos::Delete(int pIndice)
{
    // Called only for its range check: erase makes none.
    fItens.at(size_t(pIndice));
    fItens.erase(fItens.begin() + pIndice);
}

TPagamento* TListaPagamentos::AcharPagamento(const std::string& ARede, const std::string& ANSU, Currency AValor) const
{
    // All three values must match exactly. The first match in list order wins, and cancelled
    // payments are searched too.
    for (const auto& p : fItens)
        if (p->Rede() == ARede && p->NSU() == ANSU && p->ValorPago() == AValor)
            return p.get();
    return nullptr;
}

TPagamento* TListaPagamentos::AcharPagamento(const std::string& ARede, const std::string& ANSU, double AValor) const
{
    // Converted first, so amounts are compared as Currency and not as binary fractions.
    return AcharPagamento(ARede, ANSU, Currency::DeDouble(AValor));
}

bool TListaPagamentos::ConfirmarPagamento(const std::string& ARede, const std::string& ANSU, double AValor)
{
    TPagamento* p = AcharPagamento(ARede, ANSU, AValor);
    if (p)
        p->Confirmada(true);
    // False means that no payment matched and nothing was changed.
    return p != nullptr;
}

bool TListaPagamentos::CancelarPagamento(const std::string& ARede, const std::string& ANSU, double AValor)
{
    // The payment stays in the list and keeps its Confirmada flag; TotalPago leaves it out from
    // then on.
    TPagamento* p = AcharPagamento(ARede, ANSU, AValor);
    if (p)
        p->Cancelada(true);
    return p != nullptr;
}

Currency TListaPagamentos::TotalPago() const
{
    Currency soma;
    // Payments not yet confirmed count as well: 50,00 unconfirmed and 30,00 cancelled total 50,00.
    for (const auto& p : fItens)
        if (!p->Cancelada())
            soma += p->ValorPago();
    return core::DiferencaCurr(soma, Currency());
}

// ---- The file

namespace {

// The file's one fixed format, whatever the station's settings: decimal comma, day/month/year and a
// 24-hour time.
std::string Numero(double v)
{
    return core::FloatParaTexto(v);
}

std::string Dinheiro(Currency v)
{
    return core::CurrParaTexto(v);
}

TDateTime LerDataHora(const std::string& pTexto, TDateTime pPadrao)
{
    const std::string t = Trim(pTexto);
    // Too short for a full day/month/year; this also covers a missing key, which arrives as empty
    // text.
    if (t.size() < 10)
        return pPadrao;
    try {
        TDateTime d = core::Data_DeTextoDMA(t.substr(0, 10));
        // A date alone is accepted and means midnight.
        if (t.size() > 10) {
            const std::string hora = Trim(t.substr(10));
            int hh = 0, nn = 0, ss = 0;
            // Accepts "14:07" and "14:07:30" but not "14:7" or "14:07:3". The size tests come
            // first so that positions 2 and 5 exist when they are read.
            if (hora.size() < 5 || hora[2] != ':' || !TryStrToInt(hora.substr(0, 2), hh) ||
                !TryStrToInt(hora.substr(3, 2), nn) ||
                (hora.size() > 5 && (hora.size() != 8 || hora[5] != ':' || !TryStrToInt(hora.substr(6, 2), ss))))
                return pPadrao;
            d += EncodeTime(hh, nn, ss);
        }
        return d;
    } catch (const Exception&) {
        // A date or time whose conversion raises Exception gives the default, so one bad field
        // does not stop the reading of the sale.
        return pPadrao;
    }
}

// An ini document: sections and keys in the order written, names without regard to letter case.
class TIni {
public:
    // A line break inside a value would end it: it becomes a blank.
    void Escrever(const std::string& pSecao, const std::string& pChave, std::string pValor)
    {
        for (char& c : pValor)
            if (c == '\r' || c == '\n')
                c = ' ';
        // Appends without looking for the key. Ler returns the first match, so a key written twice
        // would keep its first value.
        Secao(pSecao, true)->chaves.emplace_back(pChave, std::move(pValor));
    }
    bool ExisteSecao(const std::string& pSecao) const { return Secao(pSecao) != nullptr; }
    std::string Ler(const std::string& pSecao, const std::string& pChave, const std::string& pPadrao) const
    {
        // The default is for a missing section or key; a key present with nothing after "="
        // returns empty text.
        if (const TSecao* s = Secao(pSecao))
            for (const auto& [chave, valor] : s->chaves)
                if (SameText(chave, pChave))
                    return valor;
        return pPadrao;
    }
    int LerInteiro(const std::string& pSecao, const std::string& pChave, int pPadrao) const
    {
        // An empty or non-numeric value gives the default, as a missing key does.
        return StrToIntDef(Ler(pSecao, pChave, ""), pPadrao);
    }
    double LerNumero(const std::string& pSecao, const std::string& pChave, double pPadrao) const
    {
        return core::TextoParaFloatPadrao(Ler(pSecao, pChave, ""), pPadrao);
    }
    Currency LerDinheiro(const std::string& pSecao, const std::string& pChave) const
    {
        return core::StrParaCurrency(Ler(pSecao, pChave, "0"));
    }
    TDateTime LerDataHora(const std::string& pSecao, const std::string& pChave, TDateTime pPadrao) const
    {
        // Qualified because this member hides the free function of the same name.
        return pagamentos::LerDataHora(Ler(pSecao, pChave, ""), pPadrao);
    }
    bool LerLogico(const std::string& pSecao, const std::string& pChave) const
    {
        // Any whole number but 0 is true; a missing key or a word is false.
        return LerInteiro(pSecao, pChave, 0) != 0;
    }

    void Carregar(const std::vector<std::string>& pLinhas)
    {
        // Points into fSecoes and stays valid because the vector grows only in the call that sets
        // it again.
        TSecao* atual = nullptr;
        for (const std::string& original : pLinhas) {
            const std::string l = Trim(original);
            if (l.empty() || l[0] == ';')
                continue;
            if (l.front() == '[' && l.back() == ']') {
                // A header seen before, in whatever letter case, continues that section instead of
                // starting a second one.
                atual = Secao(l.substr(1, l.size() - 2), true);
                continue;
            }
            // Split at the first "=", so "NSU=12=3" gives the value "12=3". Lines without "=" or
            // ahead of the first section are ignored.
            const size_t igual = l.find('=');
            if (atual && igual != std::string::npos)
                atual->chaves.emplace_back(Trim(l.substr(0, igual)), l.substr(igual + 1));
        }
    }
    std::string Texto() const
    {
        std::string t;
        for (const TSecao& s : fSecoes) {
            t += "[" + s.nome + "]\r\n";
            for (const auto& [chave, valor] : s.chaves)
                t += chave + "=" + valor + "\r\n";
            t += "\r\n";
        }
        return t;
    }

private:
    struct TSecao {
        std::string nome;
        std::vector<std::pair<std::string, std::string>> chaves;
    };
    const TSecao* Secao(const std::string& pNome) const
    {
        for (const TSecao& s : fSecoes)
            if (SameText(s.nome, pNome))
                return &s;
        return nullptr;
    }
    TSecao* Secao(const std::string& pNome, bool pCriar)
    {
        for (TSecao& s : fSecoes)
            if (SameText(s.nome, pNome))
                return &s;
        if (!pCriar)
            return nullptr;
        // Growing the vector may move the sections, so a pointer obtained earlier must not be used
        // after this.
        fSecoes.push_back({pNome, {}});
        return &fSecoes.back();
    }
    std::vector<TSecao> fSecoes;
};

// Payment sections from "Pagto000" on, in the order of the list.
std::string SecaoPagamento(int pIndice)
{
    return "Pagto" + core::IntParaStrZeros(pIndice, 3);
}

// Matches the three digits of the section name: Pagto000 to Pagto999.
constexpr int kSecoesPagamentoMax = 1000;

} // namespace

// ---- TVenda

TVenda::TVenda(const std::string& ArqVenda) : fArqVenda(ArqVenda)
{
    // A new object starts as an empty sale; the file is not read until Ler is called.
    Clear();
}

std::string TVenda::ArquivoPadrao()
{
    return "C:\\Mervan\\Venda.ini";
}

void TVenda::Clear()
{
    // The file name is left alone, so a cleared sale still saves to the same file.
    fNumOperacao = 0;
    fStatus = stsLivre;
    fDHInicio = 0;
    fValorInicial = fTotalDesconto = fTotalAcrescimo = Currency();
    fPagamentos.Clear();
}

void TVenda::Gravar()
{
    TIni ini;
    ini.Escrever("Venda", "NumOperacao", IntToStr(fNumOperacao));
    ini.Escrever("Venda", "DHInicio", core::Data_TextoComHora(fDHInicio));
    // Stored as the enumerator's number, so reordering TStatusVenda would change the meaning of
    // files already written.
    ini.Escrever("Venda", "Status", IntToStr(int(fStatus)));
    ini.Escrever("Valores", "ValorInicial", Dinheiro(fValorInicial));
    ini.Escrever("Valores", "TotalAcrescimo", Dinheiro(fTotalAcrescimo));
    ini.Escrever("Valores", "TotalDesconto", Dinheiro(fTotalDesconto));
    // Ler stops at this limit, so further payments would be lost. The exception comes before the
    // write, and the existing file is left as it was.
    if (fPagamentos.Count() > kSecoesPagamentoMax)
        throw Exception("Pagamentos demais na venda TEF: " + IntToStr(fPagamentos.Count()));
    for (int i = 0; i < fPagamentos.Count(); ++i) {
        const TPagamento& p = *fPagamentos[i];
        const std::string s = SecaoPagamento(i);
        ini.Escrever(s, "TipoPagamento", p.TipoPagamento());
        ini.Escrever(s, "Valor", Dinheiro(p.ValorPago()));
        ini.Escrever(s, "Hora", core::Data_TextoComHora(p.Hora()));
        ini.Escrever(s, "NSU", p.NSU());
        ini.Escrever(s, "Rede", p.Rede());
        ini.Escrever(s, "RedeCNPJ", p.RedeCNPJ());
        ini.Escrever(s, "Acrescimo", Numero(p.Acrescimo()));
        ini.Escrever(s, "Desconto", Numero(p.Desconto()));
        ini.Escrever(s, "Saque", Numero(p.Saque()));
        // Written as the numbers LerLogico expects.
        ini.Escrever(s, "Confirmada", p.Confirmada() ? "1" : "0");
        ini.Escrever(s, "Cancelada", p.Cancelada() ? "1" : "0");
    }
    // The file is touched only now, when the complete text is ready.
    core::Arquivo_GravarInteiro(fArqVenda, Utf8ParaCp1252(ini.Texto()));
}

void TVenda::Ler()
{
    // The sale held so far is dropped even when there is no file. Reading then goes on with an
    // empty document and yields the defaults: operation 0, stsLivre, zero amounts and no payments.
    Clear();
    TIni ini;
    if (FileExists(fArqVenda))
        ini.Carregar(core::ArquivoTexto_LerLinhas(fArqVenda));
    fNumOperacao = ini.LerInteiro("Venda", "NumOperacao", 0);
    // Without a readable start the sale is taken to begin now, not at the 0 that Clear sets.
    fDHInicio = ini.LerDataHora("Venda", "DHInicio", Now());
    const int status = ini.LerInteiro("Venda", "Status", 0);
    // The range is checked before the cast, so a number outside the enumeration reads as stsLivre.
    fStatus = status >= stsLivre && status <= stsFinalizada ? TStatusVenda(status) : stsLivre;
    fValorInicial = ini.LerDinheiro("Valores", "ValorInicial");
    fTotalAcrescimo = ini.LerDinheiro("Valores", "TotalAcrescimo");
    fTotalDesconto = ini.LerDinheiro("Valores", "TotalDesconto");
    // Reading ends at the first gap: with Pagto000, Pagto001 and Pagto003 two payments are read.
    // Gravar numbers them without gaps.
    for (int i = 0; i < kSecoesPagamentoMax && ini.ExisteSecao(SecaoPagamento(i)); ++i) {
        const std::string s = SecaoPagamento(i);
        auto p = std::make_unique<TPagamento>();
        p->TipoPagamento(ini.Ler(s, "TipoPagamento", "99"));
        p->ValorPago(ini.LerDinheiro(s, "Valor"));
        // An unreadable time stays 0, unlike New, which stamps the current time.
        p->Hora(ini.LerDataHora(s, "Hora", 0));
        p->NSU(ini.Ler(s, "NSU", ""));
        p->Rede(ini.Ler(s, "Rede", ""));
        p->RedeCNPJ(ini.Ler(s, "RedeCNPJ", ""));
        p->Acrescimo(ini.LerNumero(s, "Acrescimo", 0));
        p->Desconto(ini.LerNumero(s, "Desconto", 0));
        p->Saque(ini.LerNumero(s, "Saque", 0));
        p->Confirmada(ini.LerLogico(s, "Confirmada"));
        p->Cancelada(ini.LerLogico(s, "Cancelada"));
        fPagamentos.Add(std::move(p));
    }
}

} // namespace pagamentos
