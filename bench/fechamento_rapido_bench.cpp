// The save of a quick-closed 20-item sale paid three ways (cash with change, a credit card in three, PIX into the
// store's account), through the quick closing's save in one step of the sale transaction, on a database already
// holding 20,000 saved sales: the order number drawn inside, the header, the receivables with their complements and
// the bank move, 20 items each with its completing update (the stock rule moving their quantities), one commit.
// Beside it the same statements through the bare client interface (prepared once, texts bound, one commit per
// sale). The ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "VendaRapidaDireta.h"
#include "core/biblioteca.h"
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "plataforma/dados/ibc.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kItens = 20;
constexpr int kVendasSalvas = 20000;
// Statements of one sale: number, header, receivables' delete, account, 5 receivables, bank move (delete and
// insert), 2 complements, items' delete, 20 x (item + completion).
constexpr int kComandos = 1 + 1 + 1 + 1 + 5 + 2 + 2 + 1 + 2 * kItens;

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    for (int i = 0; i < kItens; ++i) {
        const std::string cod = Bench_CodigoDoCatalogo(i);
        c.ExecSQL("insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI) values ('" + cod +
                  "', 'PRODUTO', '0102', 18, 12)");
        c.ExecSQL("insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('" + cod +
                  "', '001', 100000000, 100000000)");
    }
    for (const char* sql :
         {"insert into CLIE01 (CODCLIE, NOME, UF, FRETEPORCONTA) values ('000123', 'JOSE', 'SP', 'D')",
          "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', 'A VISTA', 1, 0)",
          "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')"})
        c.ExecSQL(sql);
    c.Disconnect();
    // The sales already saved: header, three items through the stock rule, two receivables, a complement and a
    // bank move each (one block on the bare interface, whose ":p" are the block's own variables).
    using namespace Firebird;
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    IAttachment* anexo = Anexar(status, mestre, arquivo);
    ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
    const std::string bloco = "execute block as declare i integer = 0; declare p varchar(10); begin"
              " while (i < " + std::to_string(kVendasSalvas) + ") do begin"
              "  p = 'S' || lpad(i, 7, '0');"
              "  insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, DTA_PROC, CODFORN, CONDICAO, TPG, BRUTO, DESCONTO,"
              "   OPERADOR, CODACES) values (:p, '1', '01', '2026-03-13', '2026-03-13', '000123', '01', '1', 30, 0,"
              "   '5', 'A');"
              "  insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values"
              "   (:p, '01', '1', 1, 'A0000', '001', 1, 10);"
              "  insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values"
              "   (:p, '01', '1', 2, 'A0001', '001', 1, 10);"
              "  insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values"
              "   (:p, '01', '1', 3, 'A0002', '001', 1, 10);"
              "  insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, TIPODOC_TPDOC, CODCLIE, DATA, DTA_VENCI,"
              "   VL_DEVI) values (:p, '001', '01', '1', 1, '000123', '2026-03-13', '2026-03-13', 10);"
              "  insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, TIPODOC_TPDOC, CODCLIE, DATA, DTA_VENCI,"
              "   VL_DEVI) values (:p, '002', '01', '6', 110, '000123', '2026-03-13', '2026-03-13', 20);"
              "  insert into RECE01_CPL (PEDIDO, PARCELA, MODULO, CAMPO, VALOR) values (:p, '002', 'PIX', 'CUPOM',"
              "   'PIX');"
              "  insert into MBCO01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE) values ('0009', '2026-03-13',"
              "   '5', 'REC - VENDA CX. ' || :p, 20, 'C', :p);"
              "  i = i + 1;"
              " end end";
    anexo->execute(&status, tr, 0, bloco.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    tr->commit(&status);
    anexo->detach(&status);
    status.dispose();
}

fechamento::TVendaRapida Venda()
{
    using fechamento::TVendaRapidaPagamento;
    fechamento::TVendaRapida v;
    v.Operador = 5;
    v.TipoTela = "VendaFrenteCaixa";
    v.CodClie = "000123";
    v.ClienteNome = "JOSE";
    v.Condicao = "01";
    v.Vendedor = "-1";
    v.Bruto = v.Liquido = Currency(10 * kItens);
    v.Troco = Currency(5);
    v.Banco = "5202";
    v.Tpg = "1";
    TVendaRapidaPagamento dinheiro;
    dinheiro.PgtoCodigo = "01";
    dinheiro.TpDoc = 1;
    dinheiro.lkTipoDocCodigo = "1";
    dinheiro.lkTipoDocDescricao = "DINHEIRO";
    dinheiro.Valor = dinheiro.ValorComDesc = Currency(55);
    TVendaRapidaPagamento cartao;
    cartao.PgtoCodigo = "03";
    cartao.TpDoc = 4;
    cartao.TipoCartao = 2;
    cartao.lkTipoDocCodigo = "4";
    cartao.lkTipoDocDescricao = "CARTAO CREDITO";
    cartao.Valor = cartao.ValorComDesc = Currency(100);
    cartao.QtParcelas = 3;
    cartao.NSU = "123456";
    cartao.NrCartao = "4321";
    cartao.Rede = "VISA";
    cartao.TefCupomLoja = "VIA DA LOJA";
    TVendaRapidaPagamento pix;
    pix.PgtoCodigo = "17";
    pix.TpDoc = 110;
    pix.lkTipoDocCodigo = "6";
    pix.lkTipoDocDescricao = "PIX";
    pix.Valor = pix.ValorComDesc = Currency(50);
    pix.NSU = "E1";
    pix.TefCupomLoja = "PIX DA LOJA";
    v.Pagamentos = {dinheiro, cartao, pix};
    v.Itens.resize(kItens);
    for (int i = 0; i < kItens; ++i) {
        fechamento::TFecharVendaItem& it = v.Itens[size_t(i)];
        it.CodProd = Bench_CodigoDoCatalogo(i);
        it.Numero = "001";
        it.Qtdade = Currency(1);
        it.Preco = it.Venda = it.Total = Currency(10);
        it.Cst = "0102";
        it.ProdIcm = 18;
    }
    return v;
}

void Camada(benchmark::State& st)
{
    for (auto _ : st) {
        fechamento::TVendaRapida v = Venda();
        const auto r = fechamento::VendaRapida_Gravar(shell::DMMaster->IBCTransaction_Venda, v);
        if (!r.Gravada)
            st.SkipWithError("not saved");
    }
}

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
        TVendaRapidaDireta venda(status, anexo, tr);
        const std::string dia = "2026-03-14";
        const std::string chave = core::Pedido_ChaveDoDia(shell::vCfg_LOJA, shell::vDataHoje);
        const std::string total = std::to_string(10 * kItens);
        const std::vector<TParcelaDireta> parcelas = {
            {"001", "1", "1", "50", true, "2026-03-14", "", "", "", "", ""},
            {"002", "4", "4", "33.33", false, "2026-04-14", "123456", "4321", "VISA", "CP", "VIA DA LOJA"},
            {"003", "4", "4", "33.33", false, "2026-05-14", "123456", "4321", "VISA", "CP", ""},
            {"004", "4", "4", "33.34", false, "2026-06-14", "123456", "4321", "VISA", "CP", ""},
            {"005", "6", "110", "50", true, "2026-03-14", "E1", "", "", "", "PIX DA LOJA"},
        };
        for (auto _ : st) {
            venda.Vender(status, tr, dia, chave, kItens, "1", "10", total, parcelas);
            tr->commitRetaining(&status);
        }
        venda.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_fechamento_rapido", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLojaMod_frmEncomendas = false;
        shell::vLojaPar_PixApiCC = "0009";
        shell::vPar_Venda_TipoComissao = 0;
        Bench_Modulos modulos;

        benchmark::RegisterBenchmark("VendaRapida20Itens3Pagtos/VendaRapida_Gravar", Camada)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("VendaRapida20Itens3Pagtos/Direta", Direto, &arquivo)
            ->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements, %d sales "
                    "already saved):\n", kVendasSalvas);
        relator.Razao("VendaRapida20Itens3Pagtos/VendaRapida_Gravar", "VendaRapida20Itens3Pagtos/Direta", 0,
                      kComandos);
        std::printf("(goal <= 1.5 x)\n");
        shell::vConfigServer = nullptr;
    });
}
