// The payment receipts of a saved sale against a real database: their lines at 40 and 48 columns, what is due,
// and what reaches the receipt printer or the fiscal printer; and the quick closing's prints after the save.
#include "fechamento/uFecharVendaRecibos.h"
#include "fechamento/uFecharVendaRecibosDaVenda.h"
#include "core/bibliotecaTexto.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/ReciboDeTeste.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uCupomFiscal.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFecharVendaRecibos_teste {

// Same notation as on the screen, with a decimal comma; the SQL texts below use a point.
Currency C(const char* t) { return Currency::Ler(t); }

// Counts the matches that do not overlap, going on after the end of each one. pParte must not be
// empty, or the position would stand still and the loop would not end.
size_t Vezes(const std::string& pTexto, const std::string& pParte)
{
    size_t n = 0;
    for (size_t p = 0; (p = pTexto.find(pParte, p)) != std::string::npos; p += pParte.size())
        ++n;
    return n;
}

// Index of the first line that begins with pInicio, or npos. rfind from position 0 compares the
// beginning alone and does not search the rest of the line.
size_t Posicao(const std::vector<std::string>& l, const std::string& pInicio)
{
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].rfind(pInicio, 0) == 0)
            return i;
    return std::string::npos;
}

// Fixture with one stored order, 0100000900, and in venda the same sale as a closing would hand it
// to the receipts. The withdrawal tests look for two receipts because the order has two
// installments of kind 5.
class Recibos : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        Recibo_EstacaoTermica();
        // The same day as the DATA of the rows, fixed so that the purchase date on the receipts is
        // 14/03/2026 whenever the tests run.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // The installments go in as 002, 003, 001, and the later one, 003, has the document that
        // comes first by description, VALE A. Neither the order of insertion nor the installment
        // number gives the expected sequence. 001 is cash and must stay out of the withdrawals.
        for (const char* sql : {
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('1', 'DINHEIRO', 1, 'A')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('8', 'VALE A', 5, 'A')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('9', 'VALE B', 5, 'A')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('11', 'CREDITO LOJA', 11, 'A')",
                 "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000123', 'JOSE', 'D')",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values "
                 "('0100000900', '002', '9', '000123', '2026-03-14', '2026-04-14', 1234.5)",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values "
                 "('0100000900', '003', '8', '000123', '2026-03-14', '2026-05-14', 50)",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values "
                 "('0100000900', '001', '1', '000123', '2026-03-14', '2026-03-14', 10)",
             })
            mestre->Escrever(sql);
        // Must agree with the rows above, since some receipts take their header from venda and
        // their installments from the database. The CPF is bare digits here; the receipts add the
        // dots and the dash.
        venda.Pedido = "0100000900";
        venda.ClienteCodigo = "000123";
        venda.ClienteNome = "JOSE";
        venda.CnpjCpf = "12345678909";
        venda.DataCompra = shell::vDataHoje;
    }
    // Reads the installments of venda's order through either of the two database stacks.
    std::vector<TReciboValeParcela> Parcelas(bool pSegundaPilha)
    {
        std::vector<TReciboValeParcela> p;
        // EXPECT and not ASSERT, because googletest's ASSERT macros can stand only in functions
        // that return void.
        EXPECT_TRUE(Recibos_ValeParcelas(venda.Pedido, pSegundaPilha, p));
        return p;
    }
    // Tests change it freely (Coo, CnpjCpf, Pedido). googletest makes a new fixture object for
    // each test, so nothing carries over to the next one.
    TReciboVenda venda;
};

// Both stacks read the withdrawal installments alike: by document description, then installment, cash left out.
TEST_F(Recibos, ValeParcelasPorDocumentoEParcela)
{
    for (bool fd : {false, true}) {
        SCOPED_TRACE(fd);
        const std::vector<TReciboValeParcela> p = Parcelas(fd);
        ASSERT_EQ(p.size(), 2u);
        // Document and installment are compared as one text, so a right description on the wrong
        // row fails too.
        EXPECT_EQ(p[0].Documento + "/" + p[0].Parcela, "VALE A/003");
        EXPECT_EQ(p[1].Documento + "/" + p[1].Parcela, "VALE B/002");
        EXPECT_EQ(p[1].Valor, C("1234,5"));
        EXPECT_EQ(p[1].Vencimento, EncodeDate(2026, 4, 14));
    }
    // An order without installments is a successful read with an empty list. False is thus free to
    // mean that the read itself failed.
    std::vector<TReciboValeParcela> nenhuma;
    EXPECT_TRUE(Recibos_ValeParcelas("0100000999", true, nenhuma));
    EXPECT_TRUE(nenhuma.empty());
}

// The full closing's receipts: one per installment, 40 dashes between them at any width, labels of 14.
TEST_F(Recibos, ValeDoFechamentoEm40E48Colunas)
{
    for (int largura : {40, 48}) {
        SCOPED_TRACE(largura);
        // The empty COO must remove its whole line, not leave a label with nothing after it.
        for (const char* coo : {"", "004567"}) {
            venda.Coo = coo;
            const std::vector<std::string> bruto = ValeFuncionario_LinhasFechamento(venda, Parcelas(false),
                                                                                    largura);
            // Two receipts have one dash line between them. It is looked for in the raw blocks,
            // where it is an element of its own; the labelled lines are compared after
            // Recibo_Linhas has split the blocks.
            EXPECT_EQ(std::count(bruto.begin(), bruto.end(), std::string(40, '-')), 1);
            const std::vector<std::string> l = Recibo_Linhas(bruto);
            EXPECT_EQ(Recibo_Comecam(l, "Funcionário   : JOSE"), 2);
            EXPECT_EQ(Recibo_Comecam(l, "CPF           : 123.456.789-09"), 2);
            EXPECT_EQ(Recibo_Comecam(l, "Pedido        : 0100000900"), 2);
            EXPECT_EQ(Recibo_Comecam(l, "C.O.O.        : 004567"), *coo ? 2 : 0);
            // The shorter beginning also finds a label spaced differently or printed without its
            // number, which the check above would miss.
            EXPECT_EQ(Recibo_Comecam(l, "C.O.O."), *coo ? 2 : 0);
            EXPECT_EQ(Recibo_Comecam(l, "Data Compra   : 14/03/2026"), 2);
            // The blank after the date is part of the printed line, and the whole line is
            // compared.
            EXPECT_NE(std::find(l.begin(), l.end(), "Vencimento    : 14/04/2026 "), l.end());
            // After the colon and a space the amount is right-aligned in ten places, so 1.234,50
            // and 50,00 end in the same column.
            EXPECT_NE(std::find(l.begin(), l.end(), "Valor         :   1.234,50"), l.end());
            EXPECT_NE(std::find(l.begin(), l.end(), "Valor         :      50,00"), l.end());
            // 003 belongs to VALE A and so prints before 002, as in the list that was read.
            EXPECT_LT(Posicao(l, "Parcela       : 003"), Posicao(l, "Parcela       : 002"));
            EXPECT_EQ(Recibo_Comecam(l, "Assinatura:_______________"), 2);
            EXPECT_EQ(std::count_if(bruto.begin(), bruto.end(),
                                    [](const std::string& t) {
                                        return t.find("VALE PARA FUNCIONARIOS") != std::string::npos;
                                    }),
                      2);
            // The captions are centred on the printer's real width, unlike the dash line, which
            // stays at 40.
            for (const char* legenda : {"Nome Atendente", "Gerente"})
                EXPECT_NE(std::find(l.begin(), l.end(), fiscal::ImpTexto_Centralizar(legenda, largura)), l.end());
        }
    }
    // A fiscal-printer station heads each with the title centred and a blank line.
    shell::vCfg_POSSUI_IF = "S";
    // venda still has the COO from the last round of the loop. That does not touch these checks,
    // which stop at the third line.
    const std::vector<std::string> l = ValeFuncionario_LinhasFechamento(venda, Parcelas(false), 40);
    EXPECT_EQ(l[0], core::CentralizaTexto("VALE PARA FUNCIONARIOS", 40));
    EXPECT_EQ(l[1], " ");
    EXPECT_EQ(l[2], "Funcionário   : JOSE");
}

// The quick closing's: the common header always, a dash line of the width between them, labels of 11, the sale's
// items and the signature line filled to the width.
TEST_F(Recibos, ValeDoFechamentoRapidoComItensDaVenda)
{
    vendas::TCupomFiscal cupom;
    // The printed form is shorter than the stored one: code 00001001 appears as 00001 and unit
    // UNID as UN. The quantity loses its trailing zeros and the total is worked out, 1,5 * 10 =
    // 15,00.
    vendas::TCupomLinha a;
    a.Codigo = "00001001";
    a.Descricao = "CANETA AZUL";
    a.Un = "UNID";
    a.Qtdade = C("1,5");
    a.Preco = C("10");
    cupom.Adicionar(a, 0);
    // A copy of the first line with each field set so far replaced. Its price needs a thousands
    // point, 3 * 1.234,56 = 3.703,68, which fills the value columns further.
    vendas::TCupomLinha b = a;
    b.Codigo = "00002001";
    b.Descricao = "LAPIS";
    b.Un = "PC";
    b.Qtdade = C("3");
    b.Preco = C("1234,56");
    cupom.Adicionar(b, 0);
    shell::vCfg_POSSUI_IF = "S";  // the header is the common one all the same
    for (int largura : {40, 48}) {
        SCOPED_TRACE(largura);
        const std::vector<std::string> bruto =
            ValeFuncionario_LinhasRapido("01", venda, Parcelas(true), &cupom, largura);
        EXPECT_EQ(std::count(bruto.begin(), bruto.end(), std::string(size_t(largura), '-')), 1);
        // At 40 columns this counts the same line as the check above. At 48 it must find none,
        // which tells this layout from the full closing's fixed 40 dashes.
        EXPECT_EQ(std::count(bruto.begin(), bruto.end(), std::string(40, '-')), largura == 40 ? 1 : 0);
        EXPECT_NE(bruto.front().find("</zera>"), std::string::npos);
        const std::vector<std::string> l = Recibo_Linhas(bruto);
        // These lines belong to the sale, so each of the two receipts repeats them, the items
        // included. The next list belongs to a single installment, so each of its lines appears
        // once.
        for (const char* linha : {"Funcionário: JOSE", "CPF        : 123.456.789-09", "Pedido     : 0100000900",
                                  "Data Compra: 14/03/2026", "CANETA AZUL", "LAPIS",
                                  "00001 UN    1,5    10,00      15,00", "00002 PC      3 1.234,56   3.703,68"})
            EXPECT_EQ(std::count(l.begin(), l.end(), std::string(linha)), 2) << linha;
        for (const char* linha : {"Parcela    : 002", "Vencimento : 14/04/2026 ", "Valor      :   1.234,50",
                                  "Parcela    : 003", "Vencimento : 14/05/2026 ", "Valor      :      50,00"})
            EXPECT_EQ(std::count(l.begin(), l.end(), std::string(linha)), 1) << linha;
        // The quick closing's receipt has no COO line.
        EXPECT_EQ(Recibo_Comecam(l, "C.O.O."), 0);
        EXPECT_EQ(std::count(l.begin(), l.end(),
                             fiscal::ImpTexto_Negrito(fiscal::ImpTexto_Centralizar("Itens da venda", largura))),
                  2);
        EXPECT_TRUE(Recibo_Contem(l, fiscal::ImpTexto_Negrito("Cod.  Un    Qt. Vl.Unit.   Vl.Total")));
        // The label takes 12 places and underscores fill the rest: 28 of them at 40 columns, 36 at
        // 48.
        const std::string assinatura = core::CompletaCaractere("Assinatura: ", "D", "_", largura);
        EXPECT_EQ(std::count(l.begin(), l.end(), assinatura), 2);
        EXPECT_EQ(core::TextoTamanho(assinatura), largura);
    }
}

// Granted credit: the label narrows to the printer (30 at 40 columns, 37 at 48), a missing balance shows 0,00 and a
// blank CPF drops its line.
TEST_F(Recibos, CreditoConcedidoColunasESaldo)
{
    // Two credits under one document, 30 and 20, to be added up into a single line of 50 with a
    // count of 2.
    for (const char* sql : {
             "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values "
             "('0100000900', '004', '11', '000123', '2026-03-14', '2026-03-14', 30)",
             "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values "
             "('0100000900', '005', '11', '000123', '2026-03-14', '2026-03-14', 20)",
         })
        mestre->Escrever(sql);
    std::vector<TReciboConcedido> resumo;
    // Starts at 9 so that the check for zero proves the call wrote it. The customer was inserted
    // without a balance, and an absent one must replace the old value.
    Currency saldo = C("9");
    ASSERT_TRUE(Recibos_Concedido(venda.Pedido, venda.ClienteCodigo, resumo, saldo));
    ASSERT_EQ(resumo.size(), 1u);
    EXPECT_EQ(resumo[0].Parcelas, 2);
    EXPECT_EQ(resumo[0].Valor, C("50"));
    EXPECT_EQ(saldo, Currency());

    const struct {
        // The value takes ten places after the label. At 40 columns 30 + 10 fills the line; at 48
        // it comes to 47, and a wider printer keeps the 37.
        int largura, rotulo;
    } casos[] = {{40, 30}, {48, 37}, {90, 37}};
    EXPECT_EQ(Recibos_LarguraRotulo(20), 15);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.largura);
        EXPECT_EQ(Recibos_LarguraRotulo(c.largura), c.rotulo);
        // Builds the expected line: label padded to its width, value right-aligned in ten. The
        // label is measured with TextoTamanho because "Saldo disponível:" has an accented letter,
        // while the values are plain digits and signs. Neither may be longer than its column, or
        // the unsigned padding would wrap around.
        const auto linha = [&](const std::string& r, const std::string& v) {
            return r + std::string(size_t(c.rotulo - core::TextoTamanho(r)), ' ') + std::string(10 - v.size(), ' ') +
                   v;
        };
        const std::vector<std::string> l =
            Recibo_Linhas(VlConcedido_Linhas(venda, resumo, saldo, c.largura));
        for (const std::string& esperada : {linha("Documento", "Valor"), linha("CREDITO LOJA", "50,00"),
                                            linha("Saldo disponível:", "0,00"),
                                            std::string("Pedido        : 0100000900"),
                                            std::string("Data Compra   : 14/03/2026"),
                                            std::string("Cliente       : JOSE"),
                                            std::string("CPF           : 123.456.789-09")})
            EXPECT_NE(std::find(l.begin(), l.end(), esperada), l.end()) << esperada;
    }
    mestre->Escrever("update CLIE01 set VLCONCEDIDO = 75.5 where CODCLIE = '000123'");
    // The same order is read again after the update, so the balance comes from the customer's row
    // at the time of the call. The 30 and 20 do not enter into it.
    ASSERT_TRUE(Recibos_Concedido(venda.Pedido, venda.ClienteCodigo, resumo, saldo));
    EXPECT_EQ(saldo, C("75,5"));
    // A CPF of blanks counts as missing, the same as an empty one.
    venda.CnpjCpf = "   ";
    const std::vector<std::string> l = Recibo_Linhas(VlConcedido_Linhas(venda, resumo, saldo, 48));
    EXPECT_EQ(Recibo_Comecam(l, "CPF"), 0);
    EXPECT_TRUE(Recibo_Contem(l, "     75,50"));
    // Printed once on the receipt printer, only when the totals hold granted credit.
    TImpressoraReciboEmuladorEscopo impressora;
    // The two lists run side by side: kinds of document and how many of each the sale has. Kind 11
    // is present here but with a count of 0, so nothing is due.
    EXPECT_FALSE(ECF_CupomVlConcedido_Imprimir(nullptr, venda, {"1", "11"}, {1, 0}));
    EXPECT_TRUE(impressora->Trabalhos().empty());
    EXPECT_TRUE(ECF_CupomVlConcedido_Imprimir(nullptr, venda, {"1", "11"}, {1, 2}));
    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
    EXPECT_EQ(Vezes(impressora->Bytes(), "Cliente       : JOSE"), 1u);
    // Nothing granted in that order: nothing printed.
    venda.Pedido = "0100000901";
    // The totals say that credit is due, but the database has none for this order. The answer is
    // false and the job count stays where it was.
    EXPECT_FALSE(ECF_CupomVlConcedido_Imprimir(nullptr, venda, {"11"}, {1}));
    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
}

// The employee withdrawal printed once for all its installments; not due, nothing printed and no message.
TEST_F(Recibos, ValeImpressoNaImpressoraDeRecibo)
{
    TImpressoraReciboEmuladorEscopo impressora;
    // Two ways of not being due: kind 5 missing from the list, and kind 5 present with a count of
    // 0.
    EXPECT_FALSE(ECF_CupomVale_Imprimir(nullptr, venda, {"1"}, {1}));
    EXPECT_FALSE(ECF_CupomVale_Imprimir(nullptr, venda, {"5"}, {0}));
    std::vector<std::string> tp{"1"};
    std::vector<int> qt{1};
    std::vector<Currency> vl{C("10")};
    int qtTotal = 1;
    Currency vlTotal = C("10");
    // Here not being due answers true, while ECF_CupomVale_Imprimir answers false for it. A caller
    // cannot read the two results in the same way.
    EXPECT_TRUE(ValeFuncionario_Imprimir(nullptr, venda.Pedido, "01", "JOSE", venda.CnpjCpf, "", tp, qt, vl, qtTotal,
                                         vlTotal));
    EXPECT_TRUE(impressora->Trabalhos().empty());
    EXPECT_TRUE(gravador.Caixas().empty());

    EXPECT_TRUE(ECF_CupomVale_Imprimir(nullptr, venda, {"1", "5"}, {1, 2}));
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    // One job with two receipts in it, one for each installment.
    EXPECT_EQ(Vezes(impressora->Bytes(), "Pedido        : 0100000900"), 2u);
    tp = {"1", "5"};
    qt = {1, 2};
    EXPECT_TRUE(ValeFuncionario_Imprimir(nullptr, venda.Pedido, "01", "JOSE", venda.CnpjCpf, "", tp, qt, vl, qtTotal,
                                         vlTotal));
    EXPECT_EQ(impressora->Trabalhos().size(), 2u);
    // The emulator's bytes pile up over both jobs, but the quick layout has shorter labels, so
    // this text does not match the first job's lines.
    EXPECT_EQ(Vezes(impressora->Bytes(), "Pedido     : 0100000900"), 2u);
    // An order without withdrawal installments, and a printer the operator gives up on.
    EXPECT_FALSE(ValeFuncionario_Imprimir(nullptr, "0100000901", "01", "JOSE", "", "", tp, qt, vl, qtTotal, vlTotal));
    // With -1 the printer goes on refusing, so the operator's No is what ends the attempts, and
    // the routine answers false.
    impressora->Falhar("sem papel", -1);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(ECF_CupomVale_Imprimir(nullptr, venda, {"5"}, {2}));
}

// A station with neither NFC-e nor SAT prints the receipts as a management report, whatever POSSUI_IF says.
TEST_F(Recibos, SemNFCeNemSatVaiParaAImpressoraFiscal)
{
    EstacaoComEcf estacao;
    // The report goes through this form's global pointer. The pointer is cleared at the end of the
    // test, while the form still exists, so later tests do not find a destroyed one.
    std::unique_ptr<fiscal::TFBibliotecaEcf> host(NovoForm<fiscal::TFBibliotecaEcf>(nullptr));
    fiscal::FBibliotecaEcf = host.get();
    TImpressoraReciboEmuladorEscopo impressora;
    shell::vCfg_NFCe = false;
    for (const char* possuiIf : {"S", "N"}) {
        SCOPED_TRACE(possuiIf);
        shell::vCfg_POSSUI_IF = possuiIf;
        // Forgets the first round's report, or the second round would count its receipts as well.
        estacao.ecf.EsquecerComandos();
        ASSERT_TRUE(ECF_CupomVale_Imprimir(nullptr, venda, {"5"}, {2}));
        std::string relatorio;
        // The report arrives in blocks; they are joined so that one search covers all of them.
        for (const std::string& bloco : estacao.ecf.Relatorio())
            relatorio += bloco + "\n";
        EXPECT_EQ(Vezes(relatorio, "Pedido        : 0100000900"), 2u) << relatorio;
    }
    EXPECT_TRUE(impressora->Trabalhos().empty());
    fiscal::FBibliotecaEcf = nullptr;
}

// The payment-link receipt: the same text for the four link documents, other kinds leave the text alone, an
// unknown document is refused with its message.
TEST_F(Recibos, ComprovanteDeLink)
{
    // Kinds 101 to 104 are the links. 110 is there as a neighbouring kind that must not get the
    // link text.
    for (const char* sql : {
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('41', 'LINK 1', 101, 'A')",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('42', 'LINK 2', 102, 'A')",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('43', 'LINK 3', 103, 'A')",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('44', 'LINK 4', 104, 'A')",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('45', 'PIX', 110, 'A')",
         })
        mestre->Escrever(sql);
    // Opened after the inserts, so that the new documents are among the rows it loads.
    shell::DMMaster->cdsTipo_DocAbrir();
    core::TPerguntasCaixas perguntas;
    std::string primeiro;
    for (const char* codigo : {"41", "42", "43", "44"}) {
        SCOPED_TRACE(codigo);
        // A marker text: it must be replaced for a link and left as it is in the cases after the
        // loop.
        std::string texto = "antes";
        ASSERT_TRUE(TipoDoc_LinkComprovante(nullptr, perguntas, "01", "0100000900", "002", codigo, C("1234,5"), texto));
        const std::vector<std::string> l = Recibo_Linhas({texto});
        EXPECT_TRUE(Recibo_Contem(l, "COMPROVANTE DE LINK"));
        // The order and installment marks stay in the text, although both values were passed in.
        // They are filled in when the receipt is printed; the amount is already final here.
        EXPECT_NE(std::find(l.begin(), l.end(), "Pedido : <pPedido>"), l.end());
        EXPECT_NE(std::find(l.begin(), l.end(), "Parcela: <pParcela>"), l.end());
        EXPECT_NE(std::find(l.begin(), l.end(), "Valor:" + fiscal::ImpTexto_Negrito("R$ 1.234,50")), l.end());
        if (primeiro.empty())
            primeiro = texto;
        EXPECT_EQ(texto, primeiro);
    }
    std::string texto = "antes";
    // A document that is no link is a success with nothing to do. An unknown one is an error, and
    // it leaves the text alone as well.
    EXPECT_TRUE(TipoDoc_LinkComprovante(nullptr, perguntas, "01", "0100000900", "002", "45", C("10"), texto));
    EXPECT_TRUE(TipoDoc_LinkComprovante(nullptr, perguntas, "01", "0100000900", "002", "1", C("10"), texto));
    EXPECT_EQ(texto, "antes");
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(TipoDoc_LinkComprovante(nullptr, perguntas, "01", "0100000900", "002", "77", C("10"), texto));
    EXPECT_EQ(texto, "antes");
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Documento \"77\" não foi encontrado!");
}

// The closing screen's receipts read its fields and the installments screen's totals.
TEST_F(Recibos, TelaDeFechamentoComOsTotaisDasParcelas)
{
    std::unique_ptr<TfrmParcelasDaVenda> parcelas(NovoForm<TfrmParcelasDaVenda>(nullptr));
    // The receipts find the installments screen through this global, so it is set before they are
    // used.
    frmParcelasDaVenda = parcelas.get();
    std::unique_ptr<TfrmFecharVenda> fechar(NovoForm<TfrmFecharVenda>(nullptr));
    fechar->FPedido = "0100000900";
    fechar->edCodClie->Text("000123");
    fechar->edCliente->Text("JOSE");
    fechar->vTmpClie01.Cpf = "12345678909";
    // Built while the totals are still empty, yet the call after they are filled prints. The
    // object therefore reads the screens at each call and does not keep a copy of the totals.
    const TFecharVendaRecibosDaVenda recibos(fechar.get(), *fechar, *fechar, fechar->FPedido);
    TImpressoraReciboEmuladorEscopo impressora;
    EXPECT_FALSE(recibos.ECF_CupomVale("004567"));
    // Having no boleto to generate is a success, unlike the withdrawal above, which answers false
    // when nothing is due.
    EXPECT_TRUE(recibos.ECF_GerarBoleto());  // no boleto among the installments
    EXPECT_TRUE(fechar->ECF_CupomFidelidadeBonusUsado(fechar.get()));
    EXPECT_TRUE(impressora->Trabalhos().empty());
    // Both lists are filled together, position by position: one cash payment and two withdrawals.
    parcelas->vTotTipoDoc_TpDoc = {"1", "5"};
    parcelas->vTotTipoDoc_TpDocQt = {1, 2};
    EXPECT_TRUE(recibos.ECF_CupomVale("004567"));
    EXPECT_EQ(Vezes(impressora->Bytes(), "C.O.O.        : 004567"), 2u);
    EXPECT_EQ(Vezes(impressora->Bytes(), "CPF           : 123.456.789-09"), 2u);
    // The closing screen goes first, while the installments screen it uses is still alive. The
    // global is then cleared before the local pointer destroys that form.
    fechar.reset();
    frmParcelasDaVenda = nullptr;
}

// ---------------------------------------------------------------- after the quick save

class RapidoComprovantes : public Recibos {
protected:
    // Adds to the stored sale an open autosave of the sales screen and the quick closing form with
    // the same order and customer.
    void SetUp() override
    {
        Recibos::SetUp();
        vendas::vArqAutoSave_FrenteDeCaixaPendente = false;
        // Any failure here stops the set-up, because the form is built after the autosave and its
        // order record are in place.
        ASSERT_TRUE(vendas::ArqAutoSave_Iniciar(vendas::tFileFrenteDeCaixa));
        ASSERT_TRUE(vendas::ArqAutoSave_Pedi01Adicionar(vendas::tFileFrenteDeCaixa, "", shell::vDataHoje));
        form.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
        FrmFecharVendaRapido = form.get();
        form->FPedido = "0100000900";
        form->edCodClie->Text("000123");
        form->edCliente->Text("JOSE");
        form->vTmpClie01.Cpf = "12345678909";
        // The number of store copies for each card payment, which is why the tests below look for
        // 2.
        shell::vCfg_COPIAS_TEF = 2;
    }
    // The reverse of SetUp: the global goes first, then the form it pointed to, and the base
    // fixture, on which the form was built, last.
    void TearDown() override
    {
        FrmFecharVendaRapido = nullptr;
        form.reset();
        Recibos::TearDown();
    }
    // Adds one payment of 10. nro is the number that replaces <pParcela> on the receipt, and tpDoc
    // the kind that decides how its copies are printed.
    void Pagamento(int nro, int tpDoc, const char* loja, const char* cliente, bool cancelado = false)
    {
        TVirtualTable& t = form->cdsFormaPagamento;
        t.Append();
        t.FieldByName("NroItem").AsInteger(nro);
        t.FieldByName("lkTipoDocTpDoc").AsInteger(tpDoc);
        t.FieldByName("Valor").AsCurrency(C("10"));
        t.FieldByName("TefCupomLoja").AsString(loja);
        t.FieldByName("TefCupomCliente").AsString(cliente);
        t.FieldByName("StsCancel").AsBoolean(cancelado);
        form->vPix_CupomComprovanteDePagtoText = loja;  // as the PIX, link and terminal dialogs leave it
        t.Post();
    }
    // Taken from the printing code itself, so the expected customer text follows the printer's
    // condensed width and does not fix a number of dashes.
    std::string Separador() const
    {
        return fiscal::ImpTexto_Tracejado(fiscal::NFCePrint_ColunasCondensado(form.get(), 48));
    }

    ModalTeste::Escopo modal;
    std::unique_ptr<TFrmFecharVendaRapido> form;
};

// Cash only: no receipt, the customer text stays empty, and the sale's printouts still run.
TEST_F(RapidoComprovantes, SoDinheiroNadaDeTef)
{
    TImpressoraReciboEmuladorEscopo impressora;
    Pagamento(1, 1, "", "");
    // These totals, not the payment rows, make the withdrawal due. The table holds just cash, and
    // still the order's two stored installments are printed.
    form->vTotTipoDoc_TpDoc = {"1", "5"};
    form->vTotTipoDoc_TpDocQt = {1, 1};
    // Left-over text shows that the routine clears its output even when there is no receipt to
    // gather.
    std::string cliente = "resto";
    EXPECT_TRUE(form->ComprovantesImprimir(form.get(), cliente));
    EXPECT_EQ(cliente, "");
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);  // the employee withdrawal
    EXPECT_EQ(Vezes(impressora->Bytes(), "Pedido     : 0100000900"), 2u);
    EXPECT_TRUE(gravador.Caixas().empty());
}

// On an NFC-e station the store copies print (a card as many times as the TEF copies, PIX and links once with the
// order and the payment's number put in and kept in the row), cancelled payments not; the customer copies are
// gathered with the separator.
TEST_F(RapidoComprovantes, ViasDaLojaNaImpressoraDeRecibo)
{
    TImpressoraReciboEmuladorEscopo impressora;
    // One payment for each case: cash without receipt, a card, a PIX and a link with marks to fill
    // in, and a cancelled card.
    Pagamento(1, 1, "", "");
    Pagamento(2, 4, "VIA LOJA CARTAO", "VIA CLIENTE CARTAO");
    Pagamento(3, 110, "PIX <pPedido>/<pParcela>", "VIA CLIENTE PIX");
    Pagamento(4, 101, "LINK <pPedido>-<pParcela>", "");
    Pagamento(5, 4, "VIA LOJA CANCELADA", "VIA CLIENTE CANCELADA", true);
    // Set away from either end so that the check further down can tell a restored position from
    // the place where a loop would stop.
    form->cdsFormaPagamento.RecNo(2);
    std::string cliente;
    int qt = 0;
    fiscal::Ecf_MostrarErro = false;  // as a road before may have left it
    EXPECT_TRUE(form->TefComprovantesImprimir(form.get(), cliente, qt));
    EXPECT_TRUE(fiscal::Ecf_MostrarErro);
    // Counts payments with a receipt, not sheets: card, PIX and link. The card's second copy, the
    // cash and the cancelled card add nothing.
    EXPECT_EQ(qt, 3);
    const std::string& bytes = impressora->Bytes();
    EXPECT_EQ(Vezes(bytes, "VIA LOJA CARTAO"), 2u);
    EXPECT_EQ(Vezes(bytes, "PIX 0100000900/3"), 1u);
    EXPECT_EQ(Vezes(bytes, "LINK 0100000900-4"), 1u);
    EXPECT_EQ(Vezes(bytes, "CANCELADA"), 0u);
    const std::string s = Separador();
    // Each payment gives its customer copy, a line break and the separator. The link has no
    // customer copy but still gets its empty line and separator, hence the two breaks in a row.
    EXPECT_EQ(cliente, "VIA CLIENTE CARTAO\r\n" + s + "\r\nVIA CLIENTE PIX\r\n" + s + "\r\n\r\n" + s);
    // The table is as it was: unfiltered, on its row, the completed receipts kept.
    TVirtualTable& t = form->cdsFormaPagamento;
    EXPECT_FALSE(t.Filtered());
    EXPECT_EQ(t.RecordCount(), 5);
    EXPECT_EQ(t.RecNo(), 2);
    ASSERT_TRUE(t.Locate("NroItem", TValor(3)));
    EXPECT_EQ(t.FieldByName("TefCupomLoja").AsString(), "PIX 0100000900/3");
    ASSERT_TRUE(t.Locate("NroItem", TValor(4)));
    EXPECT_EQ(t.FieldByName("TefCupomLoja").AsString(), "LINK 0100000900-4");
    // Four payments of 10; the cancelled one is left out.
    EXPECT_EQ(form->VrPago->Value(), C("40"));  // rewriting a receipt adds nothing to the paid total
}

// A store copy that does not print ends the copies, not the printouts after them.
TEST_F(RapidoComprovantes, ViaDaLojaQueFalhaNaoParaOResto)
{
    TImpressoraReciboEmuladorEscopo impressora;
    Pagamento(1, 4, "VIA LOJA UM", "VIA CLIENTE UM");
    Pagamento(2, 4, "VIA LOJA DOIS", "VIA CLIENTE DOIS");
    form->vTotTipoDoc_TpDoc = {"4", "5"};
    form->vTotTipoDoc_TpDocQt = {2, 1};
    // The failure is limited here, unlike the -1 used elsewhere, so the printer works again when
    // the employee withdrawal's turn comes.
    impressora->Falhar("sem papel", 3);
    gravador.Responder(core::tmbNao);
    std::string cliente;
    EXPECT_TRUE(form->ComprovantesImprimir(form.get(), cliente));
    // The first payment's customer copy is kept although its store copy failed. The second payment
    // is not reached, so its text is missing.
    EXPECT_EQ(cliente, "VIA CLIENTE UM\r\n" + Separador());
    const std::string& bytes = impressora->Bytes();
    EXPECT_EQ(Vezes(bytes, "VIA LOJA"), 0u);
    EXPECT_EQ(Vezes(bytes, "Pedido     : 0100000900"), 2u);
}

// A station without NFC-e or SAT tells the cashier instead of printing; the printer's warning setting is put back.
TEST_F(RapidoComprovantes, SemNFCeAvisaPorPagamento)
{
    EstacaoComEcf estacao;
    TImpressoraReciboEmuladorEscopo impressora;
    shell::vCfg_NFCe = false;
    // The global and the emulated printer start with the same 10, so the last check shows that the
    // routine left the printer's own setting as it found it.
    fiscal::vEcf_MsgPoucoPapel = 10;
    estacao.ecf.MsgPoucoPapel(10);
    Pagamento(1, 4, "VIA LOJA CARTAO", "VIA CLIENTE CARTAO");
    Pagamento(2, 112, "VIA LOJA CARTEIRA", "");
    std::string cliente;
    int qt = 0;
    EXPECT_TRUE(form->TefComprovantesImprimir(form.get(), cliente, qt));
    // Both payments are counted although nothing was printed: the cashier was told about each one.
    EXPECT_EQ(qt, 2);
    EXPECT_TRUE(impressora->Trabalhos().empty());
    int avisos = 0;
    // Adds 1 for each box with exactly this text, its double space included.
    for (const auto& c : gravador.Caixas())
        avisos += c.texto == "O TEF é para usuário  que utiliza NFCe/NFe!";
    EXPECT_EQ(avisos, 2);
    EXPECT_EQ(estacao.ecf.Config().MsgPoucoPapel, 10);
}

// The gift card of the sale that does not print ends the routine with false, after the payments' copies and the
// slips before it; what follows it is not printed.
TEST_F(RapidoComprovantes, CartaoPresenteQueFalhaParaARotina)
{
    // The gift card is found through the stored sale, so the order, its item and the product must
    // all exist. One unit sold means one card printed.
    for (const char* sql : {
             "insert into PROD01 (CODPROD, DESCR, DTECC) values ('00009', 'CARTAO PRESENTE', '98')",
             "insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, CPF, CODFORN) values ('0100000900', '1', '01', "
             "'2026-03-14', '09:05', '000123')",
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('0100000900', '01', "
             "'1', '00009', '001', 1, 50)",
         })
        mestre->Escrever(sql);
    TImpressoraReciboEmuladorEscopo impressora;
    Pagamento(1, 4, "VIA LOJA CARTAO", "VIA CLIENTE CARTAO");
    std::string cliente;
    gravador.Responder(core::tmbSim);  // the gift card came out
    EXPECT_TRUE(form->ComprovantesImprimir(form.get(), cliente));
    EXPECT_EQ(Vezes(impressora->Bytes(), "VIA LOJA CARTAO"), 2u);
    EXPECT_EQ(Vezes(impressora->Bytes(), "VALE PRESENTE"), 1u);
    // A printer that refuses everything: the store copy is given up and the routine goes on to the gift card,
    // whose failure is the routine's.
    impressora->Reiniciar();
    impressora->Falhar("sem papel", -1);
    // Two refusals are queued because two prints fail one after the other: the card's store copy,
    // then the gift card.
    gravador.Responder(core::tmbNao).Responder(core::tmbNao);
    EXPECT_FALSE(form->ComprovantesImprimir(form.get(), cliente));
    // The text was rebuilt in this second run, not added to the first, and the customer copy is
    // there although no sheet came out.
    EXPECT_EQ(cliente, "VIA CLIENTE CARTAO\r\n" + Separador());
    EXPECT_TRUE(impressora->Trabalhos().empty());
}

// A redeemed loyalty bonus prints its prize receipt last; when it does not print the routine answers false.
TEST_F(RapidoComprovantes, ReciboDoPremioDeFidelidade)
{
    // The prize receipt needs the loyalty screen, reached through its global. The pointer is
    // cleared at the end, before the form is destroyed.
    std::unique_ptr<fidelidade::TfrmVendasFidelidade> fidelidade(NovoForm<fidelidade::TfrmVendasFidelidade>(nullptr));
    fidelidade::frmVendasFidelidade = fidelidade.get();
    TImpressoraReciboEmuladorEscopo impressora;
    std::string cliente;
    EXPECT_TRUE(form->ComprovantesImprimir(form.get(), cliente));
    EXPECT_TRUE(impressora->Trabalhos().empty());  // no bonus redeemed
    // There are no payments and no other slips due, so this flag alone accounts for the one job
    // counted below.
    form->vFidelidadeBonusRecuperado = true;
    EXPECT_TRUE(form->ComprovantesImprimir(form.get(), cliente));
    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
    impressora->Falhar("sem papel", -1);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(form->ComprovantesImprimir(form.get(), cliente));
    fidelidade::frmVendasFidelidade = nullptr;
}

// Store credit on the quick closing is due by its amount.
TEST_F(RapidoComprovantes, CrediarioPeloValor)
{
    form->vTotTipoDoc_TpDoc = {"13"};
    form->vTotTipoDoc_TpDocQt = {1};
    // The count is 1 but the amount is zero, and the receipt is not due. The withdrawal, by
    // contrast, goes by the count.
    form->vTotTipoDoc_TpDocVl = {Currency()};
    EXPECT_FALSE(form->ECF_CupomCrediario(form.get()));
    form->vTotTipoDoc_TpDocVl = {C("10")};
    EXPECT_TRUE(form->ECF_CupomCrediario(form.get()));  // an order with no open store credit prints nothing
}

// Saved by the quick save, the sale's prints read what it stored: the PIX receipt gets the order's number, the
// employee withdrawal its installment.
TEST_F(RapidoComprovantes, DepoisDaGravacaoRapida)
{
    // What the save needs besides the fixture's rows: a PIX document, the payment condition typed
    // on the form, and the store's row in PARAM01.
    for (const char* sql : {"insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('6', 'PIX', 110, 'A')",
                            "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', "
                            "'A VISTA', 1, 0)",
                            "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')"})
        mestre->Escrever(sql);
    TImpressoraReciboEmuladorEscopo impressora;
    shell::vCfg_LojaNum = 1;
    // Indexed by store number, the same 1 as in vCfg_LojaNum.
    shell::vLoja01_UF.at(1) = "SP";
    shell::vLojaPar_PixApiCC.clear();
    // The fixture's order number is removed so that the save gives the sale one of its own, read
    // back below.
    form->FPedido.clear();
    form->pForm_TipoTela = "VendaFrenteCaixa";
    form->vOperador_Tmp = 5;
    form->CodCondicao->Text("01");
    form->CodVendedor->Text("-1");
    // Gross and net are 30, which the two payments below cover exactly, 20 + 10.
    form->TotalBruto->Value(C("30"));
    form->TotalLiquido->Value(C("30"));
    // Fills more fields than Pagamento does, since these rows are saved to the database and not
    // just printed: document code and description, number of installments, confirmation.
    const auto pagar = [&](int nro, const char* codigo, const char* descr, int tp, const char* valor,
                           const char* loja) {
        TVirtualTable& t = form->cdsFormaPagamento;
        t.Append();
        t.FieldByName("NroItem").AsInteger(nro);
        t.FieldByName("PgtoCodigo").AsString(codigo);
        t.FieldByName("lkTipoDocCodigo").AsString(codigo);
        t.FieldByName("lkTipoDocDescricao").AsString(descr);
        t.FieldByName("lkTipoDocTpDoc").AsInteger(tp);
        t.FieldByName("Valor").AsCurrency(C(valor));
        t.FieldByName("ValorComDesc").AsCurrency(C(valor));
        t.FieldByName("QtParcelas").AsInteger(1);
        t.FieldByName("StsCancel").AsBoolean(false);
        t.FieldByName("StsConfir").AsBoolean(true);
        // Set before Post, as in Pagamento, so that the receipt text is in place when the row is
        // stored.
        form->vPix_CupomComprovanteDePagtoText = loja;
        t.Post();
    };
    pagar(1, "8", "VALE A", 5, "20", "");
    pagar(2, "6", "PIX", 110, "10", "PIX DO PEDIDO <pPedido> PARCELA <pParcela>");
    // If the save fails, the first box's text is added to the failure; the check for an empty list
    // avoids reading a box that does not exist.
    ASSERT_TRUE(form->GravaVendaRapida()) << (gravador.Caixas().empty() ? "" : gravador.Caixas()[0].texto);
    const std::string pedido = form->FPedido;
    ASSERT_FALSE(pedido.empty());
    std::string cliente;
    EXPECT_TRUE(form->ComprovantesImprimir(form.get(), cliente));
    const std::string& bytes = impressora->Bytes();
    EXPECT_EQ(Vezes(bytes, "PIX DO PEDIDO " + pedido + " PARCELA 2"), 1u);
    // Once, because the new order has one withdrawal. The fixture's order has two, so printing the
    // old one would show here.
    EXPECT_EQ(Vezes(bytes, "Pedido     : " + pedido), 1u);
    EXPECT_EQ(Vezes(bytes, "Valor      :      20,00"), 1u);
}

} // namespace uFecharVendaRecibos_teste
