// A 20-item till sale paid in cash, from the OK of the closing screen to its NFC-e's receipt: the real sales screen
// (offscreen) holds the 20 items, F10 opens the closing screen, its fields are filled as the cashier leaves them and
// its OK is timed through the installments window (confirmed) to the receipt printer's bytes: the save, the
// document built from the items with their taxes written to MOVI01, its number taken, stored in NOTA01, signed,
// sent to a tax authority on loopback that authorises it at once, recorded, its receipt text handed to the receipt
// printer, its PDF written. A second case starts at the closing's save instead of the OK. Beside them the bare work
// of the same run: the save's statements and the document's (20 item-tax updates, the note's number from its
// counter, the note's row stored and its answer recorded, each with the order's key) through the bare client
// interface, committed at the road's points (the save, the item taxes, the number, the stored note, the recorded
// answer); the signature of the same document by the bare signature library; its lot sent by the bare HTTP client
// to the same loopback authority with the same certificate, its protocol read by the bare XML library; and the
// receipt's lines and QR code drawn into a PDF by the same toolkit. The ratios are printed at the end, with the rows
// each side wrote per sale, read from the monitoring tables, to show both sides write the same.
#include "AssinaturaDireta.h"
#include "ComandoDireto.h"
#include "DocumentoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "ServicosNFeDeBench.h"
#include "VendaDireta.h"
#include "core/biblioteca.h"
#include "core/uFrmMensagens.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaNFCe.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include "vendas/CupomEntradaDeTeste.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendas.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kItens = 20;
constexpr const char* kSenha = "senha-do-bench-nfce";
// Statements of the bare save (VendaDireta.h: the order, its header, change, 20 items and their completion, the
// condition, the installments cleared, the account read, the installment) and of the document: 20 item taxes, the
// note's number (its counter row locked, then moved), the note stored with the order's key and taxes, its answer
// recorded with the order's key and taxes again, as the closing's road writes them.
constexpr int kComandos = (4 + 2 * kItens + 5) + (kItens + 6);

std::string Hex(const std::string& bytes)
{
    std::string h;
    for (unsigned char c : bytes) {
        h += "0123456789ABCDEF"[c >> 4];
        h += "0123456789ABCDEF"[c & 15];
    }
    return h;
}

void Carregar(const std::string& arquivo, const std::string& pfx)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    for (int i = 0; i < kItens; ++i) {
        const std::string cod = Bench_CodigoDoCatalogo(i);
        c.ExecSQL("insert into PROD01 (CODPROD, DESCR, NCM, SIT_TRIB, PRODICM, ICMI) values ('" + cod +
                  "', 'PRODUTO', '96081000', '0102', 18, 12)");
        c.ExecSQL("insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('" + cod + "', '001', 1000000, 1000000)");
    }
    for (const std::string& sql : {
             std::string("insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO')"),
             std::string("insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0001', "
                         "'CAIXA', 0, 'A', '01')"),
             std::string("insert into CLIE01 (CODCLIE, NOME, UF, FRETEPORCONTA, CPF, CODAREA, LIMITE, SIGLA, CEP, BAIRRO, "
                         "ENDE) values ('000123', 'JOSE', 'SP', 'D', '', '001', 0, 'A', '01001000', 'SE', "
                         "'PRACA DA SE')"),
             std::string("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, "
                         "PERC_COMIS) values ('001', '01', 'A VISTA', 1, 0, 'N', 0, 0, 0)"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, "
                         "VER_VENDA) values ('1', 'DINHEIRO', 0, 'N', 1, 'A', '', 'S')"),
             std::string("insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')"),
             std::string("insert into CAD_UF values ('35', 'SAO PAULO', 'SP')"),
             "insert into LOJA01 (CODLOJA, RAZAO_SOCIAL, CNPJ, INSCR, UF, COD_UF, COD_CIDA, CIDADE, ENDERECO, BAIRRO, "
             "NUMERO, CEP, TELEFONE, NFECERT_ARQUIVO) values ('01', 'LOJA CENTRO LTDA', '12345678000195', "
             "'111222333444', 'SP', '35', '3550308', 'SAO PAULO', 'AV PAULISTA', 'BELA VISTA', '1000', '01310100', "
             "'1132323232', x'" + Hex(pfx) + "')"})
        c.ExecSQL(sql);
    c.Disconnect();
}

// The rows written so far (inserted, updated, deleted) per table by every other attachment still open on the
// file, triggers' writes included: read from the monitoring tables on an attachment of its own.
using TGravacoes = std::map<std::string, int64_t>;
TGravacoes Gravacoes(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TGravacoes g;
    {
        TIBCQuery q(c);
        q.SQL("select trim(t.MON$TABLE_NAME) as TABELA, sum(r.MON$RECORD_INSERTS + r.MON$RECORD_UPDATES + "
              "r.MON$RECORD_DELETES) as N from MON$TABLE_STATS t join MON$ATTACHMENTS a on a.MON$STAT_ID = "
              "t.MON$STAT_ID join MON$RECORD_STATS r on r.MON$STAT_ID = t.MON$RECORD_STAT_ID where "
              "a.MON$ATTACHMENT_ID <> current_connection and t.MON$TABLE_NAME not starting with 'RDB$' and "
              "t.MON$TABLE_NAME not starting with 'MON$' group by 1");
        q.Open();
        for (; !q.Eof(); q.Next())
            g[q.FieldByName("TABELA").AsString()] = q.FieldByName("N").AsLargeInt();
        q.Close();
    }
    c.Disconnect();
    return g;
}

// What one iteration of a run wrote: the difference of two readings over the iterations.
struct TGravacoesPorVenda {
    std::map<std::string, double> tabelas;
    double total = 0;
    void Medir(const TGravacoes& antes, const TGravacoes& depois, int64_t iteracoes)
    {
        tabelas.clear();
        total = 0;
        if (iteracoes <= 0)
            return;
        for (const auto& [t, n] : depois) {
            const auto a = antes.find(t);
            const double d = double(n - (a == antes.end() ? 0 : a->second)) / double(iteracoes);
            if (d > 0) {
                tabelas[t] = d;
                total += d;
            }
        }
    }
    void Imprimir(const char* lado) const
    {
        std::printf("%-16s %6.1f rows written per sale:", lado, total);
        for (const auto& [t, n] : tabelas)
            std::printf(" %s %.1f", t.c_str(), n);
        std::printf("\n");
    }
};

struct Cenario {
    std::vector<fechamento::TFecharVendaParcela> parcelas;
    std::vector<fechamento::TNFCeItem> itens;
    int numero = 500000;  // apart from the numbers the station gives the screen's notes
    int numeroDireto = 100000;
    size_t bytesImpressos = 0;
    std::string rascunho;          // a document of the sale before its signature, for the bare library
    xmlSecKeyPtr chave = nullptr;  // the bare library's key, from the same PKCS#12
    EnvioDireto envio;             // the same authority, certificate and trusted root for the bare send
    std::vector<std::string> linhas;  // the DANFCe's lines as the receipt printer got them, for the bare PDF
    std::string pastaPdf;
    const std::string* arquivo = nullptr;
    TGravacoesPorVenda gravadasTela, gravadasGravacao, gravadasDireta;
};

std::vector<fechamento::TNFCeItem> ItensDoDocumento()
{
    std::vector<fechamento::TNFCeItem> itens(kItens);
    for (int i = 0; i < kItens; ++i) {
        auto& it = itens[size_t(i)];
        it.CodProd = Bench_CodigoDoCatalogo(i);
        it.Numero = "001";
        it.Descr = "PRODUTO " + it.CodProd;
        it.Ncm = "96081000";
        it.SitTrib = "0102";
        it.Qtdade = 1;
        it.Preco = it.PrecoBruto = it.PrecoTotal = Currency(10);
        it.ProdIcm = 18;
    }
    return itens;
}

// One sale: saved, issued, authorised, its receipt printed.
bool VenderEEmitir(Cenario& c, std::string& pedido)
{
    auto itens = Bench_ItensDeVenda(kItens);
    const auto r = fechamento::FecharVenda_Gravar(shell::DMMaster->IBCTransaction_Venda, Bench_CabecalhoDeVenda(kItens),
                                                  itens, c.parcelas);
    if (!r.Gravada)
        return false;
    pedido = r.Pedido;
    fechamento::TNFCeEmissao e;
    e.Itens = c.itens;
    e.Parcelas = {{Currency(10 * kItens), shell::vDataHoje, "DINHEIRO", "", "", ""}};
    e.NumNota = std::to_string(++c.numero);
    fechamento::TNFCeVenda& v = e.Venda;
    v.Pedido = r.Pedido;
    v.Loja = "01";
    v.CodClie = "000123";
    v.Vendedor = "CAIXA";
    v.VrPago = Currency(10 * kItens + 1);
    v.Troco = Currency(1);
    v.TotalLiquido = Currency(10 * kItens);
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    return fechamento::FecharVendaNFCe_Gravar(nullptr, e, recibo, cpf) && !e.NFeChave.empty();
}

void Camada(benchmark::State& st, Cenario* c)
{
    const TGravacoes antes = Gravacoes(*c->arquivo);
    for (auto _ : st) {
        std::string pedido;
        if (!VenderEEmitir(*c, pedido))
            st.SkipWithError("not issued");
    }
    c->gravadasGravacao.Medir(antes, Gravacoes(*c->arquivo), int64_t(st.iterations()));
}

// The sales screen with the 20 items of the sale, in the catalogue's order.
void ItensNaTela(vendas::TfrmVendas& tela)
{
    for (int i = 0; i < kItens; ++i) {
        const std::string cod = Bench_CodigoDoCatalogo(i);
        auto e = CupomEntradaDeTeste(cod + "001", "PRODUTO " + cod, "UN", Currency(1), Currency(10), Currency(10));
        // The product's tax data, as a scan reads it from PROD01.
        e.Ncm = "96081000";
        e.SitTrib = "0102";
        e.ProdIcm = 18;
        e.Icmi = 12;
        if (!tela.CupomFiscal_AddListView(e))
            throw std::runtime_error("an item did not reach the sales screen");
    }
}

// F10 on the sales screen: the closing screen opens, its fields filled as the keyboard leaves them, and its OK
// clicked; the installments window ("Contas a Receber") confirmed. Only the OK is timed when st is given. True when
// the sale was closed (the screen back to an empty sale).
bool FecharPeloOK(vendas::TfrmVendas& tela, benchmark::State* st)
{
    bool fechou = false;
    ModalTeste::Registrar<fechamento::TfrmFecharVenda>([&](fechamento::TfrmFecharVenda& f) {
        f.CodVendedor->Text("1");
        f.CodVendedorExit(f.CodVendedor);
        f.edCodClie->Text("123");
        f.edCodClieExit(f.edCodClie);
        f.CodCondicao->Text("01");
        f.CodCondicaoExit(f.CodCondicao);
        f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf("DINHEIRO"));
        f.VrPagoEnter(f.VrPago);
        f.VrPago->Value(Currency(10 * kItens + 1));
        f.VrPagoExit(f.VrPago);
        ModalTeste::Registrar<fechamento::TfrmParcelasDaVenda>(
            [](fechamento::TfrmParcelasDaVenda& p) { ModalTeste::Clicar(*p.btnSair); });
        if (st)
            st->ResumeTiming();
        ModalTeste::Clicar(*f.spOK);
        if (st)
            st->PauseTiming();
        fechou = f.ModalResult() == mrOk;
        if (!fechou)
            f.ModalResult(mrCancel);
    });
    tela.edProduto->PressionarTecla(VK_F10);
    QApplication::processEvents();
    return fechou && tela.Cupom.Vazio();
}

void Tela(benchmark::State& st, Cenario* c, vendas::TfrmVendas* tela)
{
    const TGravacoes antes = Gravacoes(*c->arquivo);
    for (auto _ : st) {
        st.PauseTiming();
        ItensNaTela(*tela);
        const size_t antes = c->bytesImpressos;
        const bool fechou = FecharPeloOK(*tela, &st);
        if (!fechou || c->bytesImpressos == antes) {
            st.SkipWithError("the sale was not closed and its receipt not printed");
            st.ResumeTiming();
            break;
        }
        st.ResumeTiming();
    }
    c->gravadasTela.Medir(antes, Gravacoes(*c->arquivo), int64_t(st.iterations()));
}

void Direto(benchmark::State& st, Cenario* c)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *c->arquivo);
        ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
        TVendaDireta venda(status, anexo, tr, kItens);
        auto v = [](int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; };
        ComandoDireto imposto(status, anexo, tr,
                              "update MOVI01 set CFOP = " + v(4) + ", VL_BC = " + v(20) + ", ALIQ_ICMS = " + v(20) +
                                  ", VL_ICMS = " + v(20) + ", VL_BC_ICMS_ST = 0, ALIQ_ST = 0, VL_ICMS_ST = 0, "
                                  "VL_BC_PIS_COFINS = " + v(20) + ", ALIQ_PIS = " + v(20) + ", VL_PIS = " + v(20) +
                                  ", ALIQ_COFINS = " + v(20) + ", VL_COFINS = " + v(20) + " where PEDIDO = " + v(10) +
                                  " and LOJA = '01' and CODPROD = " + v(5) + " and NUMERO = '001' and TIPO = '1' "
                                  "and PRECO = 10 and QTDADE = 1 and CST = '000'");
        ComandoDireto nota(status, anexo, tr,
                           "update or insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, HORA, CHAVE, XML) values (" +
                               v(10) + ", " + v(9) + ", '65', '2026-03-14', '09:05:07', " + v(44) +
                               ", " + "cast(? as varchar(32000) character set none)" + ") matching (PEDIDO, NUMERO)");
        ComandoDireto resposta(status, anexo, tr,
                               "update NOTA01 set XMLDEST = cast(? as varchar(32000) character set none), XMLSTATUS = " + v(120) +
                                   " where PEDIDO = " + v(10));
        // The note's number taken from the station's counter, its row locked first, as the closing takes it.
        const std::string seqOnde = " where LOJA = " + v(2) + " and MODULO = " + v(10);
        ComandoDireto seqTravar(status, anexo, tr, "select SEQUENCIAL from GERA_SEQ" + seqOnde + " with lock");
        ComandoDireto seqSortear(status, anexo, tr,
                                 "update or insert into GERA_SEQ (LOJA, MODULO, SEQUENCIAL) values (" + v(2) + ", " +
                                     v(10) + ", (select coalesce(max(SEQUENCIAL), 0) from GERA_SEQ" + seqOnde +
                                     ") + 1) matching (LOJA, MODULO) returning SEQUENCIAL");
        ComandoDireto chavePedido(status, anexo, tr,
                                  "update PEDI01 set PEDIDOIMP = '65', NFE_CHAVE = " + v(44) + ", VL_ICMS = " + v(20) +
                                      ", VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0 where PEDIDO = " + v(10));
        const TGravacoes antes = Gravacoes(*c->arquivo);
        const std::string dia = "2026-03-14", total = std::to_string(10 * kItens);
        const std::string chaveDia = core::Pedido_ChaveDoDia(shell::vCfg_LOJA, shell::vDataHoje);
        int& n = c->numeroDireto;
        for (auto _ : st) {
            const std::string numero = venda.Vender(status, tr, dia, total, chaveDia);
            tr->commitRetaining(&status);
            for (int i = 0; i < kItens; ++i)
                Executar(status, imposto, tr,
                         {"5102", "10", "18", "1.8", "10", "0.65", "0.07", "3", "0.3", numero,
                          Bench_CodigoDoCatalogo(i)});
            // Committed where the closing's road commits: the item taxes, the note's number, the stored note with
            // the order's key, the recorded answer.
            tr->commitRetaining(&status);
            seqTravar.Textos(status, {"01", "NFCE"});
            seqTravar.Linhas(status, tr);
            Executar(status, seqSortear, tr, {"01", "NFCE", "01", "NFCE"});
            tr->commitRetaining(&status);
            const std::string assinado = AssinarDireto(c->rascunho, c->chave);
            const std::string nota9 = std::to_string(++n), chave = std::string(44 - nota9.size(), '3') + nota9;
            Executar(status, nota, tr, {numero, nota9, chave, assinado});
            Executar(status, chavePedido, tr, {chave, "36", numero});
            tr->commitRetaining(&status);
            // Sent to the same authority, its protocol joined to the document and recorded.
            std::string motivo;
            const std::string proc = ProtocoloDireto(assinado, EnviarLoteDireto(c->envio, nota9, assinado), motivo);
            Executar(status, resposta, tr, {proc, motivo, numero});
            Executar(status, chavePedido, tr, {chave, "36", numero});
            tr->commitRetaining(&status);
            PdfDireto(c->linhas, 80, c->pastaPdf + "/direta-" + nota9 + ".pdf");
        }
        c->gravadasDireta.Medir(antes, Gravacoes(*c->arquivo), int64_t(st.iterations()));
        venda.Liberar(status);
        for (ComandoDireto* k : {&imposto, &nota, &resposta, &chavePedido, &seqTravar, &seqSortear})
            k->Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_nfce_venda", [](const char* pasta) {
        // The work root (the recovery file's folder) is the run's own.
        setenv("MERVAN_HOME", (std::string(pasta) + "/raiz").c_str(), 1);
        CertificadoA1Falso certificado(pasta, kSenha, "12345678000195", 90L * 86400, true);
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo, certificado.Bytes());

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        setenv("MERVAN_CONFIG", (std::string(pasta) + "/Mervan.conf").c_str(), 1);
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLoja01_CNPJ.at(1) = "12345678000195";
        shell::vLojaPar_NFeCert_Senha.at(1) = kSenha;
        shell::vLojaPar_NFCeIdToken.at(1) = "000001";
        shell::vLojaPar_NFCeToken.at(1) = "CSC-DO-BENCH-NFCE";
        shell::vLojaPar_RegimeTributario.at(1) = 3;
        shell::vCfg_NFCe = true;
        shell::vNomeUsr = "CAIXA";
        shell::vUsrGerente = "N";
        shell::vCfg_POSSUI_IF = "N";
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        shell::vLojaMod_frmEncomendas = false;
        shell::vPastaNFePdf = std::string(pasta) + "/pdf";
        std::filesystem::create_directories(shell::vPastaNFePdf);
        AutoridadeFiscalFalsa autoridade;
        autoridade.ResponderAutorizacao(100);
        Bench_ServicosNFe(autoridade, pasta);

        auto modulos = std::make_unique<Bench_Modulos>();
        std::unique_ptr<nfe::TFBibliotecaACBrNFe> host(NovoForm<nfe::TFBibliotecaACBrNFe>(nullptr));
        nfe::FBibliotecaACBrNFe = host.get();

        Cenario c;
        c.arquivo = &arquivo;
        c.parcelas = fechamento::ParcelasDaCondicao(Currency(10 * kItens), 1, {}, shell::vDataHoje, "1", "DINHEIRO", 1);
        c.itens = ItensDoDocumento();
        // The receipt printer's bytes: the DANFCe's lines as they reach it.
        nfe::vNFeImpressoraCupom.Imprimir = [&c](TForm*, const std::string&, const std::vector<std::string>& linhas) {
            for (const std::string& l : linhas)
                c.bytesImpressos += l.size() + 2;
            if (c.linhas.empty())
                c.linhas = linhas;
        };
        c.envio = {autoridade.Url(AutoridadeFiscalFalsa::cAutorizacao), certificado.Bytes(), kSenha,
                   autoridade.Certificado()};
        c.pastaPdf = std::string(pasta) + "/pdf-direta";
        std::filesystem::create_directories(c.pastaPdf);

        // One issue outside the timing: it must be authorised and printed; its document, unsigned, for the bare
        // library.
        std::string pedido;
        if (!VenderEEmitir(c, pedido) || c.bytesImpressos == 0)
            throw std::runtime_error("the sale's NFC-e was not authorised and printed");
        // The till: the sales screen on an NFC-e station, its closing screens those of the program.
        std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
        fechamento::Registrar();
        // A message on the road is a fault of the run: shown on the console, answered OK.
        ModalTeste::RegistrarSempre<core::TfrmMensagens>([](core::TfrmMensagens& m) {
            std::fprintf(stderr, "message: %s\n", m.Texto().c_str());
            m.ModalResult(mrOk);
        });
        std::unique_ptr<vendas::TfrmVendas> tela(NovoForm<vendas::TfrmVendas>(nullptr));
        vendas::frmVendas = tela.get();
        tela->pForm_TipoTela = shell::TipoTela_VendaFrenteCaixa;
        tela->Show();
        QApplication::processEvents();
        // Sent once and authorised at once: a document the station refused would still reach the receipt after a
        // query that finds it at the authority.
        const auto consultas = [&autoridade] {
            size_t n = 0;
            for (const auto& p : autoridade.Pedidos())
                n += p.caminho != AutoridadeFiscalFalsa::cAutorizacao;
            return n;
        };
        {
            const size_t antes = c.bytesImpressos;
            ItensNaTela(*tela);
            if (!FecharPeloOK(*tela, nullptr) || c.bytesImpressos == antes || consultas() != 0)
                throw std::runtime_error("the sale closed by the closing screen's OK was not authorised and printed");
        }
        std::printf("20-item sale: NFC-e authorised by the loopback authority, %zu receipt bytes printed; requests:",
                    c.bytesImpressos);
        for (const auto& p : autoridade.Pedidos())
            std::printf(" %s", p.caminho.c_str());
        std::printf("\n");
        {
            TIBCQuery q(modulos->dm->IBServer);
            q.SQL("select XML from NOTA01 where PEDIDO = :PEDIDO");
            q.ParamByName("PEDIDO").AsString(pedido);
            q.Open();
            const std::string assinado = q.FieldByName("XML").AsString();
            q.Close();
            // The same element without its signature.
            const size_t i = assinado.find("<Signature ");
            const size_t f = assinado.find("</Signature>");
            c.rascunho = i == std::string::npos ? assinado : assinado.substr(0, i) + assinado.substr(f + 12);
        }
        dfe::Assinatura_Iniciar();
        const std::string pfx = certificado.Bytes();
        c.chave = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(pfx.data()),
                                               static_cast<xmlSecSize>(pfx.size()), xmlSecKeyDataFormatPkcs12, kSenha,
                                               nullptr, nullptr);
        if (!c.chave)
            throw std::runtime_error("the key was not read by the bare library");

        benchmark::RegisterBenchmark("NFCeVenda20/OKDoFechamento", Tela, &c, tela.get())
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("NFCeVenda20/DaGravacao", Camada, &c)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("NFCeVenda20/Direta", Direto, &c)->Unit(benchmark::kMillisecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface and signature library (same program, same run):\n");
        relator.Razao("NFCeVenda20/OKDoFechamento", "NFCeVenda20/Direta", 3, kComandos);
        relator.Razao("NFCeVenda20/DaGravacao", "NFCeVenda20/Direta", 3, kComandos);
        c.gravadasTela.Imprimir("OKDoFechamento");
        c.gravadasGravacao.Imprimir("DaGravacao");
        c.gravadasDireta.Imprimir("Direta");
        // Every sale of the run slows the next ones while an old transaction keeps their back versions: the
        // oldest transactions still of interest, beside the next one.
        {
            TIBCConnection m;
            esquema::Banco_Conectar(m, arquivo, {"SYSDBA", ""});
            TIBCQuery q(m);
            q.SQL("select d.MON$OLDEST_ACTIVE as OAT, d.MON$OLDEST_SNAPSHOT as OST, d.MON$NEXT_TRANSACTION as PROX, "
                  "(select count(*) from MON$TRANSACTIONS t where t.MON$ATTACHMENT_ID <> current_connection) as "
                  "ABERTAS from MON$DATABASE d");
            q.Open();
            std::printf("transactions at the end: oldest active %lld, oldest snapshot %lld, next %lld, %lld open\n",
                        (long long)q.FieldByName("OAT").AsLargeInt(), (long long)q.FieldByName("OST").AsLargeInt(),
                        (long long)q.FieldByName("PROX").AsLargeInt(), (long long)q.FieldByName("ABERTAS").AsLargeInt());
            q.Close();
            m.Disconnect();
        }
        if (const size_t n = consultas())
            std::printf("%zu requests to the authority were not sends: some documents were not authorised at once\n", n);
        xmlSecKeyDestroy(c.chave);

        // The screen closed as the program's end closes it.
        Application->PedirFim();
        tela->Close();
        Application->PedirFim(false);
        delete fechamento::frmFecharVenda;
        fechamento::frmFecharVenda = nullptr;
        delete fechamento::frmParcelasDaVenda;
        fechamento::frmParcelasDaVenda = nullptr;
        vendas::frmVendas = nullptr;
        tela.reset();
        nfe::FBibliotecaACBrNFe = nullptr;
        host.reset();
        modulos.reset();
        vendas::ArqAutoSave_TravasLiberar();
    });
}
