#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "core/bibliotecaTeclas.h"
#include "etiquetas/EtiquetaGondola.h"
#include "etiquetas/RegistroEtiquetas.h"
#include "etiquetas/uFrmEtiquetaDeGondolas.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uRegistro.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace etiquetas;
namespace fs = std::filesystem;
using Linhas = std::vector<std::string>;

TEST(EtiquetaGondola, CodigoNumeroEQuantidade)
{
    EXPECT_EQ(EtiquetaGondola_Codigo(" 42 "), "00042");
    EXPECT_EQ(EtiquetaGondola_Codigo("12345"), "12345");
    EXPECT_EQ(EtiquetaGondola_Numero(""), "000");
    EXPECT_EQ(EtiquetaGondola_Numero(" 7"), "007");
    EXPECT_EQ(EtiquetaGondola_Numero("038"), "038");

    const struct { const char* texto; bool ok; int q; } casos[] = {
        {"3", true, 3},    {" 12 ", true, 12}, {"2,5", false, 0}, {"*", false, 0},           {"", false, 0},
        {"0", false, 0},   {"-3", false, 0},   {"3a", false, 0},  {"99999999999", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        int q = -1;
        EXPECT_EQ(EtiquetaGondola_Quantidade(c.texto, q), c.ok);
        EXPECT_EQ(q, c.q);
    }
    EXPECT_EQ(EtiquetaGondola_QuantidadeInvalida("2,5"), "'2,5' não é uma quantidade válida!");
}

TEST(EtiquetaGondola, LayoutDaEtiqueta)
{
    TEtiquetaGondolaRelatorio r;
    r.Preencher({"CAMISA LÃ @ ÇÃO", "00042", "038", "R-9", "3 - AZUL"});
    r.QuickRep1->Prepare();
    ASSERT_EQ(r.QuickRep1->PageCount(), 1);
    const TQRDocumento& d = r.QuickRep1->Documento();
    EXPECT_NEAR(d.Papel.LarguraMm, 80.0, 0.01);
    EXPECT_NEAR(d.Papel.AlturaMm, 70.0, 0.01);
    EXPECT_EQ(d.TextoDaPagina(0), "CAMISA LÃ @ ÇÃO\r\n00042\r\nCodigo:\r\n038\r\nGrade:\r\nRef.:\r\nR-9\r\n"
                                  "3 - AZUL\r\nCor:\r\n");

    // Where each text lands on the paper (millimetres): the band under the 10 mm top margin, 1 mm from the left.
    struct Esperado { const char* texto; double esquerda, topo; int pontos; bool negrito; };
    const Esperado esperados[] = {
        {"CAMISA LÃ @ ÇÃO", 1.6, 4.2, 14, true}, {"Codigo:", 1.9, 13.8, 12, false}, {"00042", 17.7, 13.5, 12, true},
        {"Grade:", 4.0, 22.2, 12, false},        {"038", 17.7, 22.0, 12, true},    {"Ref.:", 8.2, 29.9, 12, false},
        {"R-9", 17.7, 30.4, 12, true},           {"Cor:", 8.7, 41.3, 12, false},   {"3 - AZUL", 17.7, 41.0, 12, true},
    };
    const std::vector<TQRItem>& itens = d.Paginas[0].Itens;
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.texto);
        auto it = std::find_if(itens.begin(), itens.end(),
                               [&](const TQRItem& i) { return i.Tipo == qiTexto && i.Texto == e.texto; });
        ASSERT_NE(it, itens.end());
        EXPECT_NEAR(it->Area.left() / QR_UNIDADES_POR_MM, 1.0 + e.esquerda, 0.2);
        EXPECT_NEAR(it->Area.top() / QR_UNIDADES_POR_MM, 10.0 + e.topo, 0.2);
        EXPECT_EQ(it->Tamanho, e.pontos);
        EXPECT_EQ(it->Estilo.Contains(fsBold), e.negrito);
        EXPECT_EQ(it->Fonte, "Arial");
    }
    // A value is cut at its width: the code field is 29.9 mm wide.
    auto codigo = std::find_if(itens.begin(), itens.end(), [](const TQRItem& i) { return i.Texto == "00042"; });
    EXPECT_NEAR(codigo->Area.width() / QR_UNIDADES_POR_MM, 29.9, 0.2);
}

// The jobs a print sent while printing went to the folder: one PDF file each.
std::vector<std::string> EtiquetaGondolaTeste_Trabalhos(const std::string& pPasta)
{
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pPasta, ec))
        r.push_back(e.path().string());
    std::sort(r.begin(), r.end());
    return r;
}

class EtiquetaGondolaBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into GRUP01 (GRUPO, TITULO) values ('001', 'CAMISARIA')",
                 "insert into PROD01_COR (COD_COR, NOME_COR) values (3, 'AZUL ÇÃO')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, UN, GRUPO, COD_COR, VENDA, PROMOCAO) values "
                 "('00042', 'CAMISA @ LÃ', 'R-9', '0', '001', 3, 59.9, 49.9)",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00042', '040')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00042', '038')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, UN, GRUPO) values ('00077', 'SEM COR', 'R-7', '0', '001')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00077', '001')",
             })
            mestre->Escrever(sql);
        pasta = Temporaria() + "/impressoes";
        QR_ImpressaoDesviar(pasta);
    }
    void TearDown() override
    {
        QR_ImpressaoDesviar("");
        ComOsMestres::TearDown();
    }
    std::vector<std::string> Trabalhos() { return EtiquetaGondolaTeste_Trabalhos(pasta); }

    std::string pasta;
    ModalTeste::Escopo escopo;
};

TEST_F(EtiquetaGondolaBanco, ProdutoCorEGrade)
{
    TIBCConnection& banco = shell::DMMaster->IBServer;
    TEtiquetaGondolaProduto p;
    ASSERT_TRUE(EtiquetaGondola_Localizar(banco, "00042", p));
    EXPECT_TRUE(p.Achou);
    EXPECT_EQ(p.Numero, "038") << "the lowest grade number is the first row";
    EXPECT_EQ(p.Descricao, "CAMISA @ LÃ");
    EXPECT_EQ(p.Referencia, "R-9");
    EXPECT_EQ(p.Grupo, "001");
    EXPECT_EQ(EtiquetaGondola_Cor(banco, "00042"), "3 - AZUL ÇÃO");
    EXPECT_EQ(EtiquetaGondola_Cor(banco, "00077"), "") << "no colour registered";
    EXPECT_TRUE(EtiquetaGondola_GradeExiste(banco, "00042", "040"));
    EXPECT_FALSE(EtiquetaGondola_GradeExiste(banco, "00042", "001"));
    EXPECT_FALSE(EtiquetaGondola_GradeExiste(banco, "", "000"));

    // Quotes and the like in the code are data, not SQL.
    for (const char* hostil : {"0'42", "'--", "99999"}) {
        SCOPED_TRACE(hostil);
        ASSERT_TRUE(EtiquetaGondola_Localizar(banco, hostil, p));
        EXPECT_FALSE(p.Achou);
        EXPECT_EQ(p.CodProd, "");
        EXPECT_FALSE(EtiquetaGondola_GradeExiste(banco, hostil, "038"));
    }
}

TEST_F(EtiquetaGondolaBanco, UmTrabalhoPorEtiquetaLidoDeVolta)
{
    TEtiquetaGondolaRelatorio r;
    r.Imprimir({"CAMISA @ LÃ", "00042", "038", "R-9", "3 - AZUL ÇÃO"}, 3);
    const std::vector<std::string> trabalhos = Trabalhos();
    ASSERT_EQ(trabalhos.size(), 3u);
    for (const std::string& t : trabalhos) {
        SCOPED_TRACE(t);
        const LeitorPdf leitor(t);
        ASSERT_TRUE(leitor.Valido());
        EXPECT_EQ(leitor.Paginas(), 1);
        const std::string texto = leitor.Texto();
        for (const char* esperado : {"CAMISA @ LÃ", "00042", "038", "R-9", "3 - AZUL ÇÃO", "Codigo:", "Grade:",
                                     "Ref.:", "Cor:"})
            EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    }
    // None asked: no job.
    r.Imprimir({}, 0);
    EXPECT_EQ(Trabalhos().size(), 3u);
}

TEST_F(EtiquetaGondolaBanco, TelaLocalizaRecusaEImprime)
{
    Registrar();
    bool mostrada = false;
    std::vector<Linhas> antesDaCaixa;
    ModalTeste::Registrar<TfrmEtiquetaDeGondolas>([&](TfrmEtiquetaDeGondolas& f) {
        mostrada = true;
        EXPECT_EQ(f.Caption(), "Etiqueta de Gondolas 40 colunas");
        EXPECT_EQ(f.ActiveControl(), f.c_codprod);
        auto edits = [&f] {
            return Linhas{f.c_codprod->Text(), f.c_descr->Text(), f.c_titulo->Text(), f.edNumero->Text(),
                          f.c_refe->Text(), f.mquant->Text()};
        };
        gravador.AoExibir([&](const GravadorMensagens::Caixa&) { antesDaCaixa.push_back(edits()); });
        Char enter = core::TECLA_ENTER;

        f.c_codprod->Text("42");
        f.c_codprodKeyPress(f.c_codprod, enter);
        EXPECT_EQ(edits(), (Linhas{"00042", "CAMISA @ LÃ", "3 - AZUL ÇÃO", "038", "R-9", ""}));
        EXPECT_EQ(f.ActiveControl(), f.c_titulo);
        EXPECT_EQ(f.c_titulo->CharCase(), ecUpperCase);
        EXPECT_FALSE(f.c_titulo->ReadOnly());
        enter = core::TECLA_ENTER;
        f.c_tituloKeyPress(f.c_titulo, enter);
        EXPECT_EQ(f.ActiveControl(), f.edNumero);

        for (char c : {'a', '.', '-', ' '}) {
            Char k = Char(c);
            f.mquantKeyPress(f.mquant, k);
            EXPECT_EQ(k, core::TECLA_NULA) << c;
        }
        for (char c : {'7', ',', '*'}) {
            Char k = Char(c);
            f.mquantKeyPress(f.mquant, k);
            EXPECT_EQ(k, Char(c));
        }

        // No whole number: named in the message, the focus back on it, nothing printed or cleared.
        f.c_titulo->Text("AZUL Ç @");
        f.mquant->Text("2,5");
        f.btnImprimirClick(nullptr);
        EXPECT_EQ(f.ActiveControl(), f.mquant);
        EXPECT_TRUE(Trabalhos().empty());
        EXPECT_EQ(edits(), (Linhas{"00042", "CAMISA @ LÃ", "AZUL Ç @", "038", "R-9", "2,5"}));

        // A printer that does not take the job: the reason shown, the entry kept.
        const std::string bloqueio = Temporaria() + "/arquivo";
        std::ofstream(bloqueio) << "x";
        QR_ImpressaoDesviar(bloqueio + "/impressoes");
        f.mquant->Text("3");
        f.btnImprimirClick(nullptr);
        EXPECT_EQ(edits()[0], "00042");
        EXPECT_EQ(f.ActiveControl(), f.mquant);
        QR_ImpressaoDesviar(pasta);

        f.btnImprimirClick(nullptr);
        ASSERT_EQ(Trabalhos().size(), 3u) << "one job a label";
        const std::string texto = LeitorPdf(Trabalhos()[2]).Texto();
        for (const char* esperado : {"CAMISA @ LÃ", "00042", "038", "R-9", "AZUL Ç @"})
            EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
        EXPECT_EQ(edits(), Linhas(6, ""));
        EXPECT_EQ(f.ActiveControl(), f.c_codprod);

        // An empty grade number is "000", which this product has not.
        f.c_codprod->Text("00042");
        f.edNumero->SetFocus();
        f.edNumero->Text("");
        f.mquant->SetFocus();
        EXPECT_EQ(f.edNumero->Text(), "000");
        EXPECT_EQ(f.ActiveControl(), f.edNumero);
        f.edNumero->Text("40");
        f.mquant->SetFocus();
        EXPECT_EQ(f.edNumero->Text(), "040");
        EXPECT_EQ(f.ActiveControl(), f.mquant);

        // An unknown code empties the product's edits before the message.
        f.c_titulo->Text("VERDE");
        f.c_codprod->SetFocus();
        f.c_codprod->Text("99");
        enter = core::TECLA_ENTER;
        f.c_codprodKeyPress(f.c_codprod, enter);
        EXPECT_EQ(f.ActiveControl(), f.c_codprod);

        // Nothing looked up: the labels print with empty fields.
        f.LimparEdits();
        f.mquant->Text("1");
        f.btnImprimirClick(nullptr);
        ASSERT_EQ(Trabalhos().size(), 4u);
        const std::string vazio = LeitorPdf(Trabalhos()[3]).Texto();
        EXPECT_NE(vazio.find("Codigo:"), std::string::npos) << vazio;
        EXPECT_EQ(vazio.find("00042"), std::string::npos) << vazio;
        f.btnSairClick(nullptr);
    });
    shell::Registro().Executar("Imp40colunas1", &principal.principal);
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(frmEtiquetaDeGondolas, nullptr) << "freed when it closes";
    const Linhas textos = gravador.Textos();
    ASSERT_EQ(textos.size(), 4u) << ::testing::PrintToString(textos);
    EXPECT_EQ(textos[0], "'2,5' não é uma quantidade válida!");
    EXPECT_EQ(textos[1].rfind("Não foi possível gravar o arquivo \"" + Temporaria() + "/arquivo/impressoes/", 0), 0u)
        << textos[1];
    EXPECT_EQ(Linhas(textos.begin() + 2, textos.end()),
              (Linhas{"'000' não é uma grade válida !", "Produto não cadastrado !"}));
    ASSERT_EQ(antesDaCaixa.size(), 4u);
    EXPECT_EQ(antesDaCaixa[3], (Linhas{"", "", "VERDE", "", "", ""})) << "emptied before the message";
}

TEST_F(EtiquetaGondolaBanco, CodigoVazioAbreAConsultaOuAPesquisa)
{
    const bool gradeUnica = shell::vPar_GRADE_UNICA, gradeConsLojas = shell::vPar_GRADE_CONS_LOJAS;
    std::unique_ptr<TfrmEtiquetaDeGondolas> f(NovoForm<TfrmEtiquetaDeGondolas>(nullptr));
    auto enter = [&f] {
        Char k = core::TECLA_ENTER;
        f->c_codprodKeyPress(f->c_codprod, k);
    };
    // Grades apart: the consultation's code and grade, the product's texts and colour.
    shell::vPar_GRADE_UNICA = false;
    ModalTeste::Registrar<cadastros::TfrmConsultaProduto>([](cadastros::TfrmConsultaProduto& c) {
        c.cbxOpcoes->ItemIndex(cadastros::cpDescricao);
        c.edPesquisa->Text("CAMISA");
        c.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        ASSERT_TRUE(c.QTDA01.Active());
        ASSERT_TRUE(c.QTDA01.Locate("NUMERO", "040"));
        c.GradeDblClick(c.Grade);
    });
    enter();
    EXPECT_EQ(f->c_codprod->Text(), "00042");
    EXPECT_EQ(f->edNumero->Text(), "040") << "the grade chosen, not the first";
    EXPECT_EQ(f->c_descr->Text(), "CAMISA @ LÃ");
    EXPECT_EQ(f->c_refe->Text(), "R-9");
    EXPECT_EQ(f->c_titulo->Text(), "3 - AZUL ÇÃO");

    ModalTeste::Registrar<cadastros::TfrmConsultaProduto>(
        [](cadastros::TfrmConsultaProduto& c) { ModalTeste::Clicar(*c.btnCancelar); });
    f->LimparEdits();
    enter();
    EXPECT_EQ(f->c_codprod->Text(), "");

    // One grid: the search's code is looked up as if typed.
    shell::vPar_GRADE_UNICA = true;
    shell::vPar_GRADE_CONS_LOJAS = false;
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeProdutos2>([](cadastros::TfrmPesquisaDeProdutos2& c) {
        c.cbxOpcoes->ItemIndex(cadastros::ppCodigo);
        c.edPesquisa->Text("42");
        c.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        c.DBGrid1DblClick(c.DBGrid1);
    });
    enter();
    EXPECT_EQ(f->c_codprod->Text(), "00042");
    EXPECT_EQ(f->edNumero->Text(), "038");
    EXPECT_EQ(f->c_titulo->Text(), "3 - AZUL ÇÃO");
    EXPECT_EQ(ModalTeste::Mostrados(), (Linhas{"cadastros::TfrmConsultaProduto", "cadastros::TfrmConsultaProduto",
                                               "cadastros::TfrmPesquisaDeProdutos2"}));
    EXPECT_TRUE(gravador.Caixas().empty());
    shell::vPar_GRADE_UNICA = gradeUnica;
    shell::vPar_GRADE_CONS_LOJAS = gradeConsLojas;
}

} // namespace
