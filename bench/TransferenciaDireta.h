// TransferenciaDireta.h - what the transfer benchmarks share: the item entry the item writer takes for a product
// of size 001 moved from store 01 to store 02 at 10.00, the bare statements of its write (the item's deletes, the
// destination's stock read, the MOVI01 row insert with the columns the writer fills, with or without the lot id,
// and the prescription row of a lot), the bare side's copy of the loaded database and the end state both sides
// leave.
#pragma once
#include "ComandoDireto.h"
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// The two stores of the transfers, both of SP.
inline void TransferenciaDireta_Lojas(TIBCConnection& c)
{
    for (const char* sql : {
             "insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('01', 'CENTRO', '11222333000181', 'SP')",
             "insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('02', 'BAIRRO', '11222333000262', 'SP')",
         })
        c.ExecSQL(sql);
}

// A derived table "n" of the numbers i from 0 below pAte (at most 10,000), for inserts of generated rows.
inline std::string TransferenciaDireta_Numeros(int pAte)
{
    std::string d = "(select 0 x from rdb$database";
    for (int i = 1; i <= 9; ++i)
        d += " union all select " + std::to_string(i) + " from rdb$database";
    d += ")";
    const std::string i = "a.x + 10 * b.x + 100 * e.x + 1000 * g.x";
    return "(select " + i + " i from " + d + " a, " + d + " b, " + d + " e, " + d + " g where " + i + " < " +
           std::to_string(pAte) + ") n";
}

// A bound text parameter of the bare statements.
inline std::string TransferenciaDireta_Texto(int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; }

// Runs the statement with the values in its parameters, in order: an INTEGER parameter takes the number of its text
// (an empty text is null), as the layer binds the lot id; any other takes the text. Written as text, a number would
// land in the integer's four bytes as a length and characters, a lot id that matches no lot.
inline void TransferenciaDireta_Executar(Firebird::ThrowStatusWrapper& status, ComandoDireto& c,
                                         Firebird::ITransaction* tr, const std::vector<std::string>& valores)
{
    std::vector<std::string> textos;
    for (unsigned i = 0; i < valores.size(); ++i)
        textos.push_back((c.entrada->getType(&status, i) & ~1u) == SQL_LONG ? std::string() : valores[i]);
    c.Textos(status, textos);
    for (unsigned i = 0; i < valores.size(); ++i) {
        if ((c.entrada->getType(&status, i) & ~1u) != SQL_LONG)
            continue;
        const int16_t nulo = valores[i].empty() ? -1 : 0;
        std::memcpy(c.msgEntrada.data() + c.entrada->getNullOffset(&status, i), &nulo, sizeof nulo);
        const int32_t n = valores[i].empty() ? 0 : std::stoi(valores[i]);
        std::memcpy(c.msgEntrada.data() + c.entrada->getOffset(&status, i), &n, sizeof n);
    }
    c.cmd->execute(&status, tr, c.entrada, c.msgEntrada.data(), c.saida, c.msgSaida.data());
}

// The delete of an item's stored rows of one kind: order, kind, product, size and, with pLote, the lot id.
inline std::string TransferenciaDireta_SqlApagar(bool pLote)
{
    const auto v = TransferenciaDireta_Texto;
    return "delete from MOVI01 where (PEDIDO = " + v(10) + ") and (TIPO = " + v(1) + ") and (CODPROD = " + v(5) +
           ") and (NUMERO = " + v(3) + ") and " + (pLote ? "(IDLOTE = cast(? as integer))" : "(IDLOTE is null)");
}

// The destination's (store 02) stock of a product and size, read before its row is written.
inline std::string TransferenciaDireta_SqlEstoque()
{
    const auto v = TransferenciaDireta_Texto;
    return "select LOJA2 from QTDA01 where (CODPROD = " + v(5) + ") and (NUMERO = " + v(3) + ")";
}

// The values of one MOVI01 row as the writer fills them, in the order of TransferenciaDireta_SqlInserir: store,
// kind, product, CFOP, quantity, cost (the origin's entry stock or the destination's stock read) and the ICMS base.
inline std::vector<std::string> TransferenciaDireta_Valores(const std::string& pPedido, const char* pLoja,
                                                            const char* pTipo, const std::string& pCodProd,
                                                            const char* pCfop, const std::string& pQtdade,
                                                            const char* pCusto, const std::string& pBase)
{
    return {pPedido, pLoja, pTipo, pCodProd, "001", "000", pCfop, pQtdade, "0", "10", "0", "0", "0", pCusto,
            pBase,   "0",   "0",   "18",     "17",  "0",   "0",   "0",     "0", "0",  "0", "0", "0", "0"};
}

// The bare side's copy of the loaded database, made before either side writes, so that each side starts from the
// same rows and reads through no row versions the other left.
inline std::string TransferenciaDireta_Copia(const char* pPasta, const std::string& pArquivo)
{
    const std::string copia = std::string(pPasta) + "/direta.fdb";
    std::filesystem::copy_file(pArquivo, copia);
    return copia;
}

// The rows a run leaves, one line per query: MOVI01 by kind (rows, quantities, costs, bases, lot rows), the stock of
// both stores, lot stock, prescription rows and the audit rows. Two sides that did the same work leave the same text.
inline std::string TransferenciaDireta_Estado(const std::string& pArquivo)
{
    using namespace Firebird;
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    std::string estado;
    try {
        IAttachment* anexo = Anexar(status, mestre, pArquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        for (const char* sql : {
                 "select TIPO || ' ' || count(*) || ' ' || sum(QTDADE) || ' ' || sum(QTDADESOL) || ' ' || sum(CUSTO) "
                 "|| ' ' || sum(VL_BC) || ' ' || sum(VL_ICMS) || ' ' || count(IDLOTE) from MOVI01 group by TIPO",
                 "select 'QTDA01 ' || count(*) || ' ' || sum(LOJA1) || ' ' || sum(LOJA2) from QTDA01",
                 "select 'QTDA01LOTE ' || count(*) || ' ' || coalesce(sum(ESTOQUE), 0) from QTDA01LOTE",
                 "select 'REM_SNGPCITEM ' || count(*) from REM_SNGPCITEM",
                 "select 'AD_MOVI01_TEXTO ' || count(*) from AD_MOVI01_TEXTO",
                 "select 'AD_MOVI01_NUMERICO ' || count(*) from AD_MOVI01_NUMERICO",
                 "select 'AD_QTDA01_NUMERICO ' || count(*) from AD_QTDA01_NUMERICO",
                 "select 'AD_QTDA01_DATA ' || count(*) from AD_QTDA01_DATA",
             }) {
            const std::string texto = std::string("select cast(x as varchar(400)) from (") + sql + ") t (x)";
            IStatement* cmd = anexo->prepare(&status, tr, 0, texto.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata* saida = cmd->getOutputMetadata(&status);
            std::vector<unsigned char> msg(saida->getMessageLength(&status));
            IResultSet* rs = cmd->openCursor(&status, tr, nullptr, nullptr, saida, 0);
            while (rs->fetchNext(&status, msg.data()) == IStatus::RESULT_OK) {
                uint16_t n = 0;
                const unsigned char* p = msg.data() + saida->getOffset(&status, 0);
                std::memcpy(&n, p, sizeof n);
                estado += std::string(reinterpret_cast<const char*>(p + sizeof n), n) + "\n";
            }
            rs->close(&status);
            saida->release();
            cmd->free(&status);
        }
        tr->commit(&status);
        anexo->detach(&status);
    } catch (const FbException& e) {
        estado = TextoDoErroFb(mestre, e);
    }
    status.dispose();
    return estado;
}

// The prescription row the item writer keeps for each MOVI01 row with a lot: order, product, size, lot id, then the
// user; the day is the date of 14.03.2026.
inline std::string TransferenciaDireta_SqlSngpc()
{
    const auto v = TransferenciaDireta_Texto;
    return "update or insert into REM_SNGPCITEM (PEDIDO, CODPROD, NUMERO, IDLOTE, DATA, COD_USR) values (" + v(10) +
           ", " + v(5) + ", " + v(3) + ", cast(? as integer), date '2026-03-14', cast(? as integer)) matching "
           "(PEDIDO, CODPROD, NUMERO, IDLOTE)";
}

// The insert of one MOVI01 row: order, store, kind, product, size, CST, CFOP, the date of 14.03.2026, then 21 values
// and, with pLote, the lot id.
inline std::string TransferenciaDireta_SqlInserir(bool pLote)
{
    const auto v = TransferenciaDireta_Texto;
    std::string valores;
    for (int n : {10, 2, 1, 5, 3, 4, 5})
        valores += (valores.empty() ? "" : ", ") + v(n);
    valores += ", null, null, date '2026-03-14'";
    for (int i = 0; i < 21; ++i)
        valores += ", " + v(20);
    if (pLote)
        valores += ", cast(? as integer)";
    return "insert into MOVI01 (Pedido, Loja, Tipo, CodProd, Numero, CST, Cfop, PedidoOrigem, CodUsr_EstAut, Dta_Ped, "
           "Qtdade, QtdadeSol, Preco, PCusto, Preco_Bruto, Desconto, Custo, VL_BC, VL_BC_ICMS_ST, VL_BC_PIS_COFINS, "
           "Aliq_Icms, Aliq_St, Aliq_Ipi, ALIQ_PIS, ALIQ_COFINS, VL_ICMS, VL_ICMS_ST, VL_IPI, VL_PIS, VL_COFINS, "
           "Aliq_Outros" + std::string(pLote ? ", IDLOTE" : "") + ") values (" + valores + ")";
}

// The entry of the product in the order, store 01 to 02 (both of SP), stock e.Estoque to be set by the caller.
inline estoque::TTransfItemEntrada TransferenciaDireta_Item(const std::string& pPedido, const std::string& pCodProd,
                                                            const std::string& pDescricao, double pEstoque)
{
    estoque::TTransfItemEntrada e;
    e.Pedido = pPedido;
    e.Tipo = "3";
    e.LojaOrigem = "01";
    e.LojaDestino = "02";
    e.Data = EncodeDate(2026, 3, 14);
    e.GravarTipo4 = true;
    e.BancoCabecalho = "5";
    e.CodUsr = 5;
    e.CodProd = pCodProd;
    e.Numero = "001";
    e.Descricao = pDescricao;
    e.Preco = Currency(10);
    e.Impostos.Cst = "000";
    e.Impostos.Cfop = "5152";
    e.Impostos.UfDestino = "SP";
    e.Impostos.Preco = e.Preco;
    e.Impostos.AliqIcms = Currency(18);
    e.Estoque = pEstoque;
    return e;
}
