// What the closings print around a saved sale, on an NFC-e station's receipt printer (the emulator, which turns
// each job into the thermal printer's bytes): the employee-withdrawal receipts of a sale paid with three withdrawal
// installments, read from the database; the consignment declaration of a 30-item consigned order reprinted, its
// items read from the database; and the quick closing's store copies of four payments (two cards printed twice,
// a PIX and a payment link once, their order and payment markers put in). Beside each, the same work through the
// bare client interface (the same statement prepared once, its rows fetched) and the bare translation of the same
// lines into the printer's bytes; the receipts' lines are laid out by the same routines, our own text that no
// library makes. The ratios are printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "core/bibliotecaNumeros.h"
#include "fechamento/uConsignadoPesquisa.h"
#include "fechamento/uFecharVendaDeclaracoes.h"
#include "fechamento/uFecharVendaRecibos.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/EscPos.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "vendas/uArqAutoSave.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kPedidoVale = "0100000900";
const char* const kPedidoConsignado = "0100000901";
constexpr int kItensConsignados = 30;

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    std::vector<std::string> sql = {
        "insert into PARAM01 (EMPRESA) values ('LOJA MODELO LTDA')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('1', 'DINHEIRO', 1, 'A')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('8', 'VALE A', 5, 'A')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('9', 'VALE B', 5, 'A')",
        "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000123', 'JOSE', 'D')",
        "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('0100000900', "
        "'001', '1', '000123', '2026-03-14', '2026-03-14', 10)",
    };
    for (int i = 2; i <= 4; ++i)
        sql.push_back("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values "
                      "('0100000900', '00" + std::to_string(i) + "', '" + (i % 2 ? "8" : "9") +
                      "', '000123', '2026-03-14', '2026-0" + std::to_string(i + 2) + "-14', " +
                      std::to_string(100 * i) + ".50)");
    for (int i = 0; i < kItensConsignados; ++i) {
        const std::string cod = Bench_CodigoDoCatalogo(i);
        sql.push_back("insert into PROD01 (CODPROD, DESCR, UN, VENDA) values ('" + cod + "', 'PRODUTO CONSIGNADO " +
                      std::to_string(i) + "', '1', 12.5)");
        sql.push_back("insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('" + cod + "', '001', '789" +
                      std::to_string(1000000 + i) + "')");
        sql.push_back("insert into MOVI01 (PEDIDO, LOJA, NROITEM, TIPO, CODPROD, NUMERO, PRECO, QTDADE, QTDADESOL) values ('" +
                      std::string(kPedidoConsignado) + "', '01', " + std::to_string(i + 1) + ", 'K', '" + cod +
                      "', '001', 12.5, " + std::to_string(1 + i % 3) + ", 0)");
    }
    for (const std::string& s : sql)
        c.ExecSQL(s);
    c.Disconnect();
}

// The station as the receipts see it: an NFC-e station with a thermal receipt printer, two TEF copies.
void Estacao()
{
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFCePrint_Windows = "";
    shell::vCfg_POSSUI_IF = "N";
    shell::vCfg_IF = 0;
    shell::vCfg_NFCe = true;
    shell::vCfg_SAT = false;
    shell::vCfg_COPIAS_TEF = 2;
    shell::vCfg_COPIAS_ORCAMENTO = 1;
    shell::vEmpresa = "LOJA MODELO LTDA";
}

// The printer's bytes the emulator makes, dropped between iterations so that they do not pile up.
size_t BytesImpressos()
{
    TImpressoraReciboEmulador& e = ImpressoraRecibo_Emulador();
    const size_t n = e.Bytes().size();
    e.Reiniciar();
    return n;
}

// The bare translation of one job: the printer's reset and the lines' bytes, pCopias times.
struct ImpressoraDireta {
    TEscPosTradutor tradutor{[] {
        TEscPosConfig c;
        c.Modelo = ppEscPosEpson;
        c.Colunas = 48;
        return c;
    }()};
    std::string bytes;
    // Each copy as the receipt routine sends it: the reset and the stored logo, the lines, four blank lines, the cut.
    void Imprimir(const std::vector<std::string>& pLinhas, int pCopias = 1)
    {
        std::string texto = "</zera>\n</ce></logo></ae>\n";
        for (const std::string& l : pLinhas)
            texto += l + "\n";
        texto += "\n\n\n\n</corte>\n";
        for (int i = 0; i < pCopias; ++i)
            bytes += tradutor.Inicio() + tradutor.Traduzir(texto);
    }
    size_t Tirar()
    {
        const size_t n = bytes.size();
        bytes.clear();
        return n;
    }
};

// Column i of the fetched row as text (every column of the bare statements is a VARCHAR); empty when null.
std::string Coluna(Firebird::ThrowStatusWrapper& status, ComandoDireto& c, unsigned i)
{
    const unsigned char* m = c.msgSaida.data();
    int16_t nulo = 0;
    std::memcpy(&nulo, m + c.saida->getNullOffset(&status, i), sizeof nulo);
    if (nulo)
        return {};
    uint16_t n = 0;
    const unsigned char* p = m + c.saida->getOffset(&status, i);
    std::memcpy(&n, p, sizeof n);
    return std::string(reinterpret_cast<const char*>(p + sizeof n), n);
}

TDateTime Data(const std::string& iso)
{
    return iso.size() < 10 ? 0
                           : EncodeDate(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)),
                                        std::stoi(iso.substr(8, 2)));
}

// ---- the employee-withdrawal receipts (one per withdrawal installment)

fechamento::TReciboVenda VendaDoVale()
{
    return fechamento::ReciboVenda_Montar(kPedidoVale, "", "000123", "JOSE", "12345678909");
}

void ValeCamada(benchmark::State& st)
{
    const fechamento::TReciboVenda v = VendaDoVale();
    size_t bytes = 0;
    for (auto _ : st) {
        if (!fechamento::ECF_CupomVale_Imprimir(nullptr, v, {"1", "5"}, {1, 3}))
            st.SkipWithError("not printed");
        bytes = BytesImpressos();
    }
    st.counters["bytes"] = double(bytes);
}

void ValeDireto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    const fechamento::TReciboVenda v = VendaDoVale();
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        ComandoDireto q(status, anexo, tr,
                        "select cast(r.PARCELA as varchar(3)), cast(r.DATA as varchar(24)), "
                        "cast(r.DTA_VENCI as varchar(24)), cast(r.VL_DEVI as varchar(24)), "
                        "cast(t.DESCRICAO as varchar(40))\r\nfrom RECE01 r\r\ninner join TIPO_DOC t on (t.CODIGO = "
                        "r.TIPODOC)\r\nwhere (r.PEDIDO = cast(? as varchar(15))) and (t.TP_DOC = 5)\r\n"
                        "order by t.DESCRICAO, r.PARCELA");
        ImpressoraDireta impressora;
        size_t bytes = 0;
        for (auto _ : st) {
            q.Textos(status, {kPedidoVale});
            std::vector<fechamento::TReciboValeParcela> parcelas;
            IResultSet* rs = q.cmd->openCursor(&status, tr, q.entrada, q.msgEntrada.data(), q.saida, 0);
            while (rs->fetchNext(&status, q.msgSaida.data()) == IStatus::RESULT_OK)
                parcelas.push_back({Coluna(status, q, 4), Coluna(status, q, 0), Data(Coluna(status, q, 1)),
                                    Data(Coluna(status, q, 2)), Currency::DeDouble(std::stod(Coluna(status, q, 3)))});
            rs->close(&status);
            if (parcelas.empty())
                st.SkipWithError("no installments");
            impressora.Imprimir(fechamento::ValeFuncionario_LinhasFechamento(v, parcelas, 48));
            bytes = impressora.Tirar();
        }
        st.counters["bytes"] = double(bytes);
        q.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

// ---- the consignment declaration reprinted

fechamento::TConsignadoDeclaracao Declaracao()
{
    fechamento::TConsignadoDeclaracao d;
    d.Reimpressao = true;
    d.Colunas = fechamento::dcRapido;
    d.Cliente = {"JOSE", "12345678909", "RUA A, 10", "CENTRO", "SANTOS", "SP", "(13) 98888-7777"};
    d.Desconto = Currency(5);
    d.Liquido = Currency(700);
    d.Pedido = kPedidoConsignado;
    d.Vendedor = "VENDEDORA ANA";
    return d;
}

void ConsignadoCamada(benchmark::State& st)
{
    size_t bytes = 0;
    for (auto _ : st) {
        TIBCQuery q(shell::DMMaster->IBServer);
        if (!fechamento::ConsignadoItens_Abrir(q, kPedidoConsignado))
            st.SkipWithError("not read");
        fechamento::TConsignadoDeclaracao d = Declaracao();
        d.Itens = fechamento::ConsignadoDeclaracao_ItensDaTabela(q);
        if (!fechamento::ConsignadoDeclaracao_Imprimir(
                nullptr, fechamento::ConsignadoDeclaracao_Linhas(d, fechamento::Declaracao_Largura())))
            st.SkipWithError("not printed");
        bytes = BytesImpressos();
    }
    st.counters["bytes"] = double(bytes);
}

void ConsignadoDireto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        // The screen's statement, its columns as texts.
        ComandoDireto q(status, anexo, tr,
                        "select cast(m.CodProd as varchar(5)), cast(m.Numero as varchar(3)), "
                        "cast(pr.Descr as varchar(80)), cast(m.Preco as varchar(24)), cast(m.Qtdade as varchar(24)),"
                        "\r\n  cast(m.Pedido as varchar(15)), m.NroItem, m.Tipo, m.Dta_Ped, pr.Refe, pr.Un, "
                        "m.QtdadeSol,\r\n"
                        "  coalesce((select cast(list(q.CodBarra, ';') as varchar(4000)) from QTDA01 q\r\n"
                        "            where q.CodProd=m.CodProd and q.Numero=m.Numero and q.CodBarra<>''), '') || ';' "
                        "||\r\n"
                        "  coalesce((select cast(list(d.Defeito, ';') as varchar(4000)) from DEVI01 d\r\n"
                        "            where d.CodProd=m.CodProd and d.CodClie=m.Numero and d.Defeito<>''), '')\r\n"
                        "from MOVI01 m\r\n  inner join PROD01 pr on (pr.CodProd=m.CodProd)\r\n"
                        "where (m.Pedido = cast(? as varchar(15))) and (m.Tipo='K')\r\n"
                        "order by m.Pedido, pr.Descr, m.CodProd, m.Numero, m.NroItem");
        ImpressoraDireta impressora;
        size_t bytes = 0;
        for (auto _ : st) {
            q.Textos(status, {kPedidoConsignado});
            fechamento::TConsignadoDeclaracao d = Declaracao();
            IResultSet* rs = q.cmd->openCursor(&status, tr, q.entrada, q.msgEntrada.data(), q.saida, 0);
            while (rs->fetchNext(&status, q.msgSaida.data()) == IStatus::RESULT_OK)
                d.Itens.push_back({Coluna(status, q, 0) + Coluna(status, q, 1), Coluna(status, q, 2),
                                   core::ArredondaCurr(Currency::DeDouble(std::stod(Coluna(status, q, 3))), 2),
                                   Currency::DeDouble(std::stod(Coluna(status, q, 4)))});
            rs->close(&status);
            if (d.Itens.size() != size_t(kItensConsignados))
                st.SkipWithError("items missing");
            impressora.Imprimir(fechamento::ConsignadoDeclaracao_Linhas(d, 48));
            bytes = impressora.Tirar();
        }
        st.counters["bytes"] = double(bytes);
        q.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

// ---- the quick closing's store copies of the payments

struct Pagamento {
    int tpDoc;
    const char *loja, *cliente;
    bool cancelado;
};
const Pagamento kPagamentos[] = {
    {1, "", "", false},
    {4, "VIA LOJA CARTAO DE CREDITO\r\nVISA ****1234\r\nAUT 123456", "VIA CLIENTE CARTAO DE CREDITO", false},
    {4, "VIA LOJA CARTAO DE DEBITO\r\nMASTER ****9876\r\nAUT 654321", "VIA CLIENTE CARTAO DE DEBITO", false},
    {112, "PIX RECEBIDO\r\nPEDIDO <pPedido> PARCELA <pParcela>", "VIA CLIENTE PIX", false},
    {101, "LINK DE PAGAMENTO\r\n<pPedido>-<pParcela>", "", false},
    {4, "VIA LOJA CANCELADA", "VIA CLIENTE CANCELADA", true},
};

void TefCamada(benchmark::State& st)
{
    vendas::vArqAutoSave_FrenteDeCaixaPendente = false;
    std::unique_ptr<fechamento::TFrmFecharVendaRapido> form(NovoForm<fechamento::TFrmFecharVendaRapido>(nullptr));
    fechamento::FrmFecharVendaRapido = form.get();
    form->FPedido = kPedidoVale;
    TVirtualTable& t = form->cdsFormaPagamento;
    int nro = 0;
    for (const Pagamento& p : kPagamentos) {
        t.Append();
        t.FieldByName("NroItem").AsInteger(++nro);
        t.FieldByName("lkTipoDocTpDoc").AsInteger(p.tpDoc);
        t.FieldByName("Valor").AsCurrency(Currency(10));
        t.FieldByName("TefCupomLoja").AsString(p.loja);
        t.FieldByName("TefCupomCliente").AsString(p.cliente);
        t.FieldByName("StsCancel").AsBoolean(p.cancelado);
        t.Post();
    }
    size_t bytes = 0, cliente = 0;
    for (auto _ : st) {
        // Each sale's rows hold their receipts with the markers.
        st.PauseTiming();
        int i = 0;
        for (t.First(); !t.Eof(); t.Next(), ++i) {
            t.Edit();
            t.FieldByName("TefCupomLoja").AsString(kPagamentos[i].loja);
            t.Post();
        }
        st.ResumeTiming();
        std::string texto;
        int qt = 0;
        if (!form->TefComprovantesImprimir(form.get(), texto, qt) || qt != 4)
            st.SkipWithError("not printed");
        bytes = BytesImpressos();
        cliente = texto.size();
    }
    st.counters["bytes"] = double(bytes);
    st.counters["cliente"] = double(cliente);
    fechamento::FrmFecharVendaRapido = nullptr;
}

void Substituir(std::string& s, const std::string& de, const std::string& por)
{
    for (size_t i = s.find(de); i != std::string::npos; i = s.find(de, i + por.size()))
        s.replace(i, de.size(), por);
}

void TefDireto(benchmark::State& st)
{
    ImpressoraDireta impressora;
    const std::string separador = fiscal::ImpTexto_Tracejado(fiscal::NFCePrint_ColunasCondensado(nullptr, 48));
    size_t bytes = 0, cliente = 0;
    for (auto _ : st) {
        std::string texto;
        int nro = 0;
        for (const Pagamento& p : kPagamentos) {
            ++nro;
            const bool tef = p.tpDoc == 4 || p.tpDoc == 110 || p.tpDoc == 111 || p.tpDoc == 112 ||
                             (p.tpDoc >= 101 && p.tpDoc <= 104) || p.tpDoc == 121;
            if (p.cancelado || !tef)
                continue;
            const bool unica = tef && p.tpDoc != 4 && p.tpDoc != 112;
            std::string loja = p.loja;
            if (unica) {
                Substituir(loja, "<pPedido>", kPedidoVale);
                Substituir(loja, "<pParcela>", std::to_string(nro));
            }
            if (!texto.empty())
                texto += "\r\n";
            texto += std::string(p.cliente) + "\r\n" + separador;
            if (!Trim(loja).empty())
                impressora.Imprimir({loja}, unica ? 1 : shell::vCfg_COPIAS_TEF);
        }
        bytes = impressora.Tirar();
        cliente = texto.size();
    }
    st.counters["bytes"] = double(bytes);
    st.counters["cliente"] = double(cliente);
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_recibos", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        Bench_SemEscritaForcada(arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Estacao();
        // The printing routine's pause after each job is the printer's time, not the program's.
        RelogioDeTeste relogio(shell::vDataHoje + 0.5);
        Relogio::Definir(&relogio);
        ImpressoraRecibo_Definir(nullptr);
        Bench_Modulos modulos;
        if (!vendas::ArqAutoSave_Iniciar(vendas::tFileFrenteDeCaixa) ||
            !vendas::ArqAutoSave_Pedi01Adicionar(vendas::tFileFrenteDeCaixa, "", shell::vDataHoje))
            throw std::runtime_error("the sale's recovery file was not made");

        benchmark::RegisterBenchmark("Vale_3Parcelas/ECF_CupomVale", ValeCamada)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Vale_3Parcelas/Direta", ValeDireto, &arquivo)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Consignado_30Itens/Declaracao", ConsignadoCamada)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Consignado_30Itens/Direta", ConsignadoDireto, &arquivo)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Rapido_4Pagamentos/TefComprovantes", TefCamada)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Rapido_4Pagamentos/Direta", TefDireto)->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        Relogio::Definir(nullptr);
        std::printf("\nRatio to the bare client interface and the bare translation to the printer's bytes (same "
                    "program, same run, same lines):\n");
        relator.Razao("Vale_3Parcelas/ECF_CupomVale", "Vale_3Parcelas/Direta", 0);
        relator.Razao("Consignado_30Itens/Declaracao", "Consignado_30Itens/Direta", 0);
        relator.Razao("Rapido_4Pagamentos/TefComprovantes", "Rapido_4Pagamentos/Direta", 0);
    });
}
