/*
 * Drives the store expense rules and the expense form against a test database, then checks the
 * rows, messages and print jobs they leave. The fixture seeds one user, one expense account and
 * four suppliers, and each test starts from that state. Gravar fills in the Pedido of the object
 * it is given, and Abrir, Excluir and the receipt then work from that number, so saving comes
 * first. The checking methods return an empty result for yes and a message for no. The last test
 * goes through the same rules by way of keys, clicks and focus.
 */
#include "financeiro/uFrmDespesasLoja.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaForms.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace uFrmDespesasLoja_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

// Store 01 on 14/03/2026, user 5 "CAIXA"; expense suppliers and others; a station without receipt printer.
class DespesasLoja : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base runs first, so the settings below are laid over whatever it puts in place.
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_NFCe = shell::vCfg_SAT = false;
        shell::vCfg_NFePrint_Drive = 0;
        shell::vCfg_POSSUI_GAVETA = false;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        estado::empresa.vEmpresaIni = "LOJ";
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'CAIXA', 'A')");
        mestre->Escrever("insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO, EXCLUIDO) values (41, '3.1', "
                         "'ENERGIA', 'DESPESA', 0)");
        // Each row stands for one case. 000001 and 000002 have SIGLA 'D' with L03 null or 0 and
        // are accepted. 000003 fails on SIGLA 'F'; 000004 is 'D' but fails on L03 = 1. Only 000001
        // has a linked account, 41.
        for (const char* f : {"('000001', 'LUZ E FORÇA', 'D', null, 41)", "('000002', 'PADARIA', 'D', 0, null)",
                              "('000003', 'ATACADO', 'F', null, null)", "('000004', 'TRANSPORTE', 'D', 1, null)"})
            mestre->Escrever(std::string("insert into FORN01 (CODFORN, NOME, SIGLA, L03, PLANOCONTA) values ") + f);
    }
    Linhas Linhas_(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    // A new object on each call, so whatever one call leaves for the next is in the database and
    // not in the rules object.
    TDespesaLojaRegras Regras() { return TDespesaLojaRegras(shell::DMMaster->IBServer); }
    // An expense not yet saved: Pedido, Data and PlanoConta are left as the type sets them, and a
    // test that needs an account sets it itself.
    TDespesaLoja Despesa(const char* forn, double valor, const char* obs = "")
    {
        TDespesaLoja d;
        d.Loja = "01";
        d.CodForn = forn;
        d.VlDevi = Currency::DeDouble(valor);
        d.Obs = obs;
        return d;
    }
    ModalTeste::Escopo modal;
};

TEST_F(DespesasLoja, SoFornecedorDeDespesaServe)
{
    // The last two codes cannot be a six-digit code: one is too long, the other has a quote in it.
    // Both must end in the plain "not registered" answer and not in an SQL error.
    const struct {
        const char* codigo;
        const char* mensagem;  // nullptr: accepted
        const char* nome;
        std::optional<int> plano;
    } casos[] = {
        {"1", nullptr, "LUZ E FORÇA", 41},  // padded to six digits
        {"000002", nullptr, "PADARIA", std::nullopt},
        {"3", "Esse fornecedor não é válido como fornecedor de despesa !", "", std::nullopt},
        {"4", "Esse fornecedor não é válido como fornecedor de despesa !", "", std::nullopt},
        {"9", "Fornecedor não cadastrado !", "", std::nullopt},
        {"1234567", "Fornecedor não cadastrado !", "", std::nullopt},
        {"0'1", "Fornecedor não cadastrado !", "", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // New for each case, so that a refused code is seen to leave name and account empty, even
        // for 3 and 4, which do exist in FORN01.
        TFornecedorDespesa f;
        const auto r = TDespesaLojaRegras::Fornecedor(c.codigo, f);
        // An empty result means accepted. It has to be an ASSERT: with an unexpected refusal the
        // next check would compare the message with a null pointer.
        ASSERT_EQ(r.has_value(), c.mensagem != nullptr);
        if (r) {
            EXPECT_EQ(r->Mensagem, c.mensagem);
        }
        EXPECT_EQ(f.Nome, c.nome);
        EXPECT_EQ(f.PlanoConta, c.plano);
    }
}

TEST_F(DespesasLoja, GravaComoTituloPagoDaLojaNaData)
{
    // The quote and the accents in the text check that it reaches the table and comes back
    // unchanged.
    TDespesaLoja d = Despesa("000001", 12.5, "LÂMPADA O'BRIEN");
    d.PlanoConta = 41;
    ASSERT_TRUE(Regras().Gravar(d, 5));
    // The title is born paid: VL_PAGO equals VL_DEVI (12,5) and the due and payment dates are both
    // the day. TIPODOC_PAGO and USUARIO_BX still stay null, which coalesce shows as '-' and -1.
    EXPECT_EQ(Linhas_("select PEDIDO, PARCELA, LOJA, TIPODOC, coalesce(TIPODOC_PAGO, '-'), CODFORN, PLANOCONTA, VL_DEVI, "
                      "VL_PAGO, DTA_VENCI, DTA_PAGTO, OBS, AMREFE, DATA, TIPO, USUARIO_INCL, DTA_AUTORIZA, "
                      "PEDIDO_AUTORIZA, coalesce(USUARIO_BX, -1) from PAGA01"),
              Linhas{d.Pedido + "|001|01|1|-|000001|41|12,5|12,5|14/03/2026|14/03/2026|LÂMPADA O'BRIEN|L|14/03/2026|"
                                "D|5|14/03/2026|5|-1"});
    TDespesaLoja lida;
    // The lk names were never set on d. Abrir brings them from the supplier, user and account
    // tables by the codes stored in the row.
    ASSERT_TRUE(Regras().Abrir(d.Pedido, "001", lida));
    EXPECT_EQ(lida.lkForn01_Nome, "LUZ E FORÇA");
    EXPECT_EQ(lida.lkUsuario_Nome, "CAIXA");
    EXPECT_EQ(lida.lkPlanoConta_Descricao, "ENERGIA");
    // Value and supplier are asked for first.
    EXPECT_EQ(TDespesaLojaRegras::Conferir(false, d)->Mensagem, "Informe o valor");
    EXPECT_EQ(TDespesaLojaRegras::Conferir(true, Despesa("", 1))->Mensagem, "Informe o fornecedor");
    // The flag decides, not the amount: a 0 passes when the flag is true, while d with 12,50 was
    // refused above when it was false.
    EXPECT_FALSE(TDespesaLojaRegras::Conferir(true, Despesa("000001", 0)));
}

TEST_F(DespesasLoja, ExcluiSoADoDiaMesmoPagaEMarcaOHistorico)
{
    TDespesaLoja hoje = Despesa("000001", 10);
    ASSERT_TRUE(Regras().Gravar(hoje, 5));
    // The copies are made after the saving, so they carry the same Pedido and each differs from
    // hoje in a single field. They are never written to the table.
    TDespesaLoja ontem = hoje;
    ontem.Data = EncodeDate(2026, 3, 13);
    TDespesaLoja baixada = hoje;
    // The saved row has 'L' in AMREFE. Another value there is enough for the refusal, although the
    // date is today's.
    baixada.AmRefe = "0326";
    const struct {
        const char* caso;
        const TDespesaLoja* despesa;
        const char* mensagem;
    } casos[] = {
        {"nenhuma", nullptr, "Você deve primeiro selecionar um pedido !"},
        {"de ontem", &ontem, "Não pode excluir contas de despesas de outras datas!"},
        {"título baixado", &baixada, "Impossível excluir. Título já baixado!"},
        {"de hoje, paga", &hoje, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = TDespesaLojaRegras::ConferirExclusao(c.despesa, shell::vDataHoje);
        ASSERT_EQ(r.has_value(), c.mensagem != nullptr);
        if (r) {
            EXPECT_EQ(r->Mensagem, c.mensagem);
        }
    }
    // Moves the test clock from 09:05:07 to 17:05:07, so the hour expected in the history can only
    // be that of the deletion, not of the saving.
    relogio.Avancar(EncodeTime(8, 0, 0));
    ASSERT_TRUE(Regras().Excluir(hoje, 5, shell::vDataHoje));
    EXPECT_TRUE(Linhas_("select PEDIDO from PAGA01").empty());
    // The row leaves PAGA01 and its trace is a single history row with the user, date and hour of
    // the deletion.
    EXPECT_EQ(Linhas_("select USUARIO_EXCLUSAO, DATA_EXCLUSAO, HORA_EXCLUSAO from HISTORICO_PAGA01"),
              Linhas{"5|14/03/2026|17:05:07"});
}

TEST_F(DespesasLoja, ComprovanteSoComValorEmEstacaoDeRecibo)
{
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFCePrint_Windows = "";
    TImpressoraReciboEmuladorEscopo recibo;
    TDespesaLoja d = Despesa("000001", 7.5, "TROCO");
    ASSERT_TRUE(Regras().Gravar(d, 5));
    // Read back before printing, because the supplier's name expected on the receipt is filled by
    // Abrir and not by Despesa.
    ASSERT_TRUE(Regras().Abrir(d.Pedido, "001", d));
    // The first case meets every condition; each of the others changes just one of them and must
    // print nothing. SAT stays false from SetUp, so the last case has neither kind of document.
    const struct {
        const char* caso;
        bool nfce, ecf, imprimir;
        double valor;
        size_t trabalhos;
    } casos[] = {
        {"NFC-e", true, false, true, 7.5, 2},  // again after the first "Não"
        {"valor zero", true, false, true, 0, 0},
        {"perfil sem comprovante", true, false, false, 7.5, 0},
        {"impressora fiscal", true, true, true, 7.5, 0},
        {"sem NFC-e nem SAT", false, false, true, 7.5, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Jobs and messages pile up, so both recorders are emptied to make the counts belong to
        // one case.
        recibo->Reiniciar();
        gravador.Esquecer();
        shell::vCfg_NFCe = c.nfce;
        shell::vCfg_POSSUI_IF = c.ecf ? "S" : "N";
        TDespesaLoja x = d;
        x.VlDevi = Currency::DeDouble(c.valor);
        // Answers are queued only where a receipt comes out: "Não" brings the second job and "Sim"
        // ends the loop, hence 2 jobs.
        if (c.trabalhos)
            gravador.Responder(core::tmbNao).Responder(core::tmbSim);
        // True also in the cases without a job: having nothing to print is not a failure.
        EXPECT_TRUE(DespesaLoja_Imprimir(nullptr, x, "CAIXA", c.imprimir));
        EXPECT_EQ(recibo->Trabalhos().size(), c.trabalhos);
    }
    const std::string t = DespesaLoja_Comprovante(nullptr, d, "CAIXA", 48);
    // Looks for the parts without fixing their order. The blanks before 7,50 belong to the
    // searched text, so the padding of the amount is checked too.
    for (const std::string& parte : std::vector<std::string>{"Despesas da loja", "Despesa Nº ", d.Pedido + "/001", "Data ", "14/03/2026",
                                    "Participante", "LUZ E FORÇA", "      7,50", "Observação ", "TROCO",
                                    "Assinatura do recebedor", "CAIXA"})
        EXPECT_NE(t.find(parte), std::string::npos) << parte;
}

TEST_F(DespesasLoja, TelaNovoFornecedorValorEGravar)
{
    gravador.Esquecer();
    // The actions are only registered here; they run when the form is shown at the end of the
    // test.
    ModalTeste::Registrar<TFrmDespesasLoja>([&](TFrmDespesasLoja& f) {
        f.setCodUsuario(5);
        EXPECT_EQ(f.lblOperador->Caption(), "Operador: 5 CAIXA");
        EXPECT_FALSE(f.btnExcluir->Visible());
        ModalTeste::Clicar(*f.btnNovo);
        EXPECT_TRUE(f.btnGravar->Visible());
        EXPECT_EQ(f.ActiveControl(), f.edtCodForn);
        f.edtCodForn->Text("3");
        f.edtCodForn->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(gravador.Textos(), Linhas{"Esse fornecedor não é válido como fornecedor de despesa !"});
        // A refused supplier keeps the focus, so the user cannot move on to the value with it.
        EXPECT_EQ(f.ActiveControl(), f.edtCodForn);
        f.edtCodForn->Text("2");
        f.edtCodForn->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(f.edtFornNome->Text(), "PADARIA");
        // No value typed: refused, the focus on it.
        ModalTeste::Clicar(*f.btnGravar);
        EXPECT_EQ(gravador.Ultima().texto, "Informe o valor");
        EXPECT_EQ(f.ActiveControl(), f.edtValor);
        f.edtValor->Text("3,25");
        f.edtValor->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(f.ActiveControl(), f.edtObs);
        f.edtObs->Text("PÃO Ç@");
        f.edtObs->SetFocus();
        // Enter in the last field saves without a click: the save button goes away and delete and
        // print appear.
        f.edtObs->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_FALSE(f.btnGravar->Visible());
        EXPECT_TRUE(f.btnExcluir->Visible());
        EXPECT_TRUE(f.btnImprimir->Visible());
        EXPECT_FALSE(f.edtPedido->Text().empty());
        // Deleted the same day after the question.
        gravador.Responder(core::tmbSim);
        // The answer has to be queued before the click, because the question is asked while the
        // click is being handled.
        ModalTeste::Clicar(*f.btnExcluir);
        EXPECT_EQ(gravador.Ultima().texto, "Deseja excluir o registro ?");
        EXPECT_FALSE(f.btnExcluir->Visible());
        f.ModalResult(mrOk);
    });
    core::Form_MostrarModalELiberar(FrmDespesasLoja, nullptr, core::TModalComo::SobreChamador);
    // The call frees the form and also clears the global pointer, so no later code can reach a
    // freed form through it.
    EXPECT_EQ(FrmDespesasLoja, nullptr);
    EXPECT_TRUE(Linhas_("select PEDIDO from PAGA01").empty());
}

} // namespace uFrmDespesasLoja_teste
