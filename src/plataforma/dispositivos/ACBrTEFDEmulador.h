// ACBrTEFDEmulador.h - the emulator of the managers reached through a vendor library (Client SiTef, VeSPague,
// PayGo Web): a script per operation says what the manager asks (messages, menus, fields, QR codes, card
// waits, pin-pad steps, questions) and whether it approves; the emulator asks through the component's events
// and records every answer, confirmation and undo.
//
//   TACBrTEFDEmulador emu;
//   emu.Roteiro("CRT", TACBrTEFDEmulador::Aprovada(resp, {TACBrTEFDEmulador::Menu("Selecione Cartao", {...})}));
//   tef.DefinirAPI(&emu);
//
// An operation without a script: ATV, CNF and NCN are taken, transactions refused. Off (Ligado false, as the
// component's own instance starts): ATV raises and every transaction is refused, as with no library installed.
#pragma once
#include "plataforma/dispositivos/ACBrTEFD.h"
#include <deque>
#include <map>
#include <string>
#include <vector>

class TACBrTEFDEmulador : public TACBrTEFDAPI {
public:
    struct Passo {
        enum Tipo { Mensagem, MensagemPinPad, Menu, Campo, QRCode, AguardaCartao, PinPad, Pergunta } tipo = Mensagem;
        TACBrTEFDOperacaoMensagem opm = opmOK;
        std::string texto;                  // message, title, QR data
        std::vector<std::string> opcoes;    // menu options
        int minimo = 0, maximo = 0;         // field lengths
        TACBrTEFDCliSiTefTipoCampo campo = tcString;
        std::string resposta;               // a field's answer as the manager proposes it
        int voltas = 1;                     // card wait turns
        TACBrTEFDPayGoWebPinPad pinpad = ppGetCard;
    };
    struct Script {
        std::vector<Passo> passos;
        bool aprovar = true;
        TACBrTEFDResposta resp;                 // the approved response
        std::string recusa = "Transacao Negada";
    };
    // What the program answered to one step.
    struct Resposta {
        std::string titulo;
        std::string resposta;
        int item = -1;
        bool digitado = false, voltar = false, cancelado = false;
    };
    // One operation as the emulator received it.
    struct Chamada {
        std::string header;
        double valor = 0;
        int operacaoCRT = 0;
        std::string restricoes;
        std::map<int, std::string> parametros;
        std::string nsu;  // CNF and NCN
        bool aprovada = false;
    };

    static Passo Msg(TACBrTEFDOperacaoMensagem opm, std::string texto);
    static Passo Menu(std::string titulo, std::vector<std::string> opcoes);
    static Passo Campo(std::string titulo, int minimo, int maximo, TACBrTEFDCliSiTefTipoCampo tipo = tcString,
                       std::string resposta = {});
    static Passo QR(std::string dados);
    static Passo Cartao(int voltas);
    static Passo PinPadPasso(TACBrTEFDPayGoWebPinPad op, int voltas = 1);
    static Passo Pergunta(std::string texto);
    static Script Aprovada(TACBrTEFDResposta resp, std::vector<Passo> passos = {});
    static Script Recusada(std::string mensagem, std::vector<Passo> passos = {});

    bool Ligado = true;

    void Roteiro(const std::string& header, Script s) { m_roteiros[header].push_back(std::move(s)); }
    // A transaction left open in the manager by an earlier run.
    void AdicionarPendente(TACBrTEFDResposta r) { m_pendentes.push_back(std::move(r)); }
    // What the customer types on the pin-pad at the next direct reads, in order.
    void DadoPinPad(std::string dado) { m_dadosPinPad.push_back(std::move(dado)); }

    bool Executar(TACBrTEFD& pTEF, TACBrTEFDTipo pGP, const std::string& pHeader, double pValor,
                  TACBrTEFDResposta& pResp) override;
    std::vector<TACBrTEFDResposta> Pendentes(TACBrTEFDTipo pGP) override;
    void ResolverPendente(TACBrTEFDTipo pGP, const TACBrTEFDResposta& pResp, int pStatus) override;
    bool ObtemDadoPinPadDiretoEx(TACBrTEFDTipo pGP, int pTipoDocumento, const std::string& pChave,
                                 const std::string& pIdentificador, std::string& pDado) override;

    const std::vector<Chamada>& Chamadas() const { return m_chamadas; }
    const std::vector<Resposta>& Respostas() const { return m_respostas; }
    // NSU and status of each pending transaction resolved at start.
    const std::vector<std::pair<std::string, int>>& Resolvidas() const { return m_resolvidas; }

private:
    // False when the program gave up (the operation is cancelled).
    bool Rodar(TACBrTEFD& pTEF, TACBrTEFDTipo pGP, const Script& s);
    std::map<std::string, std::deque<Script>> m_roteiros;
    std::vector<Chamada> m_chamadas;
    std::vector<Resposta> m_respostas;
    std::vector<TACBrTEFDResposta> m_pendentes;
    std::deque<std::string> m_dadosPinPad;
    std::vector<std::pair<std::string, int>> m_resolvidas;
};
