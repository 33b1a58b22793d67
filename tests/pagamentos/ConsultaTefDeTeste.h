// ConsultaTefDeTeste.h - a station for the cheque and finance-company consultations: the fake manager in a real
// TEF folder of the work root, answering on the test clock's pauses, the main form with its client, the message
// recorder and the fiscal printer's emulator behind the TEF hooks (a refused command answers 0 and its message
// becomes the status text, a stand-in for the fiscal layer's codes and status bits, which sit above this library).
#pragma once
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "fakes/GerenciadorTefFalso.h"
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/uFrmConsultaCheque.h"
#include "pagamentos/ufrmMensagemTEF.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class ConsultaTef : public AmbienteWindows {
protected:
    using Linhas = std::vector<std::string>;

    ConsultaTef(int pTipoTef, const std::string& pPasta)
        : ganchos(pagamentos::TefGanchos()), tipoTef(pTipoTef), gerenciador(pPasta)
    {
        pagamentos::TefGanchos() = {};
    }
    ~ConsultaTef() override
    {
        delete pagamentos::frmMensagemTEF;
        pagamentos::frmMensagemTEF = nullptr;
        pagamentos::TefGanchos() = ganchos;
    }

    void SetUp() override
    {
        Relogio::Definir(&relogio);
        std::filesystem::create_directories(CaminhoReal("C:\\Mervan"));
        shell::vCfg_TIPO_TEF = tipoTef;
        shell::vCfg_ACBrTipoTEF = false;
        shell::vCfg_LojaNum = 1;
        shell::vCfg_COPIAS_TEF = 1;
        shell::vCfg_IF = 1;
        shell::vLojaPar_FrenteDeCaixa_TefApiCappta[1] = false;
        relogio.AoDormir = [this](int) {
            if (ligado)
                gerenciador.Atender();
            if (AoPausar)
                AoPausar();
        };
        EcfLigar();
        tela.Form = &principal.principal;
        tela.FocarValor = [this] { ++focado; };
        tela.LimparValor = [this] { ++limpo; };
        tela.Fechar = [this] { ++fechado; };
    }
    void TearDown() override
    {
        relogio.AoDormir = nullptr;
        Relogio::Definir(nullptr);
    }

    // The main form's client, as both screens take it.
    pagamentos::TTefDedicado& Tef() { return pagamentos::Tef_DedicadoDoPrincipal(); }
    void Executar(pagamentos::TTefConsultaTipo pTipo, Currency pValor)
    {
        pagamentos::TTefConsulta(pTipo, Tef(), tela).Executar(pValor);
    }

    Linhas Operacoes() const
    {
        Linhas ops;
        for (const auto& p : gerenciador.Pedidos())
            ops.push_back(p.Campo("000-000"));
        return ops;
    }
    const GerenciadorTefFalso::Pedido& Pedido(const std::string& operacao) const
    {
        for (const auto& p : gerenciador.Pedidos())
            if (p.Campo("000-000") == operacao)
                return p;
        throw std::runtime_error("no request " + operacao);
    }
    static bool Existe(const std::string& w) { return FileExists(w); }
    // Taken by the manager, never acknowledged.
    static GerenciadorTefFalso::Resposta SemConfirmar() { return {true, false, {}, {}}; }

    // The hooks over the emulator. Before each line AntesDaLinha(n) runs with the line's count from 1 (to script
    // the printer's faults); Conferir answers the check before a line.
    void EcfLigar()
    {
        pagamentos::TTefGanchos& g = pagamentos::TefGanchos();
        g.Ecf_FecharRelatorio = [this] { return Rodar([] { ImpressoraFiscal_Emulador().FechaRelatorio(); }); };
        g.Ecf_AbrirRelatorioGerencial = [this] {
            return Rodar([] { ImpressoraFiscal_Emulador().AbreRelatorioGerencial(1); });
        };
        g.Ecf_LinhaRelatorioGerencial = [this](const std::string& l) {
            if (AntesDaLinha)
                AntesDaLinha(++linhasTentadas);
            return Rodar([&] { ImpressoraFiscal_Emulador().LinhaRelatorioGerencial(l, 0); });
        };
        g.Ecf_Retorno = [this] { return retorno; };
        g.Ecf_RetornoConferirMsg = [this](TForm*, bool) {
            ++conferencias;
            return !Conferir || Conferir();
        };
        g.Ecf_StatusTexto = [this] {
            std::string s = status;
            status.clear();
            return s;
        };
    }
    int Rodar(const std::function<void()>& f)
    {
        try {
            f();
            retorno = 1;
        } catch (const EImpressoraFiscal& e) {
            retorno = 0;
            status = e.Message() + "\r";
        }
        return retorno;
    }

    pagamentos::TTefGanchos ganchos;
    int tipoTef;
    PrincipalDoPrograma principal;
    RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(10, 0, 0)};
    GerenciadorTefFalso gerenciador;
    GravadorMensagens gravador;
    TImpressoraFiscalEmuladorEscopo ecf;
    bool ligado = true;
    std::function<void()> AoPausar;
    std::function<void(int)> AntesDaLinha;
    std::function<bool()> Conferir;
    int retorno = 1, linhasTentadas = 0, conferencias = 0;
    std::string status;
    pagamentos::TTefConsultaTela tela;
    int focado = 0, limpo = 0, fechado = 0;
};
