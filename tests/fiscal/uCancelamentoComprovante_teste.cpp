/*
 * Tests the receipt of a cancelled sale, from its column widths to the bytes that reach a printer.
 * Cancelamento_ComprovanteLeiaute picks the widths, Cancelamento_ComprovanteMontar builds the
 * plain lines and the text with printer controls, and DbPedi01_CancelarVendaTotal cancels the
 * order and prints. Paper, profile, port and copies come from globals that the fixture's SetUp
 * resets and single tests then override. Orders are written through mestre first, since the
 * receipt reads its items from the database. The output is read back from the port's file, the
 * fiscal printer emulator or the receipt printer emulator.
 */
#include "fiscal/uCancelamentoComprovante.h"
#include "core/bibliotecaRelatorios.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/ufrmMotivoCancelamento.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>

namespace uCancelamentoComprovante_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// The description takes what the other columns leave, less two separating spaces: with 60 columns,
// 60 - 8 - 0 - 5 - 10 - 10 - 2 = 25. A change to one width therefore moves the description as
// well. Drive 0 without a profile gives 60 columns and drive 3 gives 48, while some profiles set
// their own width.
TEST(CancelamentoLeiaute, LarguraPelaImpressaoEPeloPerfil)
{
    const struct {
        int drive;
        const char* perfil;
        int linha, codigo, referencia, quantidade, unitario, total, descricao;
    } casos[] = {
        {0, "", 60, 8, 0, 5, 10, 10, 25},     {0, "KQX", 42, 5, 0, 3, 7, 8, 17},
        {0, "ZIV", 48, 8, 0, 3, 7, 8, 20},    {0, "QOX", 88, 8, 18, 5, 10, 10, 35},
        {3, "QOV", 88, 8, 18, 3, 7, 8, 42},   {3, "ZIV", 48, 8, 0, 3, 7, 8, 20},
        {3, "", 48, 8, 0, 3, 7, 8, 20},  // the thermal printer's 48 columns
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.drive) + " " + c.perfil);
        shell::vCfg_NFePrint_Drive = c.drive;
        shell::vCfg_NFCePrint_Windows = "";
        estado::empresa.vEmpresaIni = c.perfil;
        const TCancelamentoLeiaute l = Cancelamento_ComprovanteLeiaute(nullptr);
        EXPECT_EQ(l.Linha, c.linha);
        EXPECT_EQ(l.Codigo, c.codigo);
        EXPECT_EQ(l.Referencia, c.referencia);
        EXPECT_EQ(l.Quantidade, c.quantidade);
        EXPECT_EQ(l.Unitario, c.unitario);
        EXPECT_EQ(l.Total, c.total);
        EXPECT_EQ(l.Descricao(), c.descricao);
    }
    // A thermal printer of the system of 40 columns: the short code.
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFCePrint_Windows = "Termica80";
    estado::empresa.vEmpresaIni = "";
    EXPECT_EQ(Cancelamento_ComprovanteLeiaute(nullptr).Codigo, 5);
}

// Columns are padded or cut so that the line keeps its exact width; a code of 00001001 in 5 places
// becomes 00001.
TEST(CancelamentoColunas, ReferenciaSoNoLeiauteQueATemEQuantidadeLargaTomaADescricao)
{
    const TCancelamentoLeiaute comRef{88, 8, 18, 5, 10, 10};
    // The quantity arrives with a leading space, which keeps it apart from the column before it.
    // The line adds up to 8 + 1 + 35 + 18 + 5 + 10 + 1 + 10 = 88.
    const std::string l = Cancelamento_ComprovanteColunas(comRef, "00001001", "ARROZ", "REF-77", " 2", "10,50", "21,00");
    EXPECT_EQ(l, "00001001 ARROZ" + std::string(30, ' ') + " REF-77" + std::string(11, ' ') + "    2     10,50      21,00");
    EXPECT_EQ(l.size(), 88u);
    const TCancelamentoLeiaute curto{42, 5, 0, 3, 7, 8};
    // " 12,5" is wider than the 3 of its column: the description gives up 2.
    EXPECT_EQ(Cancelamento_ComprovanteColunas(curto, "00001001", "DESCRICAO LONGA DEMAIS", "REF", " 12,5", "4,00", "50,00"),
              "00001 DESCRICAO LONGA 12,5   4,00    50,00");
}

// A station without fiscal printer nor ESC/POS driver, of an ordinary profile, printing one copy on LPT1; an order
// of a customer with a sold item, a returned one and one returned in the pre-sale (origin "T5").
class ComprovanteCancelamento : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base comes first because the inserts below need its mestre; the globals are set
        // before a test body runs, so a test may override them.
        ComOsMestres::SetUp();
        QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan")));
        Ganchos_Ligar();
        shell::vCfg_LOJA = "01";
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_SAT = false;
        shell::vCfg_NFePrint_Drive = 0;
        shell::vCfg_NFCePrint_Windows = "";
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        shell::vCfg_Porta_ImpressoraLocal = "LPT1";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vLojaPar_frmMotivoCancelamento = false;
        estado::empresa.vEmpresaIni = "";
        estado::empresa.vEmpresa = "COMERCIAL TESTE";
        estado::parametros.vPar_NomeFantasia = "LOJA DO TESTE";
        dm.reset(NovoForm<TDmEcf>(nullptr));
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'MARIA DA SILVA', 'D')");
        // The rice has a name of 29 characters, longer than the 25 and 20 places used below, so
        // the cut of the description is tested too.
        for (const char* p : {"('00001', 'ARROZ TIPO 1 PACOTE 5KG LONGO', 'R1')", "('00002', 'FEIJAO', 'R2')",
                              "('00003', 'OLEO', 'R3')"})
            mestre->Escrever(std::string("insert into PROD01 (CODPROD, DESCR, REFE) values ") + p);
    }
    void TearDown() override
    {
        // The forms go before dm, and dm before the base's TearDown, the reverse of the order in
        // which SetUp made them available.
        delete frmMotivoCancelamento;
        delete FBibliotecaImpressoraTexto;
        dm.reset();
        ComOsMestres::TearDown();
    }
    // The order with its three items of the given sale type (and one of another order).
    void Pedido(const char* pedido, const char* tipo, const char* desconto = "0")
    {
        // The header's BRUTO of 7 agrees with the items below: 2 x 10.50 = 21, less 8 for the
        // returned item and 1.5 x 4 = 6 for the one of origin T5. Change an item and this amount
        // has to follow.
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, NF, DATA, LOJA, BRUTO, DESCONTO, CODFORN) "
                                     "values ('") + pedido + "', '" + tipo + "', '', '14.03.2026', '01', 7, " +
                         desconto + ", '000001')");
        const auto item = [&](const char* t, const char* cod, const char* num, const char* q, const char* preco,
                              const char* origem, const char* ped) {
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, "
                                         "PEDIDOORIGEM) values ('") + ped + "', '01', '" + t + "', '" + cod + "', '" +
                             num + "', " + q + ", " + preco + ", '" + origem + "')");
        };
        item(tipo, "00001", "001", "2", "10.5", "", pedido);
        item("5", "00002", "002", "1", "8", "", pedido);
        item(tipo, "00003", "001", "1.5", "4", "T5", pedido);
        // The row of order OUTRO has the same type and product, so a query that forgot to filter
        // by order would bring in an extra line.
        item(tipo, "00001", "001", "9", "1", "", "OUTRO");
    }
    // Fills the header by hand instead of reading PEDI01, but the items still come from MOVI01, so
    // Pedido must have run for the same number.
    TCancelamentoPedido Cabecalho(const char* pedido, Currency desconto = {})
    {
        return {pedido, "", "", "1", "000001", "MARIA DA SILVA", "01", EncodeDate(2026, 3, 14),
                Currency::DeDouble(7), desconto};
    }
    // Builds the receipt without cancelling or printing. A failed build is reported, but the test
    // goes on with whatever c holds.
    TCancelamentoComprovante Montar(const TCancelamentoPedido& p, const TMotivoCancelamento& m)
    {
        TCancelamentoComprovante c;
        EXPECT_TRUE(Cancelamento_ComprovanteMontar(nullptr, shell::DMMaster->executa, p, m, c));
        return c;
    }
    // A file that cannot be opened gives "<ausente>", which keeps a port that was never written
    // apart from one that was written empty.
    static std::string Ler(const std::string& arquivo)
    {
        QFile f(QString::fromStdString(CaminhoReal(arquivo)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<ausente>";
    }
    // The lines from the order's line to the total's.
    static Linhas DoPedidoAoTotal(const Linhas& l)
    {
        const auto a = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("PEDIDO", 0) == 0; });
        // The four dots keep the column heading TOTAL from ending the search early. Without a
        // total the lines run to the end, and without a PEDIDO line the result is empty.
        const auto b = std::find_if(a, l.end(), [](const std::string& s) { return s.find("TOTAL....") != s.npos; });
        return b == l.end() ? Linhas(a, l.end()) : Linhas(a, b + 1);
    }
    bool CancelarVenda(const char* pedido, const char* motivo)
    {
        return dm->DbPedi01_CancelarVendaTotal(nullptr, shell::DMMaster->executa, true, 5, "", motivo, pedido,
                                               shell::DMMaster->IBCTransaction_Venda);
    }

    std::unique_ptr<TDmEcf> dm;
    ModalTeste::Escopo modal;
    const std::string motivo40 = "CLIENTE DESISTIU DA COMPRA NO CAIXA 3 AB";
};

TEST_F(ComprovanteCancelamento, SessentaColunasComDevolvidosNegativosEMotivoEmDuasLinhas)
{
    Pedido("P1", "1");
    // The phone is a mask with no digits and has to count as empty; otherwise a requester block
    // would appear. The reason of 40 characters breaks between words, leaving AB on a second line
    // indented by 10.
    const TCancelamentoComprovante c = Montar(Cabecalho("P1"), {"", "", "(  )    -    ", motivo40});
    const std::string tracos(60, '-');
    EXPECT_EQ(c.Linhas.front(), std::string(19, '-') + "C-A-N-C-E-L-A-M-E-N-T-O" + std::string(18, '-'));
    EXPECT_EQ(c.Linhas[1].rfind("LOJA DO TESTE", 0), 0u);
    EXPECT_EQ(DoPedidoAoTotal(c.Linhas),
              (Linhas{"PEDIDO  : P1 Data:14/03/2026 09:05",
                      "CLIENTE : 000001 - MARIA DA SILVA                      ",
                      "OPERADOR: 5",
                      "MOTIVO  : CLIENTE DESISTIU DA COMPRA NO CAIXA 3        ",
                      "          AB                                           ",
                      tracos,
                      "CODIGO   DESCRICAO                  QT.     UNIT.      TOTAL",
                      tracos,
                      "00001001 ARROZ TIPO 1 PACOTE 5KG L    2     10,50      21,00",
                      "00002002 FEIJAO                      -1      8,00      -8,00",
                      "00003001 OLEO                      -1,5      4,00      -6,00",
                      tracos,
                      "                             TOTAL..............:       7,00"}));
    // No discount: the total alone; no requester: straight to the signatures.
    const Linhas resto(c.Linhas.end() - 12, c.Linhas.end());
    EXPECT_EQ(resto, (Linhas{"", std::string(18, ' ') + std::string(25, '_') + std::string(17, ' '),
                             std::string(26, ' ') + "Vendedor" + std::string(26, ' '), "",
                             std::string(18, ' ') + std::string(25, '_') + std::string(17, ' '),
                             std::string(28, ' ') + "Caixa" + std::string(27, ' '), "",
                             std::string(18, ' ') + std::string(25, '_') + std::string(17, ' '),
                             std::string(27, ' ') + "Gerente" + std::string(26, ' '),
                             std::string(13, ' ') + "NAO E VALIDO COMO DOCUMENTO FISCAL" + std::string(13, ' ') + "\r\n",
                             tracos, "Versão 7Kd1.2.3.0"}));
    // The printer's controls are in the text only: condensed between SI and DC2, the feed and the cut.
    EXPECT_EQ(c.Texto.front(), '\x0f');
    EXPECT_TRUE(c.Texto.ends_with("Versão 7Kd1.2.3.0\r\n\r\n\r\n\r\n\r\n\x1bm\x12")) << c.Texto;
    // The single ESC is that of the cut; one more would mean a repeated cut or a control that has
    // slipped into the text.
    EXPECT_EQ(std::count(c.Texto.begin(), c.Texto.end(), '\x1b'), 1);
}

TEST_F(ComprovanteCancelamento, DescontoERequerente)
{
    Pedido("P2", "1");
    const TCancelamentoComprovante c =
        Montar(Cabecalho("P2", Currency::DeDouble(1.5)), {"JOSÉ SOUZA", "MG-12", "(31)9876-5432", "DESISTIU"});
    const Linhas& l = c.Linhas;
    const auto total = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.find("TOTAL....") != s.npos; });
    // Makes sure that the three entries after the total exist before they are read.
    ASSERT_LE(total + 4, l.end());
    EXPECT_EQ(*(total + 1), std::string(29, ' ') + "DESCONTO...........:       1,50");
    // The net total is the gross less the discount: 7.00 - 1.50 = 5.50.
    EXPECT_EQ(*(total + 2), std::string(29, ' ') + "TOTAL LÍQUIDO......:       5,50");
    // The requester is one entry that holds a blank line and two lines of text, so a search by
    // whole lines has to split it first.
    EXPECT_EQ(*(total + 3), "\r\nSolicitante: JOSÉ SOUZA\r\nTel.: (31)9876-5432   RG: MG-12");
}

TEST_F(ComprovanteCancelamento, CopiasEControlesDoTextoSemDriverPeloPerfil)
{
    Pedido("P3", "1");
    const struct {
        const char* perfil;
        bool condensado;
        const char* fim;
    } casos[] = {
        {"", true, "7Kd1.2.3.0\r\n\r\n\r\n\r\n\r\n\x1bm\x12"},
        {"-JX", false, "7Kd1.2.3.0\r\n\r\n\r\n\r\n\r\n\x1bm"},
        {"KQX", false, "7Kd1.2.3.0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\x1bm"},  // five feed lines
        {"QOX", false, "7Kd1.2.3.0"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.perfil);
        estado::empresa.vEmpresaIni = k.perfil;
        // Set back to 1 because the previous round ends with 0 copies.
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        const TCancelamentoComprovante uma = Montar(Cabecalho("P3"), {"", "", "", "X"});
        EXPECT_EQ(uma.Texto.front() == '\x0f', k.condensado);
        EXPECT_TRUE(uma.Texto.ends_with(k.fim)) << uma.Texto;
        EXPECT_EQ(uma.Linhas.back(), "Versão 7Kd1.2.3.0");
        shell::vCfg_COPIAS_ORCAMENTO = 2;
        // Copies are whole repeats joined by a line break, so each has its own condensed mode,
        // feed and cut.
        EXPECT_EQ(Montar(Cabecalho("P3"), {"", "", "", "X"}).Texto, uma.Texto + "\r\n" + uma.Texto);
        shell::vCfg_COPIAS_ORCAMENTO = 0;
        const TCancelamentoComprovante nenhuma = Montar(Cabecalho("P3"), {"", "", "", "X"});
        // With 0 copies the text is empty but the lines are still built, so Texto and not Linhas
        // tells whether there is something to print.
        EXPECT_EQ(nenhuma.Texto, "");
        EXPECT_EQ(nenhuma.Linhas, uma.Linhas);
    }
}

// The items change type when the order is cancelled, so the receipt has to be built before that
// and printed after it. Read too late, the rice would no longer have the type it was sold with.
TEST_F(ComprovanteCancelamento, CancelamentoImprimeNaPortaOQueMontouAntesDeMudarOsItens)
{
    Pedido("B1", "B");
    // Shows that the handler ran; without this flag, a preview that never opened would skip the
    // expectations inside it unnoticed.
    bool previa = false;
    ModalTeste::Registrar<TFBibliotecaImpressoraTexto>([&](TFBibliotecaImpressoraTexto& f) {
        previa = true;
        // Printed after the commit: another connection already sees the order cancelled.
        EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = 'B1'"), "W");
        ModalTeste::Clicar(*f.btnImprimirExtrato);
    });
    ASSERT_TRUE(CancelarVenda("B1", ""));
    EXPECT_TRUE(previa);
    // Two items and not three: the returned one has type 5 and keeps it.
    EXPECT_EQ(mestre->Ler("select count(*) from MOVI01 where PEDIDO = 'B1' and TIPO = 'W'"), "2");
    // The call passed an empty reason, and this text takes its place in the history and on the
    // receipt.
    EXPECT_EQ(mestre->Ler("select MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'B1'"), "CANCELADO PELO TEF");
    const std::string porta = Ler("C:\\Mervan\\Portas\\LPT1");
    ASSERT_NE(porta, "<ausente>");
    EXPECT_EQ(porta.front(), '\x0f');
    EXPECT_NE(porta.find("MOTIVO  : CANCELADO PELO TEF"), std::string::npos);
    EXPECT_NE(porta.find("00001001 ARROZ TIPO 1 PACOTE 5KG L    2     10,50      21,00"), std::string::npos);
    EXPECT_NE(porta.find("TOTAL..............:       7,00"), std::string::npos);
    EXPECT_NE(porta.find("Vers\xE3o 7Kd1.2.3.0"), std::string::npos);  // the port's code page
    EXPECT_NE(porta.find("\x1bm\x12"), std::string::npos);
    EXPECT_EQ(porta.find("OUTRO"), std::string::npos);
    EXPECT_EQ(std::count(porta.begin(), porta.end(), '\x1b'), 1);
}

TEST_F(ComprovanteCancelamento, SemCopiasOuPerfilSemComprovanteNadaImprime)
{
    const struct {
        const char* perfil;
        int copias;
    } casos[] = {{"", 0}, {"ZKX", 1}};
    int n = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.perfil);
        // A new number for each round, because the order of the previous round stays in the
        // database as cancelled.
        const std::string pedido = "N" + std::to_string(++n);
        Pedido(pedido.c_str(), "1");
        estado::empresa.vEmpresaIni = k.perfil;
        shell::vCfg_COPIAS_ORCAMENTO = k.copias;
        ASSERT_TRUE(CancelarVenda(pedido.c_str(), "X"));
        EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = '" + pedido + "'"), "Z");
    }
    // One check after the loop covers both cases, since a print in either of them would have
    // created the port's file.
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "<ausente>");
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(ComprovanteCancelamento, DialogoLigadoPerguntaOMotivoECancelarNadaMuda)
{
    Pedido("P4", "1");
    shell::vLojaPar_frmMotivoCancelamento = true;
    estado::empresa.vEmpresaIni = "KVQ";  // printed at once
    vMotivoCancelamento_PermitirCancelar = true;
    ModalTeste::Registrar<TfrmMotivoCancelamento>([](TfrmMotivoCancelamento& d) {
        EXPECT_TRUE(d.btnCancelar->Visible());
        ModalTeste::Clicar(*d.btnCancelar);
    });
    // Giving up in the dialog must stop the cancellation before anything is written: the type
    // stays 1, there is no history row and the pending order in vCancelarPedi01Pedido is empty.
    EXPECT_FALSE(CancelarVenda("P4", "CANCELAMENTO A PEDIDO DO CLIENTE"));
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = 'P4'"), "1");
    EXPECT_EQ(mestre->Ler("select count(*) from HISTORICO_PEDI01 where PEDIDO = 'P4'"), "0");
    EXPECT_TRUE(vCancelarPedi01Pedido.empty());
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "<ausente>");

    // Answered: the reason typed is the history's, the requester on the receipt.
    vMotivoCancelamento_PermitirCancelar = false;
    // Without permission to cancel, the button is hidden and the dialog has to be answered.
    // Letters typed in lower case come out in capitals, and the ten digits are laid out by the
    // mask as (11)3333-4444.
    ModalTeste::Registrar<TfrmMotivoCancelamento>([](TfrmMotivoCancelamento& d) {
        EXPECT_FALSE(d.btnCancelar->Visible());
        d.edtSolicitante->Digitar("ana");
        d.edtrg->Digitar("77");
        d.MaskEdit1->Digitar("1133334444");
        d.edtmotivo->Digitar("produto com defeito");
        ModalTeste::Clicar(*d.btnOK);
    });
    ASSERT_TRUE(CancelarVenda("P4", "CANCELAMENTO A PEDIDO DO CLIENTE"));
    // The history keeps the type the order had before, 1, and the reason typed in the dialog wins
    // over the one passed in the call.
    EXPECT_EQ(mestre->Ler("select TIPO, MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P4'"), "1|PRODUTO COM DEFEITO");
    const std::string porta = Ler("C:\\Mervan\\Portas\\LPT1");
    EXPECT_NE(porta.find("Solicitante: ANA\r\nTel.: (11)3333-4444   RG: 77"), std::string::npos);
    EXPECT_NE(porta.find("MOTIVO  : PRODUTO COM DEFEITO"), std::string::npos);
    EXPECT_EQ(porta.front(), '-');  // no condensed mode in this profile
}

// The sale is already committed when printing starts, so a port error cannot undo it. The call
// still returns true, and the user gets exactly one error message.
TEST_F(ComprovanteCancelamento, PortaQueNaoAbreAvisaEAVendaFicaCancelada)
{
    Pedido("P8", "1");
    estado::empresa.vEmpresaIni = "KVQ";  // printed at once
    shell::vCfg_Porta_ImpressoraLocal = "C:\\Mervan\\NaoExiste\\LPT9";
    ASSERT_TRUE(CancelarVenda("P8", "DESISTIU"));
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = 'P8'"), "Z");
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(gravador.Ultima().texto.rfind("Erro ao abrir a porta", 0), 0u) << gravador.Ultima().texto;
    EXPECT_TRUE(vCancelarPedi01Pedido.empty());
}

// A fiscal-printer station whose last coupon (COO 7) belongs to another order: the cancellation is recorded by
// the receipt, printed as one management report.
TEST_F(ComprovanteCancelamento, ImpressoraFiscalImprimeUmRelatorioGerencial)
{
    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    ecf.DefinirDataMovimento(EncodeDate(2026, 3, 14));
    // Coupon 7 is the printer's last and belongs to P7, while P6 has NF 000006. Cancelling the
    // last coupon here would cancel the wrong sale, so CupomCancelado has to stay 0.
    ecf.COO(7);
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, NF, DATA, LOJA, BRUTO, CODFORN) values "
                     "('P7', '1', '000007', '14.03.2026', '01', 10, '000001')");
    mestre->Escrever("insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) "
                     "values ('P7', 1, '000007', 'N', 'RV')");
    Pedido("P6", "1");
    // Pedido writes an empty NF, so the number is filled in afterwards.
    mestre->Escrever("update PEDI01 set NF = '000006' where PEDIDO = 'P6'");
    // Drops the commands sent during the setup, so that the count below covers the cancellation
    // alone.
    ecf.EsquecerComandos();
    ASSERT_TRUE(CancelarVenda("P6", "DESISTIU"));
    EXPECT_EQ(ecf.CupomCancelado(), 0);
    const Linhas nomes = ecf.Nomes();
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "AbreRelatorioGerencial"), 1);
    // The report goes out in blocks of lines joined by the printer's line break.
    Linhas relatorio;
    // Splitting the blocks also separates entries that hold line breaks of their own, so the
    // searches below work on single printed lines.
    for (const std::string& bloco : ecf.Relatorio())
        for (const QString& l : QString::fromStdString(bloco).split("\r\n"))
            relatorio.push_back(l.toStdString());
    ASSERT_FALSE(relatorio.empty());
    EXPECT_NE(std::find(relatorio.begin(), relatorio.end(), "MOTIVO  : DESISTIU" + std::string(37, ' ')),
              relatorio.end());
    EXPECT_EQ(relatorio.back(), "Versão 7Kd1.2.3.0");
    // The plain lines: no control characters of the text printer.
    for (const std::string& l : relatorio)
        EXPECT_EQ(l.find_first_of("\x0f\x12\x1b"), std::string::npos) << l;
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = 'P6'"), "Z");
}

// With an ESC/POS driver the text goes, in the printer's markup and without the text printer's controls, to the
// receipt printer, once per copy.
TEST_F(ComprovanteCancelamento, DriverEscPosImprimeCadaCopiaNaImpressoraDeRecibos)
{
    // The emulator has to exist before the cancellation and live until its jobs have been read.
    TImpressoraReciboEmuladorEscopo impressora;
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFePrint_DevicePorta = "TCP:127.0.0.1:9";
    shell::vCfg_NFePrint_PaginaDeCodigo = 2;
    shell::vCfg_COPIAS_ORCAMENTO = 2;
    Pedido("P5", "1");
    ASSERT_TRUE(CancelarVenda("P5", "DESISTIU"));
    const auto& trabalhos = impressora->Trabalhos();
    // Two copies are two equal jobs, unlike the text printer, where the copies are joined into one
    // text.
    ASSERT_EQ(trabalhos.size(), 2u);
    EXPECT_EQ(trabalhos[0], trabalhos[1]);
    std::string tudo;
    for (const std::string& bloco : trabalhos[0])
        tudo += bloco + "\r\n";
    EXPECT_NE(tudo.find("C A N C E L A M E N T O"), std::string::npos);
    EXPECT_EQ(tudo.find("C-A-N-C"), std::string::npos);
    // 48 columns: description 20, quantity 3, unit price 7, total 8.
    EXPECT_NE(tudo.find("\r\n00001001 ARROZ TIPO 1 PACOTE   2  10,50    21,00\r\n"), std::string::npos) << tudo;
    // The total is aligned to the right edge of the 48 columns: 19 spaces, 20 for the label and 9
    // for the amount.
    EXPECT_NE(tudo.find("\r\n" + std::string(19, ' ') + "TOTAL..............:     7,00\r\n"), std::string::npos);
    EXPECT_EQ(tudo.find_first_of("\x0f\x12"), std::string::npos);
    EXPECT_EQ(tudo.find("\x1bm"), std::string::npos);
    // The local port is still set to LPT1 by SetUp, so this shows that the driver replaces that
    // output and does not add to it.
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "<ausente>");
}

} // namespace uCancelamentoComprovante_teste
