#include "financeiro/uFrmVendas_Crediario.h"
#include "shell/MestreDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>
#include <memory>

using namespace financeiro;

namespace {

TEST(Crediario_Abrir, MostraParaPesquisaELibera)
{
    ModalTeste::Escopo modal;
    std::unique_ptr<TForm> chamador(NovoForm<TForm>(nullptr));
    struct Caso {
        const char* nome;
        std::function<void(TfrmVendas_Crediario&)> acao;
    };
    const Caso casos[] = {
        {"Sair", [](TfrmVendas_Crediario& f) { ModalTeste::Clicar(*f.btnSair); }},
        {"Esc", [](TfrmVendas_Crediario& f) { f.edtCPF->PressionarTecla(VK_ESCAPE); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string titulo;
        ModalTeste::Registrar<TfrmVendas_Crediario>([&](TfrmVendas_Crediario& f) {
            titulo = f.Caption();
            EXPECT_EQ(f.lblCPF->Caption(), "Digite o Cpf do Cliente e tecle Enter:");
            c.acao(f);
        });
        // None of its buttons confirms.
        EXPECT_FALSE(Crediario_Abrir(chamador.get()));
        EXPECT_EQ(titulo, "Crediário");
        EXPECT_EQ(frmVendas_Crediario, nullptr);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
}

// Customer 000010 (CPF 123.456.789-09): sale 0100000001 with two store-credit instalments, one paid and one
// with nothing owed; sale 0100000002 fully paid; sale 0100000003 in cash.
class CrediarioPesquisa : public ComOsMestres {
protected:
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        for (const char* sql : {
                 "update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (7, 'BIA', '1', 'A') "
                 "matching (CODIGO)",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, CEP, FRETEPORCONTA) values ('000010', 'RITA', "
                 "'12345678909', '01001000', '0')",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, TAXA) values ('13', 'CREDIARIO', 13, 2) "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('01', 'DINHEIRO', 1) "
                 "matching (CODIGO)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, BRUTO, DESCONTO) values "
                 "('0100000001', '1', '2026-03-01', '01', '000010', 7, 300, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, BRUTO, DESCONTO) values "
                 "('0100000002', '1', '2026-03-02', '01', '000010', 7, 100, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, BRUTO, DESCONTO) values "
                 "('0100000003', '1', '2026-03-03', '01', '000010', 7, 50, 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI, VL_PAGO) values "
                 "('0100000001', '001', '01', '13', 100, 100)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values "
                 "('0100000001', '002', '01', '13', 200)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values "
                 "('0100000001', '003', '01', '13', 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI, VL_PAGO) values "
                 "('0100000002', '001', '01', '13', 100, 100)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values "
                 "('0100000003', '001', '01', '01', 50)",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        form.reset(NovoForm<TfrmVendas_Crediario>(nullptr));
    }
    void TearDown() override
    {
        form.reset();
        ComOsMestres::TearDown();
    }
    std::unique_ptr<TfrmVendas_Crediario> form;
};

TEST_F(CrediarioPesquisa, VendasComParcelasPendentes)
{
    ASSERT_TRUE(form->Pedi01Pesquisa(form.get(), "Cpf", "123.456.789-09", true));
    TClientDataSet& t = form->cdsPedi01;
    ASSERT_EQ(t.RecordCount(), 1) << "paid and cash sales are not listed";
    EXPECT_EQ(t.FieldByName("Pedido").AsString(), "0100000001");
    EXPECT_EQ(t.FieldByName("lkClie01_Cpf").AsString(), "123.456.789-09");
    EXPECT_EQ(t.FieldByName("lkOperadorNome").AsString(), "BIA");
    // The instalment with nothing owed is not counted.
    EXPECT_EQ(t.FieldByName("QtParc").AsInteger(), 2);
    EXPECT_EQ(t.FieldByName("QtParcPed").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("QtParcPago").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("VlParcPed").AsCurrency(), Currency(200));
    EXPECT_EQ(t.FieldByName("VlVenda").AsCurrency(), Currency(300));
    EXPECT_TRUE(form->Pedi01Pesquisa(form.get(), "PEDIDO", " 0100000001 ", true));
}

TEST_F(CrediarioPesquisa, FiltroVazioENadaEncontrado)
{
    const struct { const char* campo; const char* valor; const char* texto; } casos[] = {
        {"Cpf", "", "Não é possível realizar a pesquisa sem informar o CPF."},
        {"Pedido", "  ", "Não é possível realizar a pesquisa sem informar o Pedido."},
        {"Nome", "", "Não é possível realizar a pesquisa sem informar um filtro."},
        {"Cpf", "98765432100", "Não foi possível encontrar informações para essa consulta!"},
        {"Pedido", "0100000002", "Não foi possível encontrar informações para essa consulta!"},
        {"Nome", "RITA", "Não foi possível encontrar informações para essa consulta!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.valor);
        EXPECT_FALSE(form->Pedi01Pesquisa(form.get(), c.campo, c.valor, true));
        EXPECT_EQ(form->vMsgScreenDialogs->lbllMsgScreen->Caption(), c.texto);
        EXPECT_TRUE(form->cdsPedi01.IsEmpty());
    }
}

TEST_F(CrediarioPesquisa, ImprimirDocumentosDeUmPedido)
{
    form.reset();
    const struct { const char* pedido; bool resposta; const char* aviso; } casos[] = {
        {" ", false, "Informe o numero de pedido para ser possível imprimir o Carnê/Contrato!"},
        {"0100000003", true, nullptr},  // cash: nothing to print
        {"0100000002", true, nullptr},  // credit, all paid
        // Credit with an unpaid instalment: the printouts are not made yet, so it is never reported as printed.
        {"0100000001", false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        gravador.Esquecer();
        EXPECT_EQ(Crediario_ImprimirDocumentos(nullptr, c.pedido), c.resposta);
        EXPECT_EQ(frmVendas_Crediario, nullptr) << "the hidden screen is freed";
        ASSERT_EQ(gravador.Caixas().size(), c.aviso ? 1u : 0u);
        if (c.aviso)
            EXPECT_EQ(gravador.Ultima().texto, c.aviso);
    }
}

} // namespace
