/*
 * Closes an operator's float for the day, first through the rules and then through the screen, and
 * checks the PEDI01 rows afterwards. A float is a row of TIPO 'G', found by date, store and
 * operator. Closing writes 'Fechado' in PEDIDOORIGEM and the amount kept in RETIRADAS, and the
 * next day's float starts from that amount. The mark in the row is what stops a second closing and
 * turns the screen into a read-only one. The KZQ profile works with one float for the whole store.
 */
#include "financeiro/uFrmFechaDiaTessio.h"
#include "core/bibliotecaForms.h"
#include "estado/EmpresaPerfil.h"
#include "financeiro/uFrmFundoDeCaixa.h"
#include "fiscal/GanchosFiscal.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace uFrmFechaDiaTessio_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

// Store 01 on 14/03/2026, user 5 "CAIXA" and user 6 "ANA", each with a float of the day; the reserve rule by the
// parameter; no receipt printer.
class FechaDia : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_NFCe = shell::vCfg_SAT = false;
        shell::vCfg_NFePrint_Drive = 0;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = true;
        estado::empresa.vEmpresaIni = "LOJ";
        fiscal::vFiscalGanchos.PafEcfHomologado = [] { return false; };
        // Both floats start open: RETIRADAS is 0, and PEDIDOORIGEM and QTPARCELA are left null.
        // User 7, used further down, has no float on purpose.
        for (const char* sql : {
                 "insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'CAIXA', 'A')",
                 "insert into USUARIO (CODIGO, NOME, STATUS) values (6, 'ANA', 'A')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, BRUTO, RETIRADAS) values "
                 "('G5', 'G', '14.03.2026', '01', '5', 100, 100, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, BRUTO, RETIRADAS) values "
                 "('G6', 'G', '14.03.2026', '01', '6', 80, 80, 0)",
             })
            mestre->Escrever(sql);
    }
    // Ordered by PEDIDO, so front() is G5 and back() is G6 in the tests. An open float shows '-'
    // and 0 where a closed one shows 'Fechado' and a user code, as in G5|100|100|200|Fechado|5|5.
    Linhas Fundos()
    {
        return Banco_Linhas(mestre->Arquivo(), "select PEDIDO, VL_FATU, BRUTO, RETIRADAS, coalesce(PEDIDOORIGEM, '-'), "
                                               "coalesce(QTPARCELA, 0), OPERADOR from PEDI01 where TIPO = 'G' order "
                                               "by PEDIDO");
    }
    // The screen shown as the menu shows it; acao plays the user.
    int Mostrar(std::function<void(TFrmFechaDiaTessio&)> acao)
    {
        ModalTeste::Registrar<TFrmFechaDiaTessio>(std::move(acao));
        // Returns the modal result: mrOk after a saving, mrCancel when the screen is left with
        // Esc. The action must be registered before this call, since it does not return until the
        // screen closes.
        return core::Form_MostrarModalELiberar(FrmFechaDiaTessio, nullptr, core::TModalComo::Proprio);
    }
    ModalTeste::Escopo modal;
};

TEST_F(FechaDia, FecharGuardaOValorEOProximoFundoOTransporta)
{
    EXPECT_EQ(TFechaDiaRegras::FechaDiaTessio_Localizar(shell::vDataHoje, "01", 5), "G5");
    // No float for the operator, or none in the store, gives an empty number and not an error.
    EXPECT_EQ(TFechaDiaRegras::FechaDiaTessio_Localizar(shell::vDataHoje, "01", 7), "");
    EXPECT_EQ(TFechaDiaRegras::FechaDiaTessio_Localizar(shell::vDataHoje, "02", 5), "");
    TFechaDia f;
    ASSERT_TRUE(TFechaDiaRegras::Carregar("G5", f));
    EXPECT_EQ(f.LkOperador, "CAIXA");
    ASSERT_EQ(TFechaDiaRegras::Fechar(f, Currency::DeDouble(200), 5), TFechaDiaGravacao::Gravado);
    // Only the closing fields of G5 change. Its 100 of VL_FATU and BRUTO stay, and G6 is not
    // touched.
    EXPECT_EQ(Fundos(), (Linhas{"G5|100|100|200|Fechado|5|5", "G6|80|80|0|-|0|6"}));
    // Closed once: a second closing, here or from a screen loaded before, changes nothing.
    TFechaDia antigo = f;
    // Emptying the mark makes the copy look like a float still open, so JaFechado can only come
    // from looking at the row in the database.
    antigo.PedidoOrigem.clear();
    EXPECT_EQ(TFechaDiaRegras::Fechar(antigo, Currency::DeDouble(1), 6), TFechaDiaGravacao::JaFechado);
    EXPECT_EQ(Fundos().front(), "G5|100|100|200|Fechado|5|5");
    // The next day's float of the operator starts with what was kept.
    shell::vDataHoje = EncodeDate(2026, 3, 15);
    std::optional<TFundoDeCaixaAviso> aviso;
    // Asked for the 15th, it goes back to the float of the 14th and gives the 200 kept there, not
    // the 100 that float was opened with.
    EXPECT_EQ(TFundoDeCaixaRegras(shell::DMMaster->IBServer).FundoDeCaixa_ValorTransportado(shell::vDataHoje, "01", "5", aviso),
              Currency::DeDouble(200));
    // KZQ: one float of the store, whoever closes it.
    estado::empresa.vEmpresaIni = "KZQ";
    EXPECT_EQ(TFechaDiaRegras::FechaDiaTessio_Localizar(EncodeDate(2026, 3, 14), "01", 7), "G5");
}

TEST_F(FechaDia, TelaEnterSoGravaComValorEOBotaoGravaVazioComoZero)
{
    int mostrados = 0;
    EXPECT_EQ(Mostrar([&](TFrmFechaDiaTessio& f) {
                  ++mostrados;
                  EXPECT_EQ(f.DBEdtPedido->Text(), "G5");
                  EXPECT_EQ(f.DBEdtValor->Text(), "");  // zero shown empty
                  EXPECT_EQ(f.ActiveControl(), f.DBEdtValor);
                  EXPECT_FALSE(f.SbSair->Visible());
                  EXPECT_FALSE(f.TbFecharDia->Enabled());
                  // Enter on an empty or zero amount moves on and saves nothing.
                  f.DBEdtValor->PressionarTecla(VK_RETURN, {}, Char(13));
                  // mrNone means the screen is still open: neither the empty Enter nor the
                  // negative amount below may close it.
                  EXPECT_EQ(f.ModalResult(), mrNone);
                  f.DBEdtValor->Text("-5,00");
                  ModalTeste::Clicar(*f.TbGravar);
                  // The whole list is compared, so it also shows that the Enter on the empty
                  // amount gave no message.
                  EXPECT_EQ(gravador.Textos(), Linhas{kFechaDiaValorNegativo});
                  EXPECT_EQ(f.ModalResult(), mrNone);
                  f.DBEdtValor->Text("200,00");
                  // The button was clicked in between, so the focus is put back before Enter is
                  // pressed in the amount.
                  f.DBEdtValor->SetFocus();
                  f.DBEdtValor->PressionarTecla(VK_RETURN, {}, Char(13));
              }),
              mrOk);
    EXPECT_EQ(Fundos().front(), "G5|100|100|200|Fechado|5|5");

    // Another operator: the button saves an empty amount as 0.
    shell::vCodUsr = 6;
    EXPECT_EQ(Mostrar([&](TFrmFechaDiaTessio& f) {
                  EXPECT_EQ(f.DBEdtPedido->Text(), "G6");
                  ModalTeste::Clicar(*f.TbGravar);
              }),
              mrOk);
    // Closed with 0 kept. A RETIRADAS of 0 therefore does not tell an open float from a closed
    // one; only the mark in PEDIDOORIGEM does.
    EXPECT_EQ(Fundos().back(), "G6|80|80|0|Fechado|6|6");
}

TEST_F(FechaDia, DiaJaFechadoSoMostraEOSemFundoFicaVazio)
{
    // Marks the float closed directly in the table, without QTPARCELA, which is why the row
    // checked after the loop still shows 0 there.
    mestre->Escrever("update PEDI01 set PEDIDOORIGEM = 'Fechado', RETIRADAS = 50 where PEDIDO = 'G5'");
    // The same closed row gives another text by profile: LOJ speaks of this operator, KZQ of the
    // day as a whole.
    const struct {
        const char* perfil;
        const char* mensagem;
    } casos[] = {
        {"LOJ", "O dia \"14.03.2026\"\r\njá realizou essa função para esse operador!"},
        {"KZQ", "O dia \"14.03.2026\"\r\njá foi fechado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        estado::empresa.vEmpresaIni = c.perfil;
        // The messages of the round before would otherwise still be in the list compared below.
        gravador.Esquecer();
        EXPECT_EQ(Mostrar([&](TFrmFechaDiaTessio& f) {
                      EXPECT_EQ(gravador.Textos(), Linhas{c.mensagem});
                      EXPECT_TRUE(f.SbSair->Visible());
                      EXPECT_FALSE(f.TbGravar->Visible());
                      // The amount already kept stays on view, though it can no longer be saved.
                      EXPECT_EQ(f.DBEdtValor->Text(), "50,00");
                      f.PressionarTecla(VK_ESCAPE);
                  }),
                  mrCancel);
    }
    EXPECT_EQ(Fundos().front(), "G5|100|100|50|Fechado|0|5");

    // No float of the day for this operator: an empty screen, nothing written.
    estado::empresa.vEmpresaIni = "LOJ";
    // Goes together with the return to LOJ: under KZQ this user would be given the store's float
    // G5 and the screen would not be empty.
    shell::vCodUsr = 7;
    gravador.Esquecer();
    EXPECT_EQ(Mostrar([&](TFrmFechaDiaTessio& f) {
                  EXPECT_EQ(f.DBEdtPedido->Text(), "");
                  EXPECT_TRUE(gravador.Textos().empty());
                  // Without a float the save button is only disabled; on a closed day it is
                  // hidden.
                  EXPECT_FALSE(f.TbGravar->Enabled());
                  f.PressionarTecla(VK_ESCAPE);
              }),
              mrCancel);
    EXPECT_EQ(Fundos().back(), "G6|80|80|0|-|0|6");
}

} // namespace uFrmFechaDiaTessio_teste
