#include "vendas/uFrmVendasCancelamento.h"
#include "TelaDeVendasDeTeste.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "fakes/CrmBonusFalso.h"
#include "fidelidade/WebServ.CrmBonus.h"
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
            chamadas.push_back(loja + "|" + pedido + "|" + nota + "|" + justificativa + "|" + (msg ? "S" : "N") +
                               (aguarde ? "S" : "N"));
            q.SQL("update NOTA01 set XMLSTATUS = '135 - Evento registrado' where PEDIDO = :P and NUMERO = :N");
            q.ParamByName("P").AsString(pedido);
            q.ParamByName("N").AsString(nota);
            q.ExecSQL();
            mensagem = autoridadeCancela ? "135 - Evento registrado" : recusa;
            return autoridadeCancela;
        };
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
        Relogio::Definir(nullptr);
        TelaDeVendasDeTeste::TearDown();
    }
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

    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(21, 59, 0)};
    std::string Motivo() { return mestre->Ler("select MOTIVO from NOTA01 where PEDIDO = '0100000001'"); }

    bool autoridadeCancela = true;
    std::string recusa = "539 - Rejeicao: Duplicidade de NF-e";
    Nomes chamadas;
};

TEST_F(CancelamentoDeVenda, PrazoContaDaEmissaoPeloRelogio)
{
    TIBCQuery q(shell::DMMaster->IBServer);
    const TDateTime dia14 = EncodeDate(2026, 3, 14);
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
    EXPECT_TRUE(Cancelamento_PrazoVencido(q, "0100000001", "000123", dia14 + EncodeTime(0, 1, 0)));
}

TEST_F(CancelamentoDeVenda, PelaPesquisaComOGerenteCancelaNotaEVenda)
{
    Pesquisar();
    Supervisor_Responder(supervisor, "10", "123");
    form->TbCancelarClick(form.get());
    EXPECT_EQ(supervisor.modulo, "cbGerente");
    EXPECT_EQ(supervisor.texto, "Confirma exclusão da venda \"0100000001\"?\r\rApenas o gerente tem autorização!");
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
    Pesquisar();
    form->TbCancelarClick(form.get());
    EXPECT_EQ(gravador.Textos(), (Nomes{"O prazo para cancelamento não pode ultrapassar 24hs!"}));
    EXPECT_EQ(gravador.Ultima().largura, 500);

    // The supervisor refuses; the search left without OK.
    relogio.Avancar(-EncodeTime(0, 2, 0));
    Pesquisar();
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
        gravador.Esquecer();
        Pesquisar();
        Supervisor_Responder(supervisor, "10", "123");
        form->TbCancelarClick(form.get());
        EXPECT_EQ(Tipo(), "1");
        EXPECT_EQ(Status(), "100 - Autorizado o uso da NF-e");
        EXPECT_EQ(Motivo(), "");
        EXPECT_EQ(gravador.Textos(), (Nomes{resposta.empty() ? "A venda não foi cancelada!"
                                                             : resposta + "\r\n\r\nA venda não foi cancelada!"}));
    }
    EXPECT_EQ(chamadas.size(), 2u);
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(CancelamentoDeVenda, SatOuImpressoraFiscalSoCancelamAVenda)
{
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
    v.Pedido = "0100000001";
    v.Modelo = "65";
    v.NF = "000123";
    Escrever({"update PEDI01 set PEDIDO = '0100000009'"});
    std::string mensagem;
    EXPECT_EQ(Cancelamento_Executar(form.get(), v, 10, true, mensagem), crVendaFalhou);
    EXPECT_EQ(Status(), "135 - Evento registrado") << "committed before the sale's cancellation";
    EXPECT_EQ(Cancelamento_VendaFalhouMensagem(true),
              "O documento fiscal foi cancelado,\r\nmas a venda não foi cancelada!\r\nCancele a venda novamente.");
    EXPECT_EQ(Cancelamento_VendaFalhouMensagem(false), "A venda não foi cancelada!");

    // Again, once the sale is there: the authority is not asked a second time.
    Escrever({"update PEDI01 set PEDIDO = '0100000001'"});
    gravador.Esquecer();
    EXPECT_EQ(Cancelamento_Executar(form.get(), v, 10, true, mensagem), crCancelada);
    EXPECT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(Tipo(), "Z");
}

TEST_F(CancelamentoDeVenda, NotaJaCanceladaPassaDoPrazoESoAVendaSeCancela)
{
    // Past the deadline now, but the document is cancelled already: only the sale is left.
    Escrever({"update NOTA01 set XMLSTATUS = '135 - Evento registrado'"});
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
    ModalTeste::Registrar<shell::TfrmSenhaNivel2>([](shell::TfrmSenhaNivel2& f) { f.ModalResult(mrCancel); });
    form->Cancelacupom1Click(form.get());
    EXPECT_EQ(gravador.Textos(), (Nomes{"Você não possui permissão para esta ação"}));

    // Elsewhere the manager consents, and a printer that cannot cancel aborts after its error.
    shell::vCfg_CONFEITARIA = false;
    EstacaoComEcf estacao;  // no coupon to cancel
    gravador.Esquecer();
    Supervisor_Responder(supervisor, "10", "123");
    EXPECT_THROW(form->Cancelacupom1Click(form.get()), EAbort);
    EXPECT_EQ(supervisor.texto, "Confirma cancelamanto?\r\rApenas o gerente tem autorização!");
    EXPECT_EQ(gravador.Ultima().texto, "Ocorreu um erro durante o cancelamento da venda!");
}

TEST_F(CancelamentoDeVenda, VendaComBonusDoCrmDevolveOBonus)
{
    CrmBonusFalso crm;
    struct Volta {
        ~Volta()
        {
            shell::vCrmBonusConfigurado = false;
            VendasCancelamentoGanchos().CrmBonus_CancelarDoPedido = nullptr;
        }
    } volta;
    // As the subsystem's registration sets it.
    VendasCancelamentoGanchos().CrmBonus_CancelarDoPedido = &fidelidade::CrmBonus_CancelarDoPedido;
    shell::vCrmBonusConfigurado = true;
    shell::vLojaPar_CrmBonusBaseURL = crm.Endereco();
    shell::vLojaPar_CrmBonusCodLoja = "12";
    for (const auto& [campo, valor] : {std::pair{"LOJA_ID", "12"}, {"CUSTOMER_ID", "5531"}, {"BONUS_ID", "4455"},
                                      {"TELEFONE", "61999998888"}, {"STATUS", "I"}})
        mestre->Escrever(std::string("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100000001', "
                                     "'CRMBONUS', '") + campo + "', '" + valor + "')");
    Pesquisar();
    Supervisor_Responder(supervisor, "10", "123");
    form->TbCancelarClick(form.get());
    EXPECT_EQ(Tipo(), "Z");
    ASSERT_EQ(crm.Caminhos(), Nomes{"api_cancelar_bonus"});
    EXPECT_EQ(crm.Corpo(0)["bonus_id"], 4455);
    EXPECT_EQ(mestre->Ler("select VALOR from PEDI01_CPL where PEDIDO = '0100000001' and CAMPO = 'STATUS'"), "C");
}

} // namespace
