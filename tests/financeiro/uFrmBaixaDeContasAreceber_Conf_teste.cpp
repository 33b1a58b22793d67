#include "financeiro/uFrmBaixaDeContasAreceber_Conf.h"
#include "fiscal/ReciboDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/MestreDeTeste.h"
#include "shell/uSessao.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace financeiro;

namespace uFrmBaixaDeContasAreceber_Conf_teste {

TEST(BaixaConf, MultaEJuros)
{
    const struct {
        const char* devido;
        int dias;
        const char* multa;
        const char* mora;
        const char* acrescimos;
    } casos[] = {
        {"100", 10, "2", "3", "3"},   // fine 2.00, 0.10 a day for 10 days
        {"100", 30, "2", "3", "5"},   // a whole month: the monthly rate itself
        {"100", 31, "2", "3", "5,1"},
        // 0.1667 a day on 57.33 is 0.0956, rounded to 0.10 before the 7 days: 0.70, not 0.67.
        {"57,33", 7, "2", "5", "1,85"},
        {"100", 10, "0", "0", "0"},   // a customer without a group
        {"20", 1, "0", "0,5", "0"},   // 0.0167 % a day of 20 rounds to nothing
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.devido) + " " + std::to_string(c.dias));
        EXPECT_EQ(BaixaConf_Acrescimos(Currency::Ler(c.devido), c.dias, Currency::Ler(c.multa), Currency::Ler(c.mora)),
                  Currency::Ler(c.acrescimos));
    }
    const TDateTime venc = EncodeDate(2026, 3, 4);
    EXPECT_EQ(BaixaConf_DiasAtraso(venc, EncodeDate(2026, 3, 14)), 10);
    EXPECT_EQ(BaixaConf_DiasAtraso(venc, venc + 0.9), 0) << "the same day, whatever the hour";
    EXPECT_EQ(BaixaConf_DiasAtraso(venc, EncodeDate(2026, 3, 1)), 0) << "paid early";
}

TEST(BaixaConf, TotalEConferencia)
{
    EXPECT_EQ(BaixaConf_Total(Currency(100), Currency(3), Currency(5)), Currency(98));
    EXPECT_EQ(BaixaConf_Total(Currency(100), Currency(3), Currency(-5)), Currency(98)) << "a negative discount";
    EXPECT_EQ(BaixaConf_Total(Currency(100), Currency(-3), Currency()), Currency(103));
    using R = TBaixaConfRecusa;
    const struct {
        const char* total;
        const char* pago;
        const char* tipoDoc;
        R recusa;
    } casos[] = {
        {"-1", "-1", "13", R::TotalNegativo},
        {"103", "0", "13", R::InformeValor},
        {"103", "-1", "13", R::InformeValor},
        {"0", "0", "13", R::Nenhuma},  // a discount equal to the amount due
        {"103", "103,01", "13", R::PagaMais},
        {"103", "60", "13", R::Inferior},
        {"103", "103", "", R::SemTipoDoc},
        {"103", "103", "13", R::Nenhuma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.total) + " " + c.pago);
        EXPECT_EQ(BaixaConf_Conferir(Currency::Ler(c.total), Currency::Ler(c.pago), c.tipoDoc), c.recusa);
    }
}

// Business day 14.03.2026. Group 001 charges 2 % fine and 3 % a month; customer 000010 is in it, 000011 in no
// group, 000099 is not registered. Every installment is of 100.00.
class BaixaConfDialogo : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        for (const char* sql : {
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('13', 'CREDIARIO', 13, "
                 "'A') matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('05', 'VALE', 5, 'A') "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, 'A') "
                 "matching (CODIGO)",
                 "insert into GCLI01 (CODGCLI, GCLI, TAXA_MULTA, TAXA_MORA) values ('001', 'CARNE', 2, 3)",
                 "insert into CLIE01 (CODCLIE, NOME, CODGCLI, FRETEPORCONTA) values ('000010', 'JOSE', '001', 'D')",
                 "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000011', 'MARIA', 'D')",
             })
            mestre->Escrever(sql);
        Parcela("0100000001", "13", "000010", "2026-03-04", "0.5");  // 10 days late
        Parcela("0100000002", "13", "000010", "2026-02-12", "0.5");  // 30 days late
        Parcela("0100000003", "13", "000010", "2026-03-14", "1.5");  // due today
        Parcela("0100000004", "13", "000099", "2026-03-04", "0.75");
        Parcela("0100000005", "13", "000011", "2026-03-04", "0.75");
        Parcela("0100000006", "", "000010", "2026-03-04", "0.75");   // no payment document stored
        Parcela("0100000007", "13", "000010", "2026-03-04", "0");
        mestre->Escrever("update RECE01 set DTA_PAGTO='2026-03-10', VL_PAGO=100 where PEDIDO='0100000007'");
    }
    void Parcela(const char* pedido, const char* tipoDoc, const char* cliente, const char* venci, const char* acresc)
    {
        mestre->Escrever(std::string("insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, "
                                     "VL_DEVI, VL_DESC, VL_ACRESC, VL_DEVI_LIG, DOCUMENTO, OBS) values ('") +
                         pedido + "', '001', '01', " + (*tipoDoc ? std::string("'") + tipoDoc + "'" : "null") +
                         ", '" + cliente + "', '2026-02-01', '" + venci + "', 100, 0, " + acresc + ", 100, 'D1', "
                         "'CARNE')");
    }
    // Opens the installment; acao plays the user, then Cancel closes a form left open.
    bool Abrir(const char* pedido, const std::function<void(TFrmBaixaDeContasAreceber_Conf&)>& acao)
    {
        ModalTeste::Registrar<TFrmBaixaDeContasAreceber_Conf>([&](TFrmBaixaDeContasAreceber_Conf& f) {
            acao(f);
            if (f.ModalResult() == mrNone)
                ModalTeste::Clicar(*f.btnCancelar);
        });
        return FrmBaixaConf_Abrir(&principal.principal, false, pedido, "001", "01");
    }
    ModalTeste::Escopo modal;
};

TEST_F(BaixaConfDialogo, AcrescimosAoAbrir)
{
    const struct {
        const char* pedido;
        const char* juros;
    } casos[] = {
        {"0100000001", "3"},     // fine 2.00 + interest 1.00 replace the stored 0.50
        {"0100000002", "5"},     // 30 days: 3.00 interest
        {"0100000003", "1,5"},   // on time: the stored additions
        {"0100000004", "0,75"},  // customer not registered: untouched
        {"0100000005", "0"},     // no group: no fine, no interest
        {"0100000006", "0,75"},  // no payment document: nothing computed
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        Currency juros, total, pago, atraso;
        bool dataLivre = true;
        std::string legenda;
        EXPECT_FALSE(Abrir(c.pedido, [&](TFrmBaixaDeContasAreceber_Conf& f) {
            juros = f.Juros->Value();
            total = f.Total->Value();
            pago = f.VlPago->Value();
            atraso = f.Atraso->Value();
            dataLivre = f.pnlDataPagto->Enabled();
            legenda = f.lblPnlCaption->Caption();
            EXPECT_EQ(f.DataPagto->Date(), shell::vDataHoje);
            EXPECT_EQ(f.VlrDevido->Value(), Currency(100));
            EXPECT_EQ(f.NumDoc->Text(), "D1");
            EXPECT_EQ(f.Combo_TipoDocumento->ItemIndex(), -1) << "the document is chosen by the user";
        }));
        EXPECT_EQ(juros, Currency::Ler(c.juros));
        EXPECT_EQ(total, Currency(100) + Currency::Ler(c.juros));
        EXPECT_EQ(pago, total);
        EXPECT_EQ(atraso, Currency()) << "the days late are not shown";
        EXPECT_FALSE(dataLivre);
        EXPECT_EQ(legenda, "Baixa de contas a receber - Baixa");
        EXPECT_EQ(FrmBaixaDeContasAreceber_Conf, nullptr);
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(BaixaConfDialogo, JaBaixadoOuInexistenteNaoAbre)
{
    EXPECT_FALSE(FrmBaixaConf_Abrir(&principal.principal, false, "0100000007", "001", "01"));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Título já baixado!");
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_FALSE(FrmBaixaConf_Abrir(&principal.principal, false, "0'1", "001", "01"));
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_EQ(FrmBaixaDeContasAreceber_Conf, nullptr);
}

TEST_F(BaixaConfDialogo, DescontoNegativoERecusasDoConfirmar)
{
    using Passo = std::function<void(TFrmBaixaDeContasAreceber_Conf&)>;
    const auto escolher = [](TFrmBaixaDeContasAreceber_Conf& f) {
        for (size_t i = 0; i < f.ibTipoDoc.size(); ++i)
            if (f.ibTipoDoc[i].Codigo == "13")
                f.Combo_TipoDocumento->ItemIndex(int(i));
    };
    const struct {
        const char* nome;
        Passo preparar;
        const char* mensagem;
        core::TDovrMsgDlgType tipo;
        int largura;
        const char* foco;
    } casos[] = {
        {"total abaixo de 0",
         [](TFrmBaixaDeContasAreceber_Conf& f) {
             f.Descontos->Value(Currency(200));
             f.DescontosExit(nullptr);
         },
         "Valor total não pode ser menor que 0(zero)!", core::cmtError, 500, "Juros"},
        {"nada pago", [](TFrmBaixaDeContasAreceber_Conf& f) { f.VlPago->Value(Currency()); },
         "Informe o valor do pagamento!", core::cmtError, 500, "VlPago"},
        {"pago a mais", [](TFrmBaixaDeContasAreceber_Conf& f) { f.VlPago->Value(Currency(200)); },
         "Não é possivel pagar mais do que se deve,\r\nverifique se essa conta possui \"Juros/Acresc.\"!",
         core::cmtError, 500, "VlPago"},
        {"pago a menos, Não", [](TFrmBaixaDeContasAreceber_Conf& f) { f.VlPago->Value(Currency(60)); },
         "Valor pago é inferior ao valor total,\r\nse continuar irá gerar uma nova conta com a sobra\r\n"
         "Deseja continuar? ",
         core::cmtConfirmation, 400, "VlPago"},
        {"sem documento", [](TFrmBaixaDeContasAreceber_Conf&) {},
         "É obrigatório o preenchimento do \"Tipo Doc.\"!", core::cmtInformation, 500, "Combo_TipoDocumento"},
        // The engine refused (its own message): the form stays, back on the amount paid.
        {"motor recusou",
         [this](TFrmBaixaDeContasAreceber_Conf&) { mestre->Escrever("update TIPO_DOC set ATIVO='I' where CODIGO='01'"); },
         "Não foi possível concluir a baixa,\r\né necessário cadastrar o documento dinheiro!", core::cmtInformation,
         500, "VlPago"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        gravador.Esquecer();
        if (c.tipo == core::cmtConfirmation)
            gravador.Responder(core::tmbNao);
        std::string foco;
        bool habilitado = false;
        EXPECT_FALSE(Abrir("0100000001", [&](TFrmBaixaDeContasAreceber_Conf& f) {
            if (std::string(c.nome) != "sem documento")
                escolher(f);
            c.preparar(f);
            ModalTeste::Clicar(*f.btnConfirmar);
            EXPECT_EQ(f.ModalResult(), mrNone);
            foco = f.ActiveControl() ? f.ActiveControl()->Name() : "";
            habilitado = f.btnConfirmar->Enabled() && f.btnCancelar->Enabled() && f.pnlForm->Enabled();
        }));
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        EXPECT_EQ(gravador.Ultima().tipo, c.tipo);
        EXPECT_EQ(gravador.Ultima().largura, c.largura);
        EXPECT_EQ(foco, c.foco);
        EXPECT_TRUE(habilitado) << "enabled again after the click";
    }

    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select DTA_PAGTO, VL_PAGO from RECE01 where PEDIDO='0100000001'"),
              std::vector<std::string>{"<null>|<null>"})
        << "nothing settled";

    // A typed negative discount turns positive when the field is left, and the amount paid follows the total.
    Currency desconto, total, pago;
    Abrir("0100000001", [&](TFrmBaixaDeContasAreceber_Conf& f) {
        f.Descontos->Value(Currency(-5));
        f.DescontosExit(nullptr);
        desconto = f.Descontos->Value();
        total = f.Total->Value();
        pago = f.VlPago->Value();
    });
    EXPECT_EQ(desconto, Currency(5));
    EXPECT_EQ(total, Currency(98));
    EXPECT_EQ(pago, Currency(98));
}

TEST_F(BaixaConfDialogo, EnterPercorreOsCamposEConfirmaNaObservacao)
{
    std::vector<std::string> focos;
    std::string obs;
    EXPECT_FALSE(Abrir("0100000001", [&](TFrmBaixaDeContasAreceber_Conf& f) {
        focos.push_back(f.ActiveControl() ? f.ActiveControl()->Name() : "");
        for (int i = 0; i < 5; ++i) {
            f.ActiveControl()->PressionarTecla(VK_RETURN, {}, '\r');
            focos.push_back(f.ActiveControl() ? f.ActiveControl()->Name() : "");
        }
        // The note takes 60 characters in capitals, accents included.
        f.Obs->Digitar("Ação O'Brien @ ;:! " + std::string(60, 'x'));
        obs = f.Obs->Text();
        f.Obs->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(f.ModalResult(), mrNone);
    }));
    EXPECT_EQ(focos, (std::vector<std::string>{"Juros", "Descontos", "VlPago", "Combo_TipoDocumento", "NumDoc", "Obs"}));
    EXPECT_EQ(obs, "CARNEAÇÃO O'BRIEN @ ;:! " + std::string(60 - 24, 'X'));
    // Enter in the note confirmed: no document chosen yet.
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "É obrigatório o preenchimento do \"Tipo Doc.\"!");
}

// Chooses the document, types the amount paid, answers the remainder question and confirms.
void Pagar(TFrmBaixaDeContasAreceber_Conf& f, const char* pTipoDoc, const char* pPago)
{
    for (size_t i = 0; i < f.ibTipoDoc.size(); ++i)
        if (f.ibTipoDoc[i].Codigo == pTipoDoc)
            f.Combo_TipoDocumento->ItemIndex(int(i));
    f.VlPago->Value(Currency::Ler(pPago));
    f.Obs->Text("AÇÃO O'BRIEN @ ;:!");
    ModalTeste::Clicar(*f.btnConfirmar);
}

TEST_F(BaixaConfDialogo, ConfirmadoBaixaPeloMotor)
{
    shell::vCfg_LOJA = "01";
    const struct {
        const char* nome;
        const char* tipoDoc;
        const char* pago;
        bool sim;  // answer to the remainder question, when asked
        const char* vlPago;
        const char* sobra;  // the remainder installment's amount, "" for none
        const char* caixa;  // the cash-desk entry, "" for none
    } casos[] = {
        {"inteira", "13", "103", false, "103", "", "103"},
        {"parcial com sobra", "13", "60", true, "60", "43", "60"},
        // An employee withdrawal settles the whole net amount whatever was typed.
        {"vale do funcionário", "05", "50", true, "103", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        mestre->Escrever("delete from RECE01 where PEDIDO='0100000001' or PEDIDO='0100000008'");
        mestre->Escrever("delete from PEDI01");
        Parcela("0100000008", "13", "000010", "2026-03-04", "0.5");
        gravador.Esquecer();
        if (c.sim)
            gravador.Responder(core::tmbSim);
        EXPECT_TRUE(Abrir("0100000008", [&](TFrmBaixaDeContasAreceber_Conf& f) { Pagar(f, c.tipoDoc, c.pago); }));
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
        const std::vector<std::string> linhas = Banco_Linhas(
            mestre->Arquivo(), "select PARCELA, VL_PAGO, VL_ACRESC, "
                               "TIPODOC, OBS, DTA_PAGTO, iif(RETORNO20 is null, 'sem chave', 'com chave') "
                               "from RECE01 where PEDIDO='0100000008' order by PARCELA");
        ASSERT_GE(linhas.size(), 1u);
        EXPECT_EQ(linhas[0], std::string("001|") + c.vlPago + "|3|" + c.tipoDoc +
                                 "|AÇÃO O'BRIEN @ ;:!|14/03/2026|com chave");
        EXPECT_EQ(linhas.size(), *c.sobra ? 2u : 1u);
        if (linhas.size() == 2) {
            EXPECT_EQ(linhas[1].substr(0, 4), "002|") << linhas[1];
        }
        if (*c.sobra) {
            EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select VL_DEVI from RECE01 "
                                                      "where PEDIDO='0100000008' and PARCELA='002'"),
                      std::vector<std::string>{c.sobra});
        }
        const std::vector<std::string> caixa =
            Banco_Linhas(mestre->Arquivo(), "select VL_FATU from PEDI01 where TIPO='+'");
        EXPECT_EQ(caixa, *c.caixa ? std::vector<std::string>{c.caixa} : std::vector<std::string>{});
    }
}

TEST_F(BaixaConfDialogo, CaixaDaLojaFixadoImprimeOComprovante)
{
    TImpressoraReciboEmuladorEscopo impressora;
    Recibo_EstacaoTermica();
    ModalTeste::Registrar<TFrmBaixaDeContasAreceber_Conf>(
        [&](TFrmBaixaDeContasAreceber_Conf& f) { Pagar(f, "13", "103"); });
    ASSERT_TRUE(FrmBaixaConf_Abrir(&principal.principal, true, "0100000001", "001", "01"));
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const std::vector<std::string> l = Recibo_Linhas(impressora->Trabalhos()[0]);
    EXPECT_TRUE(Recibo_Contem(l, "Comprovante de pagamento"));
    EXPECT_TRUE(Recibo_Contem(l, "<N>Contrato : </N>0100000001  <N>Parcela  : </N>001"));
    EXPECT_TRUE(Recibo_Contem(l, "autenticação 2603042603140103000100000001001"));
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select LOJA from PEDI01 where TIPO='+'"),
              std::vector<std::string>{"01"});
}

TEST_F(BaixaConfDialogo, ComprovanteNaoImpressoNaoDesfazABaixa)
{
    TImpressoraReciboEmuladorEscopo impressora;
    Recibo_EstacaoTermica();
    impressora->Falhar("Impressora desligada", -1);
    gravador.Responder(core::tmbNao);  // not tried again
    ModalTeste::Registrar<TFrmBaixaDeContasAreceber_Conf>(
        [&](TFrmBaixaDeContasAreceber_Conf& f) { Pagar(f, "13", "103"); });
    EXPECT_TRUE(FrmBaixaConf_Abrir(&principal.principal, true, "0100000001", "001", "01"));
    EXPECT_TRUE(impressora->Trabalhos().empty());
    EXPECT_EQ(gravador.Ultima().texto, "Recibo \"0100000001 001\" não foi impresso!");
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select VL_PAGO, DTA_PAGTO from RECE01 where PEDIDO='0100000001'"),
              std::vector<std::string>{"103|14/03/2026"});
}

} // namespace uFrmBaixaDeContasAreceber_Conf_teste
