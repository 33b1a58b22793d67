// The installments of a 100-installment sale written by the closing's writer in one transaction, on a database
// holding 20,000 saved sales: 50 PIX receipts into the store's PIX account (each rewriting the order's bank move)
// and 50 card installments on a stand-alone terminal, each with its card receipt stored again as a complement;
// the header's condition, the old installments deleted. Beside it the same statements through the bare client
// interface (prepared once, texts bound, a transaction of the sale transaction's parameters per sale, as the
// layer's step ends). The ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "VendaDireta.h"
#include "core/bibliotecaTransacao.h"
#include "esquema/Esquema.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kVendas = 20000;
constexpr int kParcelas = 100;
constexpr int kPix = kParcelas / 2;
const char* const kPedido = "9000001";
// Statements of one write: the account, the header, two deletes, the rows, delete and insert of the bank move for
// each PIX receipt, one complement for each card row.
constexpr int kComandos = 4 + kParcelas + 2 * kPix + (kParcelas - kPix);

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    for (const char* sql : {"insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('8', 'PIX API', 112, 'A')",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('3', 'CARTAO POS', 3, 'A')"})
        c.ExecSQL(sql);
    // The saved sales: two installments each and the day's PIX bank move; numbers 0000000 on.
    std::string d = "(select 0 x from rdb$database";
    for (int i = 1; i <= 9; ++i)
        d += " union all select " + std::to_string(i) + " from rdb$database";
    d += ")";
    const std::string n = "(select lpad(a.x + 10 * b.x + 100 * c.x + 1000 * e.x + 10000 * f.x, 7, '0') p from " + d +
                          " a, " + d + " b, " + d + " c, " + d + " e, " + d + " f where a.x + 10 * b.x + 100 * c.x + "
                          "1000 * e.x + 10000 * f.x < " + std::to_string(kVendas) + ") n";
    for (const std::string& sql :
         {"insert into PEDI01 (PEDIDO, TIPO, LOJA, CONDICAO, TPG) select p, '1', '01', '01', '8' from " + n,
          "insert into RECE01 (PEDIDO, PARCELA, LOJA, CODCLIE, TIPODOC, TIPODOC_TPDOC, DATA, VL_DEVI, VL_PAGO, "
          "DTA_VENCI, DTA_PAGTO) select p, '001', '01', '000123', '8', 112, '2026-03-13', 10, 10, '2026-03-13', "
          "'2026-03-13' from " + n,
          "insert into RECE01 (PEDIDO, PARCELA, LOJA, CODCLIE, TIPODOC, TIPODOC_TPDOC, DATA, VL_DEVI, DTA_VENCI) "
          "select p, '002', '01', '000123', '3', 3, '2026-03-13', 10, '2026-04-13' from " + n,
          "insert into MBCO01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE) select 'CC-PIX', '2026-03-13', '5', "
          "'REC - VENDA CX. ' || p, 10, 'C', p from " + n})
        c.ExecSQL(sql);
    c.ExecSQL(std::string("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('") + kPedido + "', '1', '01')");
    c.Disconnect();
}

std::vector<fechamento::TParcelaLinha> Linhas()
{
    std::vector<fechamento::TParcelaLinha> l(kParcelas);
    for (int i = 0; i < kParcelas; ++i) {
        fechamento::TParcelaLinha& p = l[size_t(i)];
        p.Parcela = fechamento::Parcela_Numero(i + 1);
        p.Valor = Currency(10);
        if (i < kPix) {
            p.Codigo = "8";
            p.NomeTipoDoc = "PIX API";
            p.TpDoc = 112;
            p.Vencimento = shell::vDataHoje;
        } else {
            p.Codigo = "3";
            p.NomeTipoDoc = "CARTAO POS";
            p.TpDoc = 3;
            p.Documento = "1234";
            p.Retorno30 = "NSU" + std::to_string(i);
            p.TefNomeBandeiraCartao = "VISA";
            p.Vencimento = shell::vDataHoje + 30;
        }
    }
    return l;
}

fechamento::TRece01Venda Venda()
{
    fechamento::TRece01Venda v;
    v.Pedido = kPedido;
    v.Condicao = "01";
    v.TipoDoc = "8";
    v.CodClie = "000123";
    v.ClienteNome = "JOSE";
    v.TotalLiquido = Currency(10 * kParcelas);
    v.Operador = 5;
    for (int i = kPix; i < kParcelas; ++i) {
        const std::string p = fechamento::Parcela_Numero(i + 1);
        v.Complementos.push_back({p, p, financeiro::rcTef, "Cupom", "COMPROVANTE DE VENDA VISA NSU " + std::to_string(i)});
    }
    return v;
}

void Camada(benchmark::State& st)
{
    const fechamento::TRece01Venda v = Venda();
    for (auto _ : st) {
        auto linhas = Linhas();
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        if (!t.Iniciada() || !fechamento::Grava_Rece01(t.Query(), v, linhas) || !t.Confirmar())
            st.SkipWithError("not saved");
    }
}

// The null indicators of the given parameters set.
void Nulos(Firebird::ThrowStatusWrapper& status, ComandoDireto& c, std::initializer_list<unsigned> indices)
{
    for (unsigned i : indices) {
        const int16_t nulo = -1;
        std::memcpy(c.msgEntrada.data() + c.entrada->getNullOffset(&status, i), &nulo, sizeof nulo);
    }
}

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbVenda, kTpbVenda);
        auto v = [](int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; };
        ComandoDireto conta(status, anexo, tr, "select first 1 CONTA from PARAM01");
        ComandoDireto cabecalho(status, anexo, tr,
                                "update pedi01 set Condicao=" + v(3) + ", TPG=" + v(2) + " where pedido=" + v(10));
        ComandoDireto rece(status, anexo, tr, "delete from Rece01 where pedido=" + v(10));
        ComandoDireto historico(status, anexo, tr, "delete from Historico_Rece01 where pedido=" + v(10));
        // The day is the same for the whole run: the dates go as literals, the rest bound.
        const std::string colunas = "Pedido, Parcela, Loja, BANCO, CodClie, TIPODOC, TipoDoc_TpDoc, TefNomeAdquirente,"
                                    " TefNomeBandeiraCartao, TefTipoDaTransacao, TefNumeroControle, Documento,"
                                    " Retorno30, DATA, VL_DEVI, Vl_Desc, VL_PAGO, DTA_PAGTO, DTA_VENCI, retorno20,"
                                    " OBS, Devi_Real, Usuario_Incl";
        auto insercao = [&](const std::string& pagto, const std::string& venci) {
            std::string valores;
            for (int n : {10, 3, 2, 10, 6, 2, 6, 60, 60, 2, 60, 20, 90})
                valores += (valores.empty() ? "" : ", ") + v(n);
            valores += ", date '2026-03-14', " + v(20) + ", " + v(20) + ", " + v(20) + ", " + pagto + ", " + venci +
                       ", " + v(80) + ", " + v(200) + ", " + v(20) + ", " + v(6);
            return "insert into RECE01 (" + colunas + ") values (" + valores + ")";
        };
        ComandoDireto parcelaPix(status, anexo, tr, insercao("date '2026-03-14'", "date '2026-03-14'"));
        ComandoDireto parcelaCartao(status, anexo, tr, insercao("null", "date '2026-04-13'"));
        ComandoDireto mbcoApagar(status, anexo, tr,
                                 "delete from MBco01 where CONTA=" + v(10) + " and DATA=date '2026-03-14' and HIST=" +
                                     v(80) + " and DEBCRED='C' and CHAVE=" + v(10));
        ComandoDireto mbcoGravar(status, anexo, tr,
                                 "insert into MBco01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE) values (" + v(10) +
                                     ", date '2026-03-14', " + v(10) + ", " + v(80) + ", " + v(20) + ", 'C', " + v(10) +
                                     ")");
        ComandoDireto complemento(status, anexo, tr,
                                  "update or insert into Rece01_Cpl (Pedido, Parcela, Modulo, Campo, Valor, Cod_Usr)"
                                  " values (" + v(10) + ", " + v(3) + ", " + v(20) + ", " + v(30) + ", " + v(999) +
                                      ", " + v(6) + ") matching (Pedido, Parcela, Modulo, Campo)");
        const std::string pedido = kPedido;
        const std::string hist = "REC - VENDA CX. " + pedido;
        for (auto _ : st) {
            conta.Linhas(status, tr);
            Executar(status, cabecalho, tr, {"01", "8", pedido});
            Executar(status, rece, tr, {pedido});
            Executar(status, historico, tr, {pedido});
            int mbco = 0;
            for (int i = 0; i < kParcelas; ++i) {
                const std::string p = fechamento::Parcela_Numero(i + 1);
                if (i < kPix) {
                    parcelaPix.Textos(status, {pedido, p, "01", "0001", "000123", "8", "112", "", "", "", "", "", "",
                                               "10", "0", "10", pedido, "", "10", "5"});
                    parcelaPix.cmd->execute(&status, tr, parcelaPix.entrada, parcelaPix.msgEntrada.data(),
                                            parcelaPix.saida, parcelaPix.msgSaida.data());
                    mbco += 10;
                    Executar(status, mbcoApagar, tr, {"CC-PIX", hist, pedido});
                    Executar(status, mbcoGravar, tr, {"CC-PIX", "5", hist, std::to_string(mbco), pedido});
                } else {
                    parcelaCartao.Textos(status, {pedido, p, "01", "0001", "000123", "3", "3", "", "VISA", "CV", "",
                                                  "1234", "NSU" + std::to_string(i), "10", "0", "", "", "", "10", "5"});
                    Nulos(status, parcelaCartao, {15, 16});
                    parcelaCartao.cmd->execute(&status, tr, parcelaCartao.entrada, parcelaCartao.msgEntrada.data(),
                                               parcelaCartao.saida, parcelaCartao.msgSaida.data());
                }
            }
            for (int i = kPix; i < kParcelas; ++i)
                Executar(status, complemento, tr, {pedido, fechamento::Parcela_Numero(i + 1), "TEF", "CUPOM",
                                                   "COMPROVANTE DE VENDA VISA NSU " + std::to_string(i), "5"});
            tr = Bench_PassoConfirmar(status, anexo, tr);
        }
        for (ComandoDireto* c : {&conta, &cabecalho, &rece, &historico, &parcelaPix, &parcelaCartao, &mbcoApagar, &mbcoGravar,
                               &complemento})
            c->Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_rece01", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        Bench_SemEscritaForcada(arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vLojaPar_PixApiCC = "CC-PIX";
        Bench_Modulos modulos;

        benchmark::RegisterBenchmark("Rece01_100Parcelas/Grava_Rece01", Camada)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Rece01_100Parcelas/Direta", Direto, &arquivo)->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        relator.Razao("Rece01_100Parcelas/Grava_Rece01", "Rece01_100Parcelas/Direta", 3, kComandos);
    });
}
