/*
 * Covers the supplier search at two levels: the free functions that query, label and export, and
 * then the form, driven by simulated keys and clicks. Both run on the same seeded rows, where
 * SIGLA tells suppliers (F), expenses (D) and deleted rows (E) apart. SetUp prepares the shared
 * list, Codigos fills it through a query, and later checks read the row its cursor stands on. The
 * dialog tests read the form's own dataset instead.
 */
#include "estoque/ufrmPesquisaDeFornecedores.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace estoque;

// For D the text also depends on the second value: 1 gives the fixed form, 0 the variable one, and
// an empty value just the word with its trailing space. The letter E has no text of its own and
// gives a question mark. Codes are padded with zeros to six digits, while a company name stays as
// typed.
TEST(PesquisaDeFornecedores, TextosDoTipoEDoCodigo)
{
    EXPECT_EQ(PesquisaDeFornecedores_SiglaDescricao("F", TValor(1.0)), "Fornecedor");
    EXPECT_EQ(PesquisaDeFornecedores_SiglaDescricao("D", TValor(1.0)), "Despesa [   Fixa   ]");
    EXPECT_EQ(PesquisaDeFornecedores_SiglaDescricao("D", TValor(0.0)), "Despesa [ Variável ]");
    EXPECT_EQ(PesquisaDeFornecedores_SiglaDescricao("D", TValor()), "Despesa ");
    EXPECT_EQ(PesquisaDeFornecedores_SiglaDescricao("E", TValor()), "?");
    EXPECT_EQ(PesquisaDeFornecedores_Texto(fcCodigo, "15"), "000015");
    EXPECT_EQ(PesquisaDeFornecedores_Texto(fcCodigo, "000015"), "000015");
    EXPECT_EQ(PesquisaDeFornecedores_Texto(fcRazaoSocial, "15"), "15");
}

class Fornecedores : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The rows tell the rules apart: 000015 has a group and a state to look up, 000020 has no
        // L07, 000030 has L07 = 1, 000040 is marked deleted and 000050 holds a literal percent
        // sign. Four names start with CONF, so a wrong filter shows up as an extra code.
        for (const char* sql : {
                 "insert into FORN_GRUPO (GRUPO_FORN, DESCR_GRUPO_FRON) values (1, 'TÊXTEIS')",
                 "insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'SÃO PAULO', 'SP')",
                 "insert into FORN01 (CODFORN, NOME, FANTASIA, CGC, SIGLA, GRUPO_FORN, COD_UF) values "
                 "('000015', 'CONFECÇÕES D''ÁVILA LTDA', 'D''ÁVILA', '11222333000181', 'F', 1, '35')",
                 "insert into FORN01 (CODFORN, NOME, CGC, SIGLA, L06) values ('000020', 'ALUGUEL DA LOJA', '', 'D', 1)",
                 "insert into FORN01 (CODFORN, NOME, CGC, SIGLA, L06, L07) values "
                 "('000030', 'CONFIANÇA TRANSPORTES', '12345678909', 'D', 0, 1)",
                 "insert into FORN01 (CODFORN, NOME, SIGLA) values ('000040', 'CONFECÇÕES APAGADA', 'E')",
                 "insert into FORN01 (CODFORN, NOME, SIGLA) values ('000050', 'CONF 100% ALGODÃO', 'F')",
             })
            mestre->Escrever(sql);
        PesquisaDeFornecedores_CriarLista(lista);
        // The export tests write to this folder, so it must exist on the real disk; mkpath also
        // succeeds when it is already there.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan"))));
    }
    // Runs the filter and joins the codes in list order, so a comparison checks order as well as
    // content. The list stays filled and goes back to its first row for the caller. If the query
    // fails, the last message box is printed.
    std::string Codigos(const TFornFiltro& f)
    {
        EXPECT_TRUE(PesquisaDeFornecedores_Consultar(core::SqlFD_ConexaoPrincipal(), f, lista))
            << f.Texto << ": " << (gravador.Caixas().empty() ? "" : gravador.Caixas().back().texto);
        std::string s;
        for (lista.First(); !lista.Eof(); lista.Next())
            s += lista.FieldByName("CODFORN").AsString() + ";";
        lista.First();
        return s;
    }
    TVirtualTable lista;
};

TEST_F(Fornecedores, ChavesETipos)
{
    const auto filtro = [](TFor01Tipo tipo, int chave, const std::string& texto) {
        TFornFiltro f;
        f.Tipo = tipo;
        f.Chave = chave;
        f.Texto = texto;
        return f;
    };
    const struct {
        const char* caso;
        TFornFiltro filtro;
        const char* esperado;
    } casos[] = {
        {"nome pelo começo, os apagados nunca", filtro(fornTodos, fcRazaoSocial, "CONF"), "000050;000015;000030;"},
        {"só fornecedores", filtro(fornFornecedor, fcRazaoSocial, "CONF"), "000050;000015;"},
        {"só despesas", filtro(fornDespesa, fcRazaoSocial, ""), "000020;000030;"},
        {"vazio lista todos", filtro(fornTodos, fcRazaoSocial, ""), "000020;000050;000015;000030;"},
        {"o % digitado é o próprio sinal", filtro(fornTodos, fcRazaoSocial, "CONF 100%"), "000050;"},
        {"código de seis dígitos", filtro(fornTodos, fcCodigo, "000015"), "000015;"},
        {"código que não é número procura 000000", filtro(fornTodos, fcCodigo, "ABC"), ""},
        {"fantasia com aspas", filtro(fornTodos, fcFantasia, "D'ÁV"), "000015;"},
        {"documento", filtro(fornTodos, fcCnpj, "1122"), "000015;"},
        {"grupo", filtro(fornTodos, fcGrupo, "TÊX"), "000015;"},
        {"nome do tamanho da coluna: exato", filtro(fornTodos, fcRazaoSocial, std::string(60, 'C')), ""},
    };
    // The expected order is by NOME, not by code: CONF 100%, CONFECÇÕES, CONFIANÇA gives 000050,
    // 000015, 000030. The group key matches the group's name from FORN_GRUPO, not its number.
    for (const auto& c : casos)
        EXPECT_EQ(Codigos(c.filtro), c.esperado) << c.caso;

    // The carrier search: expense rows with L07 = 1 only. With fornTodos the kind boxes decide; neither box
    // finds every row not deleted.
    const struct {
        TFor01Tipo tipo;
        bool fornecedor, despesa;
        const char* esperado;
    } caixas[] = {
        {fornDespesa, true, true, "000030;"},
        {fornTodos, false, true, "000030;"},
        {fornTodos, true, false, "000050;000015;"},
        {fornTodos, true, true, "000020;000050;000015;000030;"},
        {fornTodos, false, false, "000020;000050;000015;000030;"},
    };
    // 000020 is an expense without L07. It is missing when expenses are searched alone but comes
    // back when both boxes are on, so the L07 condition applies just to the expense-only search.
    for (const auto& c : caixas) {
        TFornFiltro t = filtro(c.tipo, fcRazaoSocial, "");
        t.Transportadora = true;
        t.Fornecedor = c.fornecedor;
        t.Despesa = c.despesa;
        EXPECT_EQ(Codigos(t), c.esperado) << c.tipo << c.fornecedor << c.despesa;
    }
}

TEST_F(Fornecedores, CamposCalculadosECsvSemCgcNemL06)
{
    TFornFiltro f;
    f.Texto = "CONF";
    Codigos(f);
    ASSERT_TRUE(lista.Locate("CODFORN", TValor("000015")));
    // Fourteen digits get the CNPJ mask; the eleven of 000030 below get the CPF one.
    EXPECT_EQ(lista.FieldByName("lkCnpjCpf").AsString(), "11.222.333/0001-81");
    EXPECT_EQ(lista.FieldByName("lkSiglaDescricao").AsString(), "Fornecedor");
    EXPECT_EQ(lista.FieldByName("LKFORNGRUPO_NOME").AsString(), "TÊXTEIS");
    EXPECT_EQ(lista.FieldByName("LKFORN01_CADUF_UF").AsString(), "SP");
    ASSERT_TRUE(lista.Locate("CODFORN", TValor("000030")));
    EXPECT_EQ(lista.FieldByName("lkSiglaDescricao").AsString(), "Despesa [ Variável ]");
    EXPECT_EQ(lista.FieldByName("lkCnpjCpf").AsString(), "123.456.789-09");

    std::string nome = "C:\\Mervan\\fornecedores.csv";
    ASSERT_TRUE(PesquisaDeFornecedores_ExportarCsv(nullptr, lista, nome));
    // The file leaves these two columns out, but both must be visible fields once the export has
    // returned.
    EXPECT_TRUE(lista.FieldByName("CGC").Visible());
    EXPECT_TRUE(lista.FieldByName("L06").Visible());
    QFile arquivo(QString::fromStdString(CaminhoReal(nome)));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The file is in code page 1252 and the literals here are UTF-8, so accented text matches only
    // after conversion.
    const std::string texto = Cp1252ParaUtf8(arquivo.readAll().toStdString());
    EXPECT_EQ(texto.substr(0, texto.find("\r\n")), "Código;Razão social;Fantasia;Grupo;UF;Cpf/Cgc;SIGLA;Tipo");
    EXPECT_NE(texto.find("000015;CONFECÇÕES D'ÁVILA LTDA;D'ÁVILA;TÊXTEIS;SP;11.222.333/0001-81;F;Fornecedor\r\n"),
              std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("11222333000181"), std::string::npos);
}

class DialogoFornecedores : public Fornecedores {
protected:
    ModalTeste::Escopo modal;
};

TEST_F(DialogoFornecedores, TransportadoraEscolhidaEReabertaPelasCaixas)
{
    // One form object serves both showings, so its rows outlive the first close.
    std::unique_ptr<TfrmPesquisaDeFornecedores> d(NovoForm<TfrmPesquisaDeFornecedores>(nullptr));
    d->vTransportadora = true;
    ModalTeste::Registrar<TfrmPesquisaDeFornecedores>([](TfrmPesquisaDeFornecedores& f) {
        EXPECT_EQ(f.Caption(), "Transportadora");
        // vTransportadora has turned the kind to expenses by the time the form is up; it is back
        // to all after closing, as checked below.
        EXPECT_EQ(f.vTipoFornecedor, fornDespesa);
        // Kept as written: the kind panel is shown (the kind is still "all" when it is decided), its boxes unread.
        EXPECT_TRUE(f.pnlFiltroTipo->Visible());
        EXPECT_FALSE(f.Btn_CadForn->Visible());
        EXPECT_EQ(f.cbxOpcoes->Text(), "Razão social");
        EXPECT_EQ(Screen->ActiveControl(), f.edPesquisa);
        f.edPesquisa->Digitar("conf");
        f.edPesquisa->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
        // Three rows not deleted start with CONF, but only 000030 is an expense with L07 = 1.
        ASSERT_EQ(f.cdsPesquisa.RecordCount(), 1);
        EXPECT_EQ(Screen->ActiveControl(), f.DBGrid1);
        // Ctrl+Delete deletes nothing; Enter chooses the row.
        f.DBGrid1->PressionarTecla(VK_DELETE, TShiftState{ssCtrl});
        EXPECT_EQ(f.cdsPesquisa.RecordCount(), 1);
        f.DBGrid1->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
    });
    ASSERT_EQ(core::MostraModal(nullptr, d.get(), true), mrOk);
    EXPECT_EQ(d->cdsPesquisa.FieldByName("CODFORN").AsString() + d->cdsPesquisa.FieldByName("NOME").AsString(),
              "000030CONFIANÇA TRANSPORTES");
    EXPECT_EQ(d->vTipoFornecedor, fornTodos);

    // Shown again with the rows, kept as written: the new search follows the kind boxes, not the carrier rule.
    ModalTeste::Registrar<TfrmPesquisaDeFornecedores>([](TfrmPesquisaDeFornecedores& f) {
        EXPECT_EQ(f.cdsPesquisa.RecordCount(), 1);
        // With rows already there the focus starts in the grid; on the first, empty showing it was
        // in the search box.
        EXPECT_EQ(Screen->ActiveControl(), f.DBGrid1);
        f.edPesquisa->Text("CONF");
        ModalTeste::Clicar(*f.btnPesquisar);
        // The kind is all again, so suppliers 000050 and 000015 join 000030.
        EXPECT_EQ(f.cdsPesquisa.RecordCount(), 3);
        f.DBGrid1->PressionarTecla(VK_ESCAPE);
    });
    EXPECT_EQ(core::MostraModal(nullptr, d.get(), true), mrCancel);
}

TEST_F(DialogoFornecedores, CodigoCompletadoSemResultadoEExportacao)
{
    std::unique_ptr<TfrmPesquisaDeFornecedores> d(NovoForm<TfrmPesquisaDeFornecedores>(nullptr));
    ModalTeste::Registrar<TfrmPesquisaDeFornecedores>([this](TfrmPesquisaDeFornecedores& f) {
        EXPECT_EQ(f.Caption(), "Pesquisa de fornecedores");
        EXPECT_TRUE(f.pnlFiltroTipo->Visible());
        f.cbxOpcoes->ItemIndex(fcCodigo);
        f.cbxOpcoes->OnChange(f.cbxOpcoes);
        // Set without leading zeros; the search pads the code and writes it back into the box.
        f.edPesquisa->Text("15");
        ModalTeste::Clicar(*f.btnPesquisar);
        EXPECT_EQ(f.edPesquisa->Text(), "000015");
        ASSERT_EQ(f.cdsPesquisa.RecordCount(), 1);
        // The file name must be given before the click, because the export needs it while the
        // handler runs.
        gravador.EscolherArquivo("C:\\Mervan\\lista.csv");
        ModalTeste::Clicar(*f.btnExportarExcel);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, "Arquivo foi gravado com sucesso!");
        EXPECT_TRUE(f.btnExportarExcel->Enabled());

        // Becomes 000099, which no row has: the earlier result is cleared and the focus returns to
        // the box.
        f.edPesquisa->Text("99");
        ModalTeste::Clicar(*f.btnPesquisar);
        EXPECT_TRUE(f.cdsPesquisa.IsEmpty());
        ASSERT_TRUE(f.vMsgScreenDialogs);
        EXPECT_EQ(Screen->ActiveControl(), f.edPesquisa);
        // A double click on the empty list chooses nothing.
        f.DBGrid1->OnDblClick(f.DBGrid1);
        // mrNone keeps the dialog open, so the click on btnCancelar is what closes it. The returns
        // dialog differs here: it closes with OK on an empty list.
        EXPECT_EQ(f.ModalResult(), mrNone);
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(core::MostraModal(nullptr, d.get(), true), mrCancel);
    // Cancelling the search leaves the exported file in place.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(CaminhoReal("C:\\Mervan\\lista.csv"))));
}

} // namespace
