/*
 * Takes a goods return from its rules to the database. The first tests feed the validation and the
 * button rules by hand; the others create stores, customers and a sale, and work through the real
 * screen. There, leaving the sale's field brings in the sale, and saving validates the header
 * before writing it together with its credit or analysis row in one transaction. Results are read
 * back from the database and from the recorded message boxes. The last test cuts the connection to
 * a server right after a commit.
 */
#include "estoque/uDevolucaoDeProdutos.h"
#include "apoio/ProxyDeTeste.h"
#include "apoio/ServidorDeTeste.h"
#include "core/bibliotecaForms.h"
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "estado/Sessao.h"
#include "estoque/uDevolucaoDeProdutosSalvar.h"
#include "estoque/uFrmDevolucaoDeProdutos.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

TEST(DevolucaoRegras, ChecagensAntesDeGravarEmOrdem)
{
    // A return that passes: date, reason, sale, customer code and customer name, with both flags
    // left off. Each case below breaks it in one place.
    const TDevolucaoValidacao ok{"14/03/2026", "TROCA DE TAMANHO", "0126073001", "000010", "MARIA DA SILVA"};
    struct Caso {
        // mensagem and campo are what the refusal must carry, the text and the field to go to;
        // both empty mean accepted. A date with nothing but its slashes and a reason of blanks
        // count as missing. The consumer's name is compared with its case, so "Consumidor Final"
        // passes.
        const char* nome;
        std::function<void(TDevolucaoValidacao&)> mudar;
        std::string mensagem, campo;
    } casos[] = {
        {"consumidor final", [](auto& v) { v.NomeCliente = "CONSUMIDOR FINAL"; }, kDevConsumidorFinal, "CODFORN"},
        {"credito e analise",
         [](auto& v) { v.CriarCredito = v.CriarEnvioParaAnalise = true; }, kDevCreditoEAnalise, "lkCriarCredito"},
        {"sem data", [](auto& v) { v.Data = "  /  /    "; }, "Campo obrigatório: 'Data'", "DATA"},
        {"sem motivo", [](auto& v) { v.Obs = "  "; }, "Campo obrigatório: 'Motivo'", "OBS"},
        {"sem venda", [](auto& v) { v.PedidoOrigem = ""; }, "Campo obrigatório: 'Pedido de venda'", "PEDIDOORIGEM"},
        {"sem cliente", [](auto& v) { v.CodForn = ""; }, "Campo obrigatório: 'CODFORN'", "CODFORN"},
        {"nome que so parece", [](auto& v) { v.NomeCliente = "Consumidor Final"; }, "", ""},
        {"so credito", [](auto& v) { v.CriarCredito = true; }, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts again from the valid return, so a refusal can only come from this case's change.
        TDevolucaoValidacao v = ok;
        c.mudar(v);
        const TDevolucaoRecusa r = TDevolucaoDeProdutosRegras::Validar(v);
        EXPECT_EQ(r.Mensagem, c.mensagem);
        EXPECT_EQ(r.Campo, c.campo);
    }
}

// The button rules are a plain function from a set of facts to a state per button, so they can be
// checked without a screen.
TEST(DevolucaoRegras, BotoesPelosDireitosEEstado)
{
    TDevolucaoBotoesEntrada base;
    // The four rights are given here, so what is disabled further down comes from the state until
    // the last block takes two of them away.
    base.Incluir = base.Alterar = base.Excluir = base.Pesquisa = true;
    base.Mostrada = base.TemItens = true;
    // Browsing a return of a sale without a document: changes allowed, the A4 receipt instead of the NF-e.
    TDevolucaoBotoes b = Devolucao_Botoes(base);
    EXPECT_TRUE(b.Novo.Habilitado && b.Alterar.Habilitado && b.Excluir.Habilitado && b.Itens.Habilitado);
    EXPECT_FALSE(b.Gravar.Habilitado || b.Cancelar.Habilitado);
    EXPECT_TRUE(b.Recibo.Visivel && b.Recibo.Habilitado);
    EXPECT_FALSE(b.NFe.Visivel);
    // Editing: only save and cancel.
    TDevolucaoBotoesEntrada e = base;
    // The same rights and the same return; being edited is all that turns the buttons round.
    e.Ativo = true;
    b = Devolucao_Botoes(e);
    EXPECT_TRUE(b.Gravar.Habilitado && b.Cancelar.Habilitado);
    EXPECT_FALSE(b.Novo.Habilitado || b.Alterar.Habilitado || b.Pesquisar.Habilitado || b.Recibo.Visivel);
    // With its NF-e issued or the analysis answered, the return is neither changed nor deleted.
    for (auto mudar : {+[](TDevolucaoBotoesEntrada& x) { x.TemNumNota = true; },
                       +[](TDevolucaoBotoesEntrada& x) { x.Resposta = true; }}) {
        // Set back on each pass, so the note number of the first case does not stay on in the
        // second. The plus before the lambdas above turns them into function pointers of one type,
        // which the list needs.
        e = base;
        mudar(e);
        b = Devolucao_Botoes(e);
        EXPECT_FALSE(b.Alterar.Habilitado || b.Excluir.Habilitado || b.Itens.Habilitado);
        // A locked return does not stop the user from starting another one.
        EXPECT_TRUE(b.Novo.Habilitado);
    }
    // NF-e store, sale with a document: the NF-e takes the receipt's place; the DANFE once it has its key.
    e = base;
    // Both are needed for the NF-e: a store that uses it and a sale that had a document.
    e.UtilizarNFe = e.OrigemTemNota = true;
    b = Devolucao_Botoes(e);
    EXPECT_TRUE(b.NFe.Habilitado && b.CancelarNFe.Visivel);
    EXPECT_FALSE(b.Recibo.Visivel || b.ImprimirDanfe.Habilitado);
    // Number and key come together here: the DANFE can be printed and the button that issues the
    // NF-e disappears.
    e.TemNumNota = e.TemChave = true;
    b = Devolucao_Botoes(e);
    EXPECT_TRUE(b.ImprimirDanfe.Habilitado);
    EXPECT_FALSE(b.NFe.Visivel);
    // Rights: no insert right hides "Novo", no right at all hides save and cancel.
    e = base;
    e.Incluir = e.Alterar = false;
    b = Devolucao_Botoes(e);
    EXPECT_FALSE(b.Novo.Visivel || b.Alterar.Visivel || b.Gravar.Visivel);
    // Deleting and searching have rights of their own and stay when inserting and changing are
    // taken away.
    EXPECT_TRUE(b.Excluir.Habilitado && b.Pesquisar.Habilitado);
}

// Store 01 (the station's) and 02, customer 000010, the final consumer 000001, and sale 0126073001 of store 01
// with two shirts and a pair of trousers sold.
class Devolucao : public ComOsMestres {
protected:
    // The rows go in parents first: the user before the rights, the customers and products before
    // the sale. The settings below are globals, set again for each test.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The station's store, which the sale's store is compared with when a return is started.
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vLojaMod_UtilizarNFe = false;
        // Operator 5 is the user created below with the rights to the screen, and the number
        // expected in the saved rows.
        estado::sessao.V_OPERADOR = 5;
        // One customer has a CPF, one a CGC and the final consumer neither, so both document
        // formats and the refusal can be tried.
        for (const char* sql : {
                 "insert into LOJA01 (CODLOJA, DESCLOJA, UF) values ('01', 'CENTRO', 'SP')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA, UF) values ('02', 'BAIRRO', 'SP')",
                 "insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'ANA', 'A')",
                 "insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR) values "
                 "(5, 'frmDevolucaoDeProdutos', 'S', 'S', 'S', 'S', 'S')",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, FRETEPORCONTA) values ('000010', 'MARIA DA SILVA', '52998224725', '0')",
                 "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'CONSUMIDOR FINAL', '0')",
                 "insert into CLIE01 (CODCLIE, NOME, CGC, FRETEPORCONTA) values ('000020', 'JOÃO & FILHOS LTDA', '11222333000181', '0')",
                 "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CAMISA')",
                 "insert into PROD01 (CODPROD, DESCR) values ('00002', 'CALÇA')",
             })
            mestre->Escrever(sql);
        Venda("0126073001", "1", "01");
    }
    // The customer is always 000010, and only number, type and store vary. Two at 30 and one at 40
    // make up the 100 of the header.
    void Venda(const std::string& pedido, const std::string& tipo, const std::string& loja)
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CONDICAO, BRUTO, DESCONTO, "
                         "PCOMISSAO, CODAREA) values ('" +
                         pedido + "', '" + tipo + "', '2026-03-10', '" + loja +
                         "', '000010', '0001', '01', 100, 0, 5, '007')");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('" + pedido +
                         "', '" + loja + "', '" + tipo + "', '00001', '001', 2, 30)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('" + pedido +
                         "', '" + loja + "', '" + tipo + "', '00002', '002', 1, 40)");
    }
    // A recorded return of the sale that took back qt of each item.
    void Devolvida(const std::string& dev, const std::string& tipo, const std::string& obsp4, int qt1, int qt2)
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM, OBSP4) values ('" + dev +
                         "', '" + tipo + "', '2026-03-12', '01', '000010', '0126073001', '" + obsp4 + "')");
        // Counts only the rows written, so the item numbers start at 1 even when the first product
        // is left out.
        int i = 0;
        for (auto [prod, grade, qt] : {std::tuple{"00001", "001", qt1}, std::tuple{"00002", "002", qt2}})
            if (qt > 0)
                mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values ('" +
                                 dev + "', '01', '" + tipo + "', " + std::to_string(++i) + ", '" + prod + "', '" +
                                 grade + "', " + std::to_string(qt) + ")");
    }
    // Runs the steps from inside the modal screen and then closes it. A fatal check inside acao
    // leaves only acao, so the cancel below still runs and the screen does not stay open.
    void NaTela(std::function<void(TfrmDevolucaoDeProdutos&)> acao)
    {
        ModalTeste::Registrar<TfrmDevolucaoDeProdutos>([&](TfrmDevolucaoDeProdutos& f) {
            acao(f);
            f.ModalResult(mrCancel);
        });
        core::Form_MostrarModalELiberar(frmDevolucaoDeProdutos, nullptr, core::TModalComo::Proprio);
        // A handler left over would mean that the screen never opened and its checks never ran.
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    // "Novo", the sale typed and left, the reason typed.
    static void Nova(TfrmDevolucaoDeProdutos& f, const std::string& venda, const std::string& motivo)
    {
        // The order is that of a user: new, sale, reason. The exit handler is called by hand, as
        // it is the step that looks up the sale.
        ModalTeste::Clicar(*f.TbNovo);
        f.dbPedidoOrigem->Text(venda);
        f.dbPedidoOrigemExit(f.dbPedidoOrigem);
        f.dbObs->Text(motivo);
    }
    std::string Cabecalho(const std::string& pedido)
    {
        // The columns come joined by bars in this order, which the expected texts follow. An OBSP4
        // that is null reads as empty.
        return mestre->Ler("select TIPO, DATA, LOJA, OPERADOR, OBS, PEDIDOORIGEM, CODFORN, CONDICAO, VENDEDOR, "
                           "PCOMISSAO, VL_FATU, PAGTOS, CODAREA, BRUTO, VCOMISSAO, coalesce(OBSP4, '') from PEDI01 "
                           "where PEDIDO = '" +
                           pedido + "'");
    }
    std::vector<std::string> Complementos(const std::string& pedido)
    {
        // Ordered by CAMPO, so that the expected list does not depend on the order of writing.
        return Banco_Linhas(mestre->Arquivo(), "select MODULO, CAMPO, VALOR, COD_USR from PEDI01_CPL where PEDIDO = '" +
                                                   pedido + "' order by CAMPO");
    }
    ModalTeste::Escopo modal;
};

TEST_F(Devolucao, VendaDisponivelSoComBensPorDevolverDaLojaSemDesconto)
{
    TDevolucaoDeProdutosRegras regras(shell::DMMaster->IBServer);
    TDevolucaoVenda v;
    // The refusal converts to true when there is one, so false means that the sale can be
    // returned. The sale's data then come back in v.
    EXPECT_FALSE(regras.PedidoOrigem("0126073001", "01", v));
    EXPECT_EQ(v.CodForn, "000010");
    EXPECT_EQ(v.Bruto, Currency(100));
    // An unknown number gets the same message as a sale with nothing left to return.
    EXPECT_EQ(regras.PedidoOrigem("0126079999", "01", v).Mensagem, Devolucao_MsgIndisponivel("0126079999"));
    // The store passed is compared with the sale's own, and the message names the store that may
    // take the goods back.
    EXPECT_EQ(regras.PedidoOrigem("0126073001", "02", v).Mensagem,
              "O pedido '0126073001' só poderá ser devolvido pela loja '01',\r\nverifique!");

    // A return of one shirt leaves goods; the rest taken back by a quote recorded as a return ("7", "T5") counts
    // as well, and then nothing is left.
    Devolvida("0126074001", "5", "", 1, 0);
    // One of two shirts is back, so a shirt and the trousers are still to be returned.
    EXPECT_FALSE(regras.PedidoOrigem("0126073001", "01", v));
    Devolvida("0126074002", "7", "T5", 1, 1);
    // Now 1 + 1 shirts and 1 pair of trousers are back, which is all that was sold.
    EXPECT_EQ(regras.PedidoOrigem("0126073001", "01", v).Mensagem, Devolucao_MsgIndisponivel("0126073001"));

    // A sale with a discount document is locked whatever is left.
    Venda("0126073002", "1", "01");
    // Type 8 pointing at the sale is enough: the document has no item rows, and the sale still has
    // its goods.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, PEDIDOORIGEM) values ('0126075001', '8', '0126073002')");
    EXPECT_EQ(regras.PedidoOrigem("0126073002", "01", v).Mensagem, kDevComDesconto);
    EXPECT_TRUE(regras.PedidoTemDesconto("0126073002"));
    EXPECT_FALSE(regras.PedidoTemDesconto("0126073001"));
}

TEST_F(Devolucao, NovaGravaCabecalhoECreditoNumPassoEAlterarTrocaAsLinhas)
{
    // Kept outside the screen, so that the rows can be read by their number after it has closed.
    std::string pedido;
    NaTela([&](TfrmDevolucaoDeProdutos& f) {
        EXPECT_TRUE(f.TbNovo->Visible() && f.TbPesquisar->Enabled());
        // The && binds before the ||: changing must be disabled, and saving must not be both
        // visible and enabled.
        EXPECT_FALSE(f.TbAlterar->Enabled() || f.TbGravar->Visible() && f.TbGravar->Enabled());
        Nova(f, "0126073001", "Troca de tamanho: camisa ç ã @");
        // The customer came with the sale.
        EXPECT_EQ(f.dbCodForn->Text(), "000010");
        EXPECT_EQ(f.dbCliente->Text(), "MARIA DA SILVA");
        // The CPF is stored as bare digits, 52998224725, and formatted for the screen.
        EXPECT_EQ(f.dbCnpjCpf->Text(), "529.982.247-25");
        f.cbCriarCredito->Checked(true);
        ModalTeste::Clicar(*f.TbGravar);
        // No message box at all means that the save was accepted; otherwise the text of the last
        // one is shown.
        ASSERT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
        // The number is given by the save, so it has to be taken from the screen's header.
        pedido = f.Cabecalho().Pedido;
        ASSERT_EQ(pedido.size(), 10u);
        EXPECT_FALSE(f.Inserindo() || f.Editando());
        // A new return goes on to its items page; leaving it shows the saved header.
        EXPECT_TRUE(f.PaginaItensAberta());
        ModalTeste::Clicar(*f.btnSairItem);
        EXPECT_TRUE(f.TbAlterar->Enabled() && f.TbExcluir->Enabled());
        // The reason was typed in mixed case and is kept in capitals, the accented letters
        // included.
        EXPECT_EQ(f.dbObs->Text(), "TROCA DE TAMANHO: CAMISA Ç Ã @");

        // Changed: analysis instead of credit; the credit row goes, the analysis row comes, in the same save.
        ModalTeste::Clicar(*f.TbAlterar);
        // Cleared before the other is ticked, because credit and analysis together are refused.
        f.cbCriarCredito->Checked(false);
        f.cbEnviarParaAnalise->Checked(true);
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
        EXPECT_TRUE(f.cbEnviarParaAnalise->Checked());
        EXPECT_FALSE(f.cbCriarCredito->Checked());
    });
    // Type, store, operator and today's date belong to the return; condition 01, seller 0001,
    // commission 5 and area 007 come from the sale. The sale's 100 goes to VL_FATU, while BRUTO is
    // 0 because no goods have been taken back yet.
    EXPECT_EQ(Cabecalho(pedido),
              "5|14/03/2026|01|5|TROCA DE TAMANHO: CAMISA Ç Ã @|0126073001|000010|01|0001|5|100|0|007|0|0|");
    // A single row, so the credit was replaced. Its value is 0.00 for the same reason as BRUTO,
    // and the last field is the operator.
    EXPECT_EQ(Complementos(pedido), (std::vector<std::string>{"TROCA|ENVIOPARAANALISE|0.00|5"}));
}

TEST_F(Devolucao, VendaDeTipo7GravaTipo7MarcadoT5)
{
    // The same goods under type 7, so only the type can make the saved header differ.
    Venda("0126073007", "7", "01");
    std::string pedido;
    NaTela([&](TfrmDevolucaoDeProdutos& f) {
        Nova(f, "0126073007", "Defeito");
        ModalTeste::Clicar(*f.TbGravar);
        ASSERT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
        pedido = f.Cabecalho().Pedido;
    });
    // The return keeps type 7 and is told apart by T5, the mark by which the check of goods left
    // counts it as a return.
    EXPECT_EQ(mestre->Ler("select TIPO, OBSP4 from PEDI01 where PEDIDO = '" + pedido + "'"), "7|T5");
}

TEST_F(Devolucao, RecusasDaVendaEDoClienteDeixamOFocoNoCampo)
{
    // Belongs to store 02 while the station is store 01, so the lookup has to refuse it.
    Venda("0126073002", "1", "02");
    NaTela([&](TfrmDevolucaoDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNovo);
        // fica is what the field holds after the refusal: a number that is too short stays to be
        // completed, the others are cleared. The percent sign is refused as an unknown number and
        // does not act as a pattern.
        struct Caso {
            const char* venda;
            std::string mensagem, fica;
        } casos[] = {
            {"01260", kDevPedido10, "01260"},
            {"0126073002", "O pedido '0126073002' só poderá ser devolvido pela loja '02',\r\nverifique!", ""},
            {"0126079999", Devolucao_MsgIndisponivel("0126079999"), ""},
            {"%", Devolucao_MsgIndisponivel("%"), ""},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.venda);
            f.dbPedidoOrigem->Text(c.venda);
            f.dbPedidoOrigemExit(f.dbPedidoOrigem);
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
            EXPECT_EQ(f.dbPedidoOrigem->Text(), c.fica);
            // The focus must come back, or the user would go on without a valid sale.
            EXPECT_EQ(Screen->ActiveControl(), f.dbPedidoOrigem);
        }
        f.dbCodForn->Text("999");
        f.dbCodFornExit(f.dbCodForn);
        EXPECT_EQ(gravador.Ultima().texto, kDevClienteNaoEncontrado);
        EXPECT_EQ(Screen->ActiveControl(), f.dbCodForn);

        // A customer typed first stays when the sale is chosen.
        f.dbCodForn->Text("20");
        // The short code is completed: 20 finds customer 000020.
        f.dbCodFornExit(f.dbCodForn);
        EXPECT_EQ(f.dbCnpjCpf->Text(), "11.222.333/0001-81");
        f.dbPedidoOrigem->Text("0126073001");
        // The sale belongs to 000010, but a customer already chosen is not replaced by it.
        f.dbPedidoOrigemExit(f.dbPedidoOrigem);
        EXPECT_EQ(f.dbCliente->Text(), "JOÃO & FILHOS LTDA");

        // The final consumer is refused at the save; nothing is written and the screen goes on editing.
        f.dbCodForn->Text("1");
        // The final consumer is accepted as a customer here; the refusal waits for the save.
        f.dbCodFornExit(f.dbCodForn);
        f.dbObs->Text("Troca");
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_EQ(gravador.Ultima().texto, kDevConsumidorFinal);
        EXPECT_EQ(Screen->ActiveControl(), f.dbCodForn);
        EXPECT_TRUE(f.Inserindo());
        f.cbCriarCredito->Checked(true);
        f.cbEnviarParaAnalise->Checked(true);
        // A valid customer again, so that the save gets past the consumer check and stops at the
        // two flags.
        f.dbCodForn->Text("10");
        f.dbCodFornExit(f.dbCodForn);
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_EQ(gravador.Ultima().texto, kDevCreditoEAnalise);
        EXPECT_EQ(Screen->ActiveControl(), f.cbCriarCredito);
        f.dbObs->Text("");
        // With a single flag left, the missing reason is what stops the save.
        f.cbEnviarParaAnalise->Checked(false);
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_EQ(gravador.Ultima().texto, "Campo obrigatório: 'Motivo'");
        EXPECT_EQ(Screen->ActiveControl(), f.dbObs);
    });
    // Three saves were refused, and none of them left a header behind.
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '5'"), "0");
}

TEST_F(Devolucao, FalhaNasLinhasDeCreditoDesfazOCabecalhoEContinuaEditando)
{
    // The exception comes first because the trigger refers to it. From then on, inserting a credit
    // row fails inside the database, whatever the screen has checked.
    mestre->EscreverEsquema("create exception E_TESTE 'credito recusado'");
    mestre->EscreverEsquema("create trigger PEDI01_CPL_TESTE for PEDI01_CPL before insert as begin exception E_TESTE; end");
    NaTela([&](TfrmDevolucaoDeProdutos& f) {
        Nova(f, "0126073001", "Troca");
        f.cbCriarCredito->Checked(true);
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_FALSE(gravador.Caixas().empty());
        // The screen keeps what was typed and stays in insertion, so the user can correct it and
        // save again.
        EXPECT_TRUE(f.Inserindo());
        EXPECT_EQ(f.dbObs->Text(), "TROCA");
        EXPECT_EQ(f.dbPedidoOrigem->Text(), "0126073001");
        // The header was part of the same transaction and went back with the credit row.
        EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '5'"), "0");
        // Without the credit the same screen saves.
        f.cbCriarCredito->Checked(false);
        // No row is written to PEDI01_CPL this time, so the trigger does not fire.
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_FALSE(f.Inserindo());
    });
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '5'"), "1");
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01_CPL"), "0");
}

TEST_F(Devolucao, ExcluirZeraEApagaNumPassoComAsChecagens)
{
    // Two zeros give a return without items, just the header to be deleted.
    Devolvida("0126074001", "5", "", 0, 0);
    // A total other than zero, so that a zeroing that was not undone would show.
    mestre->Escrever("update PEDI01 set BRUTO = 30, OBS = 'TROCA' where PEDIDO = '0126074001'");
    // A discount document of another sale, which must not get in the way of this deletion.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, PEDIDOORIGEM) values ('0126075001', '8', '0126073009')");
    NaTela([&](TfrmDevolucaoDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNovo);
        ModalTeste::Clicar(*f.TbCancelar);
        // The handler is called directly, because after the cancel no return is shown and the
        // button may not take a click.
        f.TbExcluirClick(f.TbExcluir);
        EXPECT_EQ(gravador.Ultima().texto, kDevSemPedido);

        ASSERT_TRUE(f.AbreDevolucao("0126074001"));
        EXPECT_EQ(f.dbCliente->Text(), "MARIA DA SILVA");
        // Refused at the database: nothing changes, BRUTO included.
        mestre->EscreverEsquema("create exception E_TESTE 'apagar recusado'");
        // Deleting sets BRUTO to zero and then removes the header. Failing at the second step
        // shows whether the first is undone with it: BRUTO must still be 30.
        mestre->EscreverEsquema("create trigger PEDI01_TESTE for PEDI01 before delete as begin exception E_TESTE; end");
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.TbExcluir);
        EXPECT_EQ(mestre->Ler("select BRUTO from PEDI01 where PEDIDO = '0126074001'"), "30");
        EXPECT_TRUE(f.DevolucaoMostrada());
        // The block is lifted, so from here on the user's answer decides.
        mestre->EscreverEsquema("drop trigger PEDI01_TESTE");
        // Answering no leaves the header in place. The recorded question is checked to name the
        // return.
        gravador.Responder(core::tmbNao);
        ModalTeste::Clicar(*f.TbExcluir);
        EXPECT_EQ(gravador.Ultima().texto, Devolucao_MsgConfirmaExclusao("0126074001"));
        EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where PEDIDO = '0126074001'"), "1");
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.TbExcluir);
        // Nothing is shown once the return is gone, so the buttons no longer act on it.
        EXPECT_FALSE(f.DevolucaoMostrada());
    });
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where PEDIDO = '0126074001'"), "0");
}

TEST_F(Devolucao, DireitosDoModuloEAtualizacao)
{
    // ENTRAR stays at S for this user, who can still open the screen, while user 6 below has it at
    // N.
    mestre->Escrever("update MODULO set INCLUIR = 'N', ALTERAR = 'N', EXCLUIR = 'N', PESQUISAR = 'N' where USUARIO = 5");
    mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (6, 'BIA', 'A')");
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR) values (6, 'frmDevolucaoDeProdutos', 'N', 'N')");
    NaTela([&](TfrmDevolucaoDeProdutos& f) {
        EXPECT_FALSE(f.vDbIncluir || f.vDbAlterar || f.vDbExcluir || f.vDbPesquisa);
        EXPECT_FALSE(f.TbNovo->Visible() || f.TbPesquisar->Visible());
    });
    {
        // The script runs on a connection of its own, closed before its result is read.
        TIBCConnection c;
        esquema::Banco_Conectar(c, mestre->Arquivo(), {"SYSDBA", ""});
        esquema::Script_Aplicar(c, esquema::Pastas_RaizDoFonte() / "db" / "atualizacoes" /
                                       "0015_direitos_devolucao_de_produtos.sql");
        c.Disconnect();
    }
    // The user who may enter the screen gets the four rights; the one who may not is left as
    // before.
    EXPECT_EQ(mestre->Ler("select INCLUIR, ALTERAR, EXCLUIR, PESQUISAR from MODULO where USUARIO = 5"), "S|S|S|S");
    EXPECT_EQ(mestre->Ler("select INCLUIR from MODULO where USUARIO = 6"), "N");
    // Opened a second time, because the rights are taken up when the screen is created.
    NaTela([&](TfrmDevolucaoDeProdutos& f) {
        EXPECT_TRUE(f.TbNovo->Visible() && f.TbPesquisar->Visible());
    });
}

// ---------------------------------------------------------------- a lost commit answer, on the test server

class DevolucaoNoServidor : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Null when no server is configured; the test is then skipped. TearDown still runs after a
        // skip, and resetting a null pointer does nothing.
        banco = BancoDeTeste::NoServidor();
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    }
    void TearDown() override
    {
        // The server's database is released before the base takes down what it set up.
        banco.reset();
        ComOsMestres::TearDown();
    }
    // Asks over the direct connection and not through the proxy, so it still gets an answer after
    // the cut. The query must give a row, whose first field is returned.
    std::string Ler(const std::string& sql)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL(sql);
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<BancoDeTeste> banco;
};

// The save landed but its answer never came: read back by the return's number it is told as done, written once;
// a delete the same way.
TEST_F(DevolucaoNoServidor, RespostaPerdidaLidaPeloNumeroDaDevolucao)
{
    ProxyDeTeste proxy(Ambiente("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    TDevolucaoDeProdutosSalvar salvar(c);
    TDevolucaoDocumento d;
    // The number is fixed beforehand, because it is the key by which the outcome is looked up
    // after the cut.
    d.Pedido = "0126074050";
    d.Loja = "01";
    d.Operador = "5";
    d.Obs = "TROCA";
    d.PedidoOrigem = "0126073001";
    d.CodForn = "000010";
    d.Bruto = Currency(30);
    d.CriarCredito = true;
    // The row can be seen from another connection only after the commit, so the cut falls between
    // the commit and its answer.
    proxy.CortarQuandoSalvo([&] { return Ler("select count(*) from PEDI01_CPL where PEDIDO = '0126074050'") == "1"; });
    TIBCTransaction tr(c);
    EXPECT_TRUE(salvar.Gravar(tr, d, true, false));
    EXPECT_EQ(proxy.Cortes(), 1);
    // One header shows that the save was not repeated after the lost answer.
    EXPECT_EQ(Ler("select count(*) from PEDI01 where PEDIDO = '0126074050'"), "1");

    // The reverse condition: the deletion has landed once the header is no longer found.
    proxy.CortarQuandoSalvo([&] { return Ler("select count(*) from PEDI01 where PEDIDO = '0126074050'") == "0"; });
    // A new transaction on the same connection object, which has been through a cut by now.
    TIBCTransaction tr2(c);
    EXPECT_TRUE(salvar.Excluir(tr2, "0126074050"));
    // The counter runs on through the test: one cut for the save and one for the deletion.
    EXPECT_EQ(proxy.Cortes(), 2);
    EXPECT_FALSE(Application->Terminated());
}

} // namespace
