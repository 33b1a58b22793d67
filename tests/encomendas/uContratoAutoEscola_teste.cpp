// The driving-school contract over the demo database: the tag list of a stored order (a kit with two components,
// two plain items, two installments), the template filled and printed through a stand-in office suite and read
// back as a package, and the closing screen's print without a template.
#include "encomendas/uContratoAutoEscola.h"
#include "apoio/FonteDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "encomendas/uEncomendasJuxImpressao.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux_Parcela.h"
#include "plataforma/escritorio/Documento.h"
#include "plataforma/escritorio/DocxDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <QFile>
#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace encomendas;

namespace uContratoAutoEscola_teste {

const std::string V = cContratoAutoEscolaVazio;

// The values of a tag in the list, in order.
std::vector<std::string> Valores(const core::TDynamicStringArray& pTags, const std::string& pTag)
{
    std::vector<std::string> r;
    for (const std::string& e : pTags)
        if (e.rfind(pTag + "=", 0) == 0)
            r.push_back(e.substr(pTag.size() + 1));
    return r;
}

std::string Valor(const core::TDynamicStringArray& pTags, const std::string& pTag)
{
    const auto v = Valores(pTags, pTag);
    return v.size() == 1 ? v[0] : "<" + std::to_string(v.size()) + " valores>";
}

size_t Ocorrencias(const std::string& pTexto, const std::string& pParte)
{
    size_t n = 0;
    for (size_t i = pTexto.find(pParte); i != std::string::npos; i = pTexto.find(pParte, i + 1))
        ++n;
    return n;
}

// Demo order 01A0000008 of BRUNO: the package of ten car lessons (here a kit of ten car lessons at 40,00 and two
// motorcycle lessons at 25,50 each), two car lessons at 80,00 and the car exam at 150,00; two installments.
class ContratoAutoEscola : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        dm.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = dm.get();
        mestre->Escrever("update REC_ITENS set CUSTO = 40 where CODPROD = '00084' and CODCOMP = '00081'");
        mestre->Escrever("insert into REC_ITENS (CODPROD, NUMERO, CODCOMP, NUMCOMP, QTDADE, CUSTO) "
                         "values ('00084', '001', '00083', '001', 2, 25.50)");
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DTA_VENCI, VL_DEVI, VL_DESC, "
                         "VL_ACRESC, VL_DEVI_LIG, VL_PAGO) values ('01A0000008', '001', '01', '1', '2026-03-14', "
                         "300, 0, 0, 300, 300)");
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DTA_VENCI, VL_DEVI, VL_DESC, "
                         "VL_ACRESC, VL_DEVI_LIG, VL_PAGO) values ('01A0000008', '002', '01', '5', '2026-04-14', "
                         "400, 10, 2.5, 392.5, 0)");
    }
    void TearDown() override
    {
        shell::DmPedido = nullptr;
        dm.reset();
        ComOsMestresDaDemo::TearDown();
    }
    std::vector<TContratoAutoEscolaItem> ItensDoPedido(const std::string& pPedido)
    {
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(ImpressaoCds_Abrir(q, pPedido, dm->cdsPedi01, dm->cdsMovi01));
        return ContratoAutoEscola_Itens(dm->cdsMovi01);
    }
    core::TDynamicStringArray Tags(Currency pLiquido, const TContratoAutoEscolaCliente& pCliente = kCliente)
    {
        TIBCQuery q(shell::DMMaster->IBServer);
        return ContratoAutoEscola_Tags(q, "01", "01A0000008", pCliente, pLiquido, ItensDoPedido("01A0000008"));
    }
    // A stand-in office suite that keeps the document it is given and a printer that notes its arguments, in
    // PATH while the function runs.
    void ComImpressora(const std::function<void()>& pImprimir)
    {
        const std::string bin = Temporaria() + "/bin";
        std::filesystem::create_directories(bin);
        const auto programa = [&](const std::string& nome, const std::string& corpo) {
            QFile f(QString::fromStdString(bin + "/" + nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(("#!/bin/sh\n" + corpo).c_str());
            f.close();
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        };
        programa("soffice", "for a; do :; done\ncp \"$a\" '" + Impresso() + "'\necho pdf > \"${a%.docx}.pdf\"\n");
        programa("lp", "printf '%s\\n' \"$*\" > '" + Temporaria() + "/lp.txt'\n");
        const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (bin + ":" + path).c_str(), 1);
        pImprimir();
        setenv("PATH", path.c_str(), 1);
    }
    std::string Impresso() const { return Temporaria() + "/impresso.docx"; }

    static inline const TContratoAutoEscolaCliente kCliente{"BRUNO ALVES DE SOUZA", "862.883.667-57",
                                                            "RUA DAS PALMEIRAS 45", "VILA MARIANA", "SÃO PAULO",
                                                            "SP", "04101-000"};
    std::unique_ptr<shell::TDmPedido> dm;
};

TEST_F(ContratoAutoEscola, ListaDeTagsDoPedidoGuardadoComKitEParcelas)
{
    const core::TDynamicStringArray tags = Tags(Currency(700));
    // The store's tags first, then the order's in their order.
    ASSERT_GE(tags.size(), 8u);
    EXPECT_EQ(tags[0], "<LOJA01.CODLOJA>=01");
    EXPECT_EQ(tags[7], "<PEDI01.PEDIDO>=01A0000008");
    EXPECT_EQ(Valor(tags, "<Clie01.NOME>"), "BRUNO ALVES DE SOUZA");
    EXPECT_EQ(Valor(tags, "<Clie01.CPF>"), "862.883.667-57");
    EXPECT_EQ(Valor(tags, "<Clie01.ENDERECO>"), "RUA DAS PALMEIRAS 45 VILA MARIANA SÃO PAULO-SP CEP 04.101-000");
    EXPECT_EQ(Valor(tags, "<PEDI01.VALOR>"), "700,00");
    EXPECT_EQ(Valor(tags, "<PEDI01.VALOREXTENSO>"), "setecentos reais");
    EXPECT_EQ(Valor(tags, "<MOVI01.ListResumo>"),
              "PRÁTICA DE DIREÇÃO - PACOTE 10 AULAS CARRO, 2 PRÁTICA DE DIREÇÃO - AULA CARRO e "
              "PRÁTICA DE DIREÇÃO - EXAME CARRO");

    // The kit's row, its components by description indented six blanks, then the plain items: every column
    // keeps one entry per row, the kit's missing code and values as the empty marker.
    EXPECT_EQ(Valor(tags, "<CD.CodProd>"), V + "\r00081\r00083\r00081\r00082");
    EXPECT_EQ(Valor(tags, "<CD.Numero>"), V + "\r001\r001\r001\r001");
    EXPECT_EQ(Valor(tags, "<CD.Prod01.Descr>"),
              "PRÁTICA DE DIREÇÃO - PACOTE 10 AULAS CARRO\r      PRÁTICA DE DIREÇÃO - AULA CARRO\r"
              "      PRÁTICA DE DIREÇÃO - AULA MOTO\rPRÁTICA DE DIREÇÃO - AULA CARRO\rPRÁTICA DE DIREÇÃO - EXAME CARRO");
    EXPECT_EQ(Valor(tags, "<CD.Qtdade>"), "1\r10\r2\r2\r1");
    EXPECT_EQ(Valor(tags, "<CD.Vl>"), V + "\r40,00\r25,50\r80,00\r150,00");
    EXPECT_EQ(Valor(tags, "<CD.TotVl>"), V + "\r400,00\r51,00\r160,00\r150,00");
    EXPECT_EQ(Valor(tags, "<CD.SomaTotVlCaption>"), "Total\r\nDesconto\r\nVr Líquido");
    EXPECT_EQ(Valor(tags, "<CD.SomaTotVl>"), "761,00\r\n61,00\r\n700,00");

    EXPECT_EQ(Valor(tags, "<Rece01.Parcela>"), "001\r002");
    EXPECT_EQ(Valor(tags, "<Rece01.Dta_Venci>"), "14/03/2026\r14/04/2026");
    EXPECT_EQ(Valor(tags, "<Rece01.Loja>"), "01\r01");
    EXPECT_EQ(Valor(tags, "<Rece01.Tipo_Doc.Descricao>"), "DINHEIRO\rCREDIÁRIO");
    EXPECT_EQ(Valor(tags, "<Rece01.Tipo_Doc.Tp_DocNome>"), "DINHEIRO\r" + V);  // 13 has no fixed name
    EXPECT_EQ(Valor(tags, "<Rece01.Vl_Devi>"), "300,00\r400,00");
    EXPECT_EQ(Valor(tags, "<Rece01.Vl_Desc>"), "0,00\r10,00");
    EXPECT_EQ(Valor(tags, "<Rece01.Vl_Acresc>"), "0,00\r2,50");
    EXPECT_EQ(Valor(tags, "<Rece01.Vl_Devi_Lig>"), "300,00\r392,50");
    EXPECT_EQ(Valor(tags, "<Rece01.Vl_Pago>"), "300,00\r0,00");

    // The net total equal to the table's: the "Total" caption alone.
    const core::TDynamicStringArray iguais = Tags(Currency(761));
    EXPECT_EQ(Valor(iguais, "<CD.SomaTotVlCaption>"), "Total");
    EXPECT_EQ(Valor(iguais, "<CD.SomaTotVl>"), "761,00");

    // One installment: single rows, no carriage return.
    mestre->Escrever("delete from RECE01 where PEDIDO = '01A0000008' and PARCELA = '002'");
    const core::TDynamicStringArray uma = Tags(Currency(761));
    for (const char* tag : {"<Rece01.Parcela>", "<Rece01.Dta_Venci>", "<Rece01.Vl_Devi>", "<Rece01.Vl_Pago>"})
        EXPECT_EQ(Valor(uma, tag).find('\r'), std::string::npos) << tag;
}

TEST_F(ContratoAutoEscola, ResumoEEnderecoPorCaso)
{
    const auto item = [](double q, const std::string& d) { return TContratoAutoEscolaItem{"00001", "001", d, q, {}}; };
    const struct {
        std::vector<TContratoAutoEscolaItem> itens;
        std::string resumo;
    } casos[] = {
        {{item(2, "AULA"), item(1, "EXAME"), item(3, "AULA MOTO")}, "2 AULA, EXAME e 3 AULA MOTO"},
        {{item(1.5, "AULA"), item(0.5, "TAXA")}, "1,5 AULA e TAXA"},
        {{item(1, "EXAME")}, "EXAME"},
        {{}, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ContratoAutoEscola_Resumo(c.itens), c.resumo);

    EXPECT_EQ(ContratoAutoEscola_Endereco({"", "", "RUA A 1", "", "CAMPINAS", "SP", ""}), "RUA A 1 CAMPINAS-SP");
    EXPECT_EQ(ContratoAutoEscola_Endereco({"", "", "RUA A 1", "CENTRO", "CAMPINAS", "SP", "13.010-000"}),
              "RUA A 1 CENTRO CAMPINAS-SP CEP 13.010-000");
}

TEST_F(ContratoAutoEscola, ModeloPreenchidoComLinhasComoParagrafosDaCelula)
{
    const std::string modelo = Temporaria() + "/ContratoAutoEscola.docx";
    // A cell paragraph right-aligned in bold, as the template's table has them.
    const auto celula = [](const std::string& tag) {
        return "<w:tc><w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t>" + tag +
               "</w:t></w:r></w:p></w:tc>";
    };
    docx_teste::GravarDocx(modelo,
                           docx_teste::Paragrafo({"Contratante: <Clie01.NOME>, <PEDI01.VALOR> (<PEDI01.VALOREXTENSO>)"}) +
                               "<w:tbl><w:tr>" + celula("&lt;CD.CodProd&gt;") + celula("&lt;CD.TotVl&gt;") +
                               "</w:tr></w:tbl>" + docx_teste::Paragrafo({"<CD.SomaTotVlCaption>"}) +
                               // Mid-paragraph, in italics, after text of another run: the rest goes on after
                               // the last row, and the paragraph's identifier is not repeated.
                               "<w:p w14:paraId=\"0A0B0C0D\"><w:r><w:t>Qtde [</w:t></w:r><w:r><w:rPr><w:i/></w:rPr>"
                               "<w:t>&lt;CD.Qtdade&gt;] fim</w:t></w:r></w:p>");
    TContratoAutoEscolaCliente hostil = kCliente;
    hostil.Nome = "<b>& \"JOÃO\"";
    const core::TDynamicStringArray tags = Tags(Currency(700), hostil);
    ComImpressora([&] { ContratoAutoEscola_Imprimir(nullptr, 2, tags, modelo); });

    QFile lp(QString::fromStdString(Temporaria() + "/lp.txt"));
    ASSERT_TRUE(lp.open(QIODevice::ReadOnly));
    EXPECT_EQ(lp.readAll().left(5).toStdString(), "-n 2 ");
    escritorio::TDocumentoWord lido;
    lido.Open(Impresso());
    // Each row a paragraph of its cell (the kit's empty one too); CR LF stays a line break.
    EXPECT_EQ(lido.Texto(), "Contratante: <b>& \"JOÃO\", 700,00 (setecentos reais)\n"
                            "\n00081\n00083\n00081\n00082\n"
                            "\n400,00\n51,00\n160,00\n150,00\n"
                            "Total\nDesconto\nVr Líquido\n"
                            "Qtde [1\n10\n2\n2\n1] fim\n");
    const std::string xml = docx_teste::Entrada(Impresso(), "word/document.xml");
    EXPECT_NE(xml.find("&lt;b&gt;&amp; \"JOÃO\""), std::string::npos) << xml;
    EXPECT_EQ(Ocorrencias(xml, "<w:jc w:val=\"right\"/>"), 10u) << xml;  // every new paragraph keeps its format
    EXPECT_EQ(Ocorrencias(xml, "<w:tc>"), 2u);
    EXPECT_EQ(Ocorrencias(xml, "<w:i/>"), 5u) << xml;
    EXPECT_EQ(Ocorrencias(xml, "0A0B0C0D"), 1u);
    EXPECT_EQ(xml.find("\xC2\x81"), std::string::npos);
    EXPECT_EQ(xml.find("mervan"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(modelo));
    EXPECT_NE(docx_teste::Entrada(modelo, "word/document.xml").find("&lt;CD.CodProd&gt;"), std::string::npos);
}

// The template make run writes into the demo work root: every tag it holds is one the list fills.
TEST_F(ContratoAutoEscola, ModeloDaDemoSemTagQueSobre)
{
    const std::string modelo = Temporaria() + "/demo/ContratoAutoEscola.docx";
    QProcess p;
    p.start("python3", {QString::fromStdString(Teste_PastaDoFonte() + "/scripts/modelo-contrato-autoescola"),
                        QString::fromStdString(modelo)});
    if (!p.waitForStarted())
        GTEST_SKIP() << "python3 is not installed";
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const core::TDynamicStringArray tags = Tags(Currency(700));
    ComImpressora([&] { ContratoAutoEscola_Imprimir(nullptr, 1, tags, modelo); });
    escritorio::TDocumentoWord lido;
    lido.Open(Impresso());
    const std::string texto = lido.Texto();
    EXPECT_EQ(texto.find('<'), std::string::npos) << texto;
    for (const char* parte : {"Contrato nº 01A0000008", "CONTRATANTE: BRUNO ALVES DE SOUZA, CPF 862.883.667-57",
                              "R$ 700,00 (setecentos reais)", "\n      PRÁTICA DE DIREÇÃO - AULA MOTO\n", "\n392,50\n",
                              "\nVr Líquido"})
        EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
}

// Without the template the order is saved all the same: the reason is told, the print is answered as failed and
// the print data is emptied.
TEST_F(ContratoAutoEscola, SemModeloAvisaEFalhaSemPerderOPedido)
{
    std::filesystem::remove(CaminhoReal(cContratoAutoEscolaModelo));
    std::unique_ptr<TFrmFecharEncomendasJux> f(NovoForm<TFrmFecharEncomendasJux>(nullptr));
    f->vPedido = "01A0000008";
    ItensDoPedido("01A0000008");
    ASSERT_FALSE(dm->cdsMovi01.IsEmpty());
    GravadorMensagens g;
    EXPECT_FALSE(f->ImprimeContratoAutoEscola(f.get(), 1));
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_NE(g.Caixas()[0].texto.find("ContratoAutoEscola.docx"), std::string::npos) << g.Caixas()[0].texto;
    EXPECT_TRUE(dm->cdsMovi01.IsEmpty());
    EXPECT_TRUE(dm->cdsPedi01.IsEmpty());
}

// The OK of the closing screen at a driving school: the order is saved once and its contract printed from the
// work root's template; without the template the order stays saved, the closing ends and the print is logged failed.
TEST_F(ContratoAutoEscola, SalvarImprimeOContratoOuRegistraAFalha)
{
    shell::vCfg_Venda_CliPadrao = "000001";
    shell::vCfg_POSSUI_BALANCA = false;
    shell::vLojaMod_FrmRestaurante = false;
    shell::vCfg_COPIAS_ORCAMENTO = 1;
    shell::vPar_TpNegAutoEscola = true;
    const std::string modelo = CaminhoReal(cContratoAutoEscolaModelo);
    std::filesystem::create_directories(std::filesystem::path(modelo).parent_path());
    docx_teste::GravarDocx(modelo, docx_teste::Paragrafo({"Pedido <PEDI01.PEDIDO>: <PEDI01.VALOR>"}));
    ModalTeste::Escopo modais;
    for (const bool comModelo : {true, false}) {
        SCOPED_TRACE(comModelo);
        // A driving school's installments go through the editor: taken as the condition made them.
        ModalTeste::Registrar<TFrmFecharEncomendasJux_Parcela>(
            [](TFrmFecharEncomendasJux_Parcela& t) { t.btnSairClick(); });
        if (!comModelo)
            std::filesystem::remove(modelo);
        std::filesystem::remove(Impresso());
        std::string pedido, passo;
        int r = mrNone;
        ComImpressora([&] {
            std::unique_ptr<TFrmFecharEncomendasJux> f(NovoForm<TFrmFecharEncomendasJux>(nullptr));
            f->pForm_TipoTela = "Encomenda";
            f->vBruto = f->vBrutoBcDesc = Currency(100);
            f->vEntr_QtDiaria = Currency(1);
            f->SetVend01("0001", "");
            ModalTeste::Registrar<TFrmFecharEncomendasJux>([&](TFrmFecharEncomendasJux& t) {
                t.CodCondicao->Text("01");
                t.CodCondicaoExit(t.CodCondicao);
                if (t.ModalResult() == mrNone)
                    t.spOKClick();
                if (t.ModalResult() == mrNone)
                    t.ModalResult(mrCancel);
            });
            r = f->ShowModal();
            pedido = f->vPedido;
            passo = f->vImpressaoPasso;
        });
        ASSERT_EQ(r, mrOk) << testing::PrintToString(gravador.Textos());
        ASSERT_FALSE(pedido.empty());
        EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where PEDIDO = '" + pedido + "'"), "1");
        EXPECT_EQ(passo, comModelo ? "Impresso" : "Erro ao imprimir");
        EXPECT_EQ(std::filesystem::exists(Impresso()), comModelo);
        if (comModelo) {
            escritorio::TDocumentoWord lido;
            lido.Open(Impresso());
            EXPECT_EQ(lido.Texto(), "Pedido " + pedido + ": 100,00\n");
        } else {
            ASSERT_FALSE(gravador.Caixas().empty());
            EXPECT_NE(gravador.Ultima().texto.find("ContratoAutoEscola.docx"), std::string::npos);
        }
        EXPECT_TRUE(dm->cdsMovi01.IsEmpty());
    }
    shell::vPar_TpNegAutoEscola = false;
}

} // namespace uContratoAutoEscola_teste
