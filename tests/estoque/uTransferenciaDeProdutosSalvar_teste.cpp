/*
 * Tests how a transfer is created, changed, numbered and cancelled, mostly by working the real
 * screen on a test database and then reading the tables. Saving writes the header, the carrier and
 * the items in one unit, while the control number comes from a sequence in GERA_SEQ that is not
 * rolled back with them. Cancelling keeps the rows and only marks the header with TIPO R. A saved
 * transfer without items makes the screen ask when it is left, so several tests load another
 * transfer before they close it. The last fixture needs a real server and cuts the connection at
 * the commit, to show that the result is read back.
 */
#include "estoque/uTransferenciaDeProdutosSalvar.h"
#include "esquema/Esquema.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Sessao.h"
#include "estoque/RegistroEstoque.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/vcl/ModalTeste.h"
#include "apoio/ProxyDeTeste.h"
#include "apoio/ServidorDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/SupervisorDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

// The control number is the order number read as a whole: blanks around it and leading zeros go,
// so "0126073001" gives 126073001. One letter makes the result 0, not the digits before it, and an
// empty text gives 0 too.
TEST(TransferenciaSalvar, NumeroDeControleDoPedidoEMensagens)
{
    EXPECT_EQ(TransferenciaSalvar_PontualDoPedido("0126073001"), 126073001.0);
    EXPECT_EQ(TransferenciaSalvar_PontualDoPedido(" 0042 "), 42.0);
    EXPECT_EQ(TransferenciaSalvar_PontualDoPedido("01260A"), 0.0);
    EXPECT_EQ(TransferenciaSalvar_PontualDoPedido(""), 0.0);
    EXPECT_EQ(TransferenciaSalvar_MsgPontualUsado("0126073001", EncodeDate(2026, 3, 4)),
              "Número de controle já utilizado! - PEDIDO: 0126073001   DATA: 04/03/2026\rContinuar?");
    EXPECT_EQ(TransferenciaSalvar_MsgNivel1("0126073001", true),
              "Transferência não é da loja atual,\r\nconfirma a exclução do pedido: 0126073001\r\nÉ necessário "
              "autorização de \"Nivel1\"!");
    // The flag chooses the reason at the head of the message: true for a transfer of another
    // store, false for one of another day.
    EXPECT_EQ(TransferenciaSalvar_MsgNivel1("0126073001", false).rfind("Transferência não é de hoje,\r\n", 0), 0u);
}

// Two stores, user 5 (a manager with the transfer rights) and one open transfer 0126073002 with its item rows.
class SalvarTransferencia : public ComOsMestres {
protected:
    // The date is fixed at 14/03/2026, the DATA of the open transfer, which therefore counts as
    // today's when it is deleted. The globals are set before any screen opens, and the stores, the
    // user and the rights must exist before the screen is used.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataServidor = shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vPar_CONF_TRANSF = false;
        shell::vPar_PreTransferencia = false;
        shell::vUsrGerente = "S";
        estado::sessao.V_OPERADOR = 5;
        Ganchos_Definir();
        // The open transfer has one product in two rows: type 3 at the origin, store 01, and type
        // 4 at the destination, store 02. CONDICAO of the header holds the destination store, and
        // the 7 in PONTUAL is its control number.
        for (const char* sql : {
                 "insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('01', 'CENTRO', '11222333000181', 'SP')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('02', 'BAIRRO', '11222333000262', 'SP')",
                 "insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'ANA', 'A')",
                 "insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR) values "
                 "(5, 'frmTransferenciaDeProdutos', 'S', 'S', 'S', 'S', 'S')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, OBS, OBSP1, PONTUAL) values "
                 "('0126073002', '3', '2026-03-14', '01', '02', '5', 'Aberta', '5152-TRANSFERÊNCIA', 7)",
                 "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CAMISA')",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00001', '001', 10)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                 "('0126073002', '01', '3', '00001', '001', 2)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                 "('0126073002', '02', '4', '00001', '001', 2)",
             })
            mestre->Escrever(sql);
        // The fixture owns the data module and the global is only a pointer to it, so it has to be
        // set for each test and cleared in TearDown.
        dmEcf.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = dmEcf.get();
    }
    void TearDown() override
    {
        // The pointer is cleared before the module is destroyed, so it is at no time left
        // dangling. The module goes before the base takes the database down.
        fiscal::DmEcf = nullptr;
        dmEcf.reset();
        shell::vUsrGerente = "";
        shell::vCfg_CONFEITARIA = false;
        ComOsMestres::TearDown();
    }
    // Opens the screen with nothing loaded, so acao has to search for a transfer or press New
    // itself. The screen is closed with mrCancel after acao, which should by then have left any
    // saved transfer without items.
    void NaTela(std::function<void(TfrmTransferenciaDeProdutos&)> acao,
                shell::TFrmTransferenciaDeProdutos_Modulo modulo = shell::ModTransf)
    {
        ModalTeste::Registrar<TfrmTransferenciaDeProdutos>([&](TfrmTransferenciaDeProdutos& f) {
            acao(f);
            f.ModalResult(mrCancel);
        });
        TfrmTransferenciaDeProdutos::Abrir(nullptr, modulo);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    // A new transfer to store 02 with its nature and note typed, ready for "&Gravar".
    static void NovaPara02(TfrmTransferenciaDeProdutos& f)
    {
        // New has to come first, as it puts the query into insert state, without which the fields
        // below could not be assigned. The note has accents, an ampersand and an at sign so that
        // Cabecalho can show they are stored unchanged.
        ModalTeste::Clicar(*f.TbNovo);
        f.Regras().AtribuirLojaDestino("02");
        f.QTransferenciaDeProdutos().FieldByName("OBSP1").AsString("5152-TRANSFERÊNCIA");
        f.dbObs->Text("Remessa de café & açúcar @ filial");
    }
    // Gives the header as one text with bars between the columns, for example "3|01|02|5|1|..."
    // for type, origin, destination, operator, control number and note.
    std::string Cabecalho(const std::string& pedido)
    {
        return mestre->Ler("select TIPO, LOJA, CONDICAO, OPERADOR, PONTUAL, OBS from PEDI01 where PEDIDO = '" + pedido +
                           "'");
    }
    // Owns the module behind fiscal::DmEcf, from which the control numbers are drawn.
    std::unique_ptr<fiscal::TDmEcf> dmEcf;
    ModalTeste::Escopo modal;
};

TEST_F(SalvarTransferencia, NovaGravaCabecalhoNumeroDeControleETransportadoraEAbreOsItens)
{
    mestre->Escrever("insert into FORN01 (CODFORN, NOME, SIGLA, L07) values ('000123', 'TRANSPORTES SUL', 'D', 1)");
    std::vector<std::string> pedidos;
    NaTela([&](TfrmTransferenciaDeProdutos& f) {
        // Two transfers are saved in the same screen, to show that the second gets its own order
        // number and the next control number. Only the first has a carrier.
        for (int i = 0; i < 2; ++i) {
            NovaPara02(f);
            if (i == 0) {
                f.FramePedi01Transp1->ControlesIni("", "", "");
                f.FramePedi01Transp1->edtCodTransp->Text("123");
                // Setting the text from code does not move the focus, so the exit handler is
                // called by hand, as if the user had left the field.
                f.FramePedi01Transp1->edtCodTranspExit(f.FramePedi01Transp1->edtCodTransp);
                f.FramePedi01Transp1->edtPlaca->Text("ABC1D23");
            }
            // The count is compared instead of expecting an empty list, because the first pass
            // leaves its question about the missing items among the recorded boxes.
            const size_t caixas = gravador.Caixas().size();
            ModalTeste::Clicar(*f.TbGravar);
            ASSERT_EQ(gravador.Caixas().size(), caixas) << gravador.Ultima().texto;
            EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsBrowse);
            EXPECT_EQ(f.Notebook1->PageIndex(), 1);  // saved without items: the item page at once
            pedidos.push_back(f.Regras().Texto("PEDIDO"));
            f.btnSairItemClick(f.btnSairItem);
            // Leaving a saved transfer without items asks; "no" keeps it.
            gravador.Responder(core::tmbNao);
            EXPECT_FALSE(f.VerificarPedidoSemItens(true));
            EXPECT_EQ(gravador.Ultima().texto, "O pedido '" + pedidos.back() + "' não possui itens.\r\nDeseja apaga-lo?");
            // The next New would ask again: the test moves on by loading another transfer.
            f.PesquisarTransferencia("0126073002");
        }
    });
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_NE(pedidos[0], pedidos[1]);
    EXPECT_EQ(Cabecalho(pedidos[0]), "3|01|02|5|1|Remessa de café & açúcar @ filial");
    EXPECT_EQ(Cabecalho(pedidos[1]), "3|01|02|5|2|Remessa de café & açúcar @ filial");
    // No sequence row exists at the start, so the first draw gives 1 and the second 2, the value
    // that stays stored.
    EXPECT_EQ(mestre->Ler("select SEQUENCIAL from GERA_SEQ where LOJA = '01' and MODULO = 'TP3.PONTUAL'"), "2");
    // The code typed as 123 is stored with six digits, and the plate ABC1D23 with a blank after
    // the letters.
    EXPECT_EQ(mestre->Ler("select CODTRANSP, PLACA from PEDI01TRANSP where PEDIDO = '" + pedidos[0] + "'"),
              "000123|ABC 1D23");
}

TEST_F(SalvarTransferencia, AlterarMantemONumeroEGravaNosItens)
{
    // Another user than the one who opened the transfer makes the change. The save must put 9 both
    // in OPERADOR and in CODUSR_UPDATE, and leave the control number at 7.
    shell::vCodUsr = 9;
    mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (9, 'BIA', 'A')");
    NaTela([&](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073002");
        ModalTeste::Clicar(*f.TbAlterar);
        f.dbObs->Text("Conferida");
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsBrowse);
        // This transfer has items, so the screen stays on the header page; a new one without items
        // goes to page 1.
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
    });
    EXPECT_EQ(mestre->Ler("select OBS, PONTUAL, OPERADOR, CODUSR_UPDATE from PEDI01 where PEDIDO = '0126073002'"),
              "Conferida|7|9|9");
    // The save copies the control number into QTDADESOL of the rows on both sides: the 7 is
    // PONTUAL, not the quantity, which is 2.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select TIPO, QTDADESOL from MOVI01 order by TIPO"),
              (std::vector<std::string>{"3|7", "4|7"}));
    EXPECT_EQ(mestre->Ler("select count(*) from GERA_SEQ"), "0");  // no number drawn
}

// With this setting the control number is the order number read as an integer, so leading zeros
// are lost: an order 0126073050 would get 126073050.
TEST_F(SalvarTransferencia, ConfeitariaNumeraPeloPedido)
{
    shell::vCfg_CONFEITARIA = true;
    NaTela([&](TfrmTransferenciaDeProdutos& f) {
        NovaPara02(f);
        ModalTeste::Clicar(*f.TbGravar);
        const std::string pedido = f.Regras().Texto("PEDIDO");
        ASSERT_FALSE(pedido.empty());
        EXPECT_EQ(mestre->Ler("select PONTUAL from PEDI01 where PEDIDO = '" + pedido + "'"),
                  std::to_string(std::stoll(pedido)));
        // The transfer just saved has no items, so another one is loaded before the screen closes.
        f.PesquisarTransferencia("0126073002");
    });
}

// A transfer opened as a preliminary one is saved without the nature of operation, which the
// normal mode refuses. It is stored with TIPO "/" and draws no control number, so GERA_SEQ stays
// empty.
TEST_F(SalvarTransferencia, PreTransferenciaSemNumeroDeControleNemNatureza)
{
    std::string pedido;
    NaTela(
        [&](TfrmTransferenciaDeProdutos& f) {
            ModalTeste::Clicar(*f.TbNovo);
            f.Regras().AtribuirLojaDestino("02");
            f.QTransferenciaDeProdutos().FieldByName("OBSP1").AsString("");
            f.dbNaturezaOperacao->Text("");
            ModalTeste::Clicar(*f.TbGravar);
            EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
            pedido = f.Regras().Texto("PEDIDO");
            // The order number is copied to the outer variable first, because this search leaves
            // no document loaded.
            f.PesquisarTransferencia("-1");
        },
        shell::ModPreTransf);
    EXPECT_EQ(mestre->Ler("select TIPO, coalesce(PONTUAL, 0), trim(coalesce(OBSP1, '')) from PEDI01 where PEDIDO = '" +
                          pedido + "'"),
              "/|0|");
    EXPECT_EQ(mestre->Ler("select count(*) from GERA_SEQ"), "0");
}

TEST_F(SalvarTransferencia, RecusasDoCabecalhoFicamEmEdicao)
{
    struct Caso {
        const char* nome;
        std::function<void(TfrmTransferenciaDeProdutos&)> preparar;
        std::string mensagem;
    };
    // Each case starts from a new transfer that could be saved and spoils one thing, so the
    // message can be put down to that field alone.
    const std::vector<Caso> casos = {
        // First: "&Cancelar" leaves the nature list, whose exit must not bring the editing keys back.
        {"sem natureza",
         [](TfrmTransferenciaDeProdutos& f) {
             f.QTransferenciaDeProdutos().FieldByName("OBSP1").AsString("");
             f.dbNaturezaOperacao->Text("");
         },
         "O Campo 'Natureza da operação' é de preenchimento obrigatório!"},
        {"sem destino", [](TfrmTransferenciaDeProdutos& f) { f.Regras().AtribuirLojaDestino(""); },
         "Campo obrigatório: 'Loja de destino'"},
        {"data futura",
         [](TfrmTransferenciaDeProdutos& f) {
             // One day after the fixed date of the fixture, 15/03/2026, is already refused.
             f.QTransferenciaDeProdutos().FieldByName("DATA").AsDateTime(shell::vDataHoje + 1);
         },
         "Não é possível realizar essa operação em data futura."},
        {"observação no perfil KWX",
         [](TfrmTransferenciaDeProdutos& f) {
             estado::empresa.vEmpresaIni = "KWX";
             f.dbObs->Text("   ");
         },
         "O campo de observações é obrigatório!"},
    };
    const std::string perfil = estado::empresa.vEmpresaIni;
    NaTela([&](TfrmTransferenciaDeProdutos& f) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            NovaPara02(f);
            c.preparar(f);
            ModalTeste::Clicar(*f.TbGravar);
            // The last case changes the company profile, which is global. It is put back straight
            // after the click, before the checks and before the screen is used again.
            estado::empresa.vEmpresaIni = perfil;
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
            EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsInsert);
            // The refused transfer is still being inserted, and it has to be cancelled before the
            // next case can press New.
            ModalTeste::Clicar(*f.TbCancelar);
        }
        // A store changed on a transfer already received at the destination.
        f.PesquisarTransferencia("0126073002");
        ModalTeste::Clicar(*f.TbAlterar);
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('03', 'NORTE', '11222333000343', 'SP')");
        // Store 03 was inserted just before, so the destination itself is valid and the refusal
        // can come only from the items already recorded.
        f.Regras().AtribuirLojaDestino("03");
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_EQ(gravador.Ultima().texto, "Não é possível alterar a loja - existe(m) item(s) lançado(s)");
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsEdit);
        ModalTeste::Clicar(*f.TbCancelar);
    });
    // The single row is the one from the fixture: none of the refused transfers left a header
    // behind, and the destination of the old one is still 02.
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01"), "1");
    EXPECT_EQ(mestre->Ler("select CONDICAO from PEDI01"), "02");
    EXPECT_EQ(mestre->Ler("select count(*) from GERA_SEQ"), "0");  // refused before the number
}

// A failing statement of the save rolls the header, the carrier and the items back, says so and keeps the screen
// in editing; the number drawn is kept for the next try, which asks when another document took it meanwhile.
TEST_F(SalvarTransferencia, FalhaDesfazTudoENumeroRepetidoPergunta)
{
    // The exception must exist before the trigger that raises it. The trigger makes the insert of
    // the carrier fail, and the header must then disappear with it.
    mestre->EscreverEsquema("create exception E_TESTE 'transportadora recusada'");
    mestre->EscreverEsquema(
        "create trigger PEDI01TRANSP_TESTE for PEDI01TRANSP before insert as begin exception E_TESTE; end");
    mestre->Escrever("insert into FORN01 (CODFORN, NOME, SIGLA, L07) values ('000123', 'TRANSPORTES SUL', 'D', 1)");
    NaTela([&](TfrmTransferenciaDeProdutos& f) {
        NovaPara02(f);
        f.FramePedi01Transp1->edtCodTransp->Text("123");
        f.FramePedi01Transp1->edtCodTranspExit(f.FramePedi01Transp1->edtCodTransp);
        ModalTeste::Clicar(*f.TbGravar);
        // The failing statement may tell its own error first; the save's refusal comes last.
        EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível gravar a transferência!", 0), 0u);
        EXPECT_NE(gravador.Ultima().texto.find("transportadora recusada"), std::string::npos);
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsInsert);
        EXPECT_EQ(f.dbObs->Text(), "Remessa de café & açúcar @ filial");
        // The order number is already assigned although the save failed, and the same number is
        // used when the save finally passes.
        const std::string pedido = f.Regras().Texto("PEDIDO");
        EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where PEDIDO = '" + pedido + "'"), "0");

        // Meanwhile another transfer got number 1; the carrier is dropped so the save can pass.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, PONTUAL) values "
                         "('0126073099', '3', '2026-03-13', '01', '02', 1)");
        // With an empty code no carrier row is inserted, so the trigger does not fire.
        f.FramePedi01Transp1->edtCodTransp->Text("");
        gravador.Responder(core::tmbNao);
        // The first try drew number 1, which 0126073099 now has as well. Answering no keeps the
        // screen inserting; answering yes saves with the repeated number 1 and does not draw
        // another.
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_EQ(gravador.Ultima().texto,
                  "Número de controle já utilizado! - PEDIDO: 0126073099   DATA: 13/03/2026\rContinuar?");
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsInsert);
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsBrowse);
        EXPECT_EQ(Cabecalho(pedido), "3|01|02|5|1|Remessa de café & açúcar @ filial");
        f.PesquisarTransferencia("0126073002");
    });
    EXPECT_FALSE(Application->Terminated());
    // Three presses of the save button used one draw: the failed attempt neither gave the number
    // back nor took a second one.
    EXPECT_EQ(mestre->Ler("select SEQUENCIAL from GERA_SEQ where MODULO = 'TP3.PONTUAL'"), "1");
}

TEST_F(SalvarTransferencia, ExcluirCancelaSoOCabecalhoComAsChecagens)
{
    // The day before the fixed date, and with a note number, so this transfer meets both the
    // question about the note and the request for a supervisor.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, NUMNOTA) values "
                     "('0126072001', '3', '2026-03-13', '01', '02', '5', '000123')");
    NaTela([&](TfrmTransferenciaDeProdutos& f) {
        // Not a manager: refused before anything.
        shell::vUsrGerente = "N";
        f.PesquisarTransferencia("0126073002");
        ModalTeste::Clicar(*f.TbExcluir);
        EXPECT_EQ(gravador.Ultima().texto, "Apenas o gerente tem autorização!");
        shell::vUsrGerente = "S";

        // Of another day and with a note (the toolbar hides the key then): asked first, then the supervisor's
        // "Nivel1", refused here.
        f.PesquisarTransferencia("0126072001");
        // Answering no ends the deletion at the first question. Only the second attempt, answered
        // with yes, gets as far as the supervisor.
        gravador.Responder(core::tmbNao);
        f.TbExcluirClick(f.TbExcluir);
        EXPECT_EQ(gravador.Ultima().texto,
                  "Já existe nota fiscal para esse pedido,\r\nDeseja apagar esse pedido assim mesmo?");
        TPedidoDeSupervisor pedido;
        // The empty answers stand for a supervisor who does not authorise, and pedido keeps what
        // was asked so that it can be checked below.
        Supervisor_Responder(pedido, "", "");
        gravador.Responder(core::tmbSim);
        f.TbExcluirClick(f.TbExcluir);
        EXPECT_EQ(pedido.modulo, "Nivel1");
        EXPECT_EQ(pedido.texto, TransferenciaSalvar_MsgNivel1("0126072001", false));

        // Today's transfer of this store: the plain question.
        f.PesquisarTransferencia("0126073002");
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.TbExcluir);
        EXPECT_EQ(gravador.Ultima().texto, "Confirma exclusão da transferência de número '0126073002'");
        // After the deletion the screen has no document loaded.
        EXPECT_FALSE(f.Regras().TemDocumento());
    });
    // The refused transfer keeps TIPO 3. The deleted one is still in the table, now with TIPO R,
    // so deleting here means marking the header.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select PEDIDO, TIPO from PEDI01 order by PEDIDO"),
              (std::vector<std::string>{"0126072001|3", "0126073002|R"}));
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select TIPO from MOVI01 order by TIPO"),
              (std::vector<std::string>{"3", "4"}));  // the items stay as they were
}

TEST_F(SalvarTransferencia, SemItensSimCancela)
{
    // Removes the rows of both sides, which leaves the open transfer without items and makes New
    // ask about it first.
    mestre->Escrever("delete from MOVI01");
    NaTela([&](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073002");
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.TbNovo);
        // The first recorded box is checked because the question has to come before anything else
        // New may show.
        EXPECT_EQ(gravador.Caixas()[0].texto, "O pedido '0126073002' não possui itens.\r\nDeseja apaga-lo?");
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsInsert);  // New went on
        ModalTeste::Clicar(*f.TbCancelar);
    });
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01"), "R");
}

// Two stations draw control numbers at the same time, each on its own connection: every number is handed once.
TEST_F(SalvarTransferencia, NumerosDeControleDeDuasConexoes)
{
    // Declared before the second module so that the connection outlives the objects that use it.
    TIBCConnection outra;
    esquema::Banco_Conectar(outra, mestre->Arquivo(), {"SYSDBA", ""});
    std::unique_ptr<fiscal::TDmEcf> dm2(NovoForm<fiscal::TDmEcf>(nullptr));
    // Both the transaction and the query must be moved to the second connection; otherwise the two
    // modules would draw over the same one and the test would prove nothing.
    dm2->IbTransaction.DefaultConnection(&outra);
    dm2->QryExecuta.Connection(&outra);
    std::vector<int> numeros;
    for (int i = 0; i < 4; ++i)
        for (fiscal::TDmEcf* dm : {dmEcf.get(), dm2.get()}) {
            // The modules take turns, so the first draws 1, 3, 5 and 7 and the second 2, 4, 6 and
            // 8. This works only if each draw is already visible to the other connection when its
            // turn comes.
            ASSERT_TRUE(dm->Gera_Seq_Inc(fiscal::IdTp3Pontual, 1));
            numeros.push_back(dm->vGera_Seq_IncId);
        }
    EXPECT_EQ(numeros, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(mestre->Ler("select LOJA, MODULO, SEQUENCIAL from GERA_SEQ"), "01|TP3.PONTUAL|8");
}

// ---------------------------------------------------------------- a lost commit answer, on the test server

class SalvarNoServidor : public ComOsMestres {
protected:
    // Without a configured server there is no database object and the test is skipped. TearDown
    // still runs then, and resetting an empty pointer does nothing.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        banco = BancoDeTeste::NoServidor();
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    }
    void TearDown() override
    {
        banco.reset();
        ComOsMestres::TearDown();
    }
    // Reads over the direct connection, not through the proxy, so it still works after the proxy
    // has cut the other one. Only the first column of the first row is returned.
    std::string Ler(const std::string& sql)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL(sql);
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<BancoDeTeste> banco;
};

// The header landed but its answer never came: read back by its order number, the save is told as done and the
// header is not written twice; a cancellation the same way.
TEST_F(SalvarNoServidor, RespostaPerdidaLidaPeloNumeroDoPedido)
{
    // The proxy stands between the connection c and the server, so everything the save sends and
    // receives passes through it.
    ProxyDeTeste proxy(Ambiente("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    TTransferenciaDeProdutosSalvar salvar(c);
    TTransfGravar g;
    g.Pedido = "0126073050";
    g.Inserindo = true;
    g.Colunas = {{"TIPO", TValor("3")}, {"LOJA", TValor("01")}, {"CONDICAO", TValor("02")},
                 {"OPERADOR", TValor("5")}, {"PONTUAL", TValor(3.0)}};
    // The condition becomes true only when another connection can see the row, that is, once the
    // commit has taken effect. The cut then loses the answer but not the data. It must be armed
    // before Gravar is called.
    proxy.CortarQuandoSalvo([&] { return Ler("select count(*) from PEDI01 where PEDIDO = '0126073050'") == "1"; });
    TIBCTransaction tr(c);
    // The result is true although the connection broke, and the count of 1 below shows that the
    // header was not inserted a second time.
    EXPECT_TRUE(salvar.Gravar(tr, g));
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_EQ(Ler("select count(*) from PEDI01 where PEDIDO = '0126073050'"), "1");

    proxy.CortarQuandoSalvo([&] { return Ler("select TIPO from PEDI01 where PEDIDO = '0126073050'") == "R"; });
    // The cancellation gets a transaction of its own, on the same connection object that was cut
    // during the save.
    TIBCTransaction tr2(c);
    EXPECT_TRUE(salvar.Cancelar(tr2, "0126073050", "3"));
    // The proxy counts its cuts from the start, so 2 means one for the save and one for the
    // cancellation.
    EXPECT_EQ(proxy.Cortes(), 2);
    EXPECT_FALSE(Application->Terminated());
}

} // namespace
