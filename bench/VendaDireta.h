// VendaDireta.h - the statements of the closing's save of a 20-item till sale paid in cash through the bare client
// interface: prepared once on an attachment, one sale run per call (the caller commits).
#pragma once
#include "ComandoDireto.h"
#include "ProgramaDeBench.h"
#include "esquema/Esquema.h"
#include "core/biblioteca.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include "shell/uConfiguracaoEstacao.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include <cstring>
#include <firebird/Interface.h>
#include <memory>
#include <string>
#include <vector>

inline std::string Texto(Firebird::ThrowStatusWrapper& status, ComandoDireto& c, unsigned i)
{
    const unsigned char* p = c.msgSaida.data() + c.saida->getOffset(&status, i);
    uint16_t n = 0;
    std::memcpy(&n, p, sizeof n);
    return std::string(reinterpret_cast<const char*>(p + sizeof n), n);
}

inline void Executar(Firebird::ThrowStatusWrapper& status, ComandoDireto& c, Firebird::ITransaction* tr,
                     const std::vector<std::string>& valores)
{
    c.Textos(status, valores);
    c.cmd->execute(&status, tr, c.entrada, c.msgEntrada.data(), c.saida, c.msgSaida.data());
}

class TVendaDireta
{
public:
    TVendaDireta(Firebird::ThrowStatusWrapper& status, Firebird::IAttachment* anexo, Firebird::ITransaction* tr,
                 int pItens)
        : kItens(pItens)
    {
        auto v = [](int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; };
        pedido = std::make_unique<ComandoDireto>(
            status, anexo, tr,
            "select NOVO_PEDIDO from INCLUIR_PEDIDO('1', null, " + v(20) + ", 0, 0, " + v(10) +
                ", '01', '01', '000123', '5', 0, 0, '001', '1', '', " + v(10) + ", '', " + v(10) + ", " + v(10) + ", " +
                v(20) + ", '', '', '', -1, 0, " + v(5) + ")");
        cabecalho = std::make_unique<ComandoDireto>(status, anexo, tr,
                                                    "update pedi01 set desc2=" + v(10) + ", Banco=" + v(4) +
                                                        ", Frete=" + v(20) + ", OBSP2=" + v(40) +
                                                        ", Dta_Fatu=" + v(10) + ", FidelidadeVlBonus=" + v(20) +
                                                        ", PrimOpr=" + v(2) + ", idtab=null where pedido=" + v(10));
        troco = std::make_unique<ComandoDireto>(status, anexo, tr,
                                                "delete from PEDI01_CPL where PEDIDO=" + v(10) +
                                                    " and MODULO='GERAL' and CAMPO='TROCO'");
        trocoGravar = std::make_unique<ComandoDireto>(
            status, anexo, tr,
            "update or insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values (" + v(10) +
                ", 'GERAL', 'TROCO', " + v(20) + ", 5) matching (PEDIDO, MODULO, CAMPO)");
        item = std::make_unique<ComandoDireto>(
            status, anexo, tr,
            "insert into MOVI01 (Pedido, CodUsr_EstAut, CST, Dta_Ped, Qtdade, QtdadeSol, Preco, PCusto,"
            " Preco_Bruto, Desconto, Custo, Aliq_Icms, Loja, Tipo, NroItem, CodProd, Numero) values (" +
                v(10) + ", null, " + v(4) + ", " + v(10) + ", " + v(20) + ", " + v(20) + ", " + v(20) + ", 0, " +
                v(20) + ", 0, 0, " + v(20) + ", '01', '1', " + v(6) + ", " + v(5) + ", '001')");
        completar = std::make_unique<ComandoDireto>(status, anexo, tr,
                                                    "update movi01 m set IdTab=Null where (m.pedido=" + v(10) +
                                                        ") and (m.tipo='1')"
                                                        " and (m.codprod || ''=" +
                                                        v(5) + ") and (m.numero || ''='001')");
        condicao = std::make_unique<ComandoDireto>(status, anexo, tr,
                                                   "update pedi01 set Condicao='01', TPG='1' where pedido=" + v(10));
        rece = std::make_unique<ComandoDireto>(status, anexo, tr, "delete from Rece01 where pedido=" + v(10));
        historico =
            std::make_unique<ComandoDireto>(status, anexo, tr, "delete from Historico_Rece01 where pedido=" + v(10));
        conta = std::make_unique<ComandoDireto>(status, anexo, tr, "select first 1 CONTA from PARAM01");
        parcela = std::make_unique<ComandoDireto>(
            status, anexo, tr,
            "insert into RECE01 (Pedido, Parcela, Loja, BANCO, CodClie, TIPODOC, TipoDoc_TpDoc, DATA,"
            " VL_DEVI, Vl_Desc, DTA_VENCI, VL_PAGO, DTA_PAGTO, Usuario_Incl) values (" +
                v(10) + ", '001', '01', " + v(10) + ", '000123', '1', 1, " + v(10) + ", " + v(20) + ", 0, " + v(10) +
                ", " + v(20) + ", " + v(10) + ", 5)");
    }
    // One sale of the day and key, total 10 per item; the order's number.
    std::string Vender(Firebird::ThrowStatusWrapper& status, Firebird::ITransaction* tr, const std::string& dia,
                       const std::string& total, const std::string& chave)
    {
        Executar(status, *pedido, tr, {total, dia, chave, dia, dia, total, "09:05"});
        const std::string numero = Texto(status, *pedido, 0);
        Executar(status, *cabecalho, tr, {"3", "5202", "0", "Venda=Versão Fc", dia, "0", "0", numero});
        Executar(status, *troco, tr, {numero});
        Executar(status, *trocoGravar, tr, {numero, "1.00"});
        for (int i = 0; i < kItens; ++i) {
            const std::string cod = Bench_CodigoDoCatalogo(i);
            Executar(status, *item, tr, {numero, "000", dia, "1", "1", "10", "10", "18", std::to_string(i + 1), cod});
            Executar(status, *completar, tr, {numero, cod});
        }
        Executar(status, *condicao, tr, {numero});
        Executar(status, *rece, tr, {numero});
        Executar(status, *historico, tr, {numero});
        conta->Linhas(status, tr);
        Executar(status, *parcela, tr, {numero, "0001", dia, total, dia, total, dia});
        return numero;
    }
    void Liberar(Firebird::ThrowStatusWrapper& status)
    {
        for (ComandoDireto* c :
             {pedido.get(), cabecalho.get(), troco.get(), trocoGravar.get(), item.get(), completar.get(),
              condicao.get(), rece.get(), historico.get(), conta.get(), parcela.get()})
            c->Liberar(status);
    }

private:
    int kItens;
    std::unique_ptr<ComandoDireto> pedido, cabecalho, troco, trocoGravar, item, completar, condicao, rece, historico,
        conta, parcela;
};

// The header of that sale as the closing hands it to its save: customer 000123, condition 01, cash, 10,00 an item
// and 1,00 of change, operator 5.
inline fechamento::TFecharVendaCabecalho Bench_CabecalhoDeVenda(int pItens)
{
    fechamento::TFecharVendaCabecalho c;
    c.TipoTela = "VendaFrenteCaixa";
    c.TipoTelaChamador = "Venda";
    c.TelaVendasAberta = true;
    c.CodClie = "000123";
    c.Condicao = c.ParcelasCondicao = "01";
    c.TipoDoc = "1";
    c.Bruto = c.Liquido = Currency(10 * pItens);
    c.Troco = Currency(1);
    c.Operador = 5;
    return c;
}

// The catalogue of that sale on a fresh database: pItens products with their stock on store 1, customer 000123, the
// cash condition and document type, the store's bank account.
inline void Bench_VendaCarregar(const std::string& arquivo, int pItens)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    for (int i = 0; i < pItens; ++i) {
        const std::string cod = Bench_CodigoDoCatalogo(i);
        c.ExecSQL("insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI) values ('" + cod +
                  "', 'PRODUTO', '0102', 18, 12)");
        c.ExecSQL("insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('" + cod + "', '001', 1000000, 1000000)");
    }
    for (const char* sql : {"insert into CLIE01 (CODCLIE, NOME, UF, FRETEPORCONTA) values ('000123', 'JOSE', 'SP', 'D')",
                            "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', 'A VISTA', 1, 0)",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('1', 'DINHEIRO', 1, 'A')",
                            "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')"})
        c.ExecSQL(sql);
    c.Disconnect();
}

// The items of that sale: one of each product, grade 001, 10,00 each.
inline std::vector<fechamento::TFecharVendaItem> Bench_ItensDeVenda(int pItens)
{
    std::vector<fechamento::TFecharVendaItem> itens(static_cast<size_t>(pItens));
    for (int i = 0; i < pItens; ++i) {
        auto& it = itens[size_t(i)];
        it.CodProd = Bench_CodigoDoCatalogo(i);
        it.Numero = "001";
        it.Qtdade = Currency(1);
        it.Preco = it.Venda = it.Total = Currency(10);
        it.Cst = "0102";
        it.ProdIcm = 18;
    }
    return itens;
}

// The closing's save of that sale, one a iteration, in the sale transaction of the main data module.
inline void Bench_VendaCamada(benchmark::State& st, int pItens)
{
    const auto cab = Bench_CabecalhoDeVenda(pItens);
    const auto parcelas = fechamento::ParcelasDaCondicao(cab.Liquido, 1, {}, shell::vDataHoje, "1", "DINHEIRO", 1);
    for (auto _ : st) {
        auto itens = Bench_ItensDeVenda(pItens);
        const auto r = fechamento::FecharVenda_Gravar(shell::DMMaster->IBCTransaction_Venda, cab, itens, parcelas);
        if (!r.Gravada)
            st.SkipWithError("not saved");
    }
}

// The same sale through the bare client interface on an attachment of its own, a transaction per sale as the
// layer's sale transaction ends its steps.
inline void Bench_VendaDireta(benchmark::State& st, const std::string* arquivo, int pItens)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbVenda, kTpbVenda);
        TVendaDireta venda(status, anexo, tr, pItens);
        const std::string dia = "2026-03-14", total = std::to_string(10 * pItens);
        const std::string chave = core::Pedido_ChaveDoDia(shell::vCfg_LOJA, shell::vDataHoje);
        for (auto _ : st) {
            venda.Vender(status, tr, dia, total, chave);
            tr = Bench_PassoConfirmar(status, anexo, tr);
        }
        venda.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}
