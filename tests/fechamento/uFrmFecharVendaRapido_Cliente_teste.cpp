// The quick closing's seller, customer and condition fields, the customer's registration and checks, and the
// customer's credits, over the real sales screen and database; dialogs answered through the modal hook.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/uDMMasterClie01.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "core/bibliotecaFormsDialogs.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include "vendas/uFrmVendas.h"
#include <gtest/gtest.h>
#include <memory>
#include "fechamento/RegistroFecharVendaRapido.h"

using namespace fechamento;

namespace uFrmFecharVendaRapido_Cliente_teste {

// Lives in this file's own namespace, so it does not collide with the function of the same name in
// the bonus tests when both are linked into one program.
Currency M(const char* t) { return Currency::Ler(t); }

// Customers: 12 complete but for the identity, 13 a franchise owner with 300.00 of granted credit, 15 with 80.00
// of exchange credit, 16 with an incomplete second phone and condition 02 of his own, 17 whose CPF is a seller's.
// Sellers 0007 of store 01 and 0008 of store 02. Conditions 01 and 02 of area 001. Documents 1 cash, 5 store
// credit and 9 "Permuta".
class RapidoCliente : public TelaDeVendasDeTeste {
protected:
    // The base class supplies the database, the sales form and the message recorder, so it runs
    // first. Parameters and rows follow, then the customer data module, and the closing screen
    // last.
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        // The sales screen's side of the hand-over, as the closing's registration sets it.
        FecharVendaRapido_TelaDeVendasLigar();
        estado::empresa.vEmpresaIni = "ABC";
        shell::vCfg_POSSUI_IF = "N";
        // With this off, a seller is accepted only in his own store, which is why code 8, of store
        // 02, is not found in the seller test.
        shell::vPar_VendedorTrabQualquerFilial = false;
        // Off by default here, so an unknown CPF opens the short registration screen; the test of
        // the automatic registration turns it on for itself.
        shell::vPar_Venda_CpfComoClienteAuto = false;
        shell::vPar_Clie01_ConfInf = false;
        shell::vLojaPar_FrmDevolucaoDeCliente = false;
        shell::vLojaPar_VendaCond01Promocao = false;
        // The store's city is what a customer registered from a bare CPF receives:
        // CpfNovoCadastradoPeloGeradorEPrimeiraCompra reads SANTOS back from the new row. Index 1
        // stands for store 01.
        shell::vLoja01_CIDADE.at(1) = "SANTOS";
        shell::vLoja01_COD_CIDA.at(1) = "3548500";
        shell::vLoja01_COD_UF.at(1) = "35";
        // Several rows work together. The CPF of customer 17 is repeated in seller 0008, PARENTE2
        // = 'S' sets the owner 13 apart from 18, who also has granted credit (45), and the 80.00
        // of customer 15 is not in his own row but in the complement of order 0100960. The doubled
        // quote in the first name is SQL's way of writing one apostrophe.
        Escrever({"insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, TELE, CEP, BAIRRO, ENDE, CIDA, UF, FRETEPORCONTA, "
                  "NASC, OBS8VUZEL) values ('000012', 'JOÃO D''ÁVILA', 'A', '52998224725', '13988887777', '11010000', "
                  "'CENTRO', 'RUA A', 'SANTOS', 'SP', 'E', '1980-05-02', 'joao@exemplo.com')",
                  "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA, VLCONCEDIDO, PARENTE2) values ('000013', "
                  "'DONO DA FRANQUIA', 'A', 'E', 300, 'S')",
                  "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000015', 'COM CREDITO', 'A', "
                  "'E')",
                  "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA, TELE, TELE2, BAIRRO, CIDA, UF, OBS5) "
                  "values ('000016', 'SEM CEP', 'A', 'E', '1133334444', '123', 'CENTRO', 'SANTOS', 'SP', '02')",
                  "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA, CPF) values ('000017', 'FUNCIONARIA', "
                  "'A', 'E', '86288366757')",
                  "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA, VLCONCEDIDO) values ('000018', "
                  "'CREDITO CONCEDIDO', 'A', 'E', 45)",
                  "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0007', "
                  "'VENDEDORA BIA', 2, 'A', '01')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND, CPFVEND) values ('0008', "
                  "'VENDEDOR CAIO', 2, 'A', '02', '86288366757')",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PERCENTUAL, PRIMEIRA) values ('001', "
                  "'01', 'A VISTA', 1, 0, 0, 0)",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PERCENTUAL, PRIMEIRA) values ('001', "
                  "'02', 'PRAZO', 1, 30, 0, 0)",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
                  "values ('1', 'DINHEIRO', 0, 'N', 1, 'A', '', 'S')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
                  "values ('5', 'CREDIARIO', 0, 'S', 13, 'A', '', 'S')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
                  "values ('9', 'PERMUTA', 0, 'N', 11, 'A', '', 'S')",
                  "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('0100960', '5', '01', '000015')",
                  "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100960', 'TROCA', "
                  "'CREDITODISPONIVEL', '80.00')"});
        clie01.reset(NovoForm<cadastros::TDMMasterClie01>(nullptr));
        cadastros::DMMasterClie01 = clie01.get();
        rapido.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
        FrmFecharVendaRapido = rapido.get();
        rapido->pForm_TipoTela = "VendaFrenteCaixa";
        // Opens the list of payment documents, from which the "Permuta" test expects PERMUTA to be
        // selected.
        rapido->cdsTipoDocAbrir();
    }
    // The screen goes before the data module, and the module's global is cleared before the module
    // itself is destroyed. The base class, which holds the sales form, is closed last.
    void TearDown() override
    {
        rapido.reset();
        cadastros::DMMasterClie01 = nullptr;
        clie01.reset();
        TelaDeVendasDeTeste::TearDown();
    }
    // A sale whose gross is the value.
    void Venda(const char* valor)
    {
        // One line of quantity 1 whose price and sale value are equal, so there is no discount on
        // the item and the gross is exactly the value given.
        vendas::TCupomLinha l;
        l.Codigo = "00001001";
        l.Descricao = "ITEM";
        l.Qtdade = M("1");
        l.Preco = l.Venda = M(valor);
        // The line is added to those already in the cart, so a test that makes several sales has
        // to empty the cart between them.
        form->Cupom.Adicionar(l, 0);
        rapido->TotalCupomTmp = M(valor);
        rapido->Campos().TotaisCalcular();
    }
    // The cashier types into the customer field and leaves it.
    void Cliente(const char* texto)
    {
        // Entering comes before typing so that the handlers run in the order a real visit to the
        // field would give.
        rapido->edCodClieEnter(rapido->edCodClie);
        rapido->edCodClie->Text(texto);
        rapido->edCodClieExit(rapido->edCodClie);
    }
    // The list grows until Esquecer is called, so a test that compares it whole must clear it
    // first or account for the earlier boxes.
    std::vector<std::string> Textos()
    {
        std::vector<std::string> t;
        for (const auto& c : gravador.Caixas())
            t.push_back(c.texto);
        return t;
    }

    std::unique_ptr<cadastros::TDMMasterClie01> clie01;
    std::unique_ptr<TFrmFecharVendaRapido> rapido;
};

// Both fields complete a short code with zeros, fill in the description beside it, and clear code
// and description together when nothing is found.
TEST_F(RapidoCliente, VendedorECondicaoPeloCodigo)
{
    struct Caso {
        const char* digitado;
        const char *codigo, *nome, *mensagem;
    };
    // "7" becomes 0007. "8" exists but belongs to store 02. The quote in "7'--" must be taken as
    // part of the code, neither breaking the query nor finding seller 7. An empty field clears the
    // name without a message.
    for (const Caso& c : {Caso{"7", "0007", "VENDEDORA BIA", nullptr},
                          Caso{"8", "", "", "\"Vendedor\" não encontrado !"},
                          Caso{"7'--", "", "", "\"Vendedor\" não encontrado !"},
                          Caso{"", "", "", nullptr}}) {
        SCOPED_TRACE(c.digitado);
        gravador.Esquecer();
        rapido->CodVendedor->Text(c.digitado);
        rapido->CodVendedorExit(rapido->CodVendedor);
        EXPECT_EQ(rapido->CodVendedor->Text(), c.codigo);
        EXPECT_EQ(rapido->Vendedor->Text(), c.nome);
        EXPECT_EQ(Textos(), c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
    }

    // The exit handler looks the condition up only when the text changed since the field was
    // entered, so each visit must begin with the enter handler.
    rapido->CodCondicaoEnter(rapido->CodCondicao);
    rapido->CodCondicao->Text("2");
    rapido->CodCondicaoExit(rapido->CodCondicao);
    EXPECT_EQ(rapido->CodCondicao->Text(), "02");
    EXPECT_EQ(rapido->Condicao->Text(), "PRAZO");
    // The first interval comes from INT1 of condition 02, that is 30 days, so the term is loaded
    // along with the description.
    EXPECT_EQ(rapido->vCond01Int[0], 30);
    // Left unchanged: nothing looked up again.
    rapido->Condicao->Text("X");
    rapido->CodCondicaoEnter(rapido->CodCondicao);
    rapido->CodCondicaoExit(rapido->CodCondicao);
    EXPECT_EQ(rapido->Condicao->Text(), "X");
    gravador.Esquecer();
    rapido->CodCondicaoEnter(rapido->CodCondicao);
    // Typed over a valid condition, so the empty code and description show that the earlier one
    // was removed and not left beside the message.
    rapido->CodCondicao->Text("9");
    rapido->CodCondicaoExit(rapido->CodCondicao);
    EXPECT_EQ(rapido->CodCondicao->Text(), "");
    EXPECT_EQ(rapido->Condicao->Text(), "");
    EXPECT_EQ(Textos(), std::vector<std::string>{"Condição não encontrada!"});
    ASSERT_FALSE(gravador.Caixas().empty());
    // The box is asked for with a width of its own; the assertion before it keeps the index valid
    // when no box was recorded.
    EXPECT_EQ(gravador.Caixas()[0].largura, 400);
    // Longer than the code's column: the same answer, never the engine's text.
    gravador.Esquecer();
    rapido->CodCondicaoEnter(rapido->CodCondicao);
    rapido->CodCondicao->Text("01234567");
    rapido->CodCondicaoExit(rapido->CodCondicao);
    EXPECT_EQ(rapido->CodCondicao->Text(), "");
    EXPECT_EQ(Textos(), std::vector<std::string>{"Condição não encontrada!"});
}

// Follows one customer from the lookup to the labels, and then to the list of missing fields that
// decides whether he may buy on store credit.
TEST_F(RapidoCliente, ClienteCarregadoComRotulosEFaltasDoCrediario)
{
    Cliente("12");
    EXPECT_EQ(rapido->edCodClie->Text(), "000012");
    EXPECT_EQ(rapido->edCliente->Text(), "JOÃO D'ÁVILA");
    // The database holds bare digits and an ISO date; the labels show them punctuated and in
    // day/month/year order.
    EXPECT_EQ(rapido->lblClie01CnpjCpf->Caption(), "CPF/CNPJ: 529.982.247-25");
    EXPECT_EQ(rapido->lblClie01Nasc->Caption(), "Dt. Nasc.: 02/05/1980");
    EXPECT_EQ(rapido->lblClie01Telefone->Caption(), "Telefone: (13) 98888 7777");
    EXPECT_EQ(rapido->lblClie01Email->Caption(), "Email: joao@exemplo.com");
    EXPECT_EQ(rapido->lblClie01Endereco->Caption(), "CEP 11.010-000  Endereço RUA A\r\nCENTRO  SANTOS SP");
    EXPECT_EQ(rapido->lblClie01_Funcionario->Caption(), "");
    EXPECT_FALSE(rapido->vCrediarioPodeVender);
    // The missing fields are joined with a comma and a line break, with no separator after the
    // last one, because the text goes straight into the refusal message.
    EXPECT_EQ(rapido->vCrediariolistCampoBranco, "* RG não preenchido,\r\n* Org.Exp. não preenchido");
    // Loading an incomplete customer is silent: the list is only kept, and shown when store credit
    // is actually requested.
    EXPECT_TRUE(Textos().empty());
    // Store credit is refused to him, other documents are not.
    EXPECT_TRUE(rapido->Campos().Crediario_PodeVender(1));
    // The argument is the document's TP_DOC and not its code: CREDIARIO has code 5 but type 13.
    EXPECT_FALSE(rapido->Campos().Crediario_PodeVender(13));
    EXPECT_EQ(Textos(), std::vector<std::string>{"Não é possível vender no crediário para esse cliente:\r\n\r\n"
                                                 "* RG não preenchido,\r\n* Org.Exp. não preenchido\r\n\r\n"
                                                 "Verifique o cadastro do cliente!"});

    // Without CEP and street; his second phone is incomplete; his own condition comes with him.
    Cliente("16");
    // The parts that are missing take their captions and the line break with them, so the address
    // shrinks to one line instead of showing an empty CEP.
    EXPECT_EQ(rapido->lblClie01Endereco->Caption(), "CENTRO  SANTOS SP");
    // Searched for and not compared whole, since this customer lacks other fields as well. The
    // second phone, '123', is what counts as incomplete.
    EXPECT_NE(rapido->vCrediariolistCampoBranco.find(
                  "* Existe(em) telefone(s) com preenchimento incompleto ou inválido,\r\n* CEP não preenchido"),
              std::string::npos);
    // The condition comes from OBS5 of the customer's row, with its description looked up as if
    // the code had been typed.
    EXPECT_EQ(rapido->CodCondicao->Text(), "02");
    EXPECT_EQ(rapido->Condicao->Text(), "PRAZO");

    // His CPF is an active seller's.
    Cliente("17");
    EXPECT_EQ(rapido->lblClie01_Funcionario->Caption(), "Funcionário");
}

TEST_F(RapidoCliente, PesquisaDoClienteConfereOEscolhidoECanceladaNaoMudaNada)
{
    // The starting values are the opposite of what is expected, so the checks fail if the search
    // screen does not open and the lambda does not run.
    int chave = -1;
    bool soAtivosVisivel = true, botaoDuranteAPesquisa = true;
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>([&](cadastros::TfrmPesquisaDeClientes& p) {
        chave = p.cbOpcoes->ItemIndex();
        soAtivosVisivel = p.cbMostrarSoAtivos->Visible();
        botaoDuranteAPesquisa = rapido->btnPesquisar->Enabled();
        // The search is run by a real key press in the field. The result is OK only when rows came
        // back, so a search that finds nothing ends as a cancel and fails the checks below.
        p.edPesquisa->Text("JO");
        p.edPesquisa->SetFocus();
        p.edPesquisa->PressionarTecla(VK_RETURN);
        p.ModalResult(p.QPesquisaCliente.IsEmpty() ? mrCancel : mrOk);
    });
    rapido->btnPesquisarClick(rapido->btnPesquisar);
    EXPECT_EQ(chave, int(cadastros::pcNome));
    EXPECT_FALSE(soAtivosVisivel);
    EXPECT_FALSE(botaoDuranteAPesquisa) << "a second click while the search is open";
    EXPECT_TRUE(rapido->btnPesquisar->Enabled());
    EXPECT_EQ(rapido->edCodClie->Text(), "000012");
    EXPECT_EQ(rapido->edCliente->Text(), "JOÃO D'ÁVILA");
    // The chosen customer goes through the field's check, as one typed.
    EXPECT_EQ(rapido->lblClie01Telefone->Caption(), "Telefone: (13) 98888 7777");
    EXPECT_FALSE(rapido->vCrediarioPodeVender);

    // The search screen stays alive after its first use, along with the key chosen in it. The key
    // is set to the code here to show that the closing opens the search by name and then restores
    // the earlier choice, even when it is cancelled.
    ASSERT_TRUE(cadastros::frmPesquisaDeClientes);
    cadastros::frmPesquisaDeClientes->cbOpcoes->ItemIndex(int(cadastros::pcCodigo));
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>([&](cadastros::TfrmPesquisaDeClientes& p) {
        chave = p.cbOpcoes->ItemIndex();
        p.ModalResult(mrCancel);
    });
    rapido->btnPesquisarClick(rapido->btnPesquisar);
    EXPECT_EQ(chave, int(cadastros::pcNome));
    EXPECT_EQ(cadastros::frmPesquisaDeClientes->cbOpcoes->ItemIndex(), int(cadastros::pcCodigo)) << "its key as it was";
    // Cancelling must leave the customer chosen in the first search in place, labels included.
    EXPECT_EQ(rapido->edCodClie->Text(), "000012");
    EXPECT_EQ(rapido->lblClie01Telefone->Caption(), "Telefone: (13) 98888 7777");
    EXPECT_TRUE(rapido->btnPesquisar->Enabled());
    EXPECT_TRUE(Textos().empty());
}

TEST_F(RapidoCliente, CodigoDesconhecidoOuInativoLimpaOCampo)
{
    // SIGLA 'I' is what makes this customer inactive. He has a CPF so that he can be found by it,
    // which shows that the block also applies when the code itself is not typed.
    Escrever({"insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA, CPF) values ('000020', 'INATIVO', 'I', 'E', "
              "'39053344705')"});
    struct Caso {
        const char *digitado, *mensagem;
    };
    for (const Caso& c : {Caso{"99", "Código do cliente não encontrado!"},
                          Caso{"39053344705", "Cliente Inativo - Venda bloqueada !!!"}}) {
        SCOPED_TRACE(c.digitado);
        gravador.Esquecer();
        // A valid customer is loaded first so that there is something to clear. He produces no
        // box, so the single message compared below belongs to the second entry.
        Cliente("12");
        Cliente(c.digitado);
        EXPECT_EQ(rapido->edCodClie->Text(), "");
        EXPECT_EQ(rapido->edCliente->Text(), "");
        EXPECT_EQ(rapido->lblClie01CnpjCpf->Caption(), "");
        // The record held in memory is emptied as well as the screen, otherwise the closing could
        // go on with customer 12 behind a blank field.
        EXPECT_EQ(rapido->vTmpClie01.CodClie, "");
        EXPECT_EQ(Textos(), std::vector<std::string>{c.mensagem});
    }
}

// With the parameter on, an unknown CPF is registered without any screen. The generated code
// cannot be known beforehand, so it is read from the field and compared with the database.
TEST_F(RapidoCliente, CpfNovoCadastradoPeloGeradorEPrimeiraCompra)
{
    shell::vPar_Venda_CpfComoClienteAuto = true;
    Cliente("39053344705");
    ASSERT_FALSE(rapido->edCodClie->Text().empty());
    // Only the CPF is known, so it serves as the name too.
    EXPECT_EQ(rapido->edCliente->Text(), "39053344705");
    EXPECT_TRUE(rapido->cbPrimeiraCompra->Checked());
    // The columns are joined into one text so that a single comparison covers the code, the CPF
    // and the store's city.
    EXPECT_EQ(mestre->Ler("select CODCLIE || '|' || CPF || '|' || CIDA from CLIE01 where CPF = '39053344705'"),
              rapido->edCodClie->Text() + "|39053344705|SANTOS");
    // A new customer code on the next exit clears the mark.
    Cliente("12");
    EXPECT_FALSE(rapido->cbPrimeiraCompra->Checked());
}

TEST_F(RapidoCliente, CpfDesconhecidoAbreOCadastroResumido)
{
    // The state and city carry the same IBGE codes that SetUp gives the store, 35 and 3548500, so
    // the store's city can be found in these tables.
    Escrever({"insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'São Paulo', 'SP')",
              "insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('3548500', '35', "
              "'SANTOS')"});
    struct Caso {
        const char *digitado, *campo, *mensagem;
        bool confirmar;
    };
    // The order matters: the cancelled round with the CPF leaves no customer behind, so the same
    // number is still unknown when the last round confirms it. The CNPJ opens the same screen but
    // without a message.
    for (const Caso& c : {Caso{"39053344705", "39053344705", "Cliente não encontrado!", false},
                          Caso{"11222333000181", "11222333000181", "", false},
                          Caso{"39053344705", "39053344705", "Cliente não encontrado!", true}}) {
        SCOPED_TRACE(std::string(c.digitado) + (c.confirmar ? " confirmado" : ""));
        bool abriu = false;
        ModalTeste::Registrar<cadastros::TFrmVenda_CadCliente_Resumido>(
            [&](cadastros::TFrmVenda_CadCliente_Resumido& f) {
                abriu = true;
                // The notice appears inside the registration screen and not in a box, which is why
                // the list of boxes must be empty afterwards.
                EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(), c.mensagem);
                if (!c.confirmar) {
                    ModalTeste::Clicar(*f.btnCancelar);
                    return;
                }
                f.NomeCliente->SetFocus();
                f.NomeCliente->Text("MARIA DA CONCEIÇÃO");
                ModalTeste::Clicar(*f.btnOK);
                // If the screen refuses the data, it would stay open and hold the test. The
                // recorded messages are reported as failures to show the reason, and the cancel
                // button then closes it.
                if (f.ModalResult() != mrOk) {
                    for (const auto& t : gravador.Textos())
                        ADD_FAILURE() << t;
                    ModalTeste::Clicar(*f.btnCancelar);
                }
            });
        Cliente(c.digitado);
        EXPECT_TRUE(abriu);
        EXPECT_EQ(Textos(), std::vector<std::string>{});
        // The global is null again after each round, so the next one gets a new screen and not the
        // fields of the last.
        EXPECT_EQ(cadastros::FrmVenda_CadCliente_Resumido, nullptr) << "released after use";
        if (!c.confirmar) {
            EXPECT_EQ(rapido->edCodClie->Text(), "");
            // Cancelling must leave no trace in the database either, not just an empty field.
            EXPECT_EQ(mestre->Ler("select count(*) from CLIE01 where CPF = '" + std::string(c.digitado) + "'"), "0");
            continue;
        }
        EXPECT_EQ(rapido->edCliente->Text(), "MARIA DA CONCEIÇÃO");
        EXPECT_EQ(mestre->Ler("select CODCLIE from CLIE01 where CPF = '39053344705'"), rapido->edCodClie->Text());
    }
}

// Tests the button on its own: the text is set without the field's enter and exit handlers, so
// what is refused here is refused by the button.
TEST_F(RapidoCliente, BotaoDeCadastroRecusaConsumidorFinalENumeroGrande)
{
    struct Caso {
        const char *digitado, *mensagem;
    };
    // "1" is the final consumer, 000001, whose registration is closed to changes. The twelve
    // digits of the second case do not fit a 32-bit integer and must still open the screen. The
    // last is the CNPJ used above with its final digit changed from 1 to 0, so the check digits
    // fail.
    for (const Caso& c : {Caso{"1", "Cliente \"000001-Consumidor Final\" não pode ser alterado!"},
                          Caso{"112223330001", nullptr},
                          Caso{"11222333000180", "O CNPJ \"11.222.333/0001-80\" é inválido !"}}) {
        SCOPED_TRACE(c.digitado);
        gravador.Esquecer();
        bool abriu = false;
        ModalTeste::Registrar<cadastros::TFrmVenda_CadCliente_Resumido>(
            [&](cadastros::TFrmVenda_CadCliente_Resumido& f) {
                abriu = true;
                ModalTeste::Clicar(*f.btnCancelar);
            });
        rapido->edCodClie->Text(c.digitado);
        rapido->Btn_CadastroClienteClick(rapido->Btn_CadastroCliente);
        // The screen opens exactly in the case without a message: a refusal must come before the
        // registration is shown.
        EXPECT_EQ(abriu, c.mensagem == nullptr);
        if (c.mensagem) {
            ASSERT_FALSE(Textos().empty());
            // Only the first box is compared, so a further message after the refusal would not
            // fail this test.
            EXPECT_EQ(Textos()[0], c.mensagem);
        }
    }
}

TEST_F(RapidoCliente, CreditoDeTrocaOferecidoUmaVezELimitadoAoLiquido)
{
    struct Caso {
        const char* venda;
        bool devolucaoComNF;
        const char* aplicado;
        bool podendo;
    };
    // The credit is 80. On a sale of 50 only 50 can be used and the question says so; on a sale of
    // 100 all 80 goes in and that phrase is absent. The third case repeats the first with the
    // return parameter on, which sends the value to the NF field.
    for (const Caso& c : {Caso{"50", false, "50", true}, Caso{"100", false, "80", false},
                          Caso{"50", true, "50", true}}) {
        SCOPED_TRACE(std::string(c.venda) + (c.devolucaoComNF ? " NF" : ""));
        shell::vLojaPar_FrmDevolucaoDeCliente = c.devolucaoComNF;
        // The cases share one screen, so the cart, both kinds of credit and the remembered
        // customer code are cleared. If vEdtCodClieOld still held 000015, the next round would
        // count as leaving the field unchanged and would not ask.
        form->Cupom.Limpar();
        rapido->Campos().VlConcedido_Limpar(true);
        rapido->Campos().CreditoTroca_Limpar(true);
        rapido->vEdtCodClieOld.clear();
        Venda(c.venda);
        gravador.Esquecer();
        // The answer is queued before the field is left, because the question is asked inside the
        // exit handler.
        gravador.Responder(core::tmbSim);
        Cliente("15");
        ASSERT_EQ(Textos().size(), 1u);
        // A match at position 0 means the message begins with this text; the rest varies with the
        // sale.
        EXPECT_EQ(Textos()[0].rfind("O cliente possui \"R$ 80,00\" em créditos\r\n", 0), 0u);
        EXPECT_EQ(Textos()[0].find("podendo aplicar \"R$ 50,00\" nessa venda,") != std::string::npos, c.podendo);
        // The parameter decides which of the two fields receives the credit, so the case picks the
        // field to check.
        TCurrencyEdit* caixa = c.devolucaoComNF ? rapido->edTroca_CreditoDisponivelNF_Valor
                                                : rapido->edTroca_CreditoDisponivel_Valor;
        EXPECT_EQ(caixa->Value(), M(c.aplicado));
        // The net falls by what was applied: 50 - 50 = 0 and 100 - 80 = 20.
        EXPECT_EQ(rapido->TotalLiquido->Value(), M(c.venda) - M(c.aplicado));
        // Left again for the same customer: not asked twice.
        Cliente("15");
        EXPECT_EQ(Textos().size(), 1u);
        EXPECT_EQ(caixa->Value(), M(c.aplicado));
    }
}

TEST_F(RapidoCliente, CreditoDeTrocaRecusado)
{
    Venda("50");
    // The sale of 50 is kept for both rounds, since a refusal must not touch it; only the credit,
    // the remembered code and the recorded boxes are reset.
    for (const bool comNF : {false, true}) {
        SCOPED_TRACE(comNF);
        shell::vLojaPar_FrmDevolucaoDeCliente = comNF;
        rapido->Campos().CreditoTroca_Limpar(true);
        rapido->vEdtCodClieOld.clear();
        gravador.Esquecer();
        gravador.Responder(core::tmbNao);
        Cliente("15");
        // Both fields are checked in each round, so a credit put into the wrong one would also be
        // noticed.
        EXPECT_EQ(rapido->edTroca_CreditoDisponivel_Valor->Value(), Currency());
        EXPECT_EQ(rapido->edTroca_CreditoDisponivelNF_Valor->Value(), Currency());
        EXPECT_EQ(rapido->TotalLiquido->Value(), M("50"));
        // Held as a payment, a refusal is final; otherwise the question returns at the next exit.
        if (!comNF)
            gravador.Responder(core::tmbNao);
        // Leaves the field again without entering or typing, as when the cashier just passes
        // through it. A second reply was queued only for the round in which the question is
        // expected back.
        rapido->edCodClieExit(rapido->edCodClie);
        EXPECT_EQ(Textos().size(), comNF ? 1u : 2u);
    }
}

// Compares a customer who merely has granted credit with a franchise owner, and then an owner with
// enough credit with one who has too little.
TEST_F(RapidoCliente, VlConcedidoEPermutaDoFranqueado)
{
    Venda("500");
    // Not an owner: told of the credit only.
    Cliente("18");
    EXPECT_EQ(Textos(), std::vector<std::string>{"O cliente possui \"R$ 45,00\" em Vl. concedido (Permuta)."});
    // The message for customer 18 is only information: nothing is applied and the customer can
    // still be changed.
    EXPECT_EQ(rapido->edVlConcedidoDisponivel_Valor->Value(), Currency());
    EXPECT_TRUE(rapido->edCodClie->Enabled());

    // The owner pays half of the gross with "Permuta".
    gravador.Esquecer();
    gravador.Responder(core::tmbSim);
    // The owner needs half of 500, that is 250, and has 300, so the exchange is offered; the
    // acceptance was queued on the line above.
    Cliente("13");
    EXPECT_EQ(Textos(), std::vector<std::string>{"O cliente possui valor suficiente para Vl. concedido (Permuta),\r\n"
                                                 "Deseja aplicar agora?"});
    // The 250 enters as a discount, and the same amount is kept in
    // vVlConcedidoDisponivel_ValorAuto. That field is a double, but 250 has an exact
    // representation, so plain equality is enough.
    EXPECT_EQ(rapido->edDesconto->Value(), M("250"));
    EXPECT_EQ(rapido->vVlConcedidoDisponivel_ValorAuto, 250.0);
    EXPECT_EQ(rapido->cbTipoDoc->Text(), "PERMUTA");
    // The customer and the condition are locked because the discount depends on this owner and on
    // the exchange.
    EXPECT_FALSE(rapido->edCodClie->Enabled());
    EXPECT_FALSE(rapido->vCodCondicaoHab);
    EXPECT_FALSE(rapido->CodCondicao->Enabled());
    // The credit went in through the discount, so this field stays at zero and the amount is not
    // counted twice.
    EXPECT_EQ(rapido->edVlConcedidoDisponivel_Valor->Value(), Currency());

    // Short of the owner price: nothing applied.
    Escrever({"update CLIE01 set VLCONCEDIDO = 200 where CODCLIE = '000013'"});
    // A fresh screen drops the locks and the discount of the first part. The new one is built
    // before the old one is destroyed, and the member ends up holding the new one.
    auto outro = std::unique_ptr<TFrmFecharVendaRapido>(NovoForm<TFrmFecharVendaRapido>(nullptr));
    std::swap(outro, rapido);
    outro.reset();
    // The document list belongs to the screen instance and has to be opened again.
    rapido->cdsTipoDocAbrir();
    // The cart still has the line of 500, so only the closing's total is set; calling Venda here
    // would add a second line.
    rapido->TotalCupomTmp = M("500");
    rapido->Campos().TotaisCalcular();
    gravador.Esquecer();
    Cliente("13");
    // With 200 against the 250 needed, no question is asked, no part of the credit is used and the
    // customer stays free to change.
    EXPECT_EQ(Textos(), std::vector<std::string>{"O cliente não possui valor suficiente para Vl. concedido (Permuta)."});
    EXPECT_EQ(rapido->vVlConcedidoDisponivel_ValorAuto, 0.0);
    EXPECT_TRUE(rapido->edCodClie->Enabled());
}

// The conflict is found only after the cashier accepts the exchange: the first box is the offer
// and the second the refusal.
TEST_F(RapidoCliente, PermutaComDescontoDeMarketingRecusada)
{
    Venda("500");
    // Put straight into the field, so the test needs no campaign; any owner's exchange on top of
    // it would be a second discount.
    rapido->edMarketingDesconto->Value(M("10"));
    gravador.Responder(core::tmbSim);
    Cliente("13");
    ASSERT_EQ(Textos().size(), 2u);
    EXPECT_EQ(Textos()[1], "Não é possível acumular descontos,\r\nfavor remover o 'Desc. por Marketing'.");
    // The customer is removed along with the refused exchange, so the owner has to be entered
    // again once the marketing discount is gone.
    EXPECT_EQ(rapido->edCodClie->Text(), "");
    EXPECT_EQ(rapido->vVlConcedidoDisponivel_ValorAuto, 0.0);
}

} // namespace uFrmFecharVendaRapido_Cliente_teste
