/*
 * Follows a cash withdrawal or supply from the screen to the printer and the database. Conferir
 * checks the filled operation; Gravar registers it on the fiscal printer where the station has
 * one, then writes a row in PEDI01, and on an NFC-e station prints a voucher. Type 1 is a
 * withdrawal, stored as "-", and type 0 a supply, stored as "+". The first tests need no database;
 * the others build on a plain station, to which a second fixture adds the emulated printer.
 * Screens are driven by callbacks registered before they open.
 */
#include "fiscal/uFrmSangriaFiscal.h"
#include "apoio/GravadorMensagens.h"
#include "fiscal/EcfDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "estado/EmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace uFrmSangriaFiscal_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// Only types outside 0 and 1 are tried. Each must give its message and return without creating the
// form; type 2 has a text of its own.
TEST(SangriaFiscal_Abrir, SoSuprimentoOuSangriaAbremATela)
{
    GravadorMensagens gravador;
    ModalTeste::Escopo modal;
    const struct {
        int tipo;
        const char* texto;
    } recusas[] = {
        {2, "Parâmetro da tela não foi selecionado corretamente,\r\ninforme a equipe técnica!"},
        {3, "Parammetro incorreto, verifique!"},
        {-1, "Parammetro incorreto, verifique!"},
    };
    for (const auto& k : recusas) {
        SCOPED_TRACE(k.tipo);
        // The recorder keeps the boxes of the earlier rows, so the test compares with the count
        // before the call.
        const size_t antes = gravador.Caixas().size();
        fiscal::SangriaFiscal_Abrir(nullptr, k.tipo);
        ASSERT_EQ(gravador.Caixas().size(), antes + 1);
        EXPECT_EQ(gravador.Ultima().texto, k.texto);
        EXPECT_EQ(fiscal::FrmSangriaFiscal, nullptr);
    }
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

// The amount must be greater than zero: 0 and -5 are refused and 0,01 is the smallest amount tried
// that passes. An empty document code is refused even with a good amount.
TEST(SangriaFiscal, ConferirRecusaSemDocumentoOuSemValor)
{
    const struct {
        const char* caso;
        const char* tpg;
        Currency valor;
        const char* mensagem;  // nullptr: accepted
    } casos[] = {
        {"sem documento", "", Currency::DeDouble(10), "Não foi selecionado um documento válido!"},
        {"zero", "1", Currency(), "Deve preencher o valor da operação!"},
        {"negativo", "1", Currency::DeDouble(-5), "Deve preencher o valor da operação!"},
        {"aceito", "1", Currency::DeDouble(0.01), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TSangriaFiscalOperacao op;
        op.Tpg = c.tpg;
        op.Valor = c.valor;
        const auto r = TSangriaFiscalRegras::Conferir(op);
        // An empty result means accepted. The check is fatal because a result on the accepted row
        // would next be compared with a null text.
        ASSERT_EQ(r.has_value(), c.mensagem != nullptr);
        if (r) {
            EXPECT_EQ(r->Mensagem, c.mensagem);
        }
    }
}

// Store 01 on 14/03/2026, user 5 "CAIXA"; the payment documents of a sale, one inactive and one not for sales.
class Sangria : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        // With no fiscal printer, NFC-e or SAT, recording an operation touches only the database.
        // Tests that need a device switch it on after this set-up.
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_NFCe = shell::vCfg_SAT = false;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vNomeUsr = "CAIXA";
        estado::empresa.vEmpresaIni = "LOJ";
        vFiscalGanchos.PafEcfHomologado = [] { return false; };
        // Codes 1 and 2 are active and meant for sales. Code 7 fails only by ATIVO and code 8 only
        // by VER_VENDA, so each condition of the list is tested alone.
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values "
                         "('1', 'DINHEIRO', 1, 'A', 'S')");
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values "
                         "('2', 'CHEQUE', 2, 'A', 'S')");
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values "
                         "('7', 'VALE', 1, 'I', 'S')");
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values "
                         "('8', 'BOLETO', 1, 'A', 'N')");
    }
    Linhas Linhas_(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    Linhas Operacoes()
    {
        // The column CPF holds the operation's time in these rows, which is why 09:05:07 appears
        // between the amount and the observation. Ordering by PEDIDO keeps the rows in the order
        // of recording.
        return Linhas_("select TIPO, TPG, DATA, LOJA, OPERADOR, VL_FATU, CPF, OBS from PEDI01 where TIPO in ('-', '+') "
                       "order by PEDIDO");
    }
    // Leaves out the store and the operator: the 01 and 5 seen in the rows come from the station
    // and the session, not from the operation.
    TSangriaFiscalOperacao Operacao(int tipo, const char* tpg, const char* descricao, double valor,
                                    const char* obs = "")
    {
        TSangriaFiscalOperacao op;
        op.Tipo = tipo;
        op.Tpg = tpg;
        op.Descricao = descricao;
        op.Valor = Currency::DeDouble(valor);
        op.Observacao = obs;
        op.Data = shell::vDataHoje;
        op.Hora = "09:05:07";
        return op;
    }
    TSangriaFiscalRegras Regras() { return TSangriaFiscalRegras(shell::DMMaster->IBServer); }
    // Lives as long as the fixture, so registered screens do not pass from one test to the next.
    ModalTeste::Escopo modal;
};

TEST_F(Sangria, DocumentosAtivosDaVenda)
{
    Linhas r;
    for (const auto& d : Regras().Documentos())
        r.push_back(d.Codigo + "|" + d.Descricao + "|" + std::to_string(d.TpDoc));
    EXPECT_EQ(r, (Linhas{"1|DINHEIRO|1", "2|CHEQUE|2"}));
}

TEST_F(Sangria, EstacaoSemImpressoraGravaALinha)
{
    std::string pedido;
    // The accents and the @ must come back from the database unchanged. The amount 12.5 reads back
    // as 12,5.
    ASSERT_TRUE(Regras().Gravar(nullptr, Operacao(1, "1", "DINHEIRO", 12.5, "TROCO ÇÃ@"), pedido));
    EXPECT_FALSE(pedido.empty());
    EXPECT_EQ(Operacoes(), Linhas{"-|1|14/03/2026|01|5|12,5|09:05:07|TROCO ÇÃ@"});
    EXPECT_TRUE(gravador.Caixas().empty());
}

class SangriaComEcf : public Sangria {
protected:
    void SetUp() override
    {
        // The base set-up marks the station as having no printer, so the "S" has to come after it.
        Sangria::SetUp();
        shell::vCfg_POSSUI_IF = "S";
        estacao.TabelasCarregar();
        // Registered at this station: the printer is adopted as installed.
        NR_LAUDO = cPafEcf_NrLaudo;
        MODELO_ECF = NUMSERIE_ECF = GT_ECF = "";
    }
    EstacaoComEcf estacao;
    // Refers to the emulator inside estacao, which must therefore be declared first.
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
};

TEST_F(SangriaComEcf, ImpressoraRecebeSangriaEmDinheiroESuprimentoNaForma)
{
    std::string pedido;
    // The operation names document 2, CHEQUE. The printer is told DINHEIRO, but the row in PEDI01
    // keeps the code 2, so the two records differ on purpose of the rule, not by chance.
    ASSERT_TRUE(Regras().Gravar(nullptr, Operacao(1, "2", "CHEQUE", 10), pedido));
    ASSERT_TRUE(Regras().Gravar(nullptr, Operacao(0, "2", "CHEQUE", 25), pedido));
    // The withdrawal in cash whatever the list shows; the supply under the form of its description.
    EXPECT_EQ(EcfArgumentos(ecf, "Sangria"), (std::vector<Linhas>{{"10,00", "", "SANGRIA", "DINHEIRO"}}));
    ASSERT_EQ(EcfVezes(ecf, "Suprimento"), 1);
    // The printer receives the amount as text with two decimals, 25,00, while the database row
    // shows 25.
    EXPECT_EQ(EcfArgumentos(ecf, "Suprimento")[0][0], "25,00");
    EXPECT_EQ(EcfArgumentos(ecf, "Suprimento")[0][3], "CHEQUE");
    EXPECT_EQ(Operacoes(), (Linhas{"-|2|14/03/2026|01|5|10|09:05:07|", "+|2|14/03/2026|01|5|25|09:05:07|"}));
}

TEST_F(SangriaComEcf, SuprimentoPeloComprovanteQueAImpressoraTiver)
{
    const struct {
        const char* caso;
        std::vector<TComprovanteNaoFiscal> cnfs;
        int retorno;
        const char* comprovante;  // nullptr: nothing sent
    } casos[] = {
        {"só numerário", {{"01", "-SANGRIA", false}, {"05", "+NUMERARIO", false}}, 1, "NUMERARIO"},
        {"nenhum", {{"01", "-SANGRIA", false}}, -25, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The printer's vouchers change in each row, so the station's tables are loaded again
        // before the supply is tried.
        ecf.ComprovantesNaoFiscais(c.cnfs);
        estacao.TabelasCarregar();
        gravador.Esquecer();
        // 1 means registered. With only a withdrawal voucher the result is -25, a message is shown
        // and nothing is sent.
        EXPECT_EQ(Ecf_Suprimento("DINHEIRO", Currency::DeDouble(3)), c.retorno);
        if (c.comprovante) {
            ASSERT_EQ(EcfVezes(ecf, "Suprimento"), 1);
            // The sign that marks the voucher's direction is dropped: "+NUMERARIO" is sent as
            // "NUMERARIO".
            EXPECT_EQ(EcfArgumentos(ecf, "Suprimento")[0][2], c.comprovante);
            EXPECT_TRUE(gravador.Caixas().empty());
        } else {
            EXPECT_EQ(EcfVezes(ecf, "Suprimento"), 0);
            EXPECT_EQ(gravador.Textos(), Linhas{"Não foi encontrado documento para registrar suprimento!"});
        }
    }
}

// The printer is asked before the row is written, so a refusal leaves nothing in PEDI01 to take
// back, and the order number stays empty.
TEST_F(SangriaComEcf, RegistroRecusadoNaoDeixaLinha)
{
    ecf.Falhar("Sangria", "Erro retornado pela impressora: Tampa aberta", 1);
    std::string pedido;
    EXPECT_FALSE(Regras().Gravar(nullptr, Operacao(1, "1", "DINHEIRO", 10), pedido));
    EXPECT_TRUE(pedido.empty());
    EXPECT_TRUE(Operacoes().empty());
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_NE(gravador.Ultima().texto.find("A operação não foi registrado no ECF!"), std::string::npos);
}

TEST_F(SangriaComEcf, TelaRegistraUmaVezEFecha)
{
    // The answer is queued before the screen opens, because the question comes up inside the click
    // on OK.
    gravador.Responder(core::tmbSim);  // "Confirma operação?"
    ModalTeste::Registrar<TFrmSangriaFiscal>([&](TFrmSangriaFiscal& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Sangria no CAIXA");
        EXPECT_EQ(f.Caption(), "Sangria");
        EXPECT_FALSE(f.DBLookupTipoDoc->Enabled());  // a withdrawal goes in cash
        EXPECT_EQ(f.DBLookupTipoDoc->Text(), "DINHEIRO");
        // Enter on an amount of zero only moves on.
        f.eValor->SetFocus();
        Char enter = 13;
        // With the amount at zero, Enter must neither confirm nor complain; a message here would
        // trouble the user who is only moving between fields.
        f.GeralKeyPress(&f, enter);
        EXPECT_TRUE(gravador.Caixas().empty());
        f.eValor->Value(Currency::DeDouble(7));
        f.edtObs->Text("RETIRADA");
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.ModalResult(), mrOk);
    });
    SangriaFiscal_Abrir(nullptr, 1);
    EXPECT_EQ(FrmSangriaFiscal, nullptr);
    // One click must give one registration on the printer and one row; a repeated one would take
    // the same cash out twice.
    EXPECT_EQ(EcfVezes(ecf, "Sangria"), 1);
    EXPECT_EQ(Operacoes(), Linhas{"-|1|14/03/2026|01|5|7|09:05:07|RETIRADA"});
}

TEST_F(Sangria, TelaRecusaValorEGerenteRecusado)
{
    // Under this profile the operation also needs a manager, which opens a second screen after the
    // amount has been accepted.
    estado::empresa.vEmpresaIni = "WQY";
    ModalTeste::Registrar<TFrmSangriaFiscal>([&](TFrmSangriaFiscal& f) {
        f.eValor->Value(Currency::DeDouble(-3));
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(gravador.Textos(), Linhas{"Deve preencher o valor da operação!"});
        // The focus returns to the amount, so the user can correct it at once.
        EXPECT_EQ(f.ActiveControl(), f.eValor);
        // The manager's authorisation refused: the screen stays, nothing written.
        f.eValor->Value(Currency::DeDouble(3));
        // Registered inside the first callback, just before the click that needs it. The earlier
        // refusal for -3 must not reach the manager's screen.
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) { s.ModalResult(mrCancel); });
        ModalTeste::Clicar(*f.btnOK);
        // Still mrNone, so the refusal did not close the screen; the test then cancels it itself
        // so that the opening call can return.
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.ModalResult(mrCancel);
    });
    SangriaFiscal_Abrir(nullptr, 1);
    EXPECT_TRUE(Operacoes().empty());
}

TEST_F(Sangria, ComprovanteNaEstacaoNFCeImpressoDeNovoNoNao)
{
    shell::vCfg_NFCe = true;
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFCePrint_Windows = "";
    TImpressoraReciboEmuladorEscopo recibo;
    // The question after printing asks whether the voucher came out. No prints it again and Yes
    // ends the loop, so No then Yes gives two jobs.
    gravador.Responder(core::tmbNao).Responder(core::tmbSim);
    std::string pedido;
    ASSERT_TRUE(Regras().Gravar(nullptr, Operacao(0, "1", "DINHEIRO", 40), pedido));
    ASSERT_EQ(recibo->Trabalhos().size(), 2u);
    // The second print is the same voucher again, and the single row checked below shows that the
    // operation was not recorded twice.
    EXPECT_EQ(recibo->Trabalhos()[0], recibo->Trabalhos()[1]);
    EXPECT_EQ(gravador.Textos(), (Linhas{"Foi impresso comprovante", "Foi impresso comprovante"}));
    EXPECT_EQ(Operacoes(), Linhas{"+|1|14/03/2026|01|5|40|09:05:07|"});

    // The voucher's lines: the observation only when there is one.
    const std::string sem = SangriaFiscal_Comprovante(nullptr, 0, "DINHEIRO", "CAIXA", " ", Currency::DeDouble(40),
                                                      "09:05:07", shell::vDataHoje, 48);
    const std::string com = SangriaFiscal_Comprovante(nullptr, 1, "DINHEIRO", "CAIXA", "TROCO", Currency::DeDouble(40),
                                                      "09:05:07", shell::vDataHoje, 48);
    // The observation of the first voucher is one blank, which counts as none. The second has
    // "TROCO" and so gets the line.
    EXPECT_EQ(sem.find("Observação"), std::string::npos);
    EXPECT_NE(com.find("Observação"), std::string::npos);
    // The time 09:05:07 is printed without its seconds, and the amount 40,00 is padded on the
    // left.
    for (const char* parte : {"Suprimento realizado pelo ", "CAIXA", "14/03/2026", " as 09:05", "     40,00", " em "})
        EXPECT_NE(sem.find(parte), std::string::npos) << parte;
    EXPECT_NE(com.find("Sangria realizado pelo "), std::string::npos);
}

TEST_F(SangriaComEcf, HomologacaoLigaAOperacaoAImpressoraDepoisDeGravada)
{
    std::unique_ptr<TDmEcf> dm(NovoForm<TDmEcf>(nullptr));
    // The global pointer only borrows the module; dm owns it. It is set back to null at the end,
    // before dm is destroyed, so that it does not point to a dead object.
    DmEcf = dm.get();
    vEcf_Codigo = 1;
    // Replaces the answer false given by the fixture, so it has to come after the set-up.
    vFiscalGanchos.PafEcfHomologado = [] { return true; };
    std::string pedido;
    ASSERT_TRUE(Regras().Gravar(nullptr, Operacao(0, "1", "DINHEIRO", 15), pedido));
    // The COO and GNF read before the registration; the CCF blank on a fiscal-printer station.
    EXPECT_EQ(Linhas_("select PEDIDO, CODIGO_ECF, CCF, VALORTOTAL, DENOMINACAO from AC_ECF_PEDI01"),
              Linhas{pedido + "|1|      |15|CN"});
    DmEcf = nullptr;
}

} // namespace uFrmSangriaFiscal_teste
