#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/ufrmConsultaPedidoDeCompra.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/ufrmPesquisaDeDevolucoesFabrica.h"
#include "cadastros/ufrmPesquisaDePedidosDeEntrada.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "core/bibliotecaDB.h"
#include "etiquetas/RegistroEtiquetas.h"
#include "core/bibliotecaTeclas.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "plataforma/vcl/Teclas.h"
#include <functional>
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace etiquetas;
using Linhas = std::vector<std::string>;

TEST(EtiquetaCliente_Sql, CondicaoPeloTamanho)
{
    const struct { const char* texto; const char* condicao; } casos[] = {
        {"37", "  and (c.CodClie='000037')"},
        {"123.456.789-09", "  and (c.Cpf='12345678909')"},
        {"11.222.333/0001-81", "  and (c.Cgc='11222333000181')"},
        {"1234567890123456", "  and (1<>1)"},
        {"O'X", "  and (c.CodClie='000O''X')"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const std::string sql = EtiquetaCliente_Sql(c.texto);
        EXPECT_EQ(sql.substr(sql.size() - std::string(c.condicao).size()), c.condicao);
    }
}

TEST(RegistroEtiquetas, LigaAEtiquetaDoCadastroRapido)
{
    cadastros::CadCliente_Etiqueta = nullptr;
    Registrar();
    EXPECT_TRUE(cadastros::CadCliente_Etiqueta);
}

class EtiquetaClienteBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        mestre->Escrever("insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'São Paulo', 'SP')");
        mestre->Escrever("insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values "
                         "('3509502', '35', 'CAMPINAS')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, NASC, CEP, BAIRRO, ENDE, COD_UF, COD_CIDA, "
                         "FRETEPORCONTA) values ('000037', 'JOÃO ÇAPATEIRO', 'A', '93541134780', '1980-07-09', "
                         "'13010000', 'CENTRO', 'RUA A, 1', '35', '3509502', 'E')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000038', 'SEM DOC', 'A', "
                         "'E')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, FRETEPORCONTA) values ('000039', 'INATIVO', "
                         "'I', '39053344705', 'E')");
    }
    ModalTeste::Escopo escopo;
};

TEST_F(EtiquetaClienteBanco, LocalizaEAcumulaPorDocumento)
{
    TEtiquetaCliente c;
    ASSERT_TRUE(EtiquetaCliente_Localizar(shell::DMMaster->IBServer, "935.411.347-80", c));
    EXPECT_EQ(c.CodClie, "000037");
    EXPECT_EQ(c.CnpjCpf, "935.411.347-80");
    EXPECT_EQ(c.Nasc, "09/07");
    EXPECT_EQ(c.Cep, "13.010-000");
    EXPECT_EQ(c.Cidade, "CAMPINAS");
    EXPECT_EQ(c.Uf, "SP");
    EXPECT_FALSE(EtiquetaCliente_Localizar(shell::DMMaster->IBServer, "39053344705", c)) << "inactive";

    std::unique_ptr<TFrmEtiquetaDeCodigoDeBarras_Novo> f(NovoForm<TFrmEtiquetaDeCodigoDeBarras_Novo>(nullptr));
    ASSERT_TRUE(EtiquetaCliente_Localizar(shell::DMMaster->IBServer, "37", c));
    EtiquetaCliente_Adicionar(f->cdsEtiquetas, c, 2, "");
    EtiquetaCliente_Adicionar(f->cdsEtiquetas, c, 3, "");
    ASSERT_EQ(f->cdsEtiquetas.RecordCount(), 1);
    EXPECT_EQ(f->cdsEtiquetas.FieldByName("QUANT").AsInteger(), 5);
    EXPECT_EQ(f->cdsEtiquetas.FieldByName("PartCep").AsString(), "13010000");
    EXPECT_EQ(f->cdsEtiquetas.FieldByName("DESCRICAO").AsString(), "JOÃO ÇAPATEIRO");
}

TEST_F(EtiquetaClienteBanco, RegistroRapidoAbreComAEtiquetaDoCliente)
{
    ModalTeste::Registrar<TFrmEtiquetaDeCodigoDeBarras_Novo>([](TFrmEtiquetaDeCodigoDeBarras_Novo& f) {
        EXPECT_EQ(f.PageControl1->ActivePageIndex(), 0);
        ASSERT_EQ(f.cdsEtiquetas.RecordCount(), 1);
        EXPECT_EQ(f.cdsEtiquetas.FieldByName("PartCod").AsString(), "000037");
        EXPECT_EQ(f.cdsEtiquetas.FieldByName("QUANT").AsInteger(), 1);
        EXPECT_EQ(f.edtCodClie->Text(), "") << "cleared for the next customer";
        f.ModalResult(mrCancel);
    });
    EtiquetaCliente_Abrir(&principal.principal, "000037");
    EXPECT_EQ(FrmEtiquetaDeCodigoDeBarras_Novo, nullptr) << "the screen is freed";

    ModalTeste::Registrar<TFrmEtiquetaDeCodigoDeBarras_Novo>([](TFrmEtiquetaDeCodigoDeBarras_Novo& f) {
        EXPECT_EQ(f.PageControl1->ActivePageIndex(), 0);
        EXPECT_TRUE(f.cdsEtiquetas.IsEmpty());
        f.ModalResult(mrCancel);
    });
    EtiquetaCliente_Abrir(&principal.principal, "");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(EtiquetaClienteBanco, ClienteSemDocumentoOuQuantidadeInvalida)
{
    std::unique_ptr<TFrmEtiquetaDeCodigoDeBarras_Novo> f(NovoForm<TFrmEtiquetaDeCodigoDeBarras_Novo>(nullptr));
    EXPECT_FALSE(f->LocalizarCliente("38"));
    EXPECT_FALSE(f->LocalizarCliente("999999"));
    ASSERT_TRUE(f->LocalizarCliente("37"));
    f->edtClie01Qt->Text("0");
    f->BtnClie01AdicionarClick(nullptr);
    EXPECT_EQ(gravador.Textos(), (Linhas{"Não é possível imprimir etiqueta sem preencher o CPF ou CNPJ!",
                                         "Cliente não cadastrado ou inativo!", "Quantidade de etiquetas inválida!"}));
    EXPECT_TRUE(f->cdsEtiquetas.IsEmpty());
    EXPECT_EQ(f->edtClie01Qt->Text(), "");
}

TEST_F(EtiquetaClienteBanco, PesquisaDeClientesEscolheOuCancela)
{
    std::unique_ptr<TFrmEtiquetaDeCodigoDeBarras_Novo> tela(NovoForm<TFrmEtiquetaDeCodigoDeBarras_Novo>(nullptr));
    auto& f = *tela;
    f.PageControl1->ActivePage(f.TabSheet7);
    f.Show();
    // the customer chosen by its code; the button stays off while the search is open
    auto escolher = [&f](const char* codigo) {
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>([&f, codigo](cadastros::TfrmPesquisaDeClientes& p) {
            EXPECT_FALSE(f.btnPesquisar->Enabled()) << "a second lookup is refused";
            EXPECT_TRUE(p.cbMostrarSoAtivos->Checked());
            p.cbOpcoes->ItemIndex(cadastros::pcCodigo);
            p.cbOpcoes->OnChange(p.cbOpcoes);
            p.edPesquisa->Text(codigo);
            p.edPesquisa->SetFocus();
            p.edPesquisa->PressionarTecla(VK_RETURN);
            p.ModalResult(p.QPesquisaCliente.IsEmpty() ? mrCancel : mrOk);
        });
    };
    escolher("37");
    f.edtCodClie->Clear();
    Char enter = core::TECLA_ENTER;
    f.edtCodClieKeyPress(f.edtCodClie, enter);  // Enter with no code opens the search
    EXPECT_TRUE(f.btnPesquisar->Enabled());
    EXPECT_EQ(f.edtCodClie->Text(), "000037");
    EXPECT_EQ(f.lblClie01Nome->Caption(), "JOÃO ÇAPATEIRO");
    EXPECT_EQ(f.lblClie01Cpf->Caption(), "935.411.347-80");
    EXPECT_EQ(f.lblClie01Nasc->Caption(), "09/07");
    EXPECT_EQ(f.edtClie01Cep->Text(), "13.010-000");
    EXPECT_EQ(f.ActiveControl(), f.edtClie01Qt);
    f.edtClie01Qt->Text("2");
    f.BtnClie01AdicionarClick(nullptr);
    ASSERT_EQ(f.cdsEtiquetas.RecordCount(), 1);
    EXPECT_EQ(f.cdsEtiquetas.FieldByName("CODIGO").AsString(), "935.411.347-80");

    // cancelled: the code gets the focus, nothing else moves
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>(
        [](cadastros::TfrmPesquisaDeClientes& p) { p.ModalResult(mrCancel); });
    ModalTeste::Clicar(*f.btnPesquisar);
    EXPECT_EQ(f.ActiveControl(), f.edtCodClie);
    EXPECT_TRUE(f.btnPesquisar->Enabled());
    EXPECT_EQ(f.cdsEtiquetas.RecordCount(), 1);

    // a chosen customer without a document is refused like a typed one
    escolher("38");
    ModalTeste::Clicar(*f.btnPesquisar);
    EXPECT_EQ(f.lblClie01Nome->Caption(), "");
    EXPECT_EQ(gravador.Textos(), Linhas{"Não é possível imprimir etiqueta sem preencher o CPF ou CNPJ!"});
    EXPECT_EQ(ModalTeste::Mostrados(), Linhas(3, "cadastros::TfrmPesquisaDeClientes"));
}

} // namespace

namespace {

class EtiquetaTelaBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        for (const char* sql : {
                 "insert into FORN01 (CODFORN, NOME) values ('000001', 'FORNECEDOR')",
                 "insert into GRUP01 (GRUPO, TITULO) values ('010', 'CAMISAS')",
                 "insert into PROD01 (CODPROD, DESCR, VENDA, CODFORN, GRUPO) values ('00012', 'CAMISA', 10, '000001', "
                 "'010')",
                 "insert into PROD01 (CODPROD, DESCR, VENDA, CODFORN, GRUPO) values ('00014', 'SEM PRECO', 0, '000001', "
                 "'010')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00012', '001')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00012', '002')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00014', '001')",
                 "insert into PEDI01 (PEDIDO, TIPO) values ('0000050', '2')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values ('0000050', '01', "
                 "'2', 1, '00012', '002', 4)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values ('0000050', '01', "
                 "'2', 2, '00012', '001', 1.5)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values ('0000050', '01', "
                 "'2', 3, '00014', '001', 1)",
             })
            mestre->Escrever(sql);
        tela.reset(NovoForm<TFrmEtiquetaDeCodigoDeBarras_Novo>(nullptr));
    }
    void TearDown() override
    {
        tela.reset();
        ComOsMestres::TearDown();
    }
    void Enter(TEdit* e)
    {
        Char k = core::TECLA_ENTER;
        e->OnKeyPress(e, k);
    }
    int Quant(const std::string& codigo)
    {
        return tela->cdsEtiquetas.Locate("lkCodigo", codigo) ? tela->cdsEtiquetas.FieldByName("QUANT").AsInteger()
                                                             : -999;
    }
    ModalTeste::Escopo escopo;
    std::unique_ptr<TFrmEtiquetaDeCodigoDeBarras_Novo> tela;
};

TEST_F(EtiquetaTelaBanco, ProdutoDigitadoEItensDaCompra)
{
    auto& f = *tela;
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1) << "the product tab first";
    // code and grade typed: one label at once
    f.c_codprod->Text("00012002");
    Enter(f.c_codprod);
    EXPECT_EQ(Quant("00012002"), 1);
    // only the code of a product with two grades: the grade is asked for
    f.c_codprod->Text("12");
    Enter(f.c_codprod);
    EXPECT_EQ(f.edNumero->Text(), "");
    EXPECT_EQ(f.cdsEtiquetas.RecordCount(), 1);
    f.edNumero->Text("1");
    f.edNumeroExit(f.edNumero);
    EXPECT_EQ(f.edNumero->Text(), "001");
    f.mquant->Text("-3");
    f.BtnAdicionarItemClick(nullptr);
    EXPECT_EQ(Quant("00012001"), -3) << "a negative quantity is taken as written";
    EXPECT_TRUE(gravador.Caixas().empty());

    // the purchase's items: the second has decimals and stops the loop there
    f.EdtCompra->Text("0000050");
    f.BtnAdicionarItemCompra->OnClick(nullptr);
    EXPECT_EQ(Quant("00012002"), 5);
    EXPECT_EQ(Quant("00012001"), -3);
    EXPECT_EQ(gravador.Textos(), (Linhas{"Quantidade de etiquetas inválida!"}));
    EXPECT_EQ(f.EdtCompra->Text(), "") << "the document numbers are emptied";

    f.EdtCompra->Text("' or 1=1 --");
    Enter(f.EdtCompra);
    f.c_codprod->Text("00014001");
    Enter(f.c_codprod);
    EXPECT_EQ(gravador.Textos(), (Linhas{"Quantidade de etiquetas inválida!", "Não foi encontrado uma compra com esse numero!",
                                         "Esse produto não tem preço, favor corrija o cadastro!"}));
    EXPECT_EQ(f.cdsEtiquetas.RecordCount(), 2);
}

TEST_F(EtiquetaTelaBanco, EditorGravaModeloERecusaNumeroInvalido)
{
    auto& f = *tela;
    f.btnCadEtiquetaClick(nullptr);
    EXPECT_TRUE(f.pnlCadConsultar->Visible());
    f.btnCadNovoClick(nullptr);
    ASSERT_TRUE(f.pnlCadCadastro->Visible());
    EXPECT_EQ(f.edtCadComandoQtLinha->Text(), "<QtEtiq>");
    f.edtCadDescricao->Text("GONDOLA ÇÃ");

    // the composer: "R$ " typed, then the price with 10% off
    f.edtCadItemNomeCampo->ItemIndex(0);
    f.edtCadItemNomeCampoLivre->Text("R$ ");
    f.SpeedButton2Click(nullptr);
    f.edtCadItemNomeCampo->ItemIndex(14);
    f.edtCadItemNomeCampoLivre->Text("");
    f.SpeedButton2Click(nullptr);  // no percentage: refused
    f.edtCadItemNomeCampoLivre->Text("10");
    f.SpeedButton2Click(nullptr);
    f.edtCadItemNomeCampo->ItemIndex(15);
    f.SpeedButton2Click(nullptr);
    EXPECT_EQ(f.edtCadItemNomeCampoListApelido->Items().Count(), 3);

    f.edtCadItemTexto->Text("A10,10,0,3,1,1,N,");
    f.edtCadItemNrEtiq->Text("ç@ã");
    f.spAdicionarClick(nullptr);
    EXPECT_TRUE(f.cdsCadModeloEtiquetaItem.IsEmpty()) << "nothing stored";
    f.edtCadItemNrEtiq->Text("2");
    f.spAdicionarClick(nullptr);
    ASSERT_EQ(f.cdsCadModeloEtiquetaItem.RecordCount(), 1);
    EXPECT_EQ(f.cdsCadModeloEtiquetaItem.FieldByName("NomeCampo").AsString(), "R$ <AplDesc|10|AplDesc><Preco>");
    EXPECT_EQ(f.cdsCadModeloEtiquetaItem.FieldByName("lkNomeCampo_Apelido").AsString(),
              "R$ [Aplicar Desc. 10%][Preço]");
    EXPECT_EQ(f.edtCadItemNrEtiq->Text(), "2") << "the label number stays for the next item";
    EXPECT_EQ(f.edtCadItemOrdem->Text(), "2");

    f.edtCadQtEtqPorLinha->Text("4");
    f.btnCadSalvarClick(nullptr);
    EXPECT_EQ(mestre->Ler("select count(*) from CAD_ETIQUETA"), "0");
    f.edtCadQtEtqPorLinha->Text("3");
    f.btnCadSalvarClick(nullptr);
    EXPECT_EQ(gravador.Textos(), (Linhas{"É Necessario preencher % de desconto!",
                                         "\"ç@ã\" não é um número válido para Nr. Etiqueta!",
                                         "O valor \"4\" não é válido para Etiq. por linha: informe de 1 a 3!"}));
    EXPECT_TRUE(f.pnlCadConsultar->Visible()) << "saved: back to the list";
    EXPECT_EQ(mestre->Ler("select DESCRICAO, QTETQPORLINHA from CAD_ETIQUETA"), "GONDOLA ÇÃ|3");
    EXPECT_EQ(mestre->Ler("select NRETIQ, NOMECAMPO from CAD_ETIQUETAITEM"), "2|R$ <AplDesc|10|AplDesc><Preco>");
    ASSERT_EQ(f.cdsModeloEtiqueta.RecordCount(), 1);
    const int id = f.cdsModeloEtiqueta.FieldByName("Id").AsInteger();
    f.FiltrarItensDoModelo(id);
    EXPECT_EQ(f.cdsModeloEtiquetaItem.FieldByName("lkNomeCampo").AsString(), "R$ <AplDesc|10|AplDesc><Preco2>");

    // a field text longer than its column is refused in the editor
    f.btnAlterarClick(nullptr);
    ASSERT_TRUE(f.pnlCadCadastro->Visible());
    f.DBGrid5DblClick(nullptr);
    EXPECT_EQ(f.edtCadItemNomeCampoListApelido->Items().Count(), 3) << "the composer rebuilt from the field text";
    f.edtCadItemNomeCampo->ItemIndex(0);
    f.edtCadItemNomeCampoLivre->Text(std::string(250, 'x'));
    f.SpeedButton2Click(nullptr);
    f.spAdicionarClick(nullptr);
    EXPECT_EQ(gravador.Textos().back(), "O nome do campo tem 280 caracteres, o máximo é 200!");
    EXPECT_EQ(f.cdsCadModeloEtiquetaItem.FieldByName("NomeCampo").AsString(), "R$ <AplDesc|10|AplDesc><Preco>");

    // a statement the database refuses: the failure is shown, the edit view keeps its data
    mestre->EscreverEsquema("create exception E_ETIQ_TESTE 'recusado'");
    mestre->EscreverEsquema("create trigger TR_ETIQ_TESTE for CAD_ETIQUETAITEM before insert or update as begin "
                            "if (new.TEXTO = 'FALHA') then exception E_ETIQ_TESTE; end");
    f.btnAlterarClick(nullptr);
    f.DBGrid5DblClick(nullptr);
    f.edtCadItemTexto->Text("FALHA");
    f.spAdicionarClick(nullptr);
    f.edtCadDescricao->Text("MUDOU");
    const size_t caixas = gravador.Caixas().size();
    f.btnCadSalvarClick(nullptr);
    EXPECT_GT(gravador.Caixas().size(), caixas);
    EXPECT_TRUE(f.pnlCadCadastro->Visible());
    EXPECT_EQ(f.edtCadDescricao->Text(), "MUDOU");
    EXPECT_EQ(f.cdsCadModeloEtiquetaItem.RecordCount(), 1);
    EXPECT_EQ(mestre->Ler("select DESCRICAO from CAD_ETIQUETA"), "GONDOLA ÇÃ");

    // closing from the editor only goes back to the label page
    bool fechar = true;
    f.FormCloseQuery(nullptr, fechar);
    EXPECT_FALSE(fechar);
    EXPECT_TRUE(f.pnlEtiquetas->Visible());
    EXPECT_EQ(f.DBLookupComboBox1->Items().Count(), 1);
    EXPECT_EQ(f.ModeloEscolhido(), id);
    fechar = true;
    f.FormCloseQuery(nullptr, fechar);
    EXPECT_TRUE(fechar);
}

} // namespace

namespace {

// The screen's searches, each answered through the modal hook.
class EtiquetaPesquisasBanco : public EtiquetaTelaBanco {
protected:
    void SetUp() override
    {
        EtiquetaTelaBanco::SetUp();
        gradeUnica = shell::vPar_GRADE_UNICA;
        gradeConsLojas = shell::vPar_GRADE_CONS_LOJAS;
        for (const char* sql : {
                 "insert into PEDI01 (PEDIDO, TIPO) values ('0000060', '9')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADESOL) values ('0000060', "
                 "'01', '9', 1, '00012', '001', 2)",
                 "insert into PEDI01 (PEDIDO, TIPO) values ('0000070', '3')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values ('0000070', '01', "
                 "'3', 1, '00012', '002', 3)",
                 "insert into PEDI01 (PEDIDO, TIPO) values ('0000080', '6')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values ('0000080', '01', "
                 "'6', 1, '00012', '001', 5)",
             })
            mestre->Escrever(sql);
        tela->Show();  // the focus moves are checked
    }
    void TearDown() override
    {
        shell::vPar_GRADE_UNICA = gradeUnica;
        shell::vPar_GRADE_CONS_LOJAS = gradeConsLojas;
        EtiquetaTelaBanco::TearDown();
    }
    bool gradeUnica = false, gradeConsLojas = false;
};

TEST_F(EtiquetaPesquisasBanco, ProdutoEscolhidoOuCanceladoNasDuasPesquisas)
{
    auto& f = *tela;
    // the consultation (grades apart): its variant's code and grade come back, the quantity is asked for
    shell::vPar_GRADE_UNICA = false;
    ModalTeste::Registrar<cadastros::TfrmConsultaProduto>([](cadastros::TfrmConsultaProduto& c) {
        c.cbxOpcoes->ItemIndex(cadastros::cpDescricao);
        c.edPesquisa->Text("CAMISA");
        c.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        ASSERT_TRUE(c.QTDA01.Active());
        ASSERT_TRUE(c.QTDA01.Locate("NUMERO", "002"));
        c.GradeDblClick(c.Grade);
    });
    Enter(f.c_codprod);
    EXPECT_EQ(f.c_codprod->Text(), "00012");
    EXPECT_EQ(f.edNumero->Text(), "002");
    EXPECT_EQ(f.c_descr->Text().substr(0, 6), "CAMISA");
    EXPECT_EQ(f.ActiveControl(), f.mquant);
    EXPECT_TRUE(f.cdsEtiquetas.IsEmpty()) << "no label before the quantity";
    f.mquant->Text("2");
    Enter(f.mquant);
    EXPECT_EQ(Quant("00012002"), 2);

    // cancelled: nothing moves
    ModalTeste::Registrar<cadastros::TfrmConsultaProduto>(
        [](cadastros::TfrmConsultaProduto& c) { ModalTeste::Clicar(*c.btnCancelar); });
    Enter(f.c_codprod);
    EXPECT_EQ(f.c_codprod->Text(), "");
    EXPECT_EQ(f.ActiveControl(), f.c_codprod);

    // one grid of variants: only the code comes back; two grades, so the grade is asked for
    shell::vPar_GRADE_UNICA = true;
    shell::vPar_GRADE_CONS_LOJAS = false;
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeProdutos2>([](cadastros::TfrmPesquisaDeProdutos2& c) {
        c.cbxOpcoes->ItemIndex(cadastros::ppCodigo);
        c.edPesquisa->Text("12");
        c.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        c.DBGrid1DblClick(c.DBGrid1);
    });
    Enter(f.c_codprod);
    EXPECT_EQ(f.c_codprod->Text(), "00012");
    EXPECT_EQ(f.edNumero->Text(), "");
    EXPECT_EQ(f.ActiveControl(), f.edNumero);
    f.c_codprod->Clear();
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeProdutos2>(
        [](cadastros::TfrmPesquisaDeProdutos2& c) { c.ModalResult(mrCancel); });
    Enter(f.c_codprod);
    EXPECT_EQ(f.ActiveControl(), f.c_codprod);
    EXPECT_EQ(f.cdsEtiquetas.RecordCount(), 1);

    // with the stores' grades the consultation is used even with one grid
    shell::vPar_GRADE_CONS_LOJAS = true;
    ModalTeste::Registrar<cadastros::TfrmConsultaProduto>([](cadastros::TfrmConsultaProduto& c) { c.ModalResult(mrCancel); });
    Enter(f.c_codprod);
    EXPECT_EQ(ModalTeste::Mostrados(),
              (Linhas{"cadastros::TfrmConsultaProduto", "cadastros::TfrmConsultaProduto",
                      "cadastros::TfrmPesquisaDeProdutos2", "cadastros::TfrmPesquisaDeProdutos2",
                      "cadastros::TfrmConsultaProduto"}));
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

// The next search of class D: cancelled, or with the row escolher leaves chosen.
template <class D>
std::function<void(bool)> Responder(std::function<void(D&)> escolher)
{
    return [escolher](bool escolhe) {
        ModalTeste::Registrar<D>([escolher, escolhe](D& p) {
            if (escolhe)
                escolher(p);
            p.ModalResult(escolhe ? mrOk : mrCancel);
        });
    };
}

void Acrescentar(TDataSet& pLista, const char* pPedido)
{
    pLista.Append();
    pLista.FieldByName("PEDIDO").AsString(pPedido);
    pLista.Post();
}

// The row the dialog's own search would list (that search is the dialog's test).
void Abrir(TIBCQuery& pLista, const char* pPedido)
{
    pLista.Connection(&shell::DMMaster->IBServer);
    ASSERT_TRUE(core::Sql_Abrir(pLista, std::string("select '") + pPedido + "' as PEDIDO from RDB$DATABASE", true));
}

TEST_F(EtiquetaPesquisasBanco, DocumentoEscolhidoEntraNaListaCanceladoNada)
{
    auto& f = *tela;
    struct Caso {
        const char* nome;
        TSpeedButton* botao;
        TEdit* numero;
        std::function<void(bool)> responder;  // true: the document is chosen
        const char* codigo;
        int quant;
    };
    const Caso casos[] = {
        {"compra", f.btnPesquisarCompra, f.EdtCompra,
         Responder<cadastros::TfrmPesquisaDePedidosDeEntrada>(
             [](auto& p) { Acrescentar(p.cdsPedidos, "0000050"); }),
         "00012002", 4},
        {"pedido de compra", f.btnPesquisarPedidoDeCompra, f.EdtPedidoDeCompra,
         Responder<cadastros::TfrmConsultaPedidoDeCompra>([](auto& p) {
             EXPECT_FALSE(p.cbPedidoPendente->Checked()) << "every order is listed";
             Abrir(p.QPesquisaPedido, "0000060");
         }),
         "00012001", 2},
        {"transferência", f.btnPesquisarTranferencia, f.EdtTranferencia,
         Responder<cadastros::TfrmPesquisaTransferencias>(
             [](auto& p) { Abrir(p.QPesquisaTransferencias, "0000070"); }),
         "00012002", 3},
        {"devolução", f.btnPesquisarDevFabrica, f.EdtDevFabrica,
         Responder<cadastros::TfrmPesquisaDeDevolucoesFabrica>([](auto& p) { Acrescentar(p.cdsPedi01, "0000080"); }),
         "00012001", 5},
    };
    f.PageControl1->ActivePage(f.TabSheet2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        f.pcDocumentos->ActivePage(static_cast<TTabSheet*>(c.botao->Parent()));
        f.cdsEtiquetas.EmptyTable();
        c.numero->Text("");
        c.responder(false);
        ModalTeste::Clicar(*c.botao);
        EXPECT_TRUE(f.cdsEtiquetas.IsEmpty());
        EXPECT_EQ(f.ActiveControl(), c.numero) << "cancelled: the number edit again";
        c.responder(true);
        ModalTeste::Clicar(*c.botao);
        EXPECT_EQ(f.cdsEtiquetas.RecordCount(), 1);
        EXPECT_EQ(Quant(c.codigo), c.quant);
        EXPECT_EQ(c.numero->Text(), "") << "added: the numbers are emptied";
    }
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    // only the purchase's item with decimals speaks
    EXPECT_EQ(gravador.Textos(), Linhas{"Quantidade de etiquetas inválida!"});
}

} // namespace
