/*
 * Checks the rental contract and the delivery inspection form that are printed from one order,
 * from the small text helpers up to the finished pages. The helpers are called directly with
 * literal values, while the other tests share a single order seeded once in the model database.
 * The printouts are reached by three routes: a preview closed by a registered handler, a print run
 * diverted to a folder, and a PDF export read back as text. The expected texts are worked out from
 * the seeded rows and a fixed current date, so a change to either must be carried into the
 * expectations.
 */
#include "encomendas/uFrmEncomendasJux_RelLocacao.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace encomendas;

namespace {

TEST(RelLocacao, DocumentoETelefonesDoCliente)
{
    EXPECT_EQ(RelLocacao_CnpjCpf("11.444.777/0001-61", "123.456.789-09"), "11.444.777/0001-61");
    // A company number made only of blanks counts as missing, so the personal one is taken.
    EXPECT_EQ(RelLocacao_CnpjCpf(" ", "123.456.789-09"), "123.456.789-09");
    // With a company number the state registration wins over the RG and loses its punctuation;
    // without one, as in the next case, the RG comes back exactly as typed even though a
    // registration is filled in.
    EXPECT_EQ(RelLocacao_InscrRG("11444777000161", "110.042.490-114", "RG 1"), "110042490114");
    EXPECT_EQ(RelLocacao_InscrRG("", "110.042", "12.345.678-9"), "12.345.678-9");
    // rfind from position 0 can only match at the start, so this says that a lone fax number has
    // no separator in front of it.
    EXPECT_EQ(RelLocacao_Telefones("", "", "", "1133334444").rfind("Fax: ", 0), 0u);
    EXPECT_EQ(RelLocacao_Telefones("1133334444", "", "", "").find("/"), std::string::npos);
    // A payment date of 0 means not paid yet, so the due date is shown; a real payment date
    // replaces it.
    EXPECT_EQ(RelLocacao_Vencimento(EncodeDate(2026, 4, 1), 0), "01/04/2026");
    EXPECT_EQ(RelLocacao_Vencimento(EncodeDate(2026, 4, 1), EncodeDate(2026, 3, 20)),
              "PAGAMENTO EFETUADO EM: 20/03/2026");
}

// A rental reserved for a party: two items (one returned row that must not print) and two installments.
class ImpressaoDaLocacao : public ComOsMestres {
protected:
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        // Run in this order, once for the whole suite. Rows whose key may already be there use
        // "update or insert ... matching", the order's own rows are plain inserts. The returned
        // chair is the MOVI01 row with TIPO '5' and NUMERO '002'; only the first installment has a
        // DTA_PAGTO.
        for (const char* sql : {
                 "update or insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'SAO PAULO', 'SP') "
                 "matching (UF_COD_IBGE)",
                 "update or insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) "
                 "values ('3550308', '35', 'SÃO PAULO') matching (MUNICIPIO_COD_IBGE)",
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA, RAZAO_SOCIAL, CNPJ, ENDERECO, NUMERO, TELEFONE) "
                 "values ('01', 'FESTAS CENTRO', 'FESTAS CENTRO LTDA', '12.345.678/0001-95', 'AV PAULISTA', '1000', "
                 "'1132323232') matching (CODLOJA)",
                 "update or insert into VEND01 (VENDEDOR, NOMEVEND) values ('001', 'CARLA') matching (VENDEDOR)",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, IDENT, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, FAX, "
                 "FRETEPORCONTA) values ('000077', 'JOANA PRADO', '12345678909', '12.345.678-9', '35', '3550308', "
                 "'RUA DAS FLORES 10', 'CENTRO', '01001000', '1133334444', '0')",
                 "insert into PROD01 (CODPROD, DESCR) values ('00010', 'TOALHA DE MESA')",
                 "insert into PROD01 (CODPROD, DESCR) values ('00011', 'CADEIRA')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, DTA_PROC, DTA_PRODUCAO, LOJA, CODFORN, VENDEDOR, CODACES, "
                 "BRUTO, DESCONTO, ENTR_TAXA_ENTREGA, ENTR_QTDIARIA, ENTR_ENDERECO, ENTR_CONTATO, OBSP1) values "
                 "('0100000042', 'B', '2026-03-14', '2026-03-20', '2026-03-21', '01', '000077', '001', 'L', 130, "
                 "10, 20, 2, 'SALAO AZUL', 'MARCOS', 'LEVAR PELO FUNDO')",
                 "insert into MOVI01 (PEDIDO, TIPO, LOJA, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) values "
                 "('0100000042', 'B', '01', '00010', '001', 4, 5, 30)",
                 "insert into MOVI01 (PEDIDO, TIPO, LOJA, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) values "
                 "('0100000042', 'B', '01', '00011', '001', 30, 3, 10)",
                 "insert into MOVI01 (PEDIDO, TIPO, LOJA, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) values "
                 "('0100000042', '5', '01', '00011', '002', 1, 3, 10)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('01', 'DINHEIRO', 1) "
                 "matching (CODIGO)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DTA_VENCI, DTA_PAGTO, VL_DEVI, VL_DEVI_LIG, "
                 "VL_PAGO) values ('0100000042', '001', '01', '01', '2026-03-14', '2026-03-14', 60, 60, 60)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DTA_VENCI, VL_DEVI, VL_DEVI_LIG) values "
                 "('0100000042', '002', '01', '01', '2026-03-20', 60, 60)",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The same day as the order's DATA, so the dates expected on paper do not depend on the
        // day the tests run.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
    }
    // gtest builds a new fixture object for each test, so each one gets a scope of its own.
    ModalTeste::Escopo modal;
};

TEST_F(ImpressaoDaLocacao, ContratoComPartesBensEPagamento)
{
    std::string texto;
    int paginas = 0;
    // Registered before the print call because the preview opens inside it. Text and page count
    // are copied while the preview still exists, then the click on its close button lets the print
    // call return.
    ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
        texto = p.Documento().Texto();
        paginas = p.Documento().PageCount();
        p.btnFechar->Click();
    });
    ASSERT_TRUE(Locacao_ImprimirContrato("0100000042"));
    EXPECT_EQ(FrmEncomendasJux_RelLocacao, nullptr) << "freed after the print";
    for (const char* parte : {"CONTRATO DE LOCAÇÃO", "Nº 0100000042", "FESTAS CENTRO LTDA", "JOANA PRADO",
                              "123.456.789-09", "Fax: ", "SALAO AZUL", "MARCOS", "TOALHA DE MESA", "CADEIRA",
                              "de 20/03/2026 até 21/03/2026", "CARLA", "LEVAR PELO FUNDO",
                              "Total Liq. .....: 120,00", "Total Bruto ....: 110,00",
                              "PAGAMENTO EFETUADO EM: 14/03/2026", "20/03/2026", "Total : 120,00",
                              "R$        420,00", "SÃO PAULO, "}) {
        EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
    }
    // The chair itself must print, from its row 001, so the search is for the product code
    // together with the number that only the returned row has.
    EXPECT_EQ(texto.find("00011 002"), std::string::npos) << "a returned row does not print";
    EXPECT_GE(paginas, 2) << "the clauses start a page of their own";
}

TEST_F(ImpressaoDaLocacao, TermoDiretoNaImpressora)
{
    const std::string pasta = Temporaria() + "/impressoes";
    std::filesystem::create_directories(pasta);
    QR_ImpressaoDesviar(pasta);
    const bool ok = Locacao_ImprimirTermoDeVistoria("0100000042", false);
    // Done before the first ASSERT, which leaves the test on failure and would skip this call;
    // that is why the result waits in ok.
    QR_ImpressaoDesviar("");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ModalTeste::Mostrados().empty()) << "no dialog on the way to the printer";
    EXPECT_FALSE(std::filesystem::is_empty(pasta));
}

TEST_F(ImpressaoDaLocacao, TermoPrevistoComDeclaracao)
{
    std::string texto;
    ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
        texto = p.Documento().Texto();
        p.btnFechar->Click();
    });
    // The second argument chooses the preview; with false, as in the previous test, no dialog is
    // shown and texto would stay empty.
    ASSERT_TRUE(Locacao_ImprimirTermoDeVistoria("0100000042", true));
    for (const char* parte : {"Termo de Vistoria de Entrega", "contrato de locação sob o nº (0100000042)",
                              "20/03/2026-21/03/2026", "JOANA PRADO", "TOALHA DE MESA", "Estoquista:"})
        EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
}

TEST_F(ImpressaoDaLocacao, PedidoInexistenteNaoImprime)
{
    EXPECT_FALSE(Locacao_ImprimirContrato("0199999999"));
    // Exactly one message for the contract, compared before the second print call can add its own.
    ASSERT_EQ(gravador.Textos(), std::vector<std::string>{cRelLocacao_MsgSemDados});
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_FALSE(Locacao_ImprimirTermoDeVistoria("0199999999", false));
    EXPECT_TRUE(ModalTeste::Mostrados().size() <= 2u);
}

// Both printouts written to PDF and read back: the lines that carry the order's values.
TEST_F(ImpressaoDaLocacao, ContratoETermoEmPdf)
{
    // Built here instead of through the Locacao_ functions, so the form outlives the exports and
    // its reports can be inspected. AbrirDados has to load the order before anything is exported.
    std::unique_ptr<TFrmEncomendasJux_RelLocacao> f(NovoForm<TFrmEncomendasJux_RelLocacao>(nullptr));
    ASSERT_TRUE(f->AbrirDados("0100000042"));
    // Emptied first, so the count of 4 covers only what the handler adds; the loop then checks the
    // order, which is the page order of the contract.
    f->QRCompositeReportContrato->Reports().Clear();
    f->QRCompositeReportContratoAddReports(f->QRCompositeReportContrato);
    ASSERT_EQ(f->QRCompositeReportContrato->Reports().Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f->QRCompositeReportContrato->Reports()[i],
                  (std::vector<TQuickRep*>{f->QuickRep1, f->QuickRep2, f->QuickRep3, f->QuickRep4}[size_t(i)]));

    const std::string contrato = Temporaria() + "/contrato.pdf", termo = Temporaria() + "/termo.pdf";
    f->QRCompositeReportContrato->ExportToPDF(contrato);
    // 279.4 mm is 11 inches; an A4 page would be 297 mm high.
    EXPECT_NEAR(f->QRCompositeReportContrato->Documento().Papel.AlturaMm, 279.4, 0.01) << "letter-size pages";
    f->QuickRepVistoria->ExportToPDF(termo);
    const LeitorPdf pdfContrato(contrato), pdfTermo(termo);
    ASSERT_TRUE(pdfContrato.Valido());
    ASSERT_TRUE(pdfTermo.Valido());
    EXPECT_GE(pdfContrato.Paginas(), 4) << "each of the four reports from a page of its own";
    // The line break closing most of the expected strings pins the end of the value: "120,00"
    // followed by more text would not match. The issue line stops before the time, which changes
    // with every run.
    const std::string c = pdfContrato.Texto(), t = pdfTermo.Texto();
    // 4 x 30 + 30 x 10 of deposit; 4 x 5 + 30 x 3 of rent; 130 - 20 of delivery; 130 - 10 to pay.
    for (const char* linha :
         {"Nº 0100000042\n", "Emitido em 14/03/2026 as ", "de 20/03/2026 até 21/03/2026\n",
          "Total Prod. ....: 110,00\n", "Qt. diárias ....: 2\n", "Total Bruto ....: 110,00\n",
          "Desconto .......: 10,00\n", "Taxa de Entregas: 20,00\n", "Total Liq. .....: 120,00\n",
          "Total : 120,00\n",
          "Locadora emitirá em prol da Locadora o equivalente a R$        420,00, a  título de cheque caução,\n",
          "10.9. Este contrato vale", "SÃO PAULO, 14 de Março de 2026\n"})
        EXPECT_NE(c.find(linha), std::string::npos) << linha << "\n" << c;
    // Here the product total is 130,00, with the delivery fee of 20,00 in it, while the contract
    // shows 110,00 under the same label. Both reach 120,00 after the discount of 10,00.
    for (const char* linha :
         {"Referido termo integra ao instrumento principal denominado contrato de locação sob o nº (0100000042).\n",
          "20/03/2026-21/03/2026., onde as partes abaixo ",
          "todo o material citado neste contrato de n.0100000042  e me responsabilizo em  devolve-lo  conforme\n",
          "Total Prod.     : 130,00\n", "Total Liq.      : 120,00\n", "Taxa de Entregas: 20,00\n"})
        EXPECT_NE(t.find(linha), std::string::npos) << linha << "\n" << t;
}

} // namespace
