#include "vendas/uFrmVendas_TabelaPreco.h"
#include "TelaDeVendasDeTeste.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vendas;

namespace uFrmVendas_TabelaPreco_teste {

Currency M(const char* texto) { return Currency::Ler(texto); }

TCupomLinha Linha(const char* codigo, const char* qt, const char* preco, const char* venda, const char* promocao)
{
    TCupomLinha l;
    l.Codigo = codigo;
    l.Descricao = "ITEM " + std::string(codigo);
    l.Qtdade = M(qt);
    l.Preco = M(preco);
    l.Venda = M(venda);
    l.Promocao = M(promocao);
    l.Pro = l.Preco == l.Promocao && l.Promocao > Currency() ? "X" : "";
    return l;
}

std::vector<std::string> Coluna(const TCupomFiscal& c, int coluna)
{
    std::vector<std::string> r;
    for (int i = 0; i < c.Count(); ++i)
        r.push_back(c.Texto(i, coluna));
    return r;
}

TEST(TabelaPreco_ListaCodProd, CodigosDistintosSemCaixaNaOrdemDaLista)
{
    TCupomFiscal c;
    for (const char* codigo : {"00001001", "0000A002", "00001002:L=7", "0000a001", "00003001"})
        c.Adicionar(Linha(codigo, "1", "1", "1", "0"), 0);
    core::TDynamicStringArray codigos;
    std::string texto;
    TabelaPreco_ListaCodProd(c, codigos, texto);
    EXPECT_EQ(codigos, (core::TDynamicStringArray{"00001", "0000A", "00003"}));
    EXPECT_EQ(texto, "'00001', '0000A', '00003'");
    TabelaPreco_ListaCodProd(TCupomFiscal(), codigos, texto);
    EXPECT_TRUE(codigos.empty());
    EXPECT_EQ(texto, "");
}

// Tables 1 "ATACADO" (00001 at 8,00; 00002 only inactive; 00009, not sold) and 2 "VAREJO" (no prices) are active,
// 3 "ANTIGA" is not. The sale: 00001 in two grades, 00002 with a promotion of 4,00, 00003 without one, a gift of
// 00004 at 0.
class TabelaPreco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (1, 'ATACADO', 'A', 1)",
                 "insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (2, 'VAREJO', 'A', 1)",
                 "insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (3, 'ANTIGA', 'I', 1)",
                 "insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (1, '00001', 8, 'A')",
                 "insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (1, '00002', 3, 'I')",
                 "insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (1, '00009', 1, 'A')",
                 "insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (3, '00001', 2, 'A')",
             })
            mestre->Escrever(sql);
        dm.reset(NovoForm<cadastros::TDmMasterProd01Qtda01>(nullptr));
        cadastros::DmMasterProd01Qtda01 = dm.get();
        cupom.Adicionar(Linha("00001001", "2", "10", "10", "0"), 0);
        cupom.Adicionar(Linha("00001002", "1,5", "10", "10", "0"), 0);
        cupom.Adicionar(Linha("00002001", "1", "5", "5", "4"), 0);
        cupom.Adicionar(Linha("00003001", "3", "7", "7", "0"), 0);
        cupom.Adicionar(Linha("00004001", "1", "0", "6", "0"), 0);
    }
    void TearDown() override
    {
        cadastros::DmMasterProd01Qtda01 = nullptr;
        dm.reset();
        ComOsMestres::TearDown();
    }
    // The dialog answers with the row of the combo given (-1: none chosen) and OK.
    bool Escolher(int linha, std::vector<std::string>* oferecidas = nullptr)
    {
        ModalTeste::Registrar<TFrmVendas_TabelaPreco>([=](TFrmVendas_TabelaPreco& f) {
            if (oferecidas)
                for (int i = 0; i < f.dbPedi01_IdTab->Items().Count(); ++i)
                    oferecidas->push_back(f.dbPedi01_IdTab->Items()[i]);
            f.dbPedi01_IdTab->ItemIndex(linha);
            ModalTeste::Clicar(*f.btnOk);
            if (f.ModalResult() != mrOk)
                ModalTeste::Clicar(*f.btnCancelar);
        });
        return TabelaPreco_Abrir(nullptr, cupom, idTab, nome);
    }

    ModalTeste::Escopo modais;
    std::unique_ptr<cadastros::TDmMasterProd01Qtda01> dm;
    TCupomFiscal cupom;
    int idTab = 0;
    std::string nome;
};

TEST_F(TabelaPreco, AplicarETirarATabela)
{
    std::vector<std::string> oferecidas;
    ASSERT_TRUE(Escolher(0, &oferecidas));
    EXPECT_EQ(oferecidas, (std::vector<std::string>{"ATACADO", "VAREJO"}));  // active tables only, by name
    EXPECT_EQ(idTab, 1);
    EXPECT_EQ(nome, "ATACADO");
    // Both grades of 00001 take the table's price; 00002's price there is inactive: its promotion; 00003 its list
    // price; the gift stays at 0.
    EXPECT_EQ(Coluna(cupom, ccVlUni), (std::vector<std::string>{"8,00", "8,00", "4,00", "7,00", "0,00"}));
    EXPECT_EQ(Coluna(cupom, ccVlTotal), (std::vector<std::string>{"16,00", "12,00", "4,00", "21,00", "0,00"}));
    EXPECT_EQ(Coluna(cupom, ccPro), (std::vector<std::string>{"", "", "X", "", ""}));

    // Open again: the table in use is not offered, "Tabela não selecionada" comes first and takes it off.
    oferecidas.clear();
    ASSERT_TRUE(Escolher(0, &oferecidas));
    EXPECT_EQ(oferecidas, (std::vector<std::string>{"Tabela não selecionada", "VAREJO"}));
    EXPECT_EQ(idTab, 0);
    EXPECT_EQ(nome, "");
    EXPECT_EQ(Coluna(cupom, ccVlUni), (std::vector<std::string>{"10,00", "10,00", "4,00", "7,00", "0,00"}));
    EXPECT_EQ(Coluna(cupom, ccPro), (std::vector<std::string>{"", "", "X", "", ""}));
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(TabelaPreco, SemEscolhaOuSemPrecosODialogoFica)
{
    const struct {
        int linha;
        const char* mensagem;
        int largura;
    } casos[] = {
        {-1, "Selecione uma tabela de preço!", 500},
        {1, "A tabela de preços não possui preços para esses produtos!", 350},  // VAREJO
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        EXPECT_FALSE(Escolher(c.linha));
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        EXPECT_EQ(gravador.Ultima().largura, c.largura);
    }
    EXPECT_EQ(idTab, 0);
    EXPECT_EQ(Coluna(cupom, ccVlUni), (std::vector<std::string>{"10,00", "10,00", "5,00", "7,00", "0,00"}));
}

TEST_F(TabelaPreco, CodigosVaoComoParametros)
{
    // A code that would break a statement pasted together is just a product the table lacks.
    cupom.Limpar();
    cupom.Adicionar(Linha("0'1) 001", "1", "9", "9", "0"), 0);
    cupom.Adicionar(Linha("00001001", "1", "10", "10", "0"), 0);
    std::map<std::string, Currency> precos;
    core::TDynamicStringArray codigos;
    std::string texto;
    TabelaPreco_ListaCodProd(cupom, codigos, texto);
    ASSERT_TRUE(TabelaPreco_Precos(1, codigos, precos));
    EXPECT_EQ(precos, (std::map<std::string, Currency>{{"00001", M("8")}}));
    // Without codes the whole active table.
    ASSERT_TRUE(TabelaPreco_Precos(1, {}, precos));
    EXPECT_EQ(precos, (std::map<std::string, Currency>{{"00001", M("8")}, {"00009", M("1")}}));
    EXPECT_TRUE(gravador.Textos().empty());
}

// ---------------------------------------------------------------- from the sales screen

class TabelaPrecoNaVenda : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        mestre->Escrever("insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (1, 'ATACADO', 'A', 1)");
        mestre->Escrever("insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (1, '00001', 8, 'A')");
        dm.reset(NovoForm<cadastros::TDmMasterProd01Qtda01>(nullptr));
        cadastros::DmMasterProd01Qtda01 = dm.get();
        shell::vPar_Prod01UsarTabelaDePreco = true;
        shell::vPar_Prod01UsarTabelaDePrecoNoCabecalho = true;
        form->Show();
        form->vGrid_Nome = "Cupom Fiscal";
        form->Cupom.Adicionar(Linha("00001001", "2", "10", "10", "0"), 0);
        form->ControlaBotoes(true);
    }
    void TearDown() override
    {
        cadastros::DmMasterProd01Qtda01 = nullptr;
        TelaDeVendasDeTeste::TearDown();
        dm.reset();
    }
    std::unique_ptr<cadastros::TDmMasterProd01Qtda01> dm;
};

TEST_F(TabelaPrecoNaVenda, TituloTotaisEQuantidade)
{
    form->Quantidade_Definir(Currency(3));
    ModalTeste::Registrar<TFrmVendas_TabelaPreco>([](TFrmVendas_TabelaPreco& f) {
        f.dbPedi01_IdTab->ItemIndex(0);
        ModalTeste::Clicar(*f.btnOk);
    });
    ModalTeste::Clicar(*form->btnTabelaPreco);
    EXPECT_EQ(form->vPedi01IdTab, 1);
    EXPECT_EQ(form->LblTitleVenda->Caption(), "Cupom Fiscal [ Tabela de Preços: ATACADO ]");
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("16"));
    EXPECT_EQ(form->Quantidade, Currency(1));
}

TEST_F(TabelaPrecoNaVenda, VendaDeVariosPedidosNaoAbre)
{
    shell::vLojaMod_frmEncomendas = true;
    for (const char* pedido : {"0100000001", "0100000002"}) {
        form->cdsPedi01Sel.Append();
        form->cdsPedi01Sel.FieldByName("Pedido").AsString(pedido);
        form->cdsPedi01Sel.Post();
    }
    TabelaPreco_DaVenda(*form);  // the dialog, unregistered, would fail the test
    EXPECT_EQ(gravador.Ultima().texto,
              "Essa ação só é possível quando\r\nnão for uma venda composta por\r\nvários pedidos!");
    EXPECT_EQ(gravador.Ultima().largura, 300);
    EXPECT_EQ(form->vPedi01IdTab, 0);
}

} // namespace uFrmVendas_TabelaPreco_teste
