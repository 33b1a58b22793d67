// uCat52Importar.cpp
#include "fiscal/uCat52Importar.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTransacao.h"
#include "fiscal/bibliotecaEcf.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include <QDir>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

namespace fiscal {

// Imports fiscal printer files from a folder into the database, normally on a background thread
// with its own connection. Each file is first read completely into reductions, coupons, items and
// payments, then saved in one transaction, and only then moved to a subfolder that shows the
// outcome. The first file that cannot be completed ends the run, and its result tells why. The
// thread hands that result over through a global guarded by a mutex; the waiting routine collects
// it, joins the thread and shows the message. This flag is on only while a file is being handled.
std::atomic<bool> vCat52_Importando{false};
// The import thread reads this without a lock, so it has to be set before an import starts. When
// filled, a file with this CNPJ is filed under store "01".
std::string vCat52_CnpjLoja01;

namespace {

std::string Campo(const std::string& l, size_t ini, size_t fim) { return Cat52_Campo(l, ini, fim); }

std::string Aparar(const std::string& s) { return Trim(s); }

// An empty text is not a number, which keeps the conversions that follow from being called on
// nothing.
bool SoDigitos(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

int64_t Numero(const std::string& s)
{
    // Blank fields and fields with any other character, a sign included, count as 0 instead of
    // raising.
    const std::string t = Aparar(s);
    return SoDigitos(t) ? std::stoll(t) : 0;
}

// Digits with two implied decimals.
Currency Dinheiro(const std::string& s) { return Currency::DeBruto(Numero(s) * 100); }

TDateTime DataAAAAMMDD(const std::string& s)
{
    // Every unusable date ends as 0, whether it has the wrong length, a non-digit or an impossible
    // day such as 20230231, which EncodeDate refuses. Gravar skips reductions dated 0.
    if (s.size() != 8 || !SoDigitos(s))
        return 0;
    try {
        return EncodeDate(std::stoi(s.substr(0, 4)), std::stoi(s.substr(4, 2)), std::stoi(s.substr(6, 2)));
    } catch (const Exception&) {
        return 0;
    }
}

// Conversion comes after the field was cut, because the column positions count single bytes and an
// accented letter takes more than one in UTF-8.
std::string Texto(const std::string& campo) { return Cp1252ParaUtf8(Aparar(campo)); }

bool SemVendas(const TCat52Reducao& r)
{
    // A reduction that has had no E12 yet still has an empty counter and therefore also counts as
    // having no sales.
    const std::string coo = Aparar(r.Coo);
    return coo.empty() || coo == "000000" || r.VendaBruta == Currency();
}

} // namespace

std::string Cat52_Campo(const std::string& pLinha, size_t pIni, size_t pFim)
{
    // Columns count from 1 and both ends are included: 4 to 6 of "E01ABC" gives "ABC". A line that
    // ends early gives what it has, or an empty text when it ends before the field. pFim must not
    // lie before pIni.
    if (pIni == 0 || pIni > pLinha.size())
        return "";
    return pLinha.substr(pIni - 1, std::min(pFim, pLinha.size()) - pIni + 1);
}

Currency Cat52_ValorComAcrescimo(Currency pValorUnitario, Currency pBruto, Currency pAcrescimo)
{
    // Without an increase the price stands, and a gross of zero must not reach the division below.
    if (pAcrescimo <= Currency() || pBruto <= Currency())
        return pValorUnitario;
    // ratio to four decimals (half to even), the share truncated to cents
    const Currency razao = Currency::DeFracao(pAcrescimo.Bruto() * Currency::Escala, pBruto.Bruto());
    // The product of two raw values can exceed 64 bits, hence the wider type. For a price of 10.00
    // with an increase of 1.00 on a gross of 30.00, the ratio is 0.0333, the share 0.333 is cut to
    // 0.33, and the result is 10.33.
    const __int128 parte = (__int128)pValorUnitario.Bruto() * razao.Bruto() / Currency::Escala;
    const int64_t centavos = int64_t(parte / 100) * 100;
    return pValorUnitario + Currency::DeBruto(centavos);
}

// Works as one pass whose records lean on earlier ones: E01 gives the store, E02 opens a printer's
// reduction, E12 completes it, E14 opens a coupon and E15 adds an item to it. The order of the
// lines therefore matters, and a record whose parent has not been seen is passed over or ends the
// reading.
TCat52Leitura Cat52_Ler(const std::vector<std::string>& pLinhas, const TCat52LojaDoCnpj& pLojaDoCnpj)
{
    TCat52Leitura r;
    TCat52Reducao* atual = nullptr;
    // The pointer has to be reset along with the lists, since it points into the reductions being
    // cleared.
    auto esvaziar = [&r, &atual] {
        r.Reducoes.clear();
        r.Cupons.clear();
        r.Itens.clear();
        r.Pagamentos.clear();
        atual = nullptr;
    };
    for (const std::string& bruta : pLinhas) {
        std::string l = bruta;
        // Lines come from a file opened in binary, so the carriage return is still there and would
        // otherwise end up in the last field.
        while (!l.empty() && (l.back() == '\r' || l.back() == '\n'))
            l.pop_back();
        const std::string tipo = l.substr(0, std::min<size_t>(3, l.size()));
        if (tipo == "E01") {
            r.Sequencial = Campo(l, 97, 98);
            const std::string cnpj = Aparar(Campo(l, 99, 112));
            const std::optional<TCat52Loja> loja = pLojaDoCnpj ? pLojaDoCnpj(cnpj) : std::nullopt;
            // A missing lookup function is treated like an unknown CNPJ. The optional is set even
            // when the CNPJ is blank, so callers must test whether it is present, not whether it
            // has text.
            if (!loja) {
                r.CnpjSemLoja = cnpj;
                esvaziar();
                return r;
            }
            r.Loja = loja->CodLoja;
            r.Cnpj = loja->Cnpj;
        } else if (tipo == "E02") {
            TCat52Reducao red;
            red.Loja = r.Loja;
            red.NumFabricacao = Texto(Campo(l, 4, 23));
            red.Gt = Dinheiro(Campo(l, 253, 270));
            r.Reducoes.push_back(red);
            // Taken again after each push_back, because growing the vector may move its elements
            // and leave an older pointer dangling.
            atual = &r.Reducoes.back();
        } else if (tipo == "E12") {
            const std::string data = Aparar(Campo(l, 65, 72));
            if (data.empty())
                continue;
            const std::string serie = Texto(Campo(l, 4, 23));
            // The serial number links an E12 to its reduction, so the printer's E02 must come
            // first; an E12 without one is ignored.
            auto it = std::find_if(r.Reducoes.begin(), r.Reducoes.end(),
                                   [&](const TCat52Reducao& x) { return x.NumFabricacao == serie; });
            if (it == r.Reducoes.end())
                continue;
            it->NumSequencial = r.Sequencial;
            it->DataMovi = DataAAAAMMDD(data);
            it->Crz = Campo(l, 47, 52);
            it->Coo = Campo(l, 53, 58);
            it->Cro = Campo(l, 59, 64);
            it->VendaBruta = Dinheiro(Campo(l, 87, 100));
            // Coupons that follow take their day from this reduction, as E14 lines are not read
            // for a date.
            atual = &*it;
        } else if (tipo == "E14" || tipo == "E15") {
            // A coupon or item under a reduction without sales discards everything read so far,
            // reductions included, and stops reading the file.
            if (!atual || SemVendas(*atual)) {
                esvaziar();
                break;
            }
            const std::string serie = Texto(Campo(l, 4, 23));
            if (tipo == "E14") {
                TCat52Cupom c;
                c.NumFabricacao = serie;
                c.Coo = Campo(l, 53, 58);
                c.Data = atual->DataMovi;
                c.Bruto = Dinheiro(Campo(l, 67, 80));
                c.Desconto = Dinheiro(Campo(l, 81, 93));
                c.Acrescimo = Dinheiro(Campo(l, 95, 107));
                c.Cancelado = Aparar(Campo(l, 123, 123));
                r.Cupons.push_back(c);
                continue;
            }
            const std::string coo = Campo(l, 47, 52);
            // Counter and serial number are both needed, since two printers in one file can have
            // the same coupon number.
            auto cupom = std::find_if(r.Cupons.begin(), r.Cupons.end(), [&](const TCat52Cupom& c) {
                return c.Coo == coo && c.NumFabricacao == serie;
            });
            if (cupom == r.Cupons.end())
                continue;
            TCat52Item i;
            i.NumFabricacao = serie;
            i.DataMovi = cupom->Data;
            i.Coo = coo;
            const std::string item = Aparar(Campo(l, 59, 61));
            // An unreadable item number becomes 0. The number is part of the key the row is saved
            // under.
            i.Item = SoDigitos(item) ? std::stoi(item) : 0;
            std::string codigo = Aparar(Campo(l, 62, 75));
            // A five-character code gets the variant "001": "12345" becomes "12345001", split into
            // product "12345" and number "001". An eight-character code ending in "001" is split
            // the same way; any other is kept in CodBarra only, with product and number left
            // empty.
            const bool curto = codigo.size() == 5;
            if (curto)
                codigo += "001";
            i.CodBarra = codigo;
            if (curto || codigo.size() == 8) {
                if (codigo.substr(5, 3) == "001") {
                    i.CodProd = codigo.substr(0, 5);
                    i.Numero = "001";
                }
            }
            i.Descricao = Texto(Campo(l, 76, 175)).substr(0, 80);
            // Three implied decimals: "0001500" is 1.5.
            i.Qtdade = double(Numero(Campo(l, 176, 182))) / 1000.0;
            i.ValorItem = Cat52_ValorComAcrescimo(Dinheiro(Campo(l, 186, 193)), cupom->Bruto, cupom->Acrescimo);
            // Line discounts add to the coupon's own, and the sum is handed out only after the
            // last line, when no further item can change it. A coupon discount of 1.00 with line
            // discounts of 0.50 and 0.25 puts 1.75 on each of its items.
            cupom->Desconto += Dinheiro(Campo(l, 194, 201));
            i.Totalizador_Parcial = Aparar(Campo(l, 224, 230));
            // The mark comes from the coupon, so cancelling a coupon marks all its items.
            i.Cancelado = cupom->Cancelado;
            r.Itens.push_back(i);
        } else if (tipo == "E18") {
            const Currency valor = Dinheiro(Campo(l, 68, 80));
            if (valor == Currency())
                continue;
            TCat52Pagamento p;
            p.NumFabricacao = Texto(Campo(l, 4, 23));
            // the current coupon's day; before any coupon, the reduction's
            p.DataMovi = !r.Cupons.empty() ? r.Cupons.back().Data : atual ? atual->DataMovi : 0;
            p.Crz = Campo(l, 47, 52);
            p.Descricao = Texto(Campo(l, 53, 67));
            p.ValorAcumulado = valor;
            r.Pagamentos.push_back(p);
        }
    }
    // every item carries its coupon's whole discount
    for (const TCat52Cupom& c : r.Cupons)
        for (TCat52Item& i : r.Itens)
            if (i.Coo == c.Coo && i.NumFabricacao == c.NumFabricacao)
                i.Desconto = c.Desconto;
    return r;
}

namespace {

// The stores of loja01, kept for the whole run.
struct TLojasDaExecucao {
    TIBCConnection& conexao;
    // Empty until the first lookup misses, which is what makes the table be read.
    std::vector<TCat52Loja> lojas;

    std::optional<TCat52Loja> Procurar(const std::string& cnpj, const std::string& codigo) const
    {
        // When a code is given it alone decides and the CNPJ is not compared.
        for (const TCat52Loja& l : lojas)
            if (codigo.empty() ? l.Cnpj == cnpj : l.CodLoja == codigo)
                return l;
        return std::nullopt;
    }
    void Ler()
    {
        // An empty result is tried again after a pause, up to the limit; the last attempt returns
        // at once and may leave the list empty. This blocks the thread the import runs on.
        for (int tentativa = 1; tentativa <= CAT52_LOJAS_TENTATIVAS; ++tentativa) {
            TIBCQuery q(conexao);
            q.SQL("select CodLoja, DescLoja, Cnpj from loja01");
            q.Open();
            lojas.clear();
            for (; !q.Eof(); q.Next())
                lojas.push_back({q.FieldByName("CODLOJA").AsString(), core::LimpaCnpj(q.FieldByName("CNPJ").AsString())});
            q.Close();
            if (!lojas.empty() || tentativa == CAT52_LOJAS_TENTATIVAS)
                return;
            Relogio::Atual().Dormir(5000);
        }
    }
    std::optional<TCat52Loja> DoCnpj(const std::string& cnpj)
    {
        // The configured CNPJ is looked up by store code instead, so it is found even if the
        // store's row has another CNPJ.
        const std::string codigo = !vCat52_CnpjLoja01.empty() && cnpj == vCat52_CnpjLoja01 ? "01" : "";
        if (auto l = Procurar(cnpj, codigo))
            return l;
        // A miss reads the table again before giving up, so a store registered during the run is
        // still found.
        Ler();
        return Procurar(cnpj, codigo);
    }
};

std::vector<std::string> LerLinhas(const std::string& arquivo)
{
    // The stream closes when this function returns, so the file is no longer held open when it is
    // moved later.
    std::ifstream f(CaminhoReal(arquivo), std::ios::binary);
    if (!f)
        throw Exception("Não foi possível ler o arquivo \"" + arquivo + "\"");
    std::vector<std::string> linhas;
    for (std::string l; std::getline(f, l);)
        linhas.push_back(l);
    return linhas;
}

std::string Sub(const std::string& pasta, const std::string& nome) { return pasta + "\\" + nome; }

// The file into the subfolder of its folder, replacing one of the same name. On the import's thread: no wait
// panel or box, a failure is the caller's to report.
bool MoverPara(const std::string& arquivo, const std::string& subpasta)
{
    std::string pasta, nome;
    core::Arquivo_Pasta(arquivo, pasta);
    core::Arquivo_Nome(arquivo, nome);
    const std::string destino = Sub(Sub(pasta, subpasta), nome);
    return core::Arquivo_Apagar(destino, false) && core::Arquivo_Mover(arquivo, destino);
}

std::string NaoMovido(const std::string& nome, const std::string& subpasta)
{
    return "Arquivo: " + nome + "\r\n\r\nNão foi possível mover o arquivo para \"" + subpasta + "\"!";
}

bool ChaveViolada(const EDatabaseError& e)
{
    return e.ErrorCode() == 335544665 || e.ErrorCode() == 335544349;
}

// Runs inside the caller's transaction and does not commit. Each statement is set once and
// executed per row with new parameters. The matching columns make a repeated import update the
// rows it wrote before.
void Gravar(TIBCQuery& q, const TCat52Leitura& r)
{
    q.SQL("update or insert into Reducao_Ecf (Loja, NumFabricacao, NumSequencial, DataMovi, Cro, Crz, Coo, Gt, "
          "VendaBruta) values (:LOJA, :NUMFABRICACAO, :NUMSEQUENCIAL, :DATAMOVI, :CRO, :CRZ, :COO, :GT, :VENDABRUTA) "
          "matching (NumFabricacao, DataMovi)");
    for (const TCat52Reducao& x : r.Reducoes) {
        if (x.DataMovi == 0)
            continue;  // no E12: no day to file it under
        q.ParamByName("LOJA").AsString(x.Loja);
        q.ParamByName("NUMFABRICACAO").AsString(x.NumFabricacao);
        q.ParamByName("NUMSEQUENCIAL").AsString(x.NumSequencial);
        q.ParamByName("DATAMOVI").AsDate(x.DataMovi);
        q.ParamByName("CRO").AsString(x.Cro);
        q.ParamByName("CRZ").AsString(x.Crz);
        q.ParamByName("COO").AsString(x.Coo);
        q.ParamByName("GT").AsCurrency(x.Gt);
        q.ParamByName("VENDABRUTA").AsCurrency(x.VendaBruta);
        q.ExecSQL();
    }
    // Rows without an item number would never match the item key of the next statement and would
    // stay beside the new items, so they are removed first.
    q.SQL("delete from Movimento_Ecf where NumFabricacao = :NUMFABRICACAO and DataMovi = :DATAMOVI and Item is null");
    for (const TCat52Reducao& x : r.Reducoes) {
        q.ParamByName("NUMFABRICACAO").AsString(x.NumFabricacao);
        q.ParamByName("DATAMOVI").AsDate(x.DataMovi);
        q.ExecSQL();
    }
    q.SQL("update or insert into Movimento_Ecf (NumFabricacao, DataMovi, Item, Coo, CodProd, Numero, Descricao, "
          "Qtdade, ValorItem, Desconto, Totalizador_Parcial, Cancelado, CodBarra) values (:NUMFABRICACAO, :DATAMOVI, "
          ":ITEM, :COO, :CODPROD, :NUMERO, :DESCRICAO, :QTDADE, :VALORITEM, :DESCONTO, :TOTALIZADOR, :CANCELADO, "
          ":CODBARRA) matching (NumFabricacao, DataMovi, Coo, Item)");
    for (const TCat52Item& i : r.Itens) {
        q.ParamByName("NUMFABRICACAO").AsString(i.NumFabricacao);
        q.ParamByName("DATAMOVI").AsDate(i.DataMovi);
        q.ParamByName("ITEM").AsInteger(i.Item);
        q.ParamByName("COO").AsString(i.Coo);
        q.ParamByName("CODPROD").AsString(i.CodProd);
        q.ParamByName("NUMERO").AsString(i.Numero);
        q.ParamByName("DESCRICAO").AsString(i.Descricao);
        q.ParamByName("QTDADE").AsFloat(i.Qtdade);
        q.ParamByName("VALORITEM").AsCurrency(i.ValorItem);
        q.ParamByName("DESCONTO").AsCurrency(i.Desconto);
        q.ParamByName("TOTALIZADOR").AsString(i.Totalizador_Parcial);
        q.ParamByName("CANCELADO").AsString(i.Cancelado);
        q.ParamByName("CODBARRA").AsString(i.CodBarra);
        q.ExecSQL();
    }
    // The key includes the description, so a second payment with the same one in the same
    // reduction replaces the amount instead of adding to it.
    q.SQL("update or insert into Pagamento_Ecf (NumFabricacao, DataMovi, Crz, Descricao, ValorAcumulado) values "
          "(:NUMFABRICACAO, :DATAMOVI, :CRZ, :DESCRICAO, :VALOR) matching (NumFabricacao, DataMovi, Crz, Descricao)");
    for (const TCat52Pagamento& p : r.Pagamentos) {
        q.ParamByName("NUMFABRICACAO").AsString(p.NumFabricacao);
        q.ParamByName("DATAMOVI").AsDate(p.DataMovi);
        q.ParamByName("CRZ").AsString(p.Crz);
        q.ParamByName("DESCRICAO").AsString(p.Descricao);
        q.ParamByName("VALOR").AsCurrency(p.ValorAcumulado);
        q.ExecSQL();
    }
}

// True means the run may go on to the next file, false ends it. The result is written only on
// failure: Erro chooses between an error and an information box, and an empty message shows none.
bool ImportarArquivo(TIBCConnection& conexao, TLojasDaExecucao& lojas, const std::string& arquivo,
                     TCat52Resultado& resultado)
{
    // The destructor clears the flag on every way out, early returns and exceptions included.
    struct Sinal {
        Sinal() { vCat52_Importando = true; }
        ~Sinal() { vCat52_Importando = false; }
    } sinal;
    std::string pasta, nome;
    core::Arquivo_Pasta(arquivo, pasta);
    core::Arquivo_Nome(arquivo, nome);
    for (const char* s : {"Pronto", "Erro", "NaoImp"})
        QDir().mkpath(QString::fromStdString(CaminhoReal(Sub(pasta, s))));
    const TCat52Leitura r =
        Cat52_Ler(LerLinhas(arquivo), [&lojas](const std::string& cnpj) { return lojas.DoCnpj(cnpj); });
    // Nothing has been written yet and the file stays where it is, so a later run picks it up once
    // the store is registered.
    if (r.CnpjSemLoja) {
        resultado = {false, "Arquivo: " + nome + "\r\n\r\nO CNPJ \"" + *r.CnpjSemLoja +
                                "\" não foi encontrado em seu cadastro de loja,\r\nverifique!", false};
        return false;
    }
    if (r.TemMovimento()) {
        try {
            core::TTransacaoEscopo t(conexao);
            if (!t.Iniciada()) {
                resultado = {false, "", false};
                return false;
            }
            Gravar(t.Query(), r);
            if (!t.Confirmar()) {
                resultado = {false, "", false};
                return false;
            }
        } catch (const EDatabaseError& e) {
            // rolled back by the scope; a file already imported goes aside, any other failure stops the run
            if (ChaveViolada(e))
                MoverPara(arquivo, "Erro");
            resultado = {false, "Arquivo: " + nome + "\r\n\r\n" + e.Message(), true};
            return false;
        }
    }
    // A file without movement is set aside in "Erro" but does not stop the run. "Pronto" is
    // reached only after the commit.
    const char* destino = r.TemMovimento() ? "Pronto" : "Erro";
    if (!MoverPara(arquivo, destino)) {
        // saved (a second import updates the same rows): the run stops rather than pass the file over
        resultado = {false, NaoMovido(nome, destino), true};
        return false;
    }
    return true;
}

} // namespace

bool Cat52_Importar(TIBCConnection& pConexao, const std::string& pArquivo, TCat52Resultado& pResultado)
{
    // Exceptions from reading the file pass on to the caller here, unlike in the run over the
    // whole folder.
    TLojasDaExecucao lojas{pConexao, {}};
    return ImportarArquivo(pConexao, lojas, pArquivo, pResultado);
}

TCat52Resultado Cat52_ImportarTodos(TIBCConnection& pConexao, const std::string& pPasta)
{
    TCat52Resultado resultado;
    // One store list serves all files, so the table is normally read once per run.
    TLojasDaExecucao lojas{pConexao, {}};
    try {
        std::vector<std::string> nomes = ArquivosDaPasta(pPasta, "*.*");
        std::sort(nomes.begin(), nomes.end());
        for (const std::string& nome : nomes)
            if (!ImportarArquivo(pConexao, lojas, Sub(pPasta, nome), resultado))
                break;
    } catch (const Exception& e) {
        resultado = {false, e.Message(), true};
    } catch (const std::exception& e) {
        resultado = {false, e.what(), true};
    }
    return resultado;
}

namespace {

// Guards the thread object and the result. The running flag is atomic instead, so the waiting loop
// can poll it without the lock.
std::mutex g_mutex;
std::thread g_fio;
std::atomic<bool> g_correndo{false};
TCat52Resultado g_resultado;

} // namespace

void Thread_Cat52ImportarTodos()
{
    std::lock_guard<std::mutex> trava(g_mutex);
    if (g_correndo)
        return;
    // A finished thread stays joinable, and assigning a new one over it would end the program.
    // Joining under the lock cannot block here, because the worker drops the running flag only
    // after its last use of the mutex.
    if (g_fio.joinable())
        g_fio.join();
    const std::string pasta = Ecf_PastaFiscal(4);
    if (!shell::DMMaster)
        return;
    // the main connection's settings, for a connection of the thread's own
    const TIBCConnection& principal = shell::DMMaster->IBServer;
    // The settings are copied as strings on the calling thread, so the worker never touches the
    // main connection.
    struct TDados {
        std::string servidor, banco, porta, usuario, senha, papel, biblioteca, plugins, cripto;
    } d{principal.Server(),   principal.Database(),      principal.Port(),
        principal.Username(), principal.Password(),      principal.Role(),
        principal.ClientLibrary(), principal.AuthPlugins(), principal.WireCrypt()};
    g_resultado = {};
    // Set before the thread exists, so a wait that begins right away does not mistake the import
    // for finished.
    g_correndo = true;
    g_fio = std::thread([d, pasta] {
        TCat52Resultado resultado;
        // An exception that leaves a thread's function ends the program, so connecting is covered
        // too and a failure becomes a result.
        try {
            TIBCConnection c;
            c.Server(d.servidor);
            c.Database(d.banco);
            c.Port(d.porta);
            c.Username(d.usuario);
            c.Password(d.senha);
            c.Role(d.papel);
            c.ClientLibrary(d.biblioteca);
            c.AuthPlugins(d.plugins);
            c.WireCrypt(d.cripto);
            c.Connect();
            resultado = Cat52_ImportarTodos(c, pasta);
            c.Disconnect();
        } catch (const Exception& e) {
            resultado = {false, e.Message(), true};
        } catch (const std::exception& e) {
            resultado = {false, e.what(), true};
        }
        {
            std::lock_guard<std::mutex> trava(g_mutex);
            g_resultado = resultado;
        }
        // Must stay last: whoever sees the flag down takes the mutex, joins and reads the result,
        // which would deadlock or find the old result if the worker still had to store its own.
        g_correndo = false;
    });
}

bool Cat52_ImportacaoAguardar(TForm* pForm)
{
    // Handling messages keeps the windows responsive during the wait, and the short sleep keeps
    // the loop from using a whole processor.
    while (g_correndo) {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    TCat52Resultado resultado;
    {
        std::lock_guard<std::mutex> trava(g_mutex);
        // A std::thread destroyed while joinable ends the program, so a started import has to be
        // waited for before exit.
        if (g_fio.joinable())
            g_fio.join();
        resultado = g_resultado;
        // Clearing the result makes its message appear once, even if the wait is called again.
        g_resultado = {};
    }
    if (!resultado.Mensagem.empty()) {
        // With the simplified sales screen on, an error shows no box and is known only by the
        // false returned below; an information message is shown in either case.
        if (!resultado.Erro)
            core::Msg_InformacaoForm(pForm, resultado.Mensagem, core::cCaixaPadrao);
        else if (!shell::vPar_Venda_HabilitarTelaSimplificada)
            core::Msg_ErroForm(pForm, core::Erro_Traduzir(resultado.Mensagem), core::cCaixaPadrao);
    }
    return resultado.Ok;
}

} // namespace fiscal
