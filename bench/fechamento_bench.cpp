// The save of a closed 20-item till sale paid in cash, through the closing's save in the sale transaction: the
// order drawn by INCLUIR_PEDIDO, the header's further columns, the change complement, 20 items each with its
// completing update (the stock rule moving their quantities), the installment and one commit. Beside it the same
// statements through the bare client interface (prepared once, texts bound, one transaction committed per sale).
// The ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "core/biblioteca.h"
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kItens = 20;
// Statements of one sale: order, header, change, 20 x (item + completion), header's condition, two deletes of
// the old installments, the bank account, the installment.
constexpr int kComandos = 3 + 2 * kItens + 5;

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    for (int i = 0; i < kItens; ++i) {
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

fechamento::TFecharVendaCabecalho Cabecalho()
{
    fechamento::TFecharVendaCabecalho c;
    c.TipoTela = "VendaFrenteCaixa";
    c.TipoTelaChamador = "Venda";
    c.TelaVendasAberta = true;
    c.CodClie = "000123";
    c.Condicao = c.ParcelasCondicao = "01";
    c.TipoDoc = "1";
    c.Bruto = c.Liquido = Currency(10 * kItens);
    c.Troco = Currency(1);
    c.Operador = 5;
    return c;
}

std::vector<fechamento::TFecharVendaItem> Itens()
{
    std::vector<fechamento::TFecharVendaItem> itens(kItens);
    for (int i = 0; i < kItens; ++i) {
        itens[size_t(i)].CodProd = Bench_CodigoDoCatalogo(i);
        itens[size_t(i)].Numero = "001";
        itens[size_t(i)].Qtdade = Currency(1);
        itens[size_t(i)].Preco = itens[size_t(i)].Venda = itens[size_t(i)].Total = Currency(10);
        itens[size_t(i)].Cst = "0102";
        itens[size_t(i)].ProdIcm = 18;
    }
    return itens;
}

void Camada(benchmark::State& st)
{
    const auto cab = Cabecalho();
    const auto parcelas = fechamento::ParcelasDaCondicao(cab.Liquido, 1, {}, shell::vDataHoje, "1", "DINHEIRO", 1);
    for (auto _ : st) {
        auto itens = Itens();
        const auto r = fechamento::FecharVenda_Gravar(shell::DMMaster->IBCTransaction_Venda, cab, itens, parcelas);
        if (!r.Gravada)
            st.SkipWithError("not saved");
    }
}

std::string Texto(Firebird::ThrowStatusWrapper& status, ComandoDireto& c, unsigned i)
{
    const unsigned char* p = c.msgSaida.data() + c.saida->getOffset(&status, i);
    uint16_t n = 0;
    std::memcpy(&n, p, sizeof n);
    return std::string(reinterpret_cast<const char*>(p + sizeof n), n);
}

void Executar(Firebird::ThrowStatusWrapper& status, ComandoDireto& c, Firebird::ITransaction* tr,
              const std::vector<std::string>& valores)
{
    c.Textos(status, valores);
    c.cmd->execute(&status, tr, c.entrada, c.msgEntrada.data(), c.saida, c.msgSaida.data());
}

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    try {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
        auto v = [](int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; };
        ComandoDireto pedido(status, anexo, tr,
                             "select NOVO_PEDIDO from INCLUIR_PEDIDO('1', null, " + v(20) + ", 0, 0, " + v(10) +
                                 ", '01', '01', '000123', '5', 0, 0, '001', '1', '', " + v(10) + ", '', " + v(10) +
                                 ", " + v(10) + ", " + v(20) + ", '', '', '', -1, 0, " + v(5) + ")");
        ComandoDireto cabecalho(status, anexo, tr,
                                "update pedi01 set desc2=" + v(10) + ", Banco=" + v(4) + ", Frete=" + v(20) +
                                    ", OBSP2=" + v(40) + ", Dta_Fatu=" + v(10) + ", FidelidadeVlBonus=" + v(20) +
                                    ", PrimOpr=" + v(2) + ", idtab=null where pedido=" + v(10));
        ComandoDireto troco(status, anexo, tr,
                            "delete from PEDI01_CPL where PEDIDO=" + v(10) + " and MODULO='GERAL' and CAMPO='TROCO'");
        ComandoDireto trocoGravar(status, anexo, tr,
                                  "update or insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values (" +
                                      v(10) + ", 'GERAL', 'TROCO', " + v(20) + ", 5) matching (PEDIDO, MODULO, CAMPO)");
        ComandoDireto item(status, anexo, tr,
                           "insert into MOVI01 (Pedido, CodUsr_EstAut, CST, Dta_Ped, Qtdade, QtdadeSol, Preco, PCusto,"
                           " Preco_Bruto, Desconto, Custo, Aliq_Icms, Loja, Tipo, NroItem, CodProd, Numero) values (" +
                               v(10) + ", null, " + v(4) + ", " + v(10) + ", " + v(20) + ", " + v(20) + ", " + v(20) +
                               ", 0, " + v(20) + ", 0, 0, " + v(20) + ", '01', '1', " + v(6) + ", " + v(5) + ", '001')");
        ComandoDireto completar(status, anexo, tr,
                                "update movi01 m set IdTab=Null where (m.pedido=" + v(10) + ") and (m.tipo='1')"
                                " and (m.codprod=" + v(5) + ") and (m.numero='001')");
        ComandoDireto condicao(status, anexo, tr, "update pedi01 set Condicao='01', TPG='1' where pedido=" + v(10));
        ComandoDireto rece(status, anexo, tr, "delete from Rece01 where pedido=" + v(10));
        ComandoDireto historico(status, anexo, tr, "delete from Historico_Rece01 where pedido=" + v(10));
        ComandoDireto conta(status, anexo, tr, "select first 1 CONTA from PARAM01");
        ComandoDireto parcela(status, anexo, tr,
                              "insert into RECE01 (Pedido, Parcela, Loja, BANCO, CodClie, TIPODOC, TipoDoc_TpDoc, DATA,"
                              " VL_DEVI, Vl_Desc, DTA_VENCI, VL_PAGO, DTA_PAGTO, Usuario_Incl) values (" +
                                  v(10) + ", '001', '01', " + v(10) + ", '000123', '1', 1, " + v(10) + ", " + v(20) +
                                  ", 0, " + v(10) + ", " + v(20) + ", " + v(10) + ", 5)");
        const std::string dia = "2026-03-14", total = std::to_string(10 * kItens);
        const std::string chave = core::Pedido_ChaveDoDia(shell::vCfg_LOJA, shell::vDataHoje);
        for (auto _ : st) {
            Executar(status, pedido, tr, {total, dia, chave, dia, dia, total, "09:05"});
            const std::string numero = Texto(status, pedido, 0);
            Executar(status, cabecalho, tr, {"3", "5202", "0", "Venda=Versão Fc", dia, "0", "0", numero});
            Executar(status, troco, tr, {numero});
            Executar(status, trocoGravar, tr, {numero, "1.00"});
            for (int i = 0; i < kItens; ++i) {
                const std::string cod = Bench_CodigoDoCatalogo(i);
                Executar(status, item, tr, {numero, "000", dia, "1", "1", "10", "10", "18", std::to_string(i + 1), cod});
                Executar(status, completar, tr, {numero, cod});
            }
            Executar(status, condicao, tr, {numero});
            Executar(status, rece, tr, {numero});
            Executar(status, historico, tr, {numero});
            conta.Linhas(status, tr);
            Executar(status, parcela, tr, {numero, "0001", dia, total, dia, total, dia});
            tr->commitRetaining(&status);
        }
        for (ComandoDireto* c : {&pedido, &cabecalho, &troco, &trocoGravar, &item, &completar, &condicao, &rece,
                                 &historico, &conta, &parcela})
            c->Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    } catch (const FbException& e) {
        char texto[1024];
        mestre->getUtilInterface()->formatStatus(texto, sizeof texto, e.getStatus());
        st.SkipWithError(texto);
    }
    status.dispose();
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_fechamento", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vCodUsr = 5;
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vLoja01_UF.at(1) = "SP";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vLojaMod_frmEncomendas = false;
        std::unique_ptr<shell::TDMMaster> dm(NovoForm<shell::TDMMaster>(nullptr));
        shell::DMMaster = dm.get();
        dm->IBServer.Connect();

        benchmark::RegisterBenchmark("Venda20Itens/FecharVenda_Gravar", Camada)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Venda20Itens/Direta", Direto, &arquivo)->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        relator.Razao("Venda20Itens/FecharVenda_Gravar", "Venda20Itens/Direta", 0, kComandos);
        std::printf("(goal <= 1.5 x)\n");

        dm->IBServer.Disconnect();
        shell::DMMaster = nullptr;
        dm.reset();
        shell::vConfigServer = nullptr;
    });
}
