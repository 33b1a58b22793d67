// A cash desk closed by values tells the managers through the store's WhatsApp gateway (a fake on 127.0.0.1), as
// the loyalty subsystem's registration joins the two.
#include "core/bibliotecaPerguntas.h"
#include "fakes/GatewayWhatsAppFalso.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "financeiro/uFrmFechaValoresRegras.h"
#include "fiscal/GanchosFiscal.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace FechaValoresWhatsApp_teste {

using namespace fidelidade;

// Joins the cash closing rules to the real WhatsApp functions through the global fiscal hooks,
// with the fake gateway as the server they send to. The hooks and the WhatsApp variables are
// global, so SetUp and TearDown must stay in step.
class FechaValoresWhatsApp : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vLoja01_CNPJ[1] = "11222333000181";
        shell::vLojaPar_WhatsAppFreePhp_Servidor[1] = zap.Endereco();
        shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = false;
        vWhatsAppAtivo = true;
        // The blank entry between the semicolons must not become a recipient: three entries go in,
        // and the test expects messages to two numbers.
        vWhatsAppGerentesFones = WhatsApp_GerentesSeparar("13 98888-7777; ;(13) 97777-6666");
        // The whole hook table is copied before its entries are replaced, so that TearDown can put
        // it back for the tests that follow.
        ganchosAntes = fiscal::vFiscalGanchos;
        fiscal::TFiscalGanchos& g = fiscal::vFiscalGanchos;
        g.WhatsAppAtivo = [] { return vWhatsAppAtivo; };
        g.WhatsAppCabecalho = &WhatsApp_Cabecalho;
        g.WhatsAppGerentesFones = [] { return vWhatsAppGerentesFones; };
        g.WhatsAppEnviarMensagem = [](TForm*, const std::string& fone, const std::string& texto) {
            return WhatsApp_EnviarMensagem(fone, texto);
        };
        WhatsApp_Iniciar(&principal);
        // Emptying TIPO_DOC first leaves DINHEIRO as the one document type, so the test can take
        // Linhas.at(0) to be the cash line.
        for (const char* sql : {"delete from TIPO_DOC",
                                "insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'CAIXA', 'A')",
                                "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values "
                                "('01', 'DINHEIRO', 1, 'A', 'S')"})
            mestre->Escrever(sql);
    }
    void TearDown() override
    {
        WhatsApp_Finalizar();
        vWhatsAppAtivo = false;
        vWhatsAppGerentesFones.clear();
        fiscal::vFiscalGanchos = ganchosAntes;
        ComOsMestres::TearDown();
    }
    GatewayWhatsAppFalso zap;
    TForm principal{nullptr};
    fiscal::TFiscalGanchos ganchosAntes;
};

TEST_F(FechaValoresWhatsApp, UmaMensagemPorGerente)
{
    financeiro::TFechaValoresRegras regras(shell::DMMaster->IBServer);
    core::TPerguntasCaixas perguntas;
    // Authorization is answered in code, as user 5, so no dialog has to be driven.
    regras.Autorizar = [](TForm*, const std::string&, std::string& usuario) {
        usuario = "5";
        return true;
    };
    const financeiro::TFechaValoresSelecao sel{EncodeDate(2026, 3, 14), "01", "5", "CAIXA"};
    financeiro::TFechaValoresDia dia;
    ASSERT_EQ(regras.Carregar(nullptr, sel, dia), financeiro::TFechaValoresCarga::Carregado);
    std::string msg;
    // With 25.00 typed and 0.00 in the system, the difference is 25.00. FechaValores_Calcular has
    // to run after the typed value is set and before Gravar, as the message quotes the result.
    dia.Linhas.at(0).VlrDigCaixa = Currency(25);
    financeiro::FechaValores_Calcular(dia.Linhas.at(0), msg);
    // Requests made before the closing is saved are counted here and left out, so that exactly two
    // new ones, one per manager, are put down to Gravar.
    const size_t antes = zap.Caminhos().size();
    ASSERT_EQ(regras.Gravar(perguntas, nullptr, sel, dia), financeiro::TFechaValoresGravacao::Gravado);
    const std::vector<std::string> caminhos = zap.Caminhos();
    ASSERT_EQ(caminhos.size(), antes + 2);
    std::vector<std::string> numeros;
    for (size_t i = antes; i < caminhos.size(); ++i) {
        EXPECT_EQ(caminhos[i], "sendText");
        const auto corpo = zap.Corpo(i);
        numeros.push_back(corpo["number"]);
        const std::string texto = corpo["text"];
        for (const char* parte : {"O operador *CAIXA* fechou o caixa da *LOJA 01*  referente ao dia *14/03/2026*.",
                                  "Valor digitado: *R$ 25,00*", "Valor do sistema: *R$ 0,00*",
                                  "Diferença: *R$ 25,00*."})
            EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
    }
    // The numbers arrive as digits alone with 55 in front, in the order of the list: "13
    // 98888-7777" becomes 5513988887777.
    EXPECT_EQ(numeros, (std::vector<std::string>{"5513988887777", "5513977776666"}));
}

} // namespace FechaValoresWhatsApp_teste
