/*
 * Checks that a sale and its fiscal document are cancelled together, from both ends. The first
 * fixture drives the sales screen, with the tax authority replaced by two hooks that work on
 * NOTA01; the second runs the real NF-e host against an authority on loopback and checks that a
 * cancellation found by a query also cancels the sale. In both, PEDI01.TIPO tells the outcome: '1'
 * is a sale in force and 'Z' a cancelled one. The clock, the hooks and the host pointer are
 * global, so the order in which the fixtures set and release them matters.
 */
#include "vendas/uFrmVendasCancelamento.h"
#include "TelaDeVendasDeTeste.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "fakes/CrmBonusFalso.h"
#include "fidelidade/WebServ.CrmBonus.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "core/bibliotecaDB.h"
#include "estado/Sessao.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "shell/uFrmSenhaNivel2.h"
#include <gtest/gtest.h>

namespace {

using namespace vendas;
using Nomes = std::vector<std::string>;

// An NFC-e sale of store 01 issued on 13.03.2026 at 22:00:00, on the till of an NFC-e station; the tax authority
// (the NF-e host's part, tested with the host) cancels as scripted and its registered event shows in the status.
class CancelamentoDeVenda : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        shell::vCfg_NFCe = true;
        shell::vCfg_POSSUI_IF = "N";
        Relogio::Definir(&relogio);
        // The sale carries the business day 14.03 and its document the issue date 13.03 at 22:00;
        // the deadline has to use the second. PEDIDOIMP holds the document's model, '65' for an
        // NFC-e.
        Escrever({"insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'ANA', 'N')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0001', 'VENDEDOR UM')",
                  "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, CODFORN, VENDEDOR, PEDIDOIMP, NF, OBSP3) values "
                  "('0100000001', '1', '2026-03-14', '01', 20, '000001', '0001', '65', '000123', 'OBS')",
                  "insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, HORA, XMLSTATUS) values ('0100000001', "
                  "'000123', '65', '2026-03-13', '22:00:00', '100 - Autorizado o uso da NF-e')"});
        Supervisor("cbGerente");
        VendasCancelamentoGanchos().NF_Cancela = [this](TForm*, TIBCQuery& q, const std::string& loja,
                                                        const std::string& pedido, const std::string& nota,
                                                        const std::string& justificativa, bool msg, bool aguarde,
                                                        std::string& mensagem) {
            // The two flags are packed as S or N, the message flag first and the waiting flag
            // second, so one string comparison checks the complete call.
            chamadas.push_back(loja + "|" + pedido + "|" + nota + "|" + justificativa + "|" + (msg ? "S" : "N") +
                               (aguarde ? "S" : "N"));
            // The status is written even when the scripted authority is going to refuse. That
            // gives the refusal case something to undo: a caller that did not roll back would
            // leave the 135 behind.
            q.SQL("update NOTA01 set XMLSTATUS = '135 - Evento registrado' where PEDIDO = :P and NUMERO = :N");
            q.ParamByName("P").AsString(pedido);
            q.ParamByName("N").AsString(nota);
            q.ExecSQL();
            mensagem = autoridadeCancela ? "135 - Evento registrado" : recusa;
            return autoridadeCancela;
        };
        // Answers from the stored status alone, which must begin with "135". This is how a
        // document cancelled in an earlier attempt is recognised and not sent again.
        VendasCancelamentoGanchos().NF_CanceladaNaAutoridade = [](TIBCQuery& q, const std::string& pedido,
                                                                  const std::string& nota) {
            q.SQL("select XMLSTATUS from NOTA01 where PEDIDO = :P and NUMERO = :N");
            q.ParamByName("P").AsString(pedido);
            q.ParamByName("N").AsString(nota);
            q.Open();
            const bool cancelada = !q.Eof() && q.FieldByName("XMLSTATUS").AsString().rfind("135", 0) == 0;
            q.Close();
            return cancelada;
        };
    }
    void TearDown() override
    {
        // The global clock points at a member of the fixture, so it is released before that member
        // is destroyed.
        Relogio::Definir(nullptr);
        TelaDeVendasDeTeste::TearDown();
    }
    // Plays the user in the next search dialog, so it must be called before the click that opens
    // it. The date is the sale's business day, and the search has to find exactly one order for OK
    // to pick the right one.
    void Pesquisar()
    {
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([](cadastros::TfrmPesquisaDeVendas& p) {
            p.Data1->Date(EncodeDate(2026, 3, 14));
            ModalTeste::Clicar(*p.btnPesquisar);
            ASSERT_EQ(p.cdsPedi01.RecordCount(), 1);
            p.ModalResult(mrOk);
        });
    }
    std::string Tipo() { return mestre->Ler("select TIPO from PEDI01 where PEDIDO = '0100000001'"); }
    std::string Status() { return mestre->Ler("select XMLSTATUS from NOTA01 where PEDIDO = '0100000001'"); }

    // 23h59 after the issue: the sale can still be cancelled, and two more minutes put it past the
    // deadline.
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(21, 59, 0)};
    std::string Motivo() { return mestre->Ler("select MOTIVO from NOTA01 where PEDIDO = '0100000001'"); }

    // The hook reads these at the moment of the call, so a case can change the authority's answer
    // between two clicks.
    bool autoridadeCancela = true;
    std::string recusa = "539 - Rejeicao: Duplicidade de NF-e";
    Nomes chamadas;
};

TEST_F(CancelamentoDeVenda, PrazoContaDaEmissaoPeloRelogio)
{
    TIBCQuery q(shell::DMMaster->IBServer);
    const TDateTime dia14 = EncodeDate(2026, 3, 14);
    // From the issue on 13.03 at 22:00, 21:59 on the next day is 23h59 and 22:01 is 24h01. A
    // document that is not found does not count as expired, even five days later.
    const struct {
        const char* caso;
        const char* numero;
        TDateTime agora;
        bool vencido;
    } casos[] = {
        // Issued the evening before: the business day changed, the 24 hours did not pass.
        {"23h59 depois", "000123", dia14 + EncodeTime(21, 59, 0), false},
        {"24h01 depois", "000123", dia14 + EncodeTime(22, 1, 0), true},
        {"nota desconhecida", "000999", dia14 + 5, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Cancelamento_PrazoVencido(q, "0100000001", c.numero, c.agora), c.vencido);
    }
    // Without its time the document counts from the start of its day.
    Escrever({"update NOTA01 set HORA = null"});
    // With no time, counting starts on 13.03 at 00:00, so one minute past midnight on the 14th is
    // already 24h01; with the 22:00 it would be 2h01.
    EXPECT_TRUE(Cancelamento_PrazoVencido(q, "0100000001", "000123", dia14 + EncodeTime(0, 1, 0)));
}

TEST_F(CancelamentoDeVenda, PelaPesquisaComOGerenteCancelaNotaEVenda)
{
    // Both dialogs are prepared before the click, since the click runs the whole path: search,
    // deadline, supervisor, document, sale.
    Pesquisar();
    Supervisor_Responder(supervisor, "10", "123");
    form->TbCancelarClick(form.get());
    EXPECT_EQ(supervisor.modulo, "cbGerente");
    EXPECT_EQ(supervisor.texto, "Confirma exclusão da venda \"0100000001\"?\r\rApenas o gerente tem autorização!");
    // One call, with the message flag off and the waiting flag on. The reason sent to the
    // authority is the one found in MOTIVO afterwards.
    EXPECT_EQ(chamadas, (Nomes{"01|0100000001|000123|CLIENTE DESISTIU DA COMPRA|NS"}));
    EXPECT_EQ(Tipo(), "Z");
    EXPECT_EQ(Status(), "135 - Evento registrado");
    EXPECT_EQ(Motivo(), "CLIENTE DESISTIU DA COMPRA") << "the document is out of force with its sale";
    // Its installments and stock went with the cancelled sale.
    EXPECT_EQ(mestre->Ler("select count(*) from RECE01 where PEDIDO = '0100000001'"), "0");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CancelamentoDeVenda, RecusasNadaCancelam)
{
    // Past the deadline: the supervisor is never asked.
    relogio.Avancar(EncodeTime(0, 2, 0));
    // The clock now stands at 22:01, 24h01 after the issue. No supervisor answer is prepared,
    // because the question must not be reached.
    Pesquisar();
    form->TbCancelarClick(form.get());
    EXPECT_EQ(gravador.Textos(), (Nomes{"O prazo para cancelamento não pode ultrapassar 24hs!"}));
    EXPECT_EQ(gravador.Ultima().largura, 500);

    // The supervisor refuses; the search left without OK.
    relogio.Avancar(-EncodeTime(0, 2, 0));
    Pesquisar();
    // Empty user and password stand for a supervisor who does not consent.
    Supervisor_Responder(supervisor, "", "");
    form->TbCancelarClick(form.get());
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([](cadastros::TfrmPesquisaDeVendas& p) {
        p.ModalResult(mrCancel);
    });
    form->TbCancelarClick(form.get());

    // The authority does not cancel: its work is undone, the sale stays, and the cashier reads the authority's
    // answer; without one, only that the sale was not cancelled.
    autoridadeCancela = false;
    for (const std::string resposta : {"539 - Rejeicao: Duplicidade de NF-e", ""}) {
        SCOPED_TRACE(resposta);
        recusa = resposta;
        // Drops the messages of the earlier steps, so the comparison below sees those of this
        // round alone.
        gravador.Esquecer();
        Pesquisar();
        Supervisor_Responder(supervisor, "10", "123");
        form->TbCancelarClick(form.get());
        EXPECT_EQ(Tipo(), "1");
        // The hook had already written the 135 status; finding the 100 again shows that the
        // refusal rolled it back.
        EXPECT_EQ(Status(), "100 - Autorizado o uso da NF-e");
        EXPECT_EQ(Motivo(), "");
        EXPECT_EQ(gravador.Textos(), (Nomes{resposta.empty() ? "A venda não foi cancelada!"
                                                             : resposta + "\r\n\r\nA venda não foi cancelada!"}));
    }
    // The two rounds of the loop reached the authority; the late sale, the refused supervisor and
    // the abandoned search did not.
    EXPECT_EQ(chamadas.size(), 2u);
    // A registered dialog left over would mean that a click stopped before the step it was meant
    // to reach.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(CancelamentoDeVenda, SatOuImpressoraFiscalSoCancelamAVenda)
{
    // Any model handled outside the NF-e host goes this way: with '59' the document hook is not
    // called, while the manager is still asked and the sale still becomes 'Z'.
    Escrever({"update PEDI01 set PEDIDOIMP = '59'"});
    Pesquisar();
    Supervisor_Responder(supervisor, "10", "123");
    form->TbCancelarClick(form.get());
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(Tipo(), "Z");
}

TEST_F(CancelamentoDeVenda, VendaQueFalhaDepoisDaNotaCanceladaFicaParaRepetir)
{
    // The whole-sale cancellation cannot find the order: the document stays cancelled at the authority.
    TCancelamentoVenda v;
    // The fields that the search would otherwise fill, set by hand so that Cancelamento_Executar
    // can be called directly and its result code seen.
    v.Pedido = "0100000001";
    v.Modelo = "65";
    v.NF = "000123";
    // Renaming the order in PEDI01 leaves NOTA01 under the old number, so the document step
    // succeeds and the sale step finds nothing.
    Escrever({"update PEDI01 set PEDIDO = '0100000009'"});
    std::string mensagem;
    EXPECT_EQ(Cancelamento_Executar(form.get(), v, 10, true, mensagem), crVendaFalhou);
    EXPECT_EQ(Status(), "135 - Evento registrado") << "committed before the sale's cancellation";
    // The flag says whether the document was already cancelled. The cashier must then be told to
    // repeat, as the authority's part can no longer be undone.
    EXPECT_EQ(Cancelamento_VendaFalhouMensagem(true),
              "O documento fiscal foi cancelado,\r\nmas a venda não foi cancelada!\r\nCancele a venda novamente.");
    EXPECT_EQ(Cancelamento_VendaFalhouMensagem(false), "A venda não foi cancelada!");

    // Again, once the sale is there: the authority is not asked a second time.
    Escrever({"update PEDI01 set PEDIDO = '0100000001'"});
    gravador.Esquecer();
    EXPECT_EQ(Cancelamento_Executar(form.get(), v, 10, true, mensagem), crCancelada);
    // The count is still the one of the first attempt: the 135 status, committed then, lets the
    // second go straight to the sale. Without that early commit the authority would be asked to
    // cancel the same document twice.
    EXPECT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(Tipo(), "Z");
}

TEST_F(CancelamentoDeVenda, NotaJaCanceladaPassaDoPrazoESoAVendaSeCancela)
{
    // Past the deadline now, but the document is cancelled already: only the sale is left.
    Escrever({"update NOTA01 set XMLSTATUS = '135 - Evento registrado'"});
    // The clock counts in days, so this is three days on, far past the 24 hours. The deadline
    // guards the request to the authority, and with the document cancelled there is none to make.
    relogio.Avancar(3);
    fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    Pesquisar();
    Supervisor_Responder(supervisor, "10", "123");
    form->TbCancelarClick(form.get());
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(Tipo(), "Z");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CancelamentoDeVenda, UltimoCupomDaConfeitariaPedeASenha)
{
    shell::vCfg_CONFEITARIA = true;
    // The confectionery setting asks for the level-two password in its own dialog instead of the
    // supervisor; leaving it with Cancel counts as no permission.
    ModalTeste::Registrar<shell::TfrmSenhaNivel2>([](shell::TfrmSenhaNivel2& f) { f.ModalResult(mrCancel); });
    form->Cancelacupom1Click(form.get());
    EXPECT_EQ(gravador.Textos(), (Nomes{"Você não possui permissão para esta ação"}));

    // Elsewhere the manager consents, and a printer that cannot cancel aborts after its error.
    shell::vCfg_CONFEITARIA = false;
    EstacaoComEcf estacao;  // no coupon to cancel
    gravador.Esquecer();
    Supervisor_Responder(supervisor, "10", "123");
    // The error box comes first and EAbort ends the action after it; the VCL handles that
    // exception silently, so the cashier does not get a second message.
    EXPECT_THROW(form->Cancelacupom1Click(form.get()), EAbort);
    EXPECT_EQ(supervisor.texto, "Confirma cancelamanto?\r\rApenas o gerente tem autorização!");
    EXPECT_EQ(gravador.Ultima().texto, "Ocorreu um erro durante o cancelamento da venda!");
}

TEST_F(CancelamentoDeVenda, VendaComBonusDoCrmDevolveOBonus)
{
    CrmBonusFalso crm;
    // Puts the globals back in a destructor, so it also happens when an ASSERT leaves the case
    // early. Declared after crm, it runs before the fake server is destroyed.
    struct Volta {
        ~Volta()
        {
            shell::vCrmBonusConfigurado = false;
            VendasCancelamentoGanchos().CrmBonus_CancelarDoPedido = nullptr;
        }
    } volta;
    // As the subsystem's registration sets it.
    VendasCancelamentoGanchos().CrmBonus_CancelarDoPedido = [](TForm* pDono, const std::string& pPedido) {
        core::TPerguntasCaixas perguntas(pDono);
        return fidelidade::CrmBonus_CancelarDoPedido(perguntas, pPedido);
    };
    shell::vCrmBonusConfigurado = true;
    // The base address has to be the fake server's, or the call would not be recorded by it.
    shell::vLojaPar_CrmBonusBaseURL = crm.Endereco();
    shell::vLojaPar_CrmBonusCodLoja = "12";
    // The bonus is kept as one PEDI01_CPL row per field under module CRMBONUS. STATUS starts at
    // "I" and must be "C" after the cancellation.
    for (const auto& [campo, valor] : {std::pair{"LOJA_ID", "12"}, {"CUSTOMER_ID", "5531"}, {"BONUS_ID", "4455"},
                                      {"TELEFONE", "61999998888"}, {"STATUS", "I"}})
        mestre->Escrever(std::string("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100000001', "
                                     "'CRMBONUS', '") + campo + "', '" + valor + "')");
    Pesquisar();
    Supervisor_Responder(supervisor, "10", "123");
    form->TbCancelarClick(form.get());
    EXPECT_EQ(Tipo(), "Z");
    // Exactly one request: the bonus is given back once for the sale.
    ASSERT_EQ(crm.Caminhos(), Nomes{"api_cancelar_bonus"});
    // Stored as the text '4455' but sent as a number.
    EXPECT_EQ(crm.Corpo(0)["bonus_id"], 4455);
    EXPECT_EQ(mestre->Ler("select VALOR from PEDI01_CPL where PEDIDO = '0100000001' and CAMPO = 'STATUS'"), "C");
}

} // namespace

namespace {

// Used both to create the certificate and as the store's parameter; the two must match or the host
// could not open the key to sign.
constexpr const char* cSenhaA1 = "senha-a1-da-loja";

// An NFC-e sale of store 01 saved whole (2 of product 00001 out of a stock of 10, one installment) whose document
// went out signed and is still pending here; the tax authority on loopback answers its protocol queries; the
// sales layer's completion set as its registration sets it.
class CanceladaNaAutoridade : public ComOsMestres {
protected:
    // The steps depend on each other: the store with its certificate, the sale and the parameters
    // come first, then the host, then the holder that the host prepares, and last the document,
    // which needs them all.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenhaA1, "12345678000195", 90L * 86400, true);
        TIBCQuery loja(shell::DMMaster->IBServer);
        // The certificate is bound as a binary parameter because its bytes cannot be written into
        // the SQL text.
        ASSERT_TRUE(core::Sql_Executar(loja,
                                       "insert into LOJA01 (CODLOJA, CNPJ, UF, NFECERT_ARQUIVO) values ('01', "
                                       "'12.345.678/0001-95', 'SP', :CERTIFICADO)",
                                       {{"CERTIFICADO", TValor::Binario(certificado->Bytes())}}, false, false));
        // The stock row goes in before the movement. Inserting the movement of 2 lowers the stock
        // from 10 to 8, which is the figure kVendida expects.
        for (const char* sql : {
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, BRUTO) values ('0000000123', '1', '01', "
                 "'2026-12-17', 20)",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00001', '001', 10)",
                 "insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values "
                 "('0000000123', '1', '01', 1, '00001', '001', 2, 10)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, VL_DEVI) values ('0000000123', '1', '01', 20)",
             })
            mestre->Escrever(sql);
        shell::vCfg_LOJA = "01";
        shell::vCfg_NFCe = true;
        // The parameter arrays are indexed by store number, so element 1 belongs to store 01.
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLoja01_UF[1] = "SP";
        shell::vLojaPar_NFeCert_Senha[1] = cSenhaA1;
        shell::vLojaPar_NFCeIdToken[1] = "000001";
        shell::vLojaPar_NFCeToken[1] = "CSC-DA-LOJA-0123456789";
        estado::sessao.vDataHoje = EncodeDate(2026, 12, 17);
        // Advancing by the difference sets the clock to 17.12.2026 10:11:02 whatever it showed
        // before.
        relogio.Avancar(EncodeDate(2026, 12, 17) + EncodeTime(10, 11, 2) - relogio.Agora());
        ServicoNFe_Configurar(autoridade, Temporaria() + "/xml");
        host.reset(NovoForm<nfe::TFBibliotecaACBrNFe>(nullptr));
        nfe::FBibliotecaACBrNFe = host.get();
        // The link from the NF-e side to the sales side: the host calls it when a query finds a
        // document cancelled. While it is null the answer is stored and the sale stays as it is.
        nfe::vNFeCancelamentoCompletar = &vendas::Cancelamento_CompletarDaAutoridade;
        holder = std::make_unique<nfe::TAcbr_NFe>(nullptr);
        ASSERT_TRUE(host->NF_Ini(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                                 holder->fDanfeNFCeForte, "01", nfe::docNFCe, true, true));
        holder->fACBrNFe->NotasFiscais.Add().NFe = NotaDeTeste_NFCe(1);
        TIBCTransaction tr(shell::DMMaster->IBServer);
        TIBCQuery q(shell::DMMaster->IBServer, tr);
        ASSERT_TRUE(host->Xml_DbPedidoAtualizar(*holder->fACBrNFe, q, tr, "0000000123", "", 1, nfe::tpXml, false));
        // Kept for Reimprimir, which hands the stored document back to the host.
        xml = mestre->Ler("select XML from NOTA01");
        // Proves the starting point, so that a later "nothing changed" means something.
        ASSERT_EQ(Situacao(), kVendida);
    }
    void TearDown() override
    {
        // The globals are cleared before the objects behind them go, and the holder goes before
        // the host that prepared it.
        nfe::vNFeCancelamentoCompletar = nullptr;
        nfe::FBibliotecaACBrNFe = nullptr;
        holder.reset();
        host.reset();
        certificado.reset();
        ComOsMestres::TearDown();
    }
    bool Reenviar()
    {
        return host->NF_ContigenciaEnviar(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter,
                                          holder->fDanfeNFCe, holder->fDanfeNFCeForte, shell::DMMaster->IBServer, "01",
                                          false, false);
    }
    // The reprint's query of a pending document, on a query of the main connection.
    bool Reimprimir()
    {
        TIBCQuery q(shell::DMMaster->IBServer);
        return host->NF_CancelaResolver(nullptr, *holder->fACBrNFe, q, "0000000123", "000815", "", xml, false, false);
    }
    // Type; items of a sale in force; stock; installments; the note's reason; its cancellation history rows.
    std::string Situacao()
    {
        // One line of text for the whole state, so a single comparison catches a cancellation that
        // was carried out in part. It has no filter on the order, as the fixture holds just one
        // sale.
        return mestre->Ler(
            "select p.TIPO, (select count(*) from MOVI01 m join PEDI01 v on v.PEDIDO = m.PEDIDO where v.PEDIDO = "
            "p.PEDIDO and v.TIPO = '1'), (select cast(LOJA1 as integer) from QTDA01 where CODPROD = '00001'), "
            "(select count(*) from RECE01 r where r.PEDIDO = p.PEDIDO), (select coalesce(MOTIVO, '') from NOTA01 n "
            "where n.PEDIDO = p.PEDIDO), (select count(*) from NOTA01_HIST h where h.PEDIDO = p.PEDIDO and h.TIPO = "
            "'CA'), (select count(*) from HISTORICO_PEDI01 h where h.PEDIDO = p.PEDIDO) from PEDI01 p");
    }
    // The fifth place is empty because a null reason is read as ''.
    static constexpr const char* kVendida = "1|1|8|1||0|0";
    // The sale is 'Z' and has no item in force, the stock is back from 8 to 10, the installment is
    // gone, the reason is set, and the document and the order have one history row each.
    static constexpr const char* kCancelada = "Z|0|10|0|CLIENTE DESISTIU DA COMPRA|1|1";

    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<nfe::TFBibliotecaACBrNFe> host;
    std::unique_ptr<nfe::TAcbr_NFe> holder;
    std::string xml;
};

TEST_F(CanceladaNaAutoridade, ConsultaQueAchaCanceladaCancelaAVendaUmaVez)
{
    // Two roads lead to the same query, the resending of pending documents and the reprint, and
    // both must end in the same state.
    const struct {
        const char* caso;
        bool reenvio;
    } casos[] = {{"reenvio dos pendentes", true}, {"reimpressão", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        autoridade.ResponderConsulta(101);
        EXPECT_TRUE(c.reenvio ? Reenviar() : Reimprimir());
        EXPECT_EQ(Situacao(), kCancelada);
        // XMLDEST stays null for a document found cancelled; after an authorised answer it is
        // filled, as a later case checks.
        EXPECT_EQ(mestre->Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"),
                  "101 - Cancelamento de NF-e homologado|0");
        EXPECT_EQ(mestre->Ler("select XMLSTATUS from NOTA01_HIST"), "101 - Cancelamento de NF-e homologado");
        EXPECT_NE(mestre->Ler("select XML from NOTA01_HIST").find("<nProt>135260000000077</nProt>"),
                  std::string::npos);
        // Never sent again, and a second finding changes nothing.
        for (const auto& p : autoridade.Pedidos())
            EXPECT_EQ(p.caminho, AutoridadeFiscalFalsa::cConsulta);
        // Who cancelled, when and why, plus the number of installments kept in the history. A
        // completion carried out twice would change one of these or add a row.
        const std::string retrato = mestre->Ler("select TIPO, MOTIVO, USUARIO_EXCLUSAO, DATA_EXCLUSAO, "
                                                "HORA_EXCLUSAO from HISTORICO_PEDI01") +
                                    mestre->Ler("select count(*) from HISTORICO_RECE01");
        EXPECT_TRUE(Reimprimir());
        EXPECT_EQ(Situacao(), kCancelada);
        EXPECT_EQ(mestre->Ler("select TIPO, MOTIVO, USUARIO_EXCLUSAO, DATA_EXCLUSAO, HORA_EXCLUSAO from HISTORICO_PEDI01") +
                      mestre->Ler("select count(*) from HISTORICO_RECE01"),
                  retrato);
        // The sale again as it was saved, for the next road.
        for (const char* sql : {"delete from NOTA01_HIST", "delete from HISTORICO_PEDI01",
                                "update NOTA01 set MOTIVO = null, XMLSTATUS = null", "update MOVI01 set TIPO = '1'",
                                "update PEDI01 set TIPO = '1'",
                                "insert into RECE01 (PEDIDO, PARCELA, LOJA, VL_DEVI) values ('0000000123', '1', '01', "
                                "20)"})
            mestre->Escrever(sql);
        // No statement above writes to QTDA01, yet the stock must read 8 again: it follows from
        // the rows put back. Clearing XMLSTATUS makes the document pending for the second road.
        ASSERT_EQ(Situacao(), kVendida);
    }
}

TEST_F(CanceladaNaAutoridade, SemCancelamentoNaAutoridadeNadaMuda)
{
    // Authorised: the sale stays; the authority out of reach: the document stays pending and the sale too.
    autoridade.ResponderConsulta(100);
    // The query returns true here, and also below when the authority cannot be reached, so the
    // return value does not tell whether something was cancelled; the state has to be compared as
    // well.
    EXPECT_TRUE(Reimprimir());
    EXPECT_EQ(Situacao(), kVendida);
    autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
    EXPECT_TRUE(Reimprimir());
    EXPECT_EQ(Situacao(), kVendida);
    // Unset (a program without the sales layer): a cancelled answer is stored, no sale is touched.
    nfe::vNFeCancelamentoCompletar = nullptr;
    autoridade.ResponderConsulta(101);
    EXPECT_TRUE(Reimprimir());
    EXPECT_EQ(Situacao(), kVendida);
}

TEST_F(CanceladaNaAutoridade, CancelamentoDaPropriaVendaNaoSeCompletaDuasVezes)
{
    // The sales screen's own cancellation queries the document too: the completion is left to it.
    autoridade.ResponderConsulta(100);
    // Authorises the document first, the condition from which the sales screen cancels; the filled
    // XMLDEST confirms it.
    ASSERT_TRUE(Reimprimir());
    ASSERT_EQ(mestre->Ler("select iif(XMLDEST is null, 0, 1) from NOTA01"), "1");
    // The cancellation event is accepted with 135, and a query after it would answer 101, the same
    // answer that sets off the completion in the cases above.
    autoridade.ResponderEvento(135);
    autoridade.ResponderConsulta(101);
    TIBCQuery q(shell::DMMaster->IBServer);
    EXPECT_TRUE(host->NF_Cancela(nullptr, q, "01", "0000000123", "000815", "CLIENTE DESISTIU DA COMPRA", false, false))
        << host->vNF_CancelaMsg;
    // The sale is still in force: NF_Cancela settles the document and leaves the sale to its
    // caller. Completing it here as well would cancel it twice.
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01"), "1");
    // The document's own history is written, and once.
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01_HIST"), "1");
}

TEST_F(CanceladaNaAutoridade, DentroDaTransacaoDeQuemConsultaTudoOuNada)
{
    autoridade.ResponderConsulta(101);
    // The rollback comes first because it must leave the sale as it was, which is the starting
    // point the second round needs.
    for (const bool confirmar : {false, true}) {
        SCOPED_TRACE(confirmar);
        TIBCTransaction tr(shell::DMMaster->IBServer);
        tr.StartTransaction();
        TIBCQuery q(shell::DMMaster->IBServer, tr);
        // Without this the query could commit by itself, and the rollback below would have nothing
        // left to undo.
        q.AutoCommit(false);
        EXPECT_TRUE(host->NF_CancelaResolver(nullptr, *holder->fACBrNFe, q, "0000000123", "000815", "", xml, false,
                                             false));
        if (confirmar)
            tr.Commit();
        else
            tr.Rollback();
        // Document, history, stock, installments and sale follow the caller's transaction
        // together: after the commit the state is kCancelada, after the rollback kVendida, and
        // nothing in between.
        EXPECT_EQ(Situacao(), confirmar ? kCancelada : kVendida);
    }
}

} // namespace
