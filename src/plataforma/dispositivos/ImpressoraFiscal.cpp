// ImpressoraFiscal.cpp
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Emulates a fiscal printer in memory and keeps its state in a text file. A command goes through
// Receber, which loads the state on first use, records the call and may raise a scripted fault;
// then come the checks, the change to m_e and Gravar. A Z reduction moves the day's coupons into a
// history, from which the memory, COTEPE and CAT52 files are built. Amounts are held as integers,
// hundredths for money and thousandths for quantities. The functions on the current printer fall
// back to this emulator when no other one is set.
constexpr const char* kErroRetornado = kImpressoraFiscal_ErroRetornado;
constexpr const char* kSerieEmulador = "EMULADOR";
// The fiscal day of pMovimento may run into the next one until 02:00:00 (counted in whole seconds).
bool ZPendente(TDateTime pMovimento, TDateTime pAgora)
{
    const TDateTime dia = std::floor(pAgora);
    // With a movement day of 45000, 01:59:59 on 45001 is still in time, 02:00:00 is pending, and
    // so is any time on 45002. Rounding to seconds keeps 02:00:00 from falling just short of 7200
    // through floating point. A zero day means none is open.
    return pMovimento != 0 &&
           (dia > pMovimento + 1 || (dia == pMovimento + 1 && std::llround((pAgora - dia) * 86400.0) >= 2 * 3600));
}

// A function's static: set from other files' static initialisers.
std::string& ArquivoPadrao()
{
    static std::string arquivo;
    return arquivo;
}

// Amounts as the printer takes them: "1.234,56" or "-5,00"; in hundredths (casas 2) or thousandths (casas 3).
int64_t ValorEmUnidades(const std::string& pTexto, int pCasas)
{
    // Dots are dropped as thousands separators and the comma becomes the decimal point: "1.234,56"
    // gives 123456 with two places, "1,5" gives 1500 with three.
    std::string t;
    for (char c : pTexto)
        if (c == ',')
            t += '.';
        else if (c != '.' && c != ' ')
            t += c;
    // An empty or blank amount counts as zero, so optional discounts need no value.
    if (t.empty())
        return 0;
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc())
        throw EImpressoraFiscal(kErroRetornado + std::string("Parâmetro inválido: ") + pTexto);
    // Rounding is needed because 0.29 * 100 is slightly under 29 in binary; truncation would lose
    // a cent.
    return std::llround(v * std::pow(10.0, pCasas));
}

std::string Zeros(long long pValor, int pLargura)
{
    // The sign is dropped and a number wider than the field is kept whole: Zeros(45, 6) is
    // "000045".
    std::string t = std::to_string(pValor < 0 ? -pValor : pValor);
    return t.size() >= size_t(pLargura) ? t : std::string(pLargura - t.size(), '0') + t;
}

std::string Numero(double v)
{
    // to_chars writes the shortest text that reads back as the same double, with a point whatever
    // the locale, so dates survive the state file exactly.
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

double Real(const std::string& t)
{
    // Text that cannot be read leaves the zero, so a missing field of the state file loads as 0.
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

long long Inteiro(const std::string& t)
{
    long long v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// Fields of a state-file line are separated by "|"; these characters never appear raw inside one.
std::string Escapar(const std::string& t)
{
    // The percent sign is escaped too; otherwise a description holding "%7C" would come back as a
    // bar. "A|B" is stored as "A%7CB".
    std::string r;
    for (char c : t) {
        switch (c) {
        case '%': r += "%25"; break;
        case '|': r += "%7C"; break;
        case '\n': r += "%0A"; break;
        case '\r': r += "%0D"; break;
        default: r += c;
        }
    }
    return r;
}

std::string Desescapar(const std::string& t)
{
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
        // Needs two characters after the percent sign; a shorter tail is copied as it stands.
        if (t[i] == '%' && i + 2 < t.size()) {
            const std::string h = t.substr(i + 1, 2);
            r += char(std::stoi(h, nullptr, 16));
            i += 2;
        } else {
            r += t[i];
        }
    }
    return r;
}

std::vector<std::string> CamposDoEstado(const std::string& t)
{
    // Splitting comes before unescaping, so a bar inside a field does not divide it. Empty fields
    // count: "a||b" gives three, and an empty text gives one.
    std::vector<std::string> r;
    size_t ini = 0;
    for (;;) {
        const size_t fim = t.find('|', ini);
        r.push_back(Desescapar(t.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini)));
        if (fim == std::string::npos)
            return r;
        ini = fim + 1;
    }
}

std::string LinhaDoEstado(std::initializer_list<std::string> pCampos)
{
    std::string r;
    // A flag, not a test for an empty result, decides the separator: a first field that is empty
    // must still be followed by its bar, or the later fields would shift.
    bool primeiro = true;
    for (const std::string& c : pCampos) {
        if (!primeiro)
            r += '|';
        primeiro = false;
        r += Escapar(c);
    }
    return r;
}

// A description compared as the printer compares it: trimmed, upper case, without the "+"/"-" of the kind.
std::string SemSinal(const std::string& t)
{
    // Signs go first and blanks after, so "- Sangria" and "SANGRIA" both compare as "SANGRIA".
    std::string r;
    for (char c : t)
        if (c != '+' && c != '-')
            r += c;
    return UpperCase(Trim(r));
}

bool SoDigitos(const std::string& t)
{
    // Empty text is not a number here, so FormaExigida treats it as a description.
    return !t.empty() && std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The totalizer of an item: the printer's rate index with its kind and percentage ("01T1800"); substitution,
// exempt and not taxed as "F1", "I1", "N1".
std::string Totalizador(const std::string& pAliquota, const std::vector<TAliquotaFiscal>& pAliquotas)
{
    // The aliases are tested before the rate table. A rate is scaled by 100 and padded: index
    // "03", type "T", 7.00 gives "03T0700". An index not in the table is returned trimmed in upper
    // case.
    const std::string a = UpperCase(Trim(pAliquota));
    if (a == "FF" || a == "F" || a == "F1")
        return "F1";
    if (a == "II" || a == "I" || a == "I1")
        return "I1";
    if (a == "NN" || a == "N" || a == "N1")
        return "N1";
    for (const TAliquotaFiscal& x : pAliquotas)
        if (x.Indice == a)
            return x.Indice + x.Tipo + Zeros(std::llround(x.Aliquota * 100), 4);
    return a;
}

int64_t TotalDoItem(const TItemCupomEmulado& i)
{
    // The 500 rounds half a cent up before the division: 1.500 units at 333 cents is 499500, which
    // becomes 500. The item's discount is taken off after rounding.
    return (i.QtdadeMil * i.UnitarioCentavos + 500) / 1000 - i.DescontoCentavos;
}

int64_t TotalDoCupom(const TCupomEmulado& c)
{
    // Subtotal is already net of the item discounts; this takes in only the discount and surcharge
    // of the whole coupon, both kept as positive amounts.
    return c.Subtotal - c.Desconto + c.Acrescimo;
}

std::string DataAAAAMMDD(TDateTime d)
{
    // A date never set becomes eight zeros, keeping the width of the field.
    if (d <= 0)
        return "00000000";
    const TDataPartes p = DecodeDate(d);
    return Zeros(p.ano, 4) + Zeros(p.mes, 2) + Zeros(p.dia, 2);
}

// A fixed-width record: pTexto placed from the 1-based position pInicio over pLargura characters.
void CampoFixo(std::string& pLinha, int pInicio, int pLargura, const std::string& pTexto)
{
    // The line grows with blanks as needed, so fields may be skipped and the columns between them
    // stay blank. Longer text is cut and shorter text padded, which keeps the following columns in
    // place.
    if (pLinha.size() < size_t(pInicio - 1 + pLargura))
        pLinha.resize(pInicio - 1 + pLargura, ' ');
    std::string t = pTexto.substr(0, pLargura);
    t.resize(pLargura, ' ');
    pLinha.replace(pInicio - 1, pLargura, t);
}

void CampoNumero(std::string& pLinha, int pInicio, int pLargura, long long pValor)
{
    CampoFixo(pLinha, pInicio, pLargura, Zeros(pValor, pLargura));
}

void EscreverArquivo(const std::string& pArquivo, const std::string& pTexto)
{
    const fs::path caminho = CaminhoReal(pArquivo);
    std::error_code ec;
    // A failure to create the folder is not reported here: the write that follows then fails and
    // raises the error.
    if (caminho.has_parent_path())
        fs::create_directories(caminho.parent_path(), ec);
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f << pTexto;
    // The flush makes buffered data reach the file before the check, so a failed write is seen
    // here and not lost in the destructor.
    if (!f.flush())
        throw EImpressoraFiscal(kErroRetornado + std::string("Erro ao gravar o arquivo ") + pArquivo);
}

std::vector<TFormaPagamentoFiscal> FormasPadrao()
{
    // The flag marks the forms that AbreCupomVinculado accepts, here "03" and "04".
    return {{"01", "DINHEIRO", false}, {"02", "CHEQUE", false}, {"03", "CARTAO", true}, {"04", "POS", true}};
}

std::vector<TComprovanteNaoFiscal> ComprovantesPadrao()
{
    // The leading sign is the kind of the receipt and is ignored by SemSinal, so callers may ask
    // for "SANGRIA".
    return {{"01", "-SANGRIA", false}, {"02", "+SUPRIMENTO", false}, {"10", "CARTAO LOJA", true}};
}

std::vector<TAliquotaFiscal> AliquotasPadrao()
{
    return {{"01", "T", 18.00}, {"02", "T", 12.00}, {"03", "T", 7.00}, {"04", "S", 5.00}};
}

} // namespace

// ---- state file

std::string TImpressoraFiscalEmulador::ArquivoEstado() const
{
    // The emulator's own file comes first, then the process-wide default, then the one under the
    // root folder. It is worked out at each load and save, so a changed default takes effect at
    // the next one.
    if (!m_arquivo.empty())
        return m_arquivo;
    if (!ArquivoPadrao().empty())
        return ArquivoPadrao();
    return RaizMervan() + "/Dispositivos/ImpressoraFiscalEmulador.txt";
}

void ImpressoraFiscal_EmuladorArquivoPadrao(const std::string& pArquivo)
{
    ArquivoPadrao() = pArquivo;
}

namespace {

std::string Cupom(const char* pMarca, const TCupomEmulado& c)
{
    // Carregar reads these fields by position, so a field may only be added at the end, and in
    // both places.
    return std::string(pMarca) + "=" +
           LinhaDoEstado({std::to_string(c.COO), std::to_string(c.CCF), Numero(c.DataHora), std::to_string(c.Subtotal),
                  std::to_string(c.Desconto), std::to_string(c.Acrescimo), c.Cancelado ? "S" : "N"}) + "\n";
}

void CupomCompleto(std::string& t, const TCupomEmulado& c)
{
    // ITEM and PAG lines carry no coupon number: they belong to the CUPOM line before them, so the
    // order of writing is part of the format.
    t += Cupom("CUPOM", c);
    for (const TItemCupomEmulado& i : c.Itens)
        t += "ITEM=" + LinhaDoEstado({i.Codigo, i.Descricao, i.Aliquota, i.Unidade, std::to_string(i.QtdadeMil),
                              std::to_string(i.UnitarioCentavos), std::to_string(i.DescontoCentavos)}) + "\n";
    for (const auto& [forma, valor] : c.Pagamentos)
        t += "PAG=" + LinhaDoEstado({forma, std::to_string(valor)}) + "\n";
}

} // namespace

void TImpressoraFiscalEmulador::Gravar() const
{
    // Recorded commands, scripted faults, report lines and the configuration are not part of
    // TEstado, so they are not saved. The heading line has no equals sign, which makes Carregar
    // skip it.
    const TEstado& e = m_e;
    std::string t = "EMULADOR DE IMPRESSORA FISCAL 1\n";
    t += "ESTADO=" + LinhaDoEstado({std::to_string(int(e.papel)), e.cupomAberto ? "1" : "0", e.subtotalizado ? "1" : "0",
                            e.relatorioAberto ? "1" : "0", e.vinculadoAberto ? "1" : "0", e.gavetaAberta ? "1" : "0",
                            e.ultimoECupom ? "1" : "0", e.naoFiscalAberto ? "1" : "0"}) + "\n";
    // The order is that of the pointer array in Carregar; swapping two counters on one side only
    // would exchange their values at the next load.
    t += "CONTADORES=" + LinhaDoEstado({std::to_string(e.coo), std::to_string(e.cooCancelado), std::to_string(e.ccf),
                                std::to_string(e.gnf), std::to_string(e.grg), std::to_string(e.cdc),
                                std::to_string(e.crz), std::to_string(e.cro)}) + "\n";
    t += "DIA=" + LinhaDoEstado({Numero(e.relogio), Numero(e.movimento), std::to_string(e.grandeTotal),
                         std::to_string(e.vendaBruta)}) + "\n";
    t += "PROPRIETARIO=" + LinhaDoEstado({e.cnpj, e.ie}) + "\n";
    t += "RODAPE=" + LinhaDoEstado({e.rodape.MD5, e.rodape.CupomMania ? "1" : "0", e.rodape.MinasLegal ? "1" : "0",
                            e.rodape.ParaibaLegal ? "1" : "0"}) + "\n";
    // Only tables that were set are written. An empty one leaves no lines and so still means the
    // default table after loading.
    for (const auto& f : e.formas)
        t += "FORMA=" + LinhaDoEstado({f.Indice, f.Descricao, f.PermiteVinculado ? "1" : "0"}) + "\n";
    for (const auto& c : e.cnfs)
        t += "CNF=" + LinhaDoEstado({c.Indice, c.Descricao, c.PermiteVinculado ? "1" : "0"}) + "\n";
    for (const auto& a : e.aliquotas)
        t += "ALIQUOTA=" + LinhaDoEstado({a.Indice, a.Tipo, Numero(a.Aliquota)}) + "\n";
    // Each Z line opens a reduction, and the MEIO and CUPOM lines up to the next Z or HOJE belong
    // to it.
    for (const TReducaoZEmulada& z : e.reducoes) {
        t += "Z=" + LinhaDoEstado({std::to_string(z.CRZ), std::to_string(z.COO), std::to_string(z.CRO), Numero(z.DataMovimento),
                           Numero(z.DataHora), std::to_string(z.VendaBruta), std::to_string(z.GrandeTotal)}) + "\n";
        for (const auto& [forma, valor] : z.Meios)
            t += "MEIO=" + LinhaDoEstado({forma, std::to_string(valor)}) + "\n";
        for (const TCupomEmulado& c : z.Cupons)
            CupomCompleto(t, c);
    }
    // Switches the reader from the last reduction's coupons to those of the current day, so it has
    // to follow all reductions even when the day has none.
    t += "HOJE=\n";
    for (const TCupomEmulado& c : e.cupons)
        CupomCompleto(t, c);

    // Written beside and renamed over the old one: a crash while writing leaves the last whole state.
    const fs::path arquivo = ArquivoEstado();
    std::error_code ec;
    fs::create_directories(arquivo.parent_path(), ec);
    const fs::path novo = arquivo.string() + ".novo";
    {
        std::ofstream f(novo, std::ios::binary | std::ios::trunc);
        f << t;
        // A failed write returns without renaming: the old file stays, the state goes on in
        // memory, and the caller gets no exception.
        if (!f.flush())
            return;
    }
    fs::rename(novo, arquivo, ec);
}

void TImpressoraFiscalEmulador::Carregar()
{
    // Set before the file is opened, so a missing file is not looked for again at each command;
    // the state then stays as it was.
    m_carregado = true;
    std::ifstream f(fs::path(ArquivoEstado()), std::ios::binary);
    if (!f)
        return;
    // The state is built apart and moved in at the end; lists start empty, so nothing from the old
    // state mixes with what is read.
    TEstado e;
    // Points to the list that CUPOM lines go to. While it is null, coupon lines are skipped.
    std::vector<TCupomEmulado>* cupons = nullptr;
    std::string linha;
    while (std::getline(f, linha)) {
        const size_t igual = linha.find('=');
        if (igual == std::string::npos)
            continue;
        const std::string chave = linha.substr(0, igual);
        const std::vector<std::string> c = CamposDoEstado(linha.substr(igual + 1));
        // A field beyond the end reads as empty, hence zero or false, so lines with fewer fields
        // still load.
        const auto campo = [&c](size_t i) { return i < c.size() ? c[i] : std::string(); };
        if (chave == "ESTADO") {
            e.papel = TPapelFiscal(Inteiro(campo(0)));
            e.cupomAberto = campo(1) == "1";
            e.subtotalizado = campo(2) == "1";
            e.relatorioAberto = campo(3) == "1";
            e.vinculadoAberto = campo(4) == "1";
            e.gavetaAberta = campo(5) == "1";
            e.ultimoECupom = campo(6) == "1";
            e.naoFiscalAberto = campo(7) == "1";
        } else if (chave == "CONTADORES") {
            int* contadores[] = {&e.coo, &e.cooCancelado, &e.ccf, &e.gnf, &e.grg, &e.cdc, &e.crz, &e.cro};
            for (size_t i = 0; i < std::size(contadores); ++i)
                *contadores[i] = int(Inteiro(campo(i)));
        } else if (chave == "DIA") {
            e.relogio = Real(campo(0));
            e.movimento = Real(campo(1));
            e.grandeTotal = Inteiro(campo(2));
            e.vendaBruta = Inteiro(campo(3));
        } else if (chave == "PROPRIETARIO") {
            e.cnpj = campo(0);
            e.ie = campo(1);
        } else if (chave == "RODAPE") {
            e.rodape = {campo(0), campo(1) == "1", campo(2) == "1", campo(3) == "1"};
        } else if (chave == "FORMA") {
            e.formas.push_back({campo(0), campo(1), campo(2) == "1"});
        } else if (chave == "CNF") {
            e.cnfs.push_back({campo(0), campo(1), campo(2) == "1"});
        } else if (chave == "ALIQUOTA") {
            e.aliquotas.push_back({campo(0), campo(1), Real(campo(2))});
        } else if (chave == "Z") {
            TReducaoZEmulada z;
            z.CRZ = int(Inteiro(campo(0)));
            z.COO = int(Inteiro(campo(1)));
            z.CRO = int(Inteiro(campo(2)));
            z.DataMovimento = Real(campo(3));
            z.DataHora = Real(campo(4));
            z.VendaBruta = Inteiro(campo(5));
            z.GrandeTotal = Inteiro(campo(6));
            e.reducoes.push_back(z);
            // Taken again after each insertion, because a growing vector may move its reductions
            // and leave the former pointer dangling.
            cupons = &e.reducoes.back().Cupons;
        } else if (chave == "MEIO" && !e.reducoes.empty()) {
            e.reducoes.back().Meios.emplace_back(campo(0), Inteiro(campo(1)));
        } else if (chave == "HOJE") {
            cupons = &e.cupons;
        } else if (chave == "CUPOM" && cupons) {
            TCupomEmulado k;
            k.COO = int(Inteiro(campo(0)));
            k.CCF = int(Inteiro(campo(1)));
            k.DataHora = Real(campo(2));
            k.Subtotal = Inteiro(campo(3));
            k.Desconto = Inteiro(campo(4));
            k.Acrescimo = Inteiro(campo(5));
            k.Cancelado = campo(6) == "S";
            cupons->push_back(k);
        } else if (chave == "ITEM" && cupons && !cupons->empty()) {
            // Goes to the coupon read last; an ITEM line before any coupon is skipped by the
            // condition.
            cupons->back().Itens.push_back({campo(0), campo(1), campo(2), campo(3), Inteiro(campo(4)),
                                            Inteiro(campo(5)), Inteiro(campo(6))});
        } else if (chave == "PAG" && cupons && !cupons->empty()) {
            cupons->back().Pagamentos.emplace_back(campo(0), Inteiro(campo(1)));
        }
    }
    m_e = std::move(e);
}

void TImpressoraFiscalEmulador::Religar()
{
    // Acts as switching the printer off and on: what is in memory is dropped and the file read
    // again. Recorded commands, scripted faults and the configuration stay.
    m_relatorio.clear();
    m_ativo = false;
    m_e = TEstado();
    Carregar();
}

void TImpressoraFiscalEmulador::Reiniciar()
{
    // The file name is the one thing carried over; commands, faults, configuration and state
    // return to their defaults.
    const std::string arquivo = m_arquivo;
    *this = TImpressoraFiscalEmulador();
    m_arquivo = arquivo;
    // Marks the state as loaded, so that Lido does not bring back the old file. Gravar then
    // overwrites it with the empty state.
    m_carregado = true;
    Gravar();
}

// ---- the protocol

TImpressoraFiscalEmulador::TEstado& TImpressoraFiscalEmulador::Lido()
{
    // Loading waits for the first use, which lets the file name be set beforehand. Code that
    // changes m_e has to come through here or Receber first, or a later load would overwrite the
    // change.
    if (!m_carregado)
        Carregar();
    return m_e;
}

std::vector<TFormaPagamentoFiscal> TImpressoraFiscalEmulador::FormasEmUso() const
{
    // Returns a copy. An empty stored table stands for the default one, so setting an empty list
    // brings the defaults back.
    return m_e.formas.empty() ? FormasPadrao() : m_e.formas;
}

std::vector<TComprovanteNaoFiscal> TImpressoraFiscalEmulador::ComprovantesEmUso() const
{
    return m_e.cnfs.empty() ? ComprovantesPadrao() : m_e.cnfs;
}

std::vector<TAliquotaFiscal> TImpressoraFiscalEmulador::AliquotasEmUso() const
{
    return m_e.aliquotas.empty() ? AliquotasPadrao() : m_e.aliquotas;
}

TFormaPagamentoFiscal TImpressoraFiscalEmulador::FormaDoIndice(const std::string& pIndice) const
{
    for (const TFormaPagamentoFiscal& f : FormasEmUso())
        if (f.Indice == Trim(pIndice))
            return f;
    throw EImpressoraFiscal("Forma de Pagamento: " + pIndice + " inválida");
}

void TImpressoraFiscalEmulador::Receber(const std::string& pNome, std::vector<std::string> pArgumentos)
{
    // Loads the state first, so commands may use m_e directly after this call. The command is
    // recorded before the faults are looked at, and therefore appears in Nomes even when it fails.
    Lido();
    m_comandos.push_back({pNome, std::move(pArgumentos)});
    for (auto f = m_falhas.begin(); f != m_falhas.end(); ++f) {
        // A fault without a command name fits any command. They are tried in the order they were
        // scripted.
        if (!f->comando.empty() && f->comando != pNome)
            continue;
        // A fault still waiting uses up one command and lets it pass without looking at later
        // faults. With depois 2, two matching commands succeed and the third fails.
        if (f->depois > 0) {
            --f->depois;
            return;
        }
        // The text is copied because erasing the entry invalidates the iterator. A positive count
        // goes down to zero and removes the fault; a negative one is never counted and keeps
        // failing.
        const std::string mensagem = f->mensagem;
        if (f->vezes > 0 && --f->vezes == 0)
            m_falhas.erase(f);
        throw EImpressoraFiscal(mensagem);
    }
}

void TImpressoraFiscalEmulador::ExigirPapel() const
{
    // Low paper does not stop a command; only the end of the paper does.
    if (m_e.papel == TPapelFiscal::Fim)
        throw EImpressoraFiscal(kImpressoraFiscal_FimDePapel);
}

void TImpressoraFiscalEmulador::ExigirCupomAberto() const
{
    if (!m_e.cupomAberto)
        throw EImpressoraFiscal(kErroRetornado + std::string("Cupom Fiscal não está aberto"));
}

TDateTime TImpressoraFiscalEmulador::Agora() const
{
    // A clock set by DefinirDataHora stands still at that moment; zero means the system clock.
    return m_e.relogio != 0 ? m_e.relogio : Now();
}

void TImpressoraFiscalEmulador::ExigirDiaAberto()
{
    const TDateTime agora = Agora();
    const TDateTime dia = std::floor(agora);
    // A day already open is kept, even after midnight, until its reduction becomes pending.
    if (m_e.movimento != 0) {
        if (ZPendente(m_e.movimento, agora))
            throw EImpressoraFiscal(kErroRetornado + std::string("Redução Z pendente"));
        return;
    }
    // Once the day was reduced no further document can open it again; the next one has to wait for
    // another date.
    if (!m_e.reducoes.empty() && m_e.reducoes.back().DataMovimento == dia)
        throw EImpressoraFiscal(kErroRetornado + std::string("Redução Z do dia já emitida"));
    // The first document opens the day. The change is saved by the caller's Gravar, and callers
    // run this after their other checks so that a refused command leaves no open day.
    m_e.movimento = dia;
}

TCupomEmulado& TImpressoraFiscalEmulador::CupomAtual()
{
    // A coupon may be open without an entry in the list, as after CupomAberto(true); a blank one
    // is then added so that there is something to fill.
    if (m_e.cupons.empty())
        m_e.cupons.emplace_back();
    return m_e.cupons.back();
}

// ---- fiscal coupon

void TImpressoraFiscalEmulador::AbreCupom(const std::string& pCpfCnpj, const std::string& pNome,
                                          const std::string& pEndereco)
{
    // All refusals come before the first change, so a refused call leaves counters and coupons as
    // they were.
    Receber("AbreCupom", {pCpfCnpj, pNome, pEndereco});
    ExigirPapel();
    ExigirSemDocumentoAberto();
    ExigirDiaAberto();
    m_e.cupomAberto = true;
    m_e.ultimoECupom = true;
    // Counters go up before the coupon takes them: with COO 10, the new coupon is number 11. COO
    // counts every kind of document that advances it, CCF only coupons.
    ++m_e.coo;
    ++m_e.ccf;
    TCupomEmulado c;
    c.COO = m_e.coo;
    c.CCF = m_e.ccf;
    c.DataHora = Agora();
    m_e.cupons.push_back(c);
    Gravar();
}

void TImpressoraFiscalEmulador::CancelaCupom()
{
    Receber("CancelaCupom");
    // An open coupon is closed as cancelled; otherwise only the last document, when it is a coupon.
    if (!m_e.cupomAberto && !m_e.ultimoECupom)
        throw EImpressoraFiscal(kErroRetornado + std::string("Cancelamento não permitido"));
    m_e.cupomAberto = false;
    m_e.subtotalizado = false;
    m_e.ultimoECupom = false;
    // The cancelled coupon keeps its number, and the day's gross sales and the grand total stay as
    // they are. Its cancelled mark is what leaves it out of the payment and rate totals.
    m_e.cooCancelado = m_e.coo;
    for (TCupomEmulado& c : m_e.cupons)
        if (c.COO == m_e.coo)
            c.Cancelado = true;
    Gravar();
}

void TImpressoraFiscalEmulador::TestaPodeAbrirCupom()
{
    Receber("TestaPodeAbrirCupom");
    // Checks without opening anything. The state of the fiscal day is not looked at here;
    // AbreCupom does that.
    if (m_e.cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    ExigirPapel();
}

int TImpressoraFiscalEmulador::NumCupom()
{
    Receber("NumCupom");
    // The number of the last document of any kind, not necessarily a coupon.
    return m_e.coo;
}

void TImpressoraFiscalEmulador::VendeItem(const std::string& pCodigo, const std::string& pDescricao,
                                          const std::string& pAliquota, const std::string& pQtdade,
                                          const std::string& pValorUnitario, const std::string& pDesconto,
                                          const std::string& pUnidade)
{
    Receber("VendeItem", {pCodigo, pDescricao, pAliquota, pQtdade, pValorUnitario, pDesconto, pUnidade});
    ExigirPapel();
    ExigirCupomAberto();
    // The subtotal ends the list of items; from there on only payments and the closing are
    // expected.
    if (m_e.subtotalizado)
        throw EImpressoraFiscal(kErroRetornado + std::string("Cupom já subtotalizado"));
    // The three amounts are converted before the coupon is touched, so an invalid one raises its
    // error with nothing sold.
    TItemCupomEmulado i{pCodigo, pDescricao, pAliquota, pUnidade, ValorEmUnidades(pQtdade, 3),
                        ValorEmUnidades(pValorUnitario, 2), ValorEmUnidades(pDesconto, 2)};
    // Computed before the item is moved into the list. Two units at "10,00" with "1,00" off give
    // 1900, added to the coupon, the day and the grand total alike.
    const int64_t total = TotalDoItem(i);
    TCupomEmulado& c = CupomAtual();
    c.Itens.push_back(std::move(i));
    c.Subtotal += total;
    m_e.grandeTotal += total;
    m_e.vendaBruta += total;
    Gravar();
    // These faults strike after the item was registered and saved, as when the printer sold it but
    // the reply failed. The caller gets an exception although NumUltimoItem already counts the
    // item.
    if (!m_falhasAposItem.empty()) {
        Falha& f = m_falhasAposItem.front();
        // Copied before pop_front, which destroys the entry that f refers to.
        const std::string mensagem = f.mensagem;
        if (f.vezes > 0 && --f.vezes == 0)
            m_falhasAposItem.pop_front();
        throw EImpressoraFiscal(mensagem);
    }
}

int TImpressoraFiscalEmulador::NumUltimoItem()
{
    Receber("NumUltimoItem");
    if (!m_e.cupomAberto || m_e.cupons.empty())
        return 0;
    // Items are numbered from 1, so the count is the number of the last one; without an open
    // coupon the answer is 0.
    return int(m_e.cupons.back().Itens.size());
}

void TImpressoraFiscalEmulador::SubtotalizaCupom(const std::string& pDescontoAcrescimo,
                                                 const std::string& pMensagemRodape)
{
    Receber("SubtotalizaCupom", {pDescontoAcrescimo, pMensagemRodape});
    ExigirCupomAberto();
    const int64_t valor = ValorEmUnidades(pDescontoAcrescimo, 2);
    TCupomEmulado& c = CupomAtual();
    // One signed amount feeds two fields: "-5,00" gives a discount of 500 and no surcharge. A
    // repeated subtotal replaces both, it does not add to them.
    c.Desconto = valor < 0 ? -valor : 0;
    c.Acrescimo = valor > 0 ? valor : 0;
    m_e.subtotalizado = true;
    Gravar();
}

std::string TImpressoraFiscalEmulador::FormaExigida(const std::string& pCodFormaPagto) const
{
    // Digits are taken as an index, anything else as a description compared without signs or case.
    // The registered spelling is returned, so that payments written in different ways add up under
    // one name in FecharDia.
    if (SoDigitos(Trim(pCodFormaPagto)))
        return FormaDoIndice(pCodFormaPagto).Descricao;
    for (const TFormaPagamentoFiscal& f : FormasEmUso())
        if (SemSinal(f.Descricao) == SemSinal(pCodFormaPagto))
            return f.Descricao;
    throw EImpressoraFiscal("Forma de Pagamento: \"" + pCodFormaPagto + "\" inválida");
}

void TImpressoraFiscalEmulador::EfetuaPagamento(const std::string& pCodFormaPagto, const std::string& pValor,
                                                const std::string& pObservacao, bool pVinculado)
{
    Receber("EfetuaPagamento", {pCodFormaPagto, pValor, pObservacao, pVinculado ? "S" : "N"});
    ExigirCupomAberto();
    if (!m_e.subtotalizado)
        throw EImpressoraFiscal(kErroRetornado + std::string("Cupom não subtotalizado"));
    // Resolved before the coupon is touched: an unknown form adds no payment.
    const std::string descricao = FormaExigida(pCodFormaPagto);
    CupomAtual().Pagamentos.emplace_back(descricao, ValorEmUnidades(pValor, 2));
    Gravar();
}

// ---- non-fiscal receipt

void TImpressoraFiscalEmulador::ExigirNaoFiscalFechado() const
{
    // Kept apart from ExigirSemDocumentoAberto because AbreRelatorioGerencial needs this check
    // without the refusal of an open report.
    if (m_e.naoFiscalAberto)
        throw EImpressoraFiscal(kErroRetornado + std::string("Comprovante Não Fiscal aberto"));
}

void TImpressoraFiscalEmulador::ExigirSemDocumentoAberto() const
{
    // An open coupon is tested first and has its own message constant, which callers can tell from
    // the other refusals.
    if (m_e.cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    if (m_e.relatorioAberto || m_e.vinculadoAberto)
        throw EImpressoraFiscal(kErroRetornado + std::string("Relatório Gerencial aberto"));
    ExigirNaoFiscalFechado();
}

void TImpressoraFiscalEmulador::ExigirNaoFiscalAberto() const
{
    if (!m_e.naoFiscalAberto)
        throw EImpressoraFiscal(kErroRetornado + std::string("Comprovante Não Fiscal não está aberto"));
}

void TImpressoraFiscalEmulador::AbreNaoFiscal(const std::string& pCpfCnpj, const std::string& pNome,
                                              const std::string& pEndereco)
{
    Receber("AbreNaoFiscal", {pCpfCnpj, pNome, pEndereco});
    ExigirPapel();
    ExigirSemDocumentoAberto();
    ExigirDiaAberto();
    m_e.naoFiscalAberto = true;
    // The last document is no longer a coupon, so CancelaCupom refuses until another coupon is
    // opened.
    m_e.ultimoECupom = false;
    ++m_e.coo;
    ++m_e.gnf;
    Gravar();
}

void TImpressoraFiscalEmulador::RegistraItemNaoFiscal(const std::string& pCodCNF, const std::string& pValor,
                                                      const std::string& pObservacao)
{
    Receber("RegistraItemNaoFiscal", {pCodCNF, pValor, pObservacao});
    ExigirNaoFiscalAberto();
    // Held in a variable because the call returns a copy; taking begin and end from two calls
    // would mix iterators of different vectors.
    const auto cnfs = ComprovantesEmUso();
    if (std::none_of(cnfs.begin(), cnfs.end(), [&](const auto& c) { return c.Indice == Trim(pCodCNF); }))
        throw EImpressoraFiscal("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"" + pCodCNF + "\"");
    // Called only for the exception an invalid amount raises. The item itself is not kept, so
    // there is nothing to save.
    ValorEmUnidades(pValor, 2);
}

void TImpressoraFiscalEmulador::SubtotalizaNaoFiscal(const std::string& pDescontoAcrescimo,
                                                     const std::string& pMensagemRodape)
{
    Receber("SubtotalizaNaoFiscal", {pDescontoAcrescimo, pMensagemRodape});
    ExigirNaoFiscalAberto();
    // The amount is checked and dropped; the receipt has no totals in the state.
    ValorEmUnidades(pDescontoAcrescimo, 2);
}

void TImpressoraFiscalEmulador::EfetuaPagamentoNaoFiscal(const std::string& pCodFormaPagto, const std::string& pValor,
                                                         const std::string& pObservacao, bool pVinculado)
{
    Receber("EfetuaPagamentoNaoFiscal", {pCodFormaPagto, pValor, pObservacao, pVinculado ? "S" : "N"});
    ExigirNaoFiscalAberto();
    // Both calls only validate; payments of a non-fiscal receipt do not enter the day's payment
    // totals.
    FormaExigida(pCodFormaPagto);
    ValorEmUnidades(pValor, 2);
}

void TImpressoraFiscalEmulador::FechaNaoFiscal(const std::string& pMensagem)
{
    Receber("FechaNaoFiscal", {pMensagem});
    // When the paper has ended the receipt stays open, so it can be closed after the paper is
    // changed.
    ExigirPapel();
    ExigirNaoFiscalAberto();
    m_e.naoFiscalAberto = false;
    Gravar();
}

void TImpressoraFiscalEmulador::InfoRodapeCupom(const TInfoRodapeCupom& pRodape)
{
    Receber("InfoRodapeCupom", {pRodape.MD5, pRodape.CupomMania ? "S" : "N", pRodape.MinasLegal ? "S" : "N",
                                pRodape.ParaibaLegal ? "S" : "N"});
    m_e.rodape = pRodape;
    Gravar();
}

void TImpressoraFiscalEmulador::FechaCupom(const std::string& pMensagem)
{
    Receber("FechaCupom", {pMensagem});
    ExigirPapel();
    ExigirCupomAberto();
    // Only the two flags change. The coupon remains the last document, so it can still be
    // cancelled after closing.
    m_e.cupomAberto = false;
    m_e.subtotalizado = false;
    Gravar();
}

// ---- reports and linked receipts

void TImpressoraFiscalEmulador::AbreRelatorioGerencial(int pIndice)
{
    Receber("AbreRelatorioGerencial", {std::to_string(pIndice)});
    ExigirPapel();
    if (m_e.cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    ExigirNaoFiscalFechado();
    ExigirDiaAberto();
    m_e.relatorioAberto = true;
    m_e.ultimoECupom = false;
    // The lines of one report only: they are cleared at opening, not at closing, and so can still
    // be read after FechaRelatorio.
    m_relatorio.clear();
    // A management report advances three counters: the general document number, its own and that
    // of non-fiscal operations.
    ++m_e.coo;
    ++m_e.grg;
    ++m_e.gnf;
    Gravar();
}

void TImpressoraFiscalEmulador::LinhaRelatorioGerencial(const std::string& pLinha, int pIndiceBMP)
{
    Receber("LinhaRelatorioGerencial", {pLinha, std::to_string(pIndiceBMP)});
    if (!m_e.relatorioAberto)
        throw EImpressoraFiscal(kErroRetornado + std::string("Relatório Gerencial não está aberto"));
    // Paper is tested for each line, so it can end in the middle of a report; the report stays
    // open and the lines already taken are kept.
    ExigirPapel();
    m_relatorio.push_back(pLinha);
}

void TImpressoraFiscalEmulador::FechaRelatorio()
{
    Receber("FechaRelatorio");
    // Closes either a management report or a linked receipt. With neither open it does nothing and
    // raises no error, so callers may use it to tidy up.
    if (m_e.relatorioAberto || m_e.vinculadoAberto) {
        m_e.relatorioAberto = m_e.vinculadoAberto = false;
        Gravar();
    }
}

void TImpressoraFiscalEmulador::EstornaCCD()
{
    Receber("EstornaCCD");
    // Beyond being recorded and needing paper, the command changes nothing in the state.
    ExigirPapel();
}

void TImpressoraFiscalEmulador::AbreCupomVinculado(const std::string& pCOO, const std::string& pIndiceFormaPagamento,
                                                   const std::string& pValor)
{
    Receber("AbreCupomVinculado", {pCOO, pIndiceFormaPagamento, pValor});
    ExigirPapel();
    if (m_e.cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    // The form is looked up by index only, so a description is refused here. In the default table
    // "03" passes and "01" does not.
    if (!FormaDoIndice(pIndiceFormaPagamento).PermiteVinculado)
        throw EImpressoraFiscal(kErroRetornado + std::string("Forma de pagamento não permite vinculado"));
    ValorEmUnidades(pValor, 2);
    // Reached after the checks. pCOO is recorded with the command but not compared with the
    // coupons.
    m_e.vinculadoAberto = true;
    m_e.ultimoECupom = false;
    m_relatorio.clear();
    ++m_e.coo;
    ++m_e.cdc;
    ++m_e.gnf;
    Gravar();
}

void TImpressoraFiscalEmulador::LinhaCupomVinculado(const std::string& pLinha)
{
    Receber("LinhaCupomVinculado", {pLinha});
    if (!m_e.vinculadoAberto)
        throw EImpressoraFiscal(kErroRetornado + std::string("Comprovante vinculado não está aberto"));
    ExigirPapel();
    // Linked receipts share the line list with management reports, as FechaRelatorio ends both.
    m_relatorio.push_back(pLinha);
}

// ---- drawer, paper, clock

bool TImpressoraFiscalEmulador::GavetaAberta()
{
    Receber("GavetaAberta");
    return m_e.gavetaAberta;
}

void TImpressoraFiscalEmulador::AbreGaveta()
{
    Receber("AbreGaveta");
    // Stays open in the state, across loads too, until FecharGaveta clears it.
    m_e.gavetaAberta = true;
    Gravar();
}

bool TImpressoraFiscalEmulador::PoucoPapel()
{
    Receber("PoucoPapel");
    // No paper at all raises an exception, so a false answer means enough paper and not an empty
    // printer.
    ExigirPapel();
    return m_e.papel == TPapelFiscal::Pouco;
}

TDateTime TImpressoraFiscalEmulador::DataHora()
{
    Receber("DataHora");
    return Agora();
}

// ---- readings and the fiscal day

void TImpressoraFiscalEmulador::LeituraX()
{
    Receber("LeituraX");
    ExigirPapel();
    if (m_e.cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    // A reading opens the day if none is open, and is refused when a reduction is pending or
    // already done for the date.
    ExigirDiaAberto();
    m_e.ultimoECupom = false;
    ++m_e.coo;
    Gravar();
}

void TImpressoraFiscalEmulador::FecharDia(TDateTime pDataHora)
{
    TReducaoZEmulada z;
    // The reduction is a document itself and takes the next COO besides its own number. Nothing is
    // checked or saved here: callers make sure that no coupon is open and call Gravar afterwards.
    z.CRZ = ++m_e.crz;
    z.COO = ++m_e.coo;
    z.CRO = m_e.cro;
    // A day without any document has no movement date and takes the date of the reduction.
    z.DataMovimento = m_e.movimento != 0 ? m_e.movimento : std::floor(pDataHora);
    z.DataHora = pDataHora;
    z.VendaBruta = m_e.vendaBruta;
    z.GrandeTotal = m_e.grandeTotal;
    for (const TCupomEmulado& c : m_e.cupons) {
        if (c.Cancelado)
            continue;
        // Payments of the coupons not cancelled are added up by form: 1000 and 500 in DINHEIRO
        // become one entry of 1500.
        for (const auto& [forma, valor] : c.Pagamentos) {
            auto m = std::find_if(z.Meios.begin(), z.Meios.end(), [&](const auto& x) { return x.first == forma; });
            if (m == z.Meios.end())
                z.Meios.emplace_back(forma, valor);
            else
                m->second += valor;
        }
    }
    // Has to follow the sums above, which read the list. The clear gives the moved-from vector a
    // known empty state.
    z.Cupons = std::move(m_e.cupons);
    m_e.cupons.clear();
    m_e.reducoes.push_back(std::move(z));
    // Zero marks the day as closed. Gross sales start again with the next day, while the grand
    // total runs on over all days.
    m_e.movimento = 0;
    m_e.vendaBruta = 0;
    m_e.relatorioAberto = m_e.vinculadoAberto = m_e.naoFiscalAberto = false;
    m_e.ultimoECupom = false;
}

void TImpressoraFiscalEmulador::ReducaoZ(TDateTime pDataHora)
{
    // The argument is recorded as received, so zero is visible in the log even though the clock is
    // used in its place.
    Receber("ReducaoZ", {Numero(pDataHora)});
    ExigirPapel();
    if (m_e.cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    const TDateTime quando = pDataHora != 0 ? pDataHora : Agora();
    // Refused only when no day is open: a pending day is reduced even though today's date differs
    // from its movement date.
    if (m_e.movimento == 0 && !m_e.reducoes.empty() && m_e.reducoes.back().DataMovimento == std::floor(quando))
        throw EImpressoraFiscal(kErroRetornado + std::string("Redução Z do dia já emitida"));
    FecharDia(quando);
    Gravar();
}

TDadosReducaoZ TImpressoraFiscalEmulador::DadosUltimaReducaoZ()
{
    Receber("DadosUltimaReducaoZ");
    TDadosReducaoZ d;
    d.CRO = m_e.cro;
    // A printer that never made a reduction answers with its CRO and default values.
    if (m_e.reducoes.empty())
        return d;
    const TReducaoZEmulada& z = m_e.reducoes.back();
    d.DataMovimento = z.DataMovimento;
    d.DataHora = z.DataHora;
    d.CRZ = z.CRZ;
    d.COO = z.COO;
    d.CRO = z.CRO;
    d.VendaBruta = z.VendaBruta / 100.0;
    d.GrandeTotal = z.GrandeTotal / 100.0;
    const auto aliquotas = AliquotasEmUso();
    // Every registered rate enters with zero, so rates without sales appear too and their order is
    // that of the table.
    for (const TAliquotaFiscal& a : aliquotas)
        d.ICMS.push_back({Totalizador(a.Indice, aliquotas), 0});
    for (const TCupomEmulado& c : z.Cupons) {
        if (c.Cancelado)
            continue;
        for (const TItemCupomEmulado& i : c.Itens) {
            // Totals are worked out again from the items with the rate table now in use, not one
            // kept with the reduction.
            const std::string codigo = Totalizador(i.Aliquota, aliquotas);
            // Codes of registered rates go to ICMS. The others, such as "F1", "I1" and "N1", go to
            // Outros, where an entry is created at its first item.
            auto& lista = std::any_of(d.ICMS.begin(), d.ICMS.end(), [&](const auto& t) { return t.Codigo == codigo; })
                              ? d.ICMS
                              : d.Outros;
            auto t = std::find_if(lista.begin(), lista.end(), [&](const auto& x) { return x.Codigo == codigo; });
            if (t == lista.end())
                lista.push_back({codigo, TotalDoItem(i) / 100.0});
            else
                t->Total += TotalDoItem(i) / 100.0;
        }
    }
    return d;
}

std::vector<TAliquotaFiscal> TImpressoraFiscalEmulador::CarregaAliquotas()
{
    Receber("CarregaAliquotas");
    return AliquotasEmUso();
}

double TImpressoraFiscalEmulador::VendaBruta()
{
    Receber("VendaBruta");
    // Sales since the last reduction, turned from hundredths into currency units.
    return m_e.vendaBruta / 100.0;
}

TEstadoEcf TImpressoraFiscalEmulador::Estado()
{
    Receber("Estado");
    // The order of the tests sets the priority: an open document is reported before a pending
    // reduction, so that the caller can finish it first.
    if (m_e.cupomAberto)
        return m_e.subtotalizado ? TEstadoEcf::Pagamento : TEstadoEcf::Venda;
    if (m_e.relatorioAberto || m_e.vinculadoAberto)
        return TEstadoEcf::Relatorio;
    const TDateTime agora = Agora();
    const TDateTime dia = std::floor(agora);
    if (ZPendente(m_e.movimento, agora))
        return TEstadoEcf::RequerZ;
    // The day was already reduced and none is open: no new document is possible until the date
    // changes.
    if (m_e.movimento == 0 && !m_e.reducoes.empty() && m_e.reducoes.back().DataMovimento == dia)
        return TEstadoEcf::Bloqueada;
    return TEstadoEcf::Livre;
}

namespace {

// The records of the Ato COTEPE/ICMS 17/04 layout that the emulator's memory fills: type and serial first.
std::string Registro(const char* pTipo)
{
    std::string r;
    // Type in columns 1 to 3, serial in 4 to 23; the fields of each record start at column 24 or
    // later.
    CampoFixo(r, 1, 3, pTipo);
    CampoFixo(r, 4, 20, kSerieEmulador);
    return r;
}

// E01 (the printer) and E02 (its owner, with the grand total given).
std::string RegistrosDoEcf(const std::string& pCnpj, const std::string& pIE, int64_t pGrandeTotal)
{
    std::string e01 = Registro("E01");
    CampoFixo(e01, 24, 1, " ");
    CampoFixo(e01, 25, 7, "ECF-IF");
    CampoFixo(e01, 32, 20, "EMULADOR");
    CampoFixo(e01, 52, 20, "EMULADOR");
    CampoFixo(e01, 72, 10, "01.00.00");
    // Columns 82 to 96 are not written and stay blank, because CampoNumero extends the line up to
    // its own field.
    CampoNumero(e01, 97, 2, 1);
    CampoFixo(e01, 99, 14, pCnpj);
    std::string e02 = Registro("E02");
    CampoFixo(e02, 24, 14, pCnpj);
    CampoFixo(e02, 38, 14, pIE);
    // The grand total comes as a parameter since the files differ: ArquivoCotepe gives the present
    // one, the CAT52 file that of its reduction.
    CampoNumero(e02, 253, 18, pGrandeTotal);
    return e01 + "\r\n" + e02 + "\r\n";
}

std::string RegistroE12(const TReducaoZEmulada& z)
{
    std::string e12 = Registro("E12");
    CampoNumero(e12, 47, 6, z.CRZ);
    CampoNumero(e12, 53, 6, z.COO);
    CampoNumero(e12, 59, 6, z.CRO);
    CampoFixo(e12, 65, 8, DataAAAAMMDD(z.DataMovimento));
    CampoFixo(e12, 73, 8, DataAAAAMMDD(z.DataHora));
    // Gross sales are written in hundredths without a decimal point: 123,45 becomes
    // "00000000012345".
    CampoNumero(e12, 87, 14, z.VendaBruta);
    return e12 + "\r\n";
}

// E13: the reduction's partial totalizers, from the items of its coupons not cancelled.
std::string RegistrosE13(const TReducaoZEmulada& z, const std::vector<TAliquotaFiscal>& pAliquotas)
{
    // A list of pairs, not a map, keeps the codes in the order in which they first appear in the
    // coupons.
    std::vector<std::pair<std::string, int64_t>> totais;
    for (const TCupomEmulado& c : z.Cupons) {
        if (c.Cancelado)
            continue;
        for (const TItemCupomEmulado& i : c.Itens) {
            const std::string codigo = Totalizador(i.Aliquota, pAliquotas);
            auto t = std::find_if(totais.begin(), totais.end(), [&](const auto& x) { return x.first == codigo; });
            if (t == totais.end())
                totais.emplace_back(codigo, TotalDoItem(i));
            else
                t->second += TotalDoItem(i);
        }
    }
    std::string t;
    for (const auto& [codigo, valor] : totais) {
        std::string e13 = Registro("E13");
        CampoNumero(e13, 47, 6, z.CRZ);
        CampoFixo(e13, 53, 7, codigo);
        CampoNumero(e13, 60, 13, valor);
        t += e13 + "\r\n";
    }
    return t;
}

// E14 and its E15 items: one coupon.
std::string RegistrosDoCupom(const TCupomEmulado& c, const std::vector<TAliquotaFiscal>& pAliquotas)
{
    std::string e14 = Registro("E14");
    // In E14 the CCF comes before the COO, while the E15 items below have the COO first; the two
    // must not be aligned with each other.
    CampoNumero(e14, 47, 6, c.CCF);
    CampoNumero(e14, 53, 6, c.COO);
    CampoFixo(e14, 59, 8, DataAAAAMMDD(c.DataHora));
    CampoNumero(e14, 67, 14, c.Subtotal);
    CampoNumero(e14, 81, 13, c.Desconto);
    CampoFixo(e14, 94, 1, "V");
    CampoNumero(e14, 95, 13, c.Acrescimo);
    CampoFixo(e14, 108, 1, "V");
    CampoNumero(e14, 109, 14, TotalDoCupom(c));
    CampoFixo(e14, 123, 1, c.Cancelado ? "S" : "N");
    std::string t = e14 + "\r\n";
    int numero = 0;
    for (const TItemCupomEmulado& i : c.Itens) {
        std::string e15 = Registro("E15");
        CampoNumero(e15, 47, 6, c.COO);
        CampoNumero(e15, 53, 6, c.CCF);
        // Items are numbered from 1 within each coupon by their position, as NumUltimoItem counts
        // them.
        CampoNumero(e15, 59, 3, ++numero);
        CampoFixo(e15, 62, 14, i.Codigo);
        CampoFixo(e15, 76, 100, i.Descricao);
        // Quantity is in thousandths and prices in hundredths, as the item holds them: 1.5 units
        // go out as "0001500".
        CampoNumero(e15, 176, 7, i.QtdadeMil);
        CampoFixo(e15, 183, 3, i.Unidade);
        CampoNumero(e15, 186, 8, i.UnitarioCentavos);
        CampoNumero(e15, 194, 8, i.DescontoCentavos);
        CampoNumero(e15, 202, 8, 0);
        CampoNumero(e15, 210, 14, TotalDoItem(i));
        CampoFixo(e15, 224, 7, Totalizador(i.Aliquota, pAliquotas));
        // There is no cancellation of single items in the state, so each item takes the mark of
        // its coupon.
        CampoFixo(e15, 231, 1, c.Cancelado ? "S" : "N");
        t += e15 + "\r\n";
    }
    return t;
}

std::string RegistrosE18(const TReducaoZEmulada& z)
{
    std::string t;
    // The sums were made in FecharDia and already leave out cancelled coupons.
    for (const auto& [forma, valor] : z.Meios) {
        std::string e18 = Registro("E18");
        CampoNumero(e18, 47, 6, z.CRZ);
        CampoFixo(e18, 53, 15, forma);
        CampoNumero(e18, 68, 13, valor);
        t += e18 + "\r\n";
    }
    return t;
}

// The reduction lies in the range of dates or CRZ; a COO range takes the reductions holding one of its coupons.
bool ReducaoNaFaixa(const TReducaoZEmulada& z, const TFaixaFiscal& f)
{
    switch (f.Tipo) {
    case TFaixaFiscal::Datas:
        // Both ends are included, and the times are cut off so that a final date of any hour
        // covers its whole day.
        return z.DataMovimento >= std::floor(f.DataInicial) && z.DataMovimento <= std::floor(f.DataFinal);
    case TFaixaFiscal::Crz:
        return z.CRZ >= f.Inicial && z.CRZ <= f.Final;
    case TFaixaFiscal::Coo:
        // Looks at the numbers of the coupons, not that of the reduction; a day without coupons is
        // therefore never in a COO range.
        return std::any_of(z.Cupons.begin(), z.Cupons.end(),
                           [&](const TCupomEmulado& c) { return c.COO >= f.Inicial && c.COO <= f.Final; });
    }
    return false;
}

} // namespace

// ---- memory readings and files

void TImpressoraFiscalEmulador::ArquivoDaMemoria(const std::string& pTitulo, const TFaixaFiscal& pFaixa,
                                                 const std::string& pArquivo) const
{
    std::string t = pTitulo + " " + kSerieEmulador + "\r\n";
    // Only reduced days are listed; coupons of the current day appear after its reduction.
    for (const TReducaoZEmulada& z : m_e.reducoes) {
        if (!ReducaoNaFaixa(z, pFaixa))
            continue;
        // A COO range lists single coupons, as one day may hold some inside and some outside it.
        // The other ranges give one line for each reduction.
        if (pFaixa.Tipo == TFaixaFiscal::Coo) {
            for (const TCupomEmulado& c : z.Cupons)
                if (c.COO >= pFaixa.Inicial && c.COO <= pFaixa.Final)
                    t += "COO " + Zeros(c.COO, 6) + " CCF " + Zeros(c.CCF, 6) + " " + Zeros(TotalDoCupom(c), 14) +
                         (c.Cancelado ? " CANCELADO" : "") + "\r\n";
            continue;
        }
        t += "CRZ " + Zeros(z.CRZ, 4) + " COO " + Zeros(z.COO, 6) + " CRO " + Zeros(z.CRO, 4) + " " +
             DataAAAAMMDD(z.DataMovimento) + " VB " + Zeros(z.VendaBruta, 14) + " GT " + Zeros(z.GrandeTotal, 18) +
             "\r\n";
    }
    EscreverArquivo(pArquivo, t);
}

void TImpressoraFiscalEmulador::ArquivoCotepe(const TFaixaFiscal& pFaixa, const std::string& pArquivo,
                                              bool pDocumentos) const
{
    const auto aliquotas = AliquotasEmUso();
    std::string t = RegistrosDoEcf(m_e.cnpj, m_e.ie, m_e.grandeTotal);
    for (const TReducaoZEmulada& z : m_e.reducoes) {
        if (!ReducaoNaFaixa(z, pFaixa))
            continue;
        t += RegistroE12(z) + RegistrosE13(z, aliquotas);
        // Without documents the file has, for each day, just its E12 and E13 records.
        if (!pDocumentos)
            continue;
        for (const TCupomEmulado& c : z.Cupons)
            if (pFaixa.Tipo != TFaixaFiscal::Coo || (c.COO >= pFaixa.Inicial && c.COO <= pFaixa.Final))
                t += RegistrosDoCupom(c, aliquotas);
        t += RegistrosE18(z);
    }
    EscreverArquivo(pArquivo, t);
}

void TImpressoraFiscalEmulador::LeituraDaMemoria(const char* pNome, const TFaixaFiscal& pFaixa)
{
    // The name comes from the caller, so the log and the scripted faults see the actual command
    // and not this shared method.
    Receber(pNome, {std::to_string(int(pFaixa.Tipo)), Numero(pFaixa.DataInicial), Numero(pFaixa.DataFinal),
                    std::to_string(pFaixa.Inicial), std::to_string(pFaixa.Final)});
    ExigirPapel();
    if (m_e.cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    // A printed reading is a document and uses a number; the methods that write files do not.
    ++m_e.coo;
    Gravar();
}

void TImpressoraFiscalEmulador::PafMF_LMFC_Impressao(const TFaixaFiscal& pFaixa)
{
    LeituraDaMemoria("PafMF_LMFC_Impressao", pFaixa);
}

void TImpressoraFiscalEmulador::PafMF_LMFS_Impressao(const TFaixaFiscal& pFaixa)
{
    LeituraDaMemoria("PafMF_LMFS_Impressao", pFaixa);
}

void TImpressoraFiscalEmulador::PafMF_LMFC_Espelho(const TFaixaFiscal& pFaixa, const std::string& pArquivo)
{
    // Writing to a file needs no paper and is allowed with a coupon open, so there are no checks
    // after Receber.
    Receber("PafMF_LMFC_Espelho", {pArquivo});
    ArquivoDaMemoria("LMFC", pFaixa, pArquivo);
}

void TImpressoraFiscalEmulador::PafMF_LMFS_Espelho(const TFaixaFiscal& pFaixa, const std::string& pArquivo)
{
    Receber("PafMF_LMFS_Espelho", {pArquivo});
    ArquivoDaMemoria("LMFS", pFaixa, pArquivo);
}

void TImpressoraFiscalEmulador::PafMF_LMFC_Cotepe1704(const TFaixaFiscal& pFaixa, const std::string& pArquivo)
{
    Receber("PafMF_LMFC_Cotepe1704", {pArquivo});
    // The false leaves out the coupons: only the day records of the fiscal memory are written.
    ArquivoCotepe(pFaixa, pArquivo, false);
}

void TImpressoraFiscalEmulador::EspelhoMFD_DLL(const TFaixaFiscal& pFaixa, const std::string& pArquivo)
{
    Receber("EspelhoMFD_DLL", {pArquivo, std::to_string(int(pFaixa.Tipo)), Numero(pFaixa.DataInicial),
                               Numero(pFaixa.DataFinal), std::to_string(pFaixa.Inicial), std::to_string(pFaixa.Final)});
    ArquivoDaMemoria("ESPELHO MFD", pFaixa, pArquivo);
}

void TImpressoraFiscalEmulador::ArquivoMFD_DLL(const TFaixaFiscal& pFaixa, const std::string& pArquivo,
                                               TFinalidadeMFD pFinalidade)
{
    // Indexed by the value of TFinalidadeMFD, so the names have to follow the order of that
    // enumeration.
    static const char* const nomes[] = {"MF", "MFD", "TDM", "RZ"};
    Receber("ArquivoMFD_DLL", {pArquivo, nomes[int(pFinalidade)]});
    // The fiscal memory and the Z reductions hold the days; the detail memory and the state's file their documents.
    ArquivoCotepe(pFaixa, pArquivo, pFinalidade == TFinalidadeMFD::MFD || pFinalidade == TFinalidadeMFD::TDM);
}

// ---- withdrawal and supply

namespace {

// The receipt of that description, compared without its kind sign; the printer's refusal when it has none.
TComprovanteNaoFiscal ComprovanteExigido(const std::vector<TComprovanteNaoFiscal>& pCnfs, const std::string& pDescricao)
{
    // The first match wins, so two receipts that differ only by their sign cannot be told apart
    // here.
    for (const TComprovanteNaoFiscal& c : pCnfs)
        if (SemSinal(c.Descricao) == SemSinal(pDescricao))
            return c;
    throw EImpressoraFiscal("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"" + pDescricao + "\"");
}

} // namespace

void TImpressoraFiscalEmulador::NaoFiscal(const char* pNome, const std::string& pValor, const std::string& pObservacao,
                                          const std::string& pComprovante, const std::string& pFormaPagamento)
{
    // Withdrawal and supply are complete in one call: no document is left open, and the amount is
    // not kept in the state.
    Receber(pNome, {pValor, pObservacao, pComprovante, pFormaPagamento});
    ExigirPapel();
    if (m_e.cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    // These three calls serve only to refuse invalid arguments. They come before ExigirDiaAberto
    // because that one may open the day.
    ComprovanteExigido(ComprovantesEmUso(), pComprovante);
    FormaExigida(pFormaPagamento);
    ValorEmUnidades(pValor, 2);
    ExigirDiaAberto();
    m_e.ultimoECupom = false;
    ++m_e.coo;
    ++m_e.gnf;
    Gravar();
}

void TImpressoraFiscalEmulador::Sangria(const std::string& pValor, const std::string& pObservacao,
                                        const std::string& pComprovante, const std::string& pFormaPagamento)
{
    NaoFiscal("Sangria", pValor, pObservacao, pComprovante, pFormaPagamento);
}

void TImpressoraFiscalEmulador::Suprimento(const std::string& pValor, const std::string& pObservacao,
                                           const std::string& pComprovante, const std::string& pFormaPagamento)
{
    NaoFiscal("Suprimento", pValor, pObservacao, pComprovante, pFormaPagamento);
}

// ---- faults, recording, the current printer

void TImpressoraFiscalEmulador::Falhar(const std::string& pComando, const std::string& pMensagem, int pVezes,
                                       int pDepois)
{
    // A count of zero scripts nothing and a negative one fails for good. Falhar("VendeItem",
    // texto, 1, 2) lets two items pass and fails the third once.
    if (pVezes != 0)
        m_falhas.push_back({pComando, pMensagem, pVezes, std::max(pDepois, 0)});
}

void TImpressoraFiscalEmulador::MsgPoucoPapel(int pLinhas)
{
    // A setting of the component, not a command to the printer: recorded, never failed.
    m_comandos.push_back({"MsgPoucoPapel", {std::to_string(pLinhas)}});
    m_config.MsgPoucoPapel = pLinhas;
}

void TImpressoraFiscalEmulador::FalharAposVenderItem(const std::string& pMensagem, int pVezes)
{
    // A queue of its own, since Receber raises its faults before the command acts and these must
    // come after. VendeItem uses only the first entry until its count is spent.
    if (pVezes != 0)
        m_falhasAposItem.push_back({"VendeItem", pMensagem, pVezes});
}

std::vector<std::string> TImpressoraFiscalEmulador::Nomes() const
{
    // In the order received, with failed commands included.
    std::vector<std::string> r;
    r.reserve(m_comandos.size());
    for (const auto& c : m_comandos)
        r.push_back(c.nome);
    return r;
}

// The setters from here on arrange the printer for a test: they are not recorded as commands and
// meet no scripted faults, but they load the state first and save it at once.
void TImpressoraFiscalEmulador::Papel(TPapelFiscal pPapel) { Lido().papel = pPapel; Gravar(); }
void TImpressoraFiscalEmulador::COO(int pCoo) { Lido().coo = pCoo; Gravar(); }
// Changes the flag alone. No coupon is added and no counter moves; CupomAtual copes with the
// missing entry.
void TImpressoraFiscalEmulador::CupomAberto(bool pAberto) { Lido().cupomAberto = pAberto; Gravar(); }
void TImpressoraFiscalEmulador::FecharGaveta() { Lido().gavetaAberta = false; Gravar(); }
// Zero gives the clock back to the system.
void TImpressoraFiscalEmulador::DefinirDataHora(TDateTime pAgora) { Lido().relogio = pAgora; Gravar(); }
// The time is cut off because ZPendente and the reductions compare whole days. Zero leaves no day
// open.
void TImpressoraFiscalEmulador::DefinirDataMovimento(TDateTime pDia) { Lido().movimento = std::floor(pDia); Gravar(); }
void TImpressoraFiscalEmulador::FormasPagamento(std::vector<TFormaPagamentoFiscal> p) { Lido().formas = std::move(p); Gravar(); }
void TImpressoraFiscalEmulador::ComprovantesNaoFiscais(std::vector<TComprovanteNaoFiscal> p) { Lido().cnfs = std::move(p); Gravar(); }
void TImpressoraFiscalEmulador::Aliquotas(std::vector<TAliquotaFiscal> p) { Lido().aliquotas = std::move(p); Gravar(); }
void TImpressoraFiscalEmulador::Proprietario(const std::string& pCnpj, const std::string& pIE)
{
    // Lido has to be called by the first statement; after it the direct use of m_e is sound.
    Lido().cnpj = pCnpj;
    m_e.ie = pIE;
    Gravar();
}

namespace {

// Not owned: whoever sets a printer keeps it alive until another one, or null, is set.
TImpressoraFiscal* g_atual = nullptr;

} // namespace

TImpressoraFiscalEmulador& ImpressoraFiscal_Emulador()
{
    // Built at the first call, so it can be used from other files' static initialisers whatever
    // their order.
    static TImpressoraFiscalEmulador emulador;
    return emulador;
}

TImpressoraFiscal& ImpressoraFiscal_Atual()
{
    return g_atual ? *g_atual : ImpressoraFiscal_Emulador();
}

void ImpressoraFiscal_Definir(TImpressoraFiscal* p)
{
    g_atual = p;
}

TImpressoraFiscalEmuladorEscopo::TImpressoraFiscalEmuladorEscopo()
{
    // Gives the scope a blank emulator as the current printer, whatever was set or stored before.
    ImpressoraFiscal_Definir(nullptr);
    ImpressoraFiscal_Emulador().Reiniciar();
}

TImpressoraFiscalEmuladorEscopo::~TImpressoraFiscalEmuladorEscopo()
{
    // Leaves the emulator as the current printer; one that was set before the scope is not put
    // back.
    ImpressoraFiscal_Definir(nullptr);
    ImpressoraFiscal_Emulador().Reiniciar();
}

// ---- connection, tables and identity (the serial "EMULADOR")

void TImpressoraFiscalEmulador::Ativar(const TImpressoraFiscalConfig& pConfig)
{
    Receber("Ativar", {std::to_string(pConfig.Modelo), pConfig.Porta});
    // Reached only when no fault was raised, so a failed connection stays inactive. The whole
    // configuration is replaced, including a value given earlier by MsgPoucoPapel.
    m_config = pConfig;
    m_ativo = true;
}

void TImpressoraFiscalEmulador::Desativar()
{
    Receber("Desativar");
    m_ativo = false;
}

std::vector<TFormaPagamentoFiscal> TImpressoraFiscalEmulador::CarregaFormasPagamento()
{
    Receber("CarregaFormasPagamento");
    return FormasEmUso();
}

std::vector<TComprovanteNaoFiscal> TImpressoraFiscalEmulador::CarregaComprovantesNaoFiscais()
{
    Receber("CarregaComprovantesNaoFiscais");
    return ComprovantesEmUso();
}

// Even the fixed answers go through Receber, so a test can see the question in the log or make it
// fail.
std::string TImpressoraFiscalEmulador::ModeloStr() { Receber("ModeloStr"); return kSerieEmulador; }
std::string TImpressoraFiscalEmulador::SubModeloECF() { Receber("SubModeloECF"); return kSerieEmulador; }
std::string TImpressoraFiscalEmulador::NumSerie() { Receber("NumSerie"); return kSerieEmulador; }
double TImpressoraFiscalEmulador::GrandeTotal() { Receber("GrandeTotal"); return m_e.grandeTotal / 100.0; }
std::string TImpressoraFiscalEmulador::NumECF() { Receber("NumECF"); return "001"; }
std::string TImpressoraFiscalEmulador::CNPJ() { Receber("CNPJ"); return m_e.cnpj; }
std::string TImpressoraFiscalEmulador::IE() { Receber("IE"); return m_e.ie; }
std::string TImpressoraFiscalEmulador::NumVersao() { Receber("NumVersao"); return "01.00.00"; }
// Zero when no day is open, as after a reduction.
TDateTime TImpressoraFiscalEmulador::DataMovimento() { Receber("DataMovimento"); return m_e.movimento; }
std::string TImpressoraFiscalEmulador::NumCCF() { Receber("NumCCF"); return Zeros(m_e.ccf, 6); }
std::string TImpressoraFiscalEmulador::NumGNF() { Receber("NumGNF"); return Zeros(m_e.gnf, 6); }
std::string TImpressoraFiscalEmulador::NumGRG() { Receber("NumGRG"); return Zeros(m_e.grg, 6); }
// Four digits here, against six in the counters above.
std::string TImpressoraFiscalEmulador::NumCDC() { Receber("NumCDC"); return Zeros(m_e.cdc, 4); }

TDateTime TImpressoraFiscalEmulador::DataHoraUltimaReducaoZ()
{
    Receber("DataHoraUltimaReducaoZ");
    // Zero when there was no reduction yet; callers have to test for it before formatting the
    // date.
    return m_e.reducoes.empty() ? 0 : m_e.reducoes.back().DataHora;
}

void TImpressoraFiscalEmulador::CorrigeEstadoErro(bool pReducaoZ)
{
    Receber("CorrigeEstadoErro", {pReducaoZ ? "S" : "N"});
    // Has to come before the flags are cleared, because it depends on the open coupon, which is
    // marked as cancelled and keeps its number.
    if (m_e.cupomAberto) {
        m_e.cooCancelado = m_e.coo;
        for (TCupomEmulado& c : m_e.cupons)
            if (c.COO == m_e.coo)
                c.Cancelado = true;
    }
    m_e.cupomAberto = m_e.subtotalizado = m_e.relatorioAberto = m_e.vinculadoAberto = m_e.naoFiscalAberto = false;
    // The request alone is not enough: the day is closed only when its reduction is pending, so a
    // call in the middle of a normal day just clears the open documents. FecharDia needs the
    // coupon closed, as done above.
    if (pReducaoZ && ZPendente(m_e.movimento, Agora()))
        FecharDia(Agora());
    Gravar();
}

// ---- CAT52: one file per Z reduction, the records a CAT52 import reads


void TImpressoraFiscalEmulador::PafMF_GerarCAT52(TDateTime pInicial, TDateTime pFinal, const std::string& pPasta)
{
    Receber("PafMF_GerarCAT52", {pPasta});
    const auto aliquotas = AliquotasEmUso();
    for (const TReducaoZEmulada& z : m_e.reducoes) {
        // Both days are included and times of day are ignored. A period without reductions writes
        // no file.
        if (z.DataMovimento < std::floor(pInicial) || z.DataMovimento > std::floor(pFinal))
            continue;
        // Uses the grand total at the time of the reduction, so a file made again later for the
        // same day does not take in later sales.
        std::string t = RegistrosDoEcf(m_e.cnpj, m_e.ie, z.GrandeTotal) + RegistroE12(z);
        for (const TCupomEmulado& c : z.Cupons)
            t += RegistrosDoCupom(c, aliquotas);
        t += RegistrosE18(z);
        // The movement date in the name gives each day its own file, and writing it again replaces
        // the former content.
        EscreverArquivo((fs::path(CaminhoReal(pPasta)) /
                         ("CAT52_" + std::string(kSerieEmulador) + "_" + DataAAAAMMDD(z.DataMovimento) + ".txt"))
                            .string(),
                        t);
    }
}
