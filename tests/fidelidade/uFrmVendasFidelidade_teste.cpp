/*
 * Checks the redemption of loyalty bonuses, both on the screen opened by itself and on the screen
 * opened from a sale. By itself, the screen writes the consumption to RECE01 and prints a receipt;
 * from a sale it returns a discount, and the consumption is written later in the sale's own
 * transaction. Answers to the search, password, quantity and preview windows are registered before
 * the click that opens them. The last fixture repeats the flow against a fake loyalty service and
 * checks that the local tables stay as they were.
 */
#include "fidelidade/uFrmVendasFidelidade.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "core/bibliotecaTransacao.h"
#include "fakes/ServicoFidelidadeFalso.h"
#include "fidelidade/WebServFidelidade.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "shell/uEmpresaPerfil.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace fidelidade;

namespace uFrmVendasFidelidade_teste {

Currency M(const char* t) { return Currency::Ler(t); }

class TelaFidelidade : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-90";
        shell::vPar_Fidelidade = true;
        shell::vPar_Fidelidade_VlVndPorBonus = M("1500");
        shell::vPar_Fidelidade_VlPorBonus = M("30");
        shell::vPar_Fidelidade_ValQtMeses = 6;
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, DOCCLIE, CPF, FRETEPORCONTA, SIGLA) values "
                         "('000010', 'ANA O''BRIEN', 'C10', '12345678909', 'N', 'A')");
        // Customer 000011 has no DOCCLIE, which is what the refusal test relies on.
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, CPF, FRETEPORCONTA, SIGLA) values "
                         "('000011', 'SEM CARTAO', '98765432100', 'N', 'A')");
        for (const char* p : {"0100000001", "0100000002"})
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO) values ('") + p + "', '1')");
        // One instalment has 0 in DEVI_REAL and the other null, and both count as unconsumed.
        // Together they give 4600.00, which is three bonuses of 1500.00 with 100.00 left over.
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, CODCLIE, DATA, VL_DEVI, DEVI_REAL) values "
                         "('0100000001', '001', '000010', '2026-01-10', 4000, 0)");
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, CODCLIE, DATA, VL_DEVI, DEVI_REAL) values "
                         "('0100000002', '001', '000010', '2026-03-01', 600, null)");
        shell::vCfg_NFePrint_Drive = 0;  // the prize receipt in the report preview
        // This answer stays registered for every preview. It closes the window, which would
        // otherwise keep the test waiting, and counts it in recibos.
        ModalTeste::RegistrarSempre<TQRStandardPreview>([this](TQRStandardPreview& p) {
            ++recibos;
            p.btnFechar->Click();
        });
        tela.reset(NovoForm<TfrmVendasFidelidade>(nullptr));
    }
    void TearDown() override
    {
        // The screen is destroyed before the base TearDown runs, not afterwards together with the
        // other members.
        tela.reset();
        ComOsMestres::TearDown();
    }
    // Shows the screen; acao plays the operator and leaves it open or closes it.
    int Mostrar(std::function<void(TfrmVendasFidelidade&)> acao)
    {
        // The form belongs to the fixture, so it outlives ShowModal and a test can read its fields
        // afterwards or show it again.
        ModalTeste::Registrar<TfrmVendasFidelidade>([acao](TfrmVendasFidelidade& f) {
            acao(f);
            if (f.ModalResult() == mrNone)
                f.ModalResult(mrCancel);
        });
        return tela->ShowModal();
    }
    static void Autorizar(TModalResult r = mrOk, std::string* modulo = nullptr, std::string* texto = nullptr)
    {
        // Has to be called before the click that asks for the password. The lambda keeps the raw
        // pointers, so the strings behind them must live until that window has been answered.
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [r, modulo, texto](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) {
                if (modulo)
                    *modulo = s.Lbl_Modulo->Caption();
                if (texto)
                    *texto = s.Lbl_Menssagem->Caption();
                s.V_Usuario = "5";
                s.ModalResult(r);
            });
    }
    static void Pesquisar(TfrmVendasFidelidade& f, const std::string& codigo)
    {
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>([codigo](cadastros::TfrmPesquisaDeClientes& p) {
            p.cbOpcoes->ItemIndex(cadastros::pcCodigo);
            // OnChange is called by hand because, in the VCL, setting ItemIndex from code doesn't
            // raise it.
            p.cbOpcoes->OnChange(p.cbOpcoes);
            p.edPesquisa->Text(codigo);
            p.edPesquisa->SetFocus();
            p.edPesquisa->PressionarTecla(VK_RETURN);
            // With no row found the search ends as cancelled, so the screen receives no customer.
            p.ModalResult(p.QPesquisaCliente.IsEmpty() ? mrCancel : mrOk);
        });
        ModalTeste::Clicar(*f.BtnPesquisar);
    }
    std::vector<std::string> Rece01()
    {
        return Banco_Linhas(mestre->Arquivo(), "select PEDIDO, coalesce(DEVI_REAL, -1), coalesce(VENCI_REAL, "
                                               "'2000-01-01') from RECE01 order by PEDIDO");
    }
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> t;
        for (const auto& c : gravador.Caixas())
            t.push_back(c.texto);
        return t;
    }

    ModalTeste::Escopo escopo;
    int recibos = 0;
    std::unique_ptr<TfrmVendasFidelidade> tela;
    // The two rows as SetUp leaves them; comparing with this list proves that nothing was written.
    const std::vector<std::string> kIntocado{"0100000001|0|2000-01-01", "0100000002|-1|2000-01-01"};
};

TEST_F(TelaFidelidade, ForaDaVendaResgataComAutorizacao)
{
    std::string modulo, texto;
    Mostrar([&](TfrmVendasFidelidade& f) {
        EXPECT_TRUE(f.BtnPesquisar->Visible());
        EXPECT_FALSE(f.BtnConfirmar->Visible());
        Pesquisar(f, "10");
        EXPECT_EQ(f.edtNome->Text(), "ANA O'BRIEN");
        EXPECT_EQ(f.cdsRece01.RecordCount(), 2);
        EXPECT_EQ(f.edtTVlDevi->Value(), M("4600"));
        EXPECT_EQ(f.edtTVlDiferenca->Value(), M("4600"));
        // 4600 / 1500 gives 3 whole bonuses, worth 3 x 30.00 = 90.00.
        EXPECT_EQ(f.edQt_dos_Bonus->Value(), 3);
        EXPECT_EQ(f.edVl_dos_Bonus->Value(), M("90"));
        // The oldest purchase, 10/01/2026, plus the 6 months of validity.
        EXPECT_EQ(f.edtDtaExpira->Text(), "10/07/2026");
        EXPECT_TRUE(f.BtnConfirmar->Visible());
        EXPECT_FALSE(f.BtnRecibo->Visible());

        // Refused: nothing written.
        Autorizar(mrCancel);
        ModalTeste::Clicar(*f.BtnConfirmar);
        EXPECT_EQ(Rece01(), kIntocado);
        EXPECT_EQ(f.edQt_dos_Bonus->Value(), 3);
        EXPECT_EQ(recibos, 0);

        // The same click is now authorised, and the window's module and text are kept for the
        // checks after the screen closes.
        Autorizar(mrOk, &modulo, &texto);
        ModalTeste::Clicar(*f.BtnConfirmar);
        EXPECT_EQ(recibos, 1);  // printed after the commit
        EXPECT_TRUE(f.Enabled());
        // Printed: no customer loaded, the count shows what was left of it.
        EXPECT_EQ(f.edtCodClie->Text(), "");
        EXPECT_EQ(f.cdsRece01.RecordCount(), 0);
        EXPECT_EQ(f.edQt_dos_Bonus->Value(), 0);
        EXPECT_FALSE(f.BtnConfirmar->Visible());
    });
    EXPECT_EQ(modulo, "cbGerente,FidelidadeConfResgate");
    EXPECT_EQ(texto, "Gerente ou portador do acesso\r\n\"Confirmar resgate (7KD)\" deverá confirmar\n\rentregas dos "
                     "vales presentes!");
    // Three bonuses consume 4500.00, oldest instalment first: all 4000 of the first and 500 of the
    // second, whose other 100 stays available.
    EXPECT_EQ(Rece01(), (std::vector<std::string>{"0100000001|4000|2026-03-14", "0100000002|500|2026-03-14"}));
    EXPECT_TRUE(Textos().empty()) << ::testing::PrintToString(Textos());
    // Closing puts the caller's values back.
    EXPECT_TRUE(tela->vPermiteConfirmar);
    EXPECT_EQ(tela->vpCodClie, "");
}

TEST_F(TelaFidelidade, PerfilWQYDigitaAQuantidade)
{
    struct Perfil {
        Perfil() { estado::empresa.vEmpresaIni = "WQY"; }
        // The destructor clears the profile even when an assertion leaves the test early, so later
        // tests don't inherit it.
        ~Perfil() { estado::empresa.vEmpresaIni.clear(); }
    } perfil;
    // One answer for each time the box opens: not a number, zero, more than the 3 available, and
    // finally a valid quantity.
    std::vector<std::string> digitados{"abc", "0", "4", "2"};
    std::vector<std::string> iniciais;
    for (const std::string& d : digitados)
        ModalTeste::Registrar<TCaixaDeEntrada>([d, &iniciais](TCaixaDeEntrada& c) {
            iniciais.push_back(c.ValorInicial());
            EXPECT_EQ(c.Prompt(), "Qt. bonus:");
            c.Responder(d);
        });
    Autorizar();
    Mostrar([&](TfrmVendasFidelidade& f) {
        Pesquisar(f, "000010");
        ModalTeste::Clicar(*f.BtnConfirmar);
    });
    // Three messages for four answers, as the box comes back after each refusal and 2 is accepted.
    EXPECT_EQ(Textos(), (std::vector<std::string>{
                            "Valor digitado incorreto,\r\nverifique!", "Valor digitado incorreto,\r\nverifique!",
                            "Valor digitado acima da \"Qt. bônus\" disponível,\r\nverifique!"}));
    EXPECT_EQ(gravador.Caixas().at(0).largura, 300);
    // The box proposes the whole available quantity.
    EXPECT_EQ(iniciais.front(), "3");
    // Two bonuses: 3000.00 of the oldest instalment.
    EXPECT_EQ(Rece01(), (std::vector<std::string>{"0100000001|3000|2026-03-14", "0100000002|-1|2000-01-01"}));

    // Cancelling the box stops the redemption.
    ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) { c.Cancelar(); });
    // The balance is now 4600 - 3000 = 1600, so one bonus is still available and the unchanged
    // rows are due to the cancelled box.
    Mostrar([&](TfrmVendasFidelidade& f) {
        Pesquisar(f, "000010");
        ModalTeste::Clicar(*f.BtnConfirmar);
    });
    EXPECT_EQ(Rece01(), (std::vector<std::string>{"0100000001|3000|2026-03-14", "0100000002|-1|2000-01-01"}));
}

TEST_F(TelaFidelidade, NaVendaDevolveODescontoEGravaNaTransacaoDaVenda)
{
    // A customer code set before the screen is shown is what marks it as opened from a sale: the
    // customer loads without a search, and the search and exit buttons are hidden.
    tela->vpCodClie = "000010";
    tela->vpTotalProd = M("50");
    Autorizar();
    EXPECT_EQ(Mostrar([&](TfrmVendasFidelidade& f) {
                  EXPECT_FALSE(f.BtnPesquisar->Visible());
                  EXPECT_FALSE(f.BtnSair->Visible());
                  // The sale total limits the count: 50.00 has room for one whole bonus of 30.00,
                  // although the balance would give three.
                  EXPECT_EQ(f.QtDisponivel(), 1);  // min(3, 50 / 30)
                  ModalTeste::Clicar(*f.BtnConfirmar);
              }),
              mrOk);
    EXPECT_EQ(tela->vpDesconto, M("30"));
    EXPECT_EQ(Rece01(), kIntocado);  // confirming wrote nothing
    EXPECT_EQ(recibos, 0);
    // The closing saves the sale and the consumption in one transaction; the sale fails and rolls back.
    {
        // The scope is left without Confirmar, so everything written through it is rolled back at
        // the closing brace.
        core::TTransacaoEscopo venda(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        // The redemption writes through the query it is given, which makes it part of the sale's
        // transaction instead of one of its own.
        ASSERT_TRUE(tela->ProcessaBonusRecibo(tela.get(), venda.Query()));
        EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select count(*) from RECE01 where VENCI_REAL is not null"),
                  std::vector<std::string>{"0"});  // nothing committed by the redemption itself
    }
    EXPECT_EQ(Rece01(), kIntocado);
    // Saved this time.
    tela->vpCodClie = "000010";
    tela->vpTotalProd = M("50");
    Autorizar();
    Mostrar([&](TfrmVendasFidelidade& f) { ModalTeste::Clicar(*f.BtnConfirmar); });
    {
        core::TTransacaoEscopo venda(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        ASSERT_TRUE(tela->ProcessaBonusRecibo(tela.get(), venda.Query()));
        // Without this call the scope would roll back as it did in the first attempt.
        ASSERT_TRUE(venda.Confirmar());
    }
    // The single bonus takes 1500.00 from the oldest instalment and leaves the second row
    // untouched.
    EXPECT_EQ(Rece01(), (std::vector<std::string>{"0100000001|1500|2026-03-14", "0100000002|-1|2000-01-01"}));
}

TEST_F(TelaFidelidade, ClienteSemCartaoRecusado)
{
    const struct {
        bool daVenda;
        // Both cases end in mrCancel but get there differently: by itself the screen stays open
        // until Mostrar closes it, while from a sale it has already set the result.
        int resultado;
    } casos[] = {{false, mrCancel}, {true, mrCancel}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.daVenda);
        // Drops the messages of the previous case, so the check at the end of the loop sees one
        // box and not two.
        gravador.Esquecer();
        bool aberta = false;
        if (c.daVenda) {
            tela->vpCodClie = "000011";
            tela->vpTotalProd = M("100");
        }
        EXPECT_EQ(Mostrar([&](TfrmVendasFidelidade& f) {
                      if (!c.daVenda)
                          f.CarregarCliente("000011");  // the search lists only customers with a card
                      // Read inside the action, because Mostrar replaces mrNone with mrCancel as
                      // soon as the action returns.
                      aberta = f.ModalResult() == mrNone;
                      EXPECT_EQ(f.cdsRece01.RecordCount(), 0);
                  }),
                  c.resultado);
        // From a closing screen the screen closes by itself.
        EXPECT_EQ(aberta, !c.daVenda);
        EXPECT_EQ(Textos(), std::vector<std::string>{"Cadastre o \"Cartão Fidelidade\" para o cliente pontuar!"});
    }
}

TEST_F(TelaFidelidade, FaltamEBotoesSemSaldo)
{
    // Leaves 899.99 open on the first instalment. With the 600.00 of the second the balance is
    // 1499.99, one cent short of a bonus, which is the 0,01 in the message.
    mestre->Escrever("update RECE01 set DEVI_REAL = VL_DEVI - 899.99 where PEDIDO = '0100000001'");
    Mostrar([&](TfrmVendasFidelidade& f) {
        Pesquisar(f, "000010");
        EXPECT_EQ(f.edQt_dos_Bonus->Value(), 0);
        EXPECT_FALSE(f.BtnConfirmar->Visible());
        EXPECT_FALSE(f.BtnCancelar->Visible());
    });
    // ASSERT, because calling front() on an empty list is undefined.
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Caixas().front().texto, "Faltam '0,01' para ganhar bônus!");
    EXPECT_EQ(gravador.Caixas().front().largura, 500);
}

TEST_F(TelaFidelidade, EscFechaEFocoVolta)
{
    Mostrar([&](TfrmVendasFidelidade& f) {
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>(
            [](cadastros::TfrmPesquisaDeClientes& p) { p.ModalResult(mrCancel); });
        f.BtnPesquisar->SetFocus();
        ModalTeste::Clicar(*f.BtnPesquisar);
        EXPECT_TRUE(f.BtnPesquisar->Focused());
        Word k = VK_ESCAPE;
        // The form's key handler is called directly, so the result doesn't depend on which control
        // has the focus.
        f.FormKeyDown(&f, k, TShiftState());
        EXPECT_EQ(f.ModalResult(), mrCancel);
    });
}

// A station on an off-line database reads the balance from the loyalty service and sends it the consumption.
class TelaFidelidadeOffLine : public TelaFidelidade {
protected:
    void SetUp() override
    {
        TelaFidelidade::SetUp();
        // Set after the base SetUp, which has already created the screen, so these tests depend on
        // the flag and the service address being read when they are needed and not at
        // construction.
        shell::vCfg_UsaBancoOffLine = true;
        // The address and certificate of the fake service go into the station's registry key,
        // where the client looks them up.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString(kFidelidadeWs_Endereco, servico.Endereco());
        reg.WriteString(kFidelidadeWs_CertificadosCA, servico.Certificado());
    }
    void TearDown() override
    {
        // The flag is global; left on, it would send later tests to the service instead of the
        // local database.
        shell::vCfg_UsaBancoOffLine = false;
        TelaFidelidade::TearDown();
    }
    ServicoFidelidadeFalso servico;
};

TEST_F(TelaFidelidadeOffLine, LeEEnviaPeloServico)
{
    // The service is keyed by the customer's CPF, not by the local code. The rows mix two date
    // forms and an empty field with the word null, and all of it has to be read; the open amounts
    // again total 4600.
    servico.Definir("12345678909", {{"0100000001", "001", "10/Jan/2026", "null", "4000,00", "0", 4000},
                                    {"0100000002", "001", "01/03/2026", "", "600,00", "0", 600}});
    Autorizar();
    Mostrar([&](TfrmVendasFidelidade& f) {
        Pesquisar(f, "000010");
        ASSERT_EQ(f.cdsRece01.RecordCount(), 2);
        EXPECT_EQ(f.edQt_dos_Bonus->Value(), 3);
        // The expiry field stays blank when the balance comes from the service.
        EXPECT_EQ(f.edtDtaExpira->Text(), "");
        ModalTeste::Clicar(*f.BtnConfirmar);
    });
    EXPECT_EQ(servico.Corpo(0)["CPFCLIENTE"], "12345678909");
    // The consumption is split as in the local case: 4000 from the first instalment and 500 from
    // the second.
    EXPECT_EQ(servico.Gravado("0100000001", "001"), "4000");
    EXPECT_EQ(servico.Gravado("0100000002", "001"), "500");
    EXPECT_EQ(Rece01(), kIntocado);  // the local database is not the balance's
}

TEST_F(TelaFidelidadeOffLine, ServicoForaDoArOuComValorInvalido)
{
    const struct {
        ServicoFidelidadeFalso::Resposta resposta;
        const char* inicio;
    } casos[] = {
        {{200, "", true}, ""},
        {{200, "[]"}, "Serviço web 'consultarFidelidadeCliente' não disponível!"},
        {{200, R"([{"PEDIDO":"1","PARCELA":"001","VL_DEVI":"12.5","DEVI_REAL":"0","BONUS":"12,5"}])"},
         "Serviço web 'consultarFidelidadeCliente' respondeu um valor inválido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicio);
        gravador.Esquecer();
        // Sets the answer for the request that the search below triggers, so it has to come first.
        servico.ProximaResposta(c.resposta);
        Mostrar([&](TfrmVendasFidelidade& f) {
            Pesquisar(f, "000010");
            EXPECT_EQ(f.cdsRece01.RecordCount(), 0);
            EXPECT_FALSE(f.BtnConfirmar->Visible());
        });
        // Exactly one box is expected in each case; ASSERT also protects the indexing that
        // follows.
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        // rfind with position 0 tests whether the text starts with inicio. The first case has an
        // empty inicio, which matches any text, so the next check also requires the message not to
        // be empty.
        EXPECT_EQ(gravador.Caixas()[0].texto.rfind(c.inicio, 0), 0u) << gravador.Caixas()[0].texto;
        EXPECT_NE(gravador.Caixas()[0].texto, "");
    }
}

} // namespace uFrmVendasFidelidade_teste
