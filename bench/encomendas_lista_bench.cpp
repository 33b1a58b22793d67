// A stored order of 100 items re-opened into the orders screen's list: its items read with their product, the
// store's stock, the article, the lot's prescription, and made into the list's rows and their texts, on a database
// of the real schema holding 200,000 products and 20,000 orders. Through the orders screen's loader beside the same
// query through the bare client interface (prepared once), its columns decoded from the message into the same item
// and rows by the same row routine, so both sides end in the same texts. Beside it, an item entered by barcode on
// the rental-reservation screen: the orders screen's product query with the rental stock of the event period, one
// lookup per scan through the layer, against the same statement prepared once on the bare interface with a
// read-only read-committed transaction per lookup. The ratios are printed at the end.
#include "ComandoDireto.h"
#include "CatalogoDeBench.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "encomendas/uEncomendasJuxEntrada.h"
#include "encomendas/uEncomendasJuxLista.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The loader's block inserts items 1 to 100 with its own literal, so a change here must be made in
// that SQL text too. Each timed read and the comparison before the run check their row count
// against this value.
constexpr int kItens = 100;
// The same order number is written as a literal in the block that inserts the order and its items,
// so the two must change together.
constexpr const char* kPedido = "P0000001";

// Item k takes product number k * 1990, spelled as a letter for the ten-thousands and four digits:
// k = 1 gives A1990, k = 6 gives 11940 and so B1940, k = 100 gives 199000 and so T9000, still
// inside the 200,000 products. Quantities run from 1 to 3 (k = 1 gives 2, k = 3 gives 1), and
// every eleventh item has price 0 beside a gross price of 12.5. The lot variable is set to null on
// each turn, or an item would keep the lot of the last medicine before it.
void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCSQL carga(c);
    // The block uses :k, :p and :l for its own variables. With parameter checking on, the
    // component would take them for query parameters instead of leaving them to the server.
    carga.ParamCheck(false);
    Bench_CatalogoEPedidosCarregar(carga);
    // The order re-opened: 100 items, every tenth a medicine on a lot with its prescription, every seventh returned.
    carga.SQL("execute block as\n"
              "  declare k integer = 1;\n"
              "  declare p varchar(5);\n"
              "  declare l integer;\n"
              "begin\n"
              "  insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('P0000001', 'B', '01', 'A');\n"
              "  while (k <= 100) do begin\n"
              "    p = ascii_char(65 + (k * 1990) / 10000) || lpad(mod(k * 1990, 10000), 4, '0');\n"
              "    l = null;\n"
              "    if (mod(k, 10) = 0) then begin\n"
              "      l = gen_id(GEN_QTDA01LOTE_ID, 1);\n"
              "      insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DFAB, DVAL, ESTOQUE)\n"
              "        values (:l, :p, '001', '01', 'L' || :k, '2026-01-01', '2028-01-01', 1000);\n"
              "      insert into REM_SNGPCITEM (PEDIDO, CODPROD, NUMERO, IDLOTE, IDPRESCRITOR, CID, NNOTIFMED,\n"
              "          DPRESCRMED, USOPROLONGADO, FARMREC, FARMUSO)\n"
              "        values ('P0000001', :p, '001', :l, '000123', 'J45', 'NT-' || :k, '2026-03-10', 'S', 0, 1);\n"
              "    end\n"
              "    insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO,\n"
              "        IDLOTE, PEDIDOORIGEM, PEDIDOTROCA, DESCONTOTIPO, PROMOINI, PROMOFIM)\n"
              "      values ('P0000001', '01', 'B', :k, :p, '001', 1 + mod(:k, 3), iif(mod(:k, 11) = 0, 0, 12.5),\n"
              "        5, 12.5, :l, iif(mod(:k, 7) = 0, 'T5', null), iif(mod(:k, 7) = 0, 'E0000001', null),\n"
              "        iif(mod(:k, 5) = 0, 'P', null), iif(mod(:k, 5) = 0, '2026-03-10', null),\n"
              "        iif(mod(:k, 5) = 0, '2026-03-20', null));\n"
              "    k = k + 1;\n"
              "  end\n"
              "end");
    carga.Execute();
    c.Disconnect();
}

// Both sides use this one condition, the layer through its loader and the bare side in the text it
// prepares, so they ask for the same items.
const encomendas::TEncomendaItensOnde kOnde{1, false};

// Built on each call, so the day is the one shell::vDataHoje holds at that moment and not a copy
// taken at program start. Both sides convert their items under these rules.
encomendas::TEncomendaItemRegras Regras()
{
    return {false, false, true, shell::vDataHoje};
}

void Adicionar(vendas::TCupomFiscal& cupom, encomendas::TEncomendaItemCupom& c)
{
    // The layer's callback and the bare reader both add their rows here, which leaves reading and
    // decoding as the difference between the two sides.
    cupom.Adicionar(vendas::CupomEntrada_Linha(c.Entrada, c.Entrada.Un, false, c.Ambiente), c.Entrada.DescProdMax);
}

std::vector<std::vector<std::string>> PelaCamada()
{
    // A new list for each read, so rows never pile up from one iteration to the next. The query
    // runs on the connection of shell::DMMaster, so the station must be connected before the first
    // call. If the loader returns false the result is empty, and the callers notice that by the
    // row count.
    vendas::TCupomFiscal cupom;
    if (!encomendas::EncomendaLista_Carregar(shell::DMMaster->IBServer, kPedido, kOnde, Regras(), cupom,
                                             [&](encomendas::TEncomendaItemCupom& c) { Adicionar(cupom, c); }))
        return {};
    return cupom.Textos();
}

void Camada(benchmark::State& st)
{
    // Each iteration is a whole re-opening: query, item conversion, rows and texts. After an error
    // is reported the loop must be left, hence the break.
    for (auto _ : st) {
        const std::vector<std::vector<std::string>> textos = PelaCamada();
        if (textos.size() != size_t(kItens)) {
            st.SkipWithError("the order did not come in whole");
            break;
        }
        // The texts are not used any further, and this keeps the optimiser from dropping the work
        // that made them.
        benchmark::DoNotOptimize(textos.data());
    }
}

// The columns of a fetched row of the bare interface, read by the names of the select list.
class Colunas {
public:
    Colunas(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre, Firebird::IMessageMetadata* meta)
        : m_util(mestre->getUtilInterface())
    {
        const unsigned n = meta->getCount(&status);
        for (unsigned i = 0; i < n; ++i) {
            Coluna c;
            // The low bit of a Firebird type code only says that the column may be null. Clearing
            // it lets the decoders compare with the plain constants: 449 becomes 448, which is
            // SQL_VARYING.
            c.tipo = meta->getType(&status, i) & ~1u;
            c.escala = meta->getScale(&status, i);
            c.tamanho = meta->getLength(&status, i);
            c.dados = meta->getOffset(&status, i);
            c.nulo = meta->getNullOffset(&status, i);
            // Keys are upper-cased here and again on lookup, so the callers may write the aliases
            // in any case. If two columns share an alias, the later one replaces the earlier.
            m_colunas[UpperCase(meta->getAlias(&status, i))] = c;
        }
    }
    // Where one column lies in the row message: dados and nulo are byte offsets from the start of
    // the message, tamanho is in bytes, and escala is a power of ten, negative for decimals.
    struct Coluna {
        unsigned tipo = 0, tamanho = 0, dados = 0, nulo = 0;
        int escala = 0;
    };
    // A name that is not in the select list throws std::out_of_range. The readers look up their
    // columns while they are built, so a renamed alias stops the run before any timing. The
    // returned reference stays valid as long as this object, because the map is filled only in the
    // constructor and its nodes do not move.
    const Coluna& operator[](const char* nome) const { return m_colunas.at(UpperCase(nome)); }

    // The indicator is a 16-bit integer in the message, and any value but zero means null. Like
    // the other decoders it copies the bytes out, so it asks nothing of the alignment of the
    // buffer.
    static bool Nulo(const unsigned char* m, const Coluna& c)
    {
        int16_t n;
        std::memcpy(&n, m + c.nulo, sizeof n);
        return n != 0;
    }
    static std::string Texto(const unsigned char* m, const Coluna& c)
    {
        // Null and an empty text both come out as an empty string; callers that must tell them
        // apart test Nulo themselves.
        if (Nulo(m, c))
            return {};
        // A varying text is stored as a two-byte length followed by that many bytes, and what lies
        // behind them in the field is not part of the value.
        if (c.tipo == SQL_VARYING) {
            uint16_t n;
            std::memcpy(&n, m + c.dados, sizeof n);
            return std::string(reinterpret_cast<const char*>(m + c.dados + sizeof n), n);
        }
        // A fixed text is padded with blanks to its full length, so these are cut off. For a field
        // of blanks only, find_last_not_of gives npos, adding 1 wraps to 0, and the whole string
        // is erased.
        if (c.tipo == SQL_TEXT) {
            std::string s(reinterpret_cast<const char*>(m + c.dados), c.tamanho);
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        }
        return core::FloatParaTexto(Numero(m, c));
    }
    // Whole-number types carry their decimals in the scale: 125000 with scale -4 is 125000 * 10^-4
    // = 12.5. Null gives 0, and so does a type without a case here, with no error raised.
    static double Numero(const unsigned char* m, const Coluna& c)
    {
        if (Nulo(m, c))
            return 0;
        switch (c.tipo) {
        case SQL_DOUBLE: {
            double v;
            std::memcpy(&v, m + c.dados, sizeof v);
            return v;
        }
        case SQL_FLOAT: {
            float v;
            std::memcpy(&v, m + c.dados, sizeof v);
            return v;
        }
        case SQL_SHORT: {
            int16_t v;
            std::memcpy(&v, m + c.dados, sizeof v);
            return v * std::pow(10.0, c.escala);
        }
        case SQL_LONG: {
            int32_t v;
            std::memcpy(&v, m + c.dados, sizeof v);
            return v * std::pow(10.0, c.escala);
        }
        case SQL_INT64: {
            int64_t v;
            std::memcpy(&v, m + c.dados, sizeof v);
            return double(v) * std::pow(10.0, c.escala);
        }
        default: return 0;
        }
    }
    // A money column: exact for the schema's four decimals.
    static Currency Dinheiro(const unsigned char* m, const Coluna& c)
    {
        // With scale -4 the stored integer is handed over as it is, 125000 for 12.5, and never
        // passes through a double. Other types and scales go through Numero, as does null, which
        // becomes 0 there.
        if (c.tipo == SQL_INT64 && c.escala == -4 && !Nulo(m, c)) {
            int64_t v;
            std::memcpy(&v, m + c.dados, sizeof v);
            return Currency::DeBruto(v);
        }
        return Currency::DeDouble(Numero(m, c));
    }
    // Null gives day 0. Otherwise the four bytes of an ISC_DATE are read, and since a timestamp
    // begins with its date, such a column gives its day without the time. It is not static like
    // the other decoders because decodeDate needs the utility interface.
    TDateTime Data(const unsigned char* m, const Coluna& c) const
    {
        if (Nulo(m, c))
            return 0;
        unsigned ano = 0, mes = 0, dia = 0;
        ISC_DATE d;
        std::memcpy(&d, m + c.dados, sizeof d);
        m_util->decodeDate(d, &ano, &mes, &dia);
        return EncodeDate(int(ano), int(mes), int(dia));
    }

private:
    Firebird::IUtil* m_util;
    std::map<std::string, Coluna> m_colunas;
};

// The bare side: one attachment, one read transaction, the query prepared once; each read decodes the rows into
// the same items and makes the same rows and texts.
class LeitorDireto {
public:
    // Members are built in the order of their declaration, and each needs the one before: the
    // attachment, the transaction on it, the statement prepared in both, the map of its output
    // columns, and last the references into that map. Looking the columns up once here spares each
    // row some forty searches by name.
    LeitorDireto(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre, const std::string& arquivo)
        : m_status(status), m_anexo(Anexar(status, mestre, arquivo)),
          m_tr(m_anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura)),
          m_itens(status, m_anexo, m_tr, encomendas::EncomendaItens_Sql(kOnde)), m_col(status, mestre, m_itens.saida),
          cPedido(m_col["pedido"]), cOrigem(m_col["pedidoorigem"]), cTroca(m_col["PedidoTroca"]),
          cAmbiente(m_col["Ambiente"]), cNroItem(m_col["NroItem"]), cCodProd(m_col["CODPROD"]),
          cDescr(m_col["DESCR"]), cRefe(m_col["Refe"]), cLote(m_col["ControlarLote"]), cIdLote(m_col["IdLote"]),
          cUn(m_col["Un"]), cDesconto(m_col["desconto"]), cDtec1(m_col["Dtec1"]), cPromoId(m_col["PromoId"]),
          cVenda(m_col["Venda"]), cPromocao(m_col["promocao"]), cIniProm(m_col["INIPROM"]),
          cFimProm(m_col["FIMPROM"]), cEstoque(m_col["Estoque"]), cUsr(m_col["CodUsr_EstAut"]),
          cNumero(m_col["numero"]), cQtdade(m_col["QTDADE"]), cPreco(m_col["PRECO"]), cCusto(m_col["PCUSTO"]),
          cTotal(m_col["TOTAL"]), cBruto(m_col["preco_bruto"]), cBrutoTotal(m_col["Preco_BrutoTotal"]),
          cEmb(m_col["QtdaEmb"]), cMedio(m_col["MDMedio"]), cMs(m_col["lkProd01_RegistroMS"]),
          cCid(m_col["lkPaciente_Cid"]), cPrescritor(m_col["IdPrescritor"]), cNotif(m_col["lkSngpc_NNotifMed"]),
          cDPrescr(m_col["lkSngpc_DPrescrMed"]), cUso(m_col["lkSngpc_usoProlongado"]),
          cRec(m_col["lkSngpc_FarmRec"]), cFarmUso(m_col["lkSngpc_FarmUso"]), cTipo(m_col["DescontoTipo"]),
          cPromoIni(m_col["PromoIni"]), cPromoFim(m_col["PromoFim"]), cArtigo(m_col["lkProd01Artigo_Descr"])
    {
    }
    ~LeitorDireto()
    {
        // The statement is freed while its attachment still exists. A successful commit or detach
        // also gives up its interface, so no release follows either of them.
        m_itens.Liberar(m_status);
        m_tr->commit(&m_status);
        m_anexo->detach(&m_status);
    }
    // A copy would hold column references into the map of the original, and both objects would end
    // the same transaction and attachment.
    LeitorDireto(const LeitorDireto&) = delete;
    LeitorDireto& operator=(const LeitorDireto&) = delete;

    std::vector<std::vector<std::string>> Textos()
    {
        using namespace Firebird;
        using C = Colunas;
        m_itens.Textos(m_status, {kPedido});
        std::vector<encomendas::TEncomendaItemLido> lidos;
        // The cursor opens in the transaction started by the constructor, which stays open across
        // all reads, so this side spends no time on starting or ending one per order.
        IResultSet* rs =
            m_itens.cmd->openCursor(&m_status, m_tr, m_itens.entrada, m_itens.msgEntrada.data(), m_itens.saida, 0);
        // Every fetch overwrites this one buffer, so a value must be copied out before the next
        // fetch. The decoders return copies, and the buffer is not resized in the loop, which
        // keeps the pointer good.
        const unsigned char* m = m_itens.msgSaida.data();
        // Null stays an empty text here, while a stored 0 becomes "0". Numero alone would turn
        // both into 0.
        const auto inteiro = [m](const C::Coluna& c) {
            return C::Nulo(m, c) ? std::string() : IntToStr(int64_t(C::Numero(m, c)));
        };
        while (rs->fetchNext(&m_status, m_itens.msgSaida.data()) == IStatus::RESULT_OK) {
            encomendas::TEncomendaItemLido i;
            i.Pedido = C::Texto(m, cPedido);
            i.PedidoOrigem = C::Texto(m, cOrigem);
            i.PedidoTroca = C::Texto(m, cTroca);
            i.Ambiente = C::Texto(m, cAmbiente);
            i.NroItem = int(C::Numero(m, cNroItem));
            i.CodProd = C::Texto(m, cCodProd);
            i.Descr = C::Texto(m, cDescr);
            i.Refe = C::Texto(m, cRefe);
            i.ControlarLote = C::Texto(m, cLote);
            i.IdLote = C::Texto(m, cIdLote);
            i.Un = C::Texto(m, cUn);
            i.Desconto = C::Numero(m, cDesconto);
            i.Dtec1 = C::Texto(m, cDtec1);
            // Null becomes -1, because Numero would give 0 for it and so make it look like a
            // promotion with the number 0.
            i.PromoId = C::Nulo(m, cPromoId) ? -1 : int(C::Numero(m, cPromoId));
            i.Venda = C::Dinheiro(m, cVenda);
            i.Promocao = C::Dinheiro(m, cPromocao);
            i.IniProm = m_col.Data(m, cIniProm);
            i.FimProm = m_col.Data(m, cFimProm);
            i.Estoque = C::Numero(m, cEstoque);
            i.CodUsrEstAut = C::Texto(m, cUsr);
            i.Numero = C::Texto(m, cNumero);
            i.Qtdade = C::Dinheiro(m, cQtdade);
            i.Preco = C::Dinheiro(m, cPreco);
            i.PCusto = C::Dinheiro(m, cCusto);
            i.Total = C::Dinheiro(m, cTotal);
            i.PrecoBruto = C::Dinheiro(m, cBruto);
            i.PrecoBrutoTotal = C::Dinheiro(m, cBrutoTotal);
            i.QtdaEmb = C::Numero(m, cEmb);
            i.MdMedio = C::Dinheiro(m, cMedio);
            i.RegistroMS = C::Texto(m, cMs);
            i.Cid = C::Texto(m, cCid);
            i.IdPrescritor = C::Texto(m, cPrescritor);
            i.NNotifMed = C::Texto(m, cNotif);
            // Null is tested first, since Data answers 0 for it and that would be formatted as if
            // it were a date.
            i.DPrescrMed = C::Nulo(m, cDPrescr) ? "" : core::Data_Texto(m_col.Data(m, cDPrescr));
            i.UsoProlongado = C::Texto(m, cUso);
            i.FarmRec = inteiro(cRec);
            i.FarmUso = inteiro(cFarmUso);
            i.DescontoTipo = C::Texto(m, cTipo);
            i.PromoIni = m_col.Data(m, cPromoIni);
            i.PromoFim = m_col.Data(m, cPromoFim);
            i.Artigo = C::Texto(m, cArtigo);
            lidos.push_back(std::move(i));
        }
        // By now the rows are held in lidos, so the cursor can be closed before any of them is
        // converted. Conversion keeps the order in which they were fetched, on which the
        // comparison with the layer's texts depends.
        rs->close(&m_status);
        const encomendas::TEncomendaItemRegras regras = Regras();
        vendas::TCupomFiscal cupom;
        for (const encomendas::TEncomendaItemLido& i : lidos) {
            encomendas::TEncomendaItemCupom c = encomendas::EncomendaItem_ParaCupom(i, regras);
            Adicionar(cupom, c);
        }
        return cupom.Textos();
    }

private:
    // Only a reference: the wrapper must outlive the reader, whose destructor still makes calls
    // through it.
    Firebird::ThrowStatusWrapper& m_status;
    Firebird::IAttachment* m_anexo;
    Firebird::ITransaction* m_tr;
    ComandoDireto m_itens;
    Colunas m_col;
    // These point into m_col and so must stay declared after it.
    const Colunas::Coluna &cPedido, &cOrigem, &cTroca, &cAmbiente, &cNroItem, &cCodProd, &cDescr, &cRefe, &cLote,
        &cIdLote, &cUn, &cDesconto, &cDtec1, &cPromoId, &cVenda, &cPromocao, &cIniProm, &cFimProm, &cEstoque, &cUsr,
        &cNumero, &cQtdade, &cPreco, &cCusto, &cTotal, &cBruto, &cBrutoTotal, &cEmb, &cMedio, &cMs, &cCid,
        &cPrescritor, &cNotif, &cDPrescr, &cUso, &cRec, &cFarmUso, &cTipo, &cPromoIni, &cPromoFim, &cArtigo;
};

void Direto(benchmark::State& st, const std::string* arquivo)
{
    // The reader is built before the loop, so attaching and preparing stay outside the timing; an
    // iteration covers running the query, decoding and making the rows.
    Bench_Direto(st, [&](Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre) {
        LeitorDireto leitor(status, mestre, *arquivo);
        for (auto _ : st) {
            const std::vector<std::vector<std::string>> textos = leitor.Textos();
            if (textos.size() != size_t(kItens)) {
                st.SkipWithError("the order did not come in whole");
                break;
            }
            benchmark::DoNotOptimize(textos.data());
        }
    });
}

// Both sides end in the same texts, or the figures compare nothing.
void MesmosTextos(const std::string& arquivo)
{
    Firebird::IMaster* mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    std::vector<std::vector<std::string>> direto;
    try {
        // The reader lives only inside the try block, so its statement, transaction and attachment
        // are gone before the status they use is disposed of.
        LeitorDireto leitor(status, mestre, arquivo);
        direto = leitor.Textos();
    } catch (const Firebird::FbException& e) {
        const std::string texto = TextoDoErroFb(mestre, e);
        status.dispose();
        // The engine's error goes on as a standard exception with its text, so from here on a
        // failure looks the same as a mismatch between the sides.
        throw std::runtime_error(texto);
    }
    status.dispose();
    const std::vector<std::vector<std::string>> camada = PelaCamada();
    // The count is tested as well as equality, because two empty results would be equal and pass.
    if (camada.size() != size_t(kItens) || camada != direto)
        throw std::runtime_error("the two sides read different rows");
}

// ---- An item entered by barcode on the rental-reservation screen: the product query with the quantities other
// rentals hold in the event period, one lookup per scan. Every tenth of the 20,000 orders becomes a rental of its
// own days (a tenth of those handed over), so the products scanned are held by some of them.
void LocacoesCarregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCSQL carga(c);
    // Keeps the text of the block from being searched for parameters, as in the first load. The
    // updates touch only orders starting with E, so the re-opened P0000001 keeps its items. The
    // order number modulo 37 sets the days: E0000050 gives 13, so DTA_PROC becomes 2026-03-14 and
    // DTA_PRODUCAO, three days later, 2026-03-17, which reaches into the period from the 15th to
    // the 20th that the lookups ask for.
    carga.ParamCheck(false);
    carga.SQL("execute block as\n"
              "begin\n"
              "  update PEDI01 set CODACES = 'L', DTA_PROC = dateadd(mod(cast(substring(PEDIDO from 2) as integer), 37)"
              " day to date '2026-03-01'), DTA_PRODUCAO = dateadd(mod(cast(substring(PEDIDO from 2) as integer), 37) + 3"
              " day to date '2026-03-01')\n"
              "    where PEDIDO starting with 'E' and mod(cast(substring(PEDIDO from 2) as integer), 10) = 0;\n"
              "  update MOVI01 set TIPO = '1' where PEDIDO starting with 'E'"
              " and mod(cast(substring(PEDIDO from 2) as integer), 100) = 0;\n"
              "end");
    carga.Execute();
    c.Disconnect();
}

constexpr int kBarras = 1000;

// The barcodes scanned: products of the rentals' first items.
std::vector<std::string> Barras()
{
    // The list comes out the same on every call, so the check and both timed sides scan the same
    // codes in the same order.
    std::vector<std::string> b;
    for (int j = 0; j < kBarras; ++j) {
        char t[16];
        // Thirteen digits, which fit in t with the closing zero: j = 0 gives 7890000009973. The
        // last one, j = 999, gives product number 79903, so with 1000 codes the modulo never wraps
        // and no code repeats.
        std::snprintf(t, sizeof t, "789%010d", (70 * j + 9973) % 200000);
        b.push_back(t);
    }
    return b;
}

encomendas::TEncomendaProdutoBusca BuscaLocacao(const std::string& barra)
{
    encomendas::TEncomendaProdutoBusca b;
    b.CodBarra = barra;
    b.Loja = 1;
    b.LojaCodigo = "01";
    b.Dia = shell::vDataHoje;
    b.LocacaoReserva = true;
    // The bare reader holds this period again as literal texts in its Ler; a change here must be
    // made there too, or the two sides look up different periods.
    b.PeriodoIni = EncodeDate(2026, 3, 15);
    b.PeriodoFim = EncodeDate(2026, 3, 20);
    return b;
}

// What an entry keeps of the product read: the fields the screen takes, by the same routine on both sides.
struct ProdutoLido {
    std::string Codigo;
    Currency Venda, Promocao, EstoqueLocacao;
    // Compares all four fields, amounts included, and is what the check of the two sides relies
    // on.
    bool operator==(const ProdutoLido&) const = default;
};

ProdutoLido Campos(const encomendas::TEncomendaProdutoLinha& l)
{
    encomendas::TEncomendaProduto p;
    // A refused product comes back with an empty Codigo, just as one that was not found does, so
    // callers test that single field for both cases.
    if (encomendas::EncomendaProduto_Campos(l, l.CodProd + l.Numero, shell::vDataHoje, p) !=
        encomendas::TEncomendaProdutoRecusa::Nenhuma)
        return {};
    return {p.Codigo, p.Venda, p.Promocao, p.EstoqueLocacaoLoja};
}

ProdutoLido LerPelaCamada(const std::string& barra)
{
    // The query object is made anew for each scan, so its setup counts in the layer's time,
    // whereas the bare side keeps one prepared statement.
    TIBCQuery q(shell::DMMaster->IBServer);
    encomendas::TEncomendaProdutoLinha l;
    if (encomendas::EncomendaProduto_Ler(q, BuscaLocacao(barra), l) != vendas::prAchou)
        return {};
    return Campos(l);
}

void EntradaCamada(benchmark::State& st)
{
    const std::vector<std::string> barras = Barras();
    size_t i = 0;
    for (auto _ : st) {
        // The index runs on without limit and the modulo brings it back into the list, so lookup
        // 1001 scans the first code again.
        const ProdutoLido p = LerPelaCamada(barras[i++ % barras.size()]);
        if (p.Codigo.empty()) {
            st.SkipWithError("a barcode found no product");
            break;
        }
        benchmark::DoNotOptimize(p.Codigo.data());
    }
}

// The bare side: the same statement prepared once, its values given as texts in the order of their names in the
// text (the engine converts them), each lookup in a read-only read-committed transaction of its own.
class EntradaDireta {
public:
    // Sql fills m_nomes while m_cmd is being built, which works only because m_nomes is declared
    // first and so already exists. The body then uses those names to lay out the input message.
    EntradaDireta(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre, const std::string& arquivo)
        : m_status(status), m_anexo(Anexar(status, mestre, arquivo)),
          m_tr(m_anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura)),
          m_cmd(status, m_anexo, m_tr, Sql(m_nomes)), m_col(status, mestre, m_cmd.saida),
          cCodProd(m_col["CodProd"]), cNumero(m_col["Numero"]), cLote(m_col["ControlarLote"]),
          cDtec2(m_col["Dtec2"]), cDtece(m_col["DTECE"]), cDescr(m_col["DESCR"]), cRefe(m_col["Refe"]),
          cUn(m_col["Un"]), cPromoId(m_col["PromoId"]), cIniProm(m_col["INIPROM"]), cFimProm(m_col["FIMPROM"]),
          cDesconto(m_col["DESCONTO"]), cPromocao(m_col["PROMOCAO"]), cVenda(m_col["VENDA"]), cCusto(m_col["CUSTO"]),
          cEstoque(m_col["Estoque"]), cTblVenda(m_col["tblVenda"]), cTblPromocao(m_col["tblPromocao"]),
          cTblIni(m_col["tblPromocaoIni"]), cTblFim(m_col["tblPromocaoFim"]), cEmb(m_col["QtdaEmb"]),
          cMedio(m_col["MDMedio"]), cArtigo(m_col["lkProd01Artigo_Descr"]), cDtec1(m_col["Dtec1"]),
          cMs(m_col["RegistroMS"]), cRec(m_col["FarmRec"]), cUso(m_col["FarmUso"]), cTab(m_col["lkTabPreco"]),
          cLocacao(m_col["EstoqueLocacaoLoja"])
    {
        // This transaction served only to prepare the statement. A prepared statement belongs to
        // the attachment and outlives it, and each lookup starts a transaction of its own.
        m_tr->commit(&status);
        m_tr = nullptr;
        // Every value as a text of up to 40 characters.
        Firebird::IMetadataBuilder* b = mestre->getMetadataBuilder(&status, unsigned(m_nomes.size()));
        for (unsigned i = 0; i < m_nomes.size(); ++i) {
            b->setType(&status, i, SQL_VARYING + 1);
            // The length is in bytes. Ler copies its values into this room without comparing
            // sizes, so each must fit in 40 bytes; the barcodes take 13 and the dates 10.
            b->setLength(&status, i, 40);
            b->setCharSet(&status, i, 4);
        }
        // The builder can be released once it has handed out the finished layout, which this
        // object then owns until its destructor. The message size is known only from that layout,
        // so the buffer is allocated after it.
        m_entrada = b->getMetadata(&status);
        b->release();
        m_msg.assign(m_entrada->getMessageLength(&status), 0);
    }
    ~EntradaDireta()
    {
        // No transaction is ended here, since each lookup commits its own; the statement is freed
        // before the attachment it belongs to.
        m_entrada->release();
        m_cmd.Liberar(m_status);
        m_anexo->detach(&m_status);
    }
    EntradaDireta(const EntradaDireta&) = delete;
    EntradaDireta& operator=(const EntradaDireta&) = delete;

    ProdutoLido Ler(const std::string& barra)
    {
        using namespace Firebird;
        using C = Colunas;
        // Keyed by the upper-cased names found in the statement; a name missing here makes at()
        // throw. The period and the shop repeat what BuscaLocacao sets, and DIA matches the
        // layer's lookup only while shell::vDataHoje is 2026-03-14.
        const std::map<std::string, std::string> valores = {{"FIM", "2026-03-20"}, {"INI", "2026-03-15"},
                                                            {"ABERTO", ""},        {"LOJA", "01"},
                                                            {"DIA", "2026-03-14"}, {"CODBARRA", barra}};
        // m_nomes has one entry for each place a value stands in the text, so a name used twice is
        // written into both of its fields. Each field takes a two-byte length and then the bytes,
        // and an indicator of zero marks it as not null.
        for (unsigned i = 0; i < m_nomes.size(); ++i) {
            const std::string& v = valores.at(m_nomes[i]);
            unsigned char* p = m_msg.data() + m_entrada->getOffset(&m_status, i);
            const uint16_t n = uint16_t(v.size());
            std::memcpy(p, &n, sizeof n);
            std::memcpy(p + sizeof n, v.data(), n);
            std::memset(m_msg.data() + m_entrada->getNullOffset(&m_status, i), 0, sizeof(int16_t));
        }
        // Starting and committing a transaction is part of each timed lookup here, unlike in the
        // reader of the whole order.
        ITransaction* tr = m_anexo->startTransaction(&m_status, sizeof kTpbLeitura, kTpbLeitura);
        IResultSet* rs = m_cmd.cmd->openCursor(&m_status, tr, m_entrada, m_msg.data(), m_cmd.saida, 0);
        const unsigned char* m = m_cmd.msgSaida.data();
        encomendas::TEncomendaProdutoLinha l;
        // One row is enough, so there is no loop. Without a row, l is left unfilled and an empty
        // ProdutoLido is returned.
        const bool achou = rs->fetchNext(&m_status, m_cmd.msgSaida.data()) == IStatus::RESULT_OK;
        if (achou) {
            const auto inteiro = [m](const C::Coluna& c) {
                return C::Nulo(m, c) ? std::string() : core::FloatParaTexto(C::Numero(m, c));
            };
            l.CodProd = C::Texto(m, cCodProd);
            l.Numero = C::Texto(m, cNumero);
            l.ControlarLote = C::Texto(m, cLote);
            l.Dtec2 = C::Texto(m, cDtec2);
            l.Dtece = C::Texto(m, cDtece);
            l.Descr = C::Texto(m, cDescr);
            l.Refe = C::Texto(m, cRefe);
            l.Un = C::Texto(m, cUn);
            l.PromoId = C::Nulo(m, cPromoId) ? -1 : int(C::Numero(m, cPromoId));
            l.IniProm = m_col.Data(m, cIniProm);
            l.FimProm = m_col.Data(m, cFimProm);
            l.Desconto = C::Dinheiro(m, cDesconto);
            l.Promocao = C::Dinheiro(m, cPromocao);
            l.Venda = C::Dinheiro(m, cVenda);
            l.Custo = C::Dinheiro(m, cCusto);
            l.Estoque = C::Numero(m, cEstoque);
            l.tblVenda = C::Dinheiro(m, cTblVenda);
            l.tblPromocao = C::Dinheiro(m, cTblPromocao);
            l.tblPromocaoIni = m_col.Data(m, cTblIni);
            l.tblPromocaoFim = m_col.Data(m, cTblFim);
            l.QtdaEmb = C::Numero(m, cEmb);
            l.MDMedio = C::Dinheiro(m, cMedio);
            l.Artigo = C::Texto(m, cArtigo);
            l.Dtec1 = C::Texto(m, cDtec1);
            l.RegistroMS = C::Texto(m, cMs);
            l.FarmRec = inteiro(cRec);
            l.FarmUso = inteiro(cUso);
            l.lkTabPreco = C::Dinheiro(m, cTab);
            l.EstoqueLocacaoLoja = Currency::DeDouble(C::Numero(m, cLocacao));
        }
        // The decoded line holds copies, so the cursor and the transaction can end before Campos
        // works on it.
        rs->close(&m_status);
        tr->commit(&m_status);
        return achou ? Campos(l) : ProdutoLido{};
    }

private:
    // The statement of the screen's query and the names of its values in the order they stand in it.
    static std::string Sql(std::vector<std::string>& nomes)
    {
        // The barcode "0" is only there to have the statement built; the values collected in p are
        // dropped, since Ler supplies its own for every scan.
        core::TSqlParametros p;
        const std::string sql = encomendas::EncomendaProduto_Sql(BuscaLocacao("0"), p);
        // Every colon followed by a letter or underscore counts as a value, wherever it stands.
        // The names are gathered from left to right, repeats included, because the input message
        // is filled by position.
        const std::regex nome(":([A-Za-z_][A-Za-z_0-9]*)");
        for (auto i = std::sregex_iterator(sql.begin(), sql.end(), nome); i != std::sregex_iterator(); ++i)
            nomes.push_back(UpperCase((*i)[1].str()));
        return sql;
    }

    // Must stay the first member: the initialiser of m_cmd writes into it.
    std::vector<std::string> m_nomes;
    Firebird::ThrowStatusWrapper& m_status;
    Firebird::IAttachment* m_anexo;
    Firebird::ITransaction* m_tr;
    ComandoDireto m_cmd;
    Colunas m_col;
    const Colunas::Coluna &cCodProd, &cNumero, &cLote, &cDtec2, &cDtece, &cDescr, &cRefe, &cUn, &cPromoId, &cIniProm,
        &cFimProm, &cDesconto, &cPromocao, &cVenda, &cCusto, &cEstoque, &cTblVenda, &cTblPromocao, &cTblIni,
        &cTblFim, &cEmb, &cMedio, &cArtigo, &cDtec1, &cMs, &cRec, &cUso, &cTab, &cLocacao;
    Firebird::IMessageMetadata* m_entrada = nullptr;
    std::vector<unsigned char> m_msg;
};

void EntradaDireto(benchmark::State& st, const std::string* arquivo)
{
    Bench_Direto(st, [&](Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre) {
        // Attaching, preparing and making the list of codes happen before the loop and are not
        // timed.
        EntradaDireta leitor(status, mestre, *arquivo);
        const std::vector<std::string> barras = Barras();
        size_t i = 0;
        for (auto _ : st) {
            const ProdutoLido p = leitor.Ler(barras[i++ % barras.size()]);
            if (p.Codigo.empty()) {
                st.SkipWithError("a barcode found no product");
                break;
            }
            benchmark::DoNotOptimize(p.Codigo.data());
        }
    });
}

// Both sides read the same products with the same rental stock, some of it held, or the figures compare nothing.
void MesmosProdutos(const std::string& arquivo)
{
    Firebird::IMaster* mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    std::vector<ProdutoLido> direto;
    try {
        // All codes are read through the bare side first, and the reader is gone before the status
        // is disposed of. The layer's answers are then compared by index, which works because
        // Barras returns the same order again.
        EntradaDireta leitor(status, mestre, arquivo);
        for (const std::string& b : Barras())
            direto.push_back(leitor.Ler(b));
    } catch (const Firebird::FbException& e) {
        const std::string texto = TextoDoErroFb(mestre, e);
        status.dispose();
        throw std::runtime_error(texto);
    }
    status.dispose();
    int retidos = 0;
    const std::vector<std::string> barras = Barras();
    for (size_t i = 0; i < barras.size(); ++i) {
        const ProdutoLido p = LerPelaCamada(barras[i]);
        // The empty code is tested on its own, because a product that neither side found would
        // compare as equal.
        if (p.Codigo.empty() || !(p == direto[i]))
            throw std::runtime_error("the two sides read different products for " + barras[i]);
        // Adds 1 for each product whose rental stock is not 1000, the figure that counts here as
        // nothing held: 998 adds one, 1000 adds none.
        retidos += p.EstoqueLocacao != Currency(1000);
    }
    // If no rental touched the scanned products, equal answers would say nothing about the part of
    // the query that deals with the period, so the run stops.
    if (retidos == 0)
        throw std::runtime_error("no product scanned is held by a rental");
    std::printf("%d of %d products scanned held by rentals in the period\n", retidos, int(barras.size()));
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_encomendas_lista", [&](const char* pasta) {
        // The order of these steps matters. The database is created and loaded before the station
        // connects to it, and the station must be connected before MesmosTextos, which reads
        // through the layer. The rentals must be in place before MesmosProdutos, which fails if
        // none holds a scanned product. An exception from either check prevents any benchmark from
        // being registered.
        const std::string arquivo = Bench_BancoCriar(pasta);
        Bench_SemEscritaForcada(arquivo);
        Carregar(arquivo);
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Bench_Modulos modulos;
        MesmosTextos(arquivo);
        LocacoesCarregar(arquivo);
        MesmosProdutos(arquivo);
        benchmark::RegisterBenchmark("EncomendaReabrir100Itens/CarregarListView", Camada)
            ->Unit(benchmark::kMicrosecond);
        // The benchmark keeps only the address of the path, which stays good because the
        // benchmarks run before this function returns.
        benchmark::RegisterBenchmark("EncomendaReabrir100Itens/Direta", Direto, &arquivo)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("EntradaPorCodBarraLocacao/PesquisarProduto", EntradaCamada)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("EntradaPorCodBarraLocacao/Direta", EntradaDireto, &arquivo)
            ->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        // The ratios are asked for after the run, when the reporter has the times. They find them
        // by name, so these texts must equal the registered ones letter by letter.
        relator.Razao("EncomendaReabrir100Itens/CarregarListView", "EncomendaReabrir100Itens/Direta", 2);
        relator.Razao("EntradaPorCodBarraLocacao/PesquisarProduto", "EntradaPorCodBarraLocacao/Direta", 3);
    });
}
