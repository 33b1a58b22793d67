// ACBrTEFDEmulador.cpp
#include "plataforma/dispositivos/ACBrTEFDEmulador.h"
#include "plataforma/sistema/Relogio.h"

namespace {
constexpr int kTurnoEmuladorMs = 100;
constexpr int mrYes = 6;
}

TACBrTEFDEmulador::Passo TACBrTEFDEmulador::Msg(TACBrTEFDOperacaoMensagem opm, std::string texto)
{
    Passo p;
    p.tipo = Passo::Mensagem;
    p.opm = opm;
    p.texto = std::move(texto);
    return p;
}

TACBrTEFDEmulador::Passo TACBrTEFDEmulador::Menu(std::string titulo, std::vector<std::string> opcoes)
{
    Passo p;
    p.tipo = Passo::Menu;
    p.texto = std::move(titulo);
    p.opcoes = std::move(opcoes);
    return p;
}

TACBrTEFDEmulador::Passo TACBrTEFDEmulador::Campo(std::string titulo, int minimo, int maximo,
                                                  TACBrTEFDCliSiTefTipoCampo tipo, std::string resposta)
{
    Passo p;
    p.tipo = Passo::Campo;
    p.texto = std::move(titulo);
    p.minimo = minimo;
    p.maximo = maximo;
    p.campo = tipo;
    p.resposta = std::move(resposta);
    return p;
}

TACBrTEFDEmulador::Passo TACBrTEFDEmulador::QR(std::string dados)
{
    Passo p;
    p.tipo = Passo::QRCode;
    p.texto = std::move(dados);
    return p;
}

TACBrTEFDEmulador::Passo TACBrTEFDEmulador::Cartao(int voltas)
{
    Passo p;
    p.tipo = Passo::AguardaCartao;
    p.voltas = voltas;
    return p;
}

TACBrTEFDEmulador::Passo TACBrTEFDEmulador::PinPadPasso(TACBrTEFDPayGoWebPinPad op, int voltas)
{
    Passo p;
    p.tipo = Passo::PinPad;
    p.pinpad = op;
    p.voltas = voltas;
    return p;
}

TACBrTEFDEmulador::Passo TACBrTEFDEmulador::Pergunta(std::string texto)
{
    Passo p;
    p.tipo = Passo::Pergunta;
    p.texto = std::move(texto);
    return p;
}

TACBrTEFDEmulador::Script TACBrTEFDEmulador::Aprovada(TACBrTEFDResposta resp, std::vector<Passo> passos)
{
    Script s;
    s.passos = std::move(passos);
    s.resp = std::move(resp);
    return s;
}

TACBrTEFDEmulador::Script TACBrTEFDEmulador::Recusada(std::string mensagem, std::vector<Passo> passos)
{
    Script s;
    s.passos = std::move(passos);
    s.aprovar = false;
    s.recusa = std::move(mensagem);
    return s;
}

bool TACBrTEFDEmulador::Rodar(TACBrTEFD& t, TACBrTEFDTipo gp, const Script& s)
{
    size_t inicioMenu = 0;
    bool temMenu = false;
    bool qrMostrado = false;
    int voltas = 0;
    for (size_t i = 0; i < s.passos.size(); ++i) {
        const Passo& p = s.passos[i];
        Resposta r;
        r.titulo = p.texto;
        switch (p.tipo) {
        case Passo::Mensagem:
            t.ExibirMsg(p.opm, p.texto);
            continue;
        case Passo::MensagemPinPad:
            if (gp == gpPayGoWeb && t.TEFPayGoWeb.OnExibeMensagem)
                t.TEFPayGoWeb.OnExibeMensagem(p.texto, 0, 0);
            continue;
        case Passo::Pergunta:
            r.item = t.ExibirMsg(opmYesNo, p.texto);
            m_respostas.push_back(r);
            if (r.item != mrYes)
                return false;
            continue;
        case Passo::QRCode:
            qrMostrado = !p.texto.empty();
            if (t.OnExibeQRCode)
                t.OnExibeQRCode(p.texto);
            continue;
        case Passo::Menu: {
            if (!temMenu) {
                temMenu = true;
                inicioMenu = i;
            }
            r.item = -1;
            if (gp == gpCliSiTef && t.TEFCliSiTef.OnExibeMenu) {
                t.TEFCliSiTef.OnExibeMenu(p.texto, p.opcoes, r.item, r.voltar);
            } else if (gp == gpPayGoWeb && t.TEFPayGoWeb.OnExibeMenu) {
                r.item = 0;
                t.TEFPayGoWeb.OnExibeMenu(p.texto, p.opcoes, r.item, r.cancelado);
            } else {
                r.item = 0;  // a menu nobody answers takes its first option
            }
            m_respostas.push_back(r);
            if (r.voltar) {
                if (++voltas > 20)
                    return false;
                i = inicioMenu - 1;
                continue;
            }
            if (r.cancelado || r.item < 0 || r.item >= int(p.opcoes.size()))
                return false;
            continue;
        }
        case Passo::Campo: {
            r.resposta = p.resposta;
            r.digitado = true;
            if (gp == gpCliSiTef && t.TEFCliSiTef.OnObtemCampo) {
                r.digitado = false;
                t.TEFCliSiTef.OnObtemCampo(p.texto, p.minimo, p.maximo, 0, p.campo, r.resposta, r.digitado, r.voltar);
            } else if (gp == gpPayGoWeb && t.TEFPayGoWeb.OnObtemCampo) {
                bool validado = true;
                t.TEFPayGoWeb.OnObtemCampo(p.texto, r.resposta, validado, r.cancelado);
                r.digitado = validado && !r.cancelado;
            }
            m_respostas.push_back(r);
            // Titles only: a field may hold a password.
            t.GravarLog("ObtemCampo: " + p.texto);
            if (r.voltar && temMenu) {
                if (++voltas > 20)
                    return false;
                i = inicioMenu - 1;
                continue;
            }
            if (!r.digitado && !r.voltar)
                return false;
            continue;
        }
        case Passo::AguardaCartao: {
            t.BloquearMouseTeclado(true);
            bool parar = false;
            for (int v = 0; v < p.voltas && !parar; ++v) {
                parar = t.AguardarTurno("23", p.voltas - v);
                if (!parar)
                    Sleep(kTurnoEmuladorMs);
            }
            if (t.TecladoBloqueado())
                t.BloquearMouseTeclado(false);
            if (parar) {
                r.cancelado = true;
                m_respostas.push_back(r);
                return false;
            }
            continue;
        }
        case Passo::PinPad: {
            bool cancelar = false;
            for (int v = 0; v < p.voltas && !cancelar; ++v) {
                if (t.TEFPayGoWeb.OnAguardaPinPad)
                    t.TEFPayGoWeb.OnAguardaPinPad(p.pinpad, cancelar);
                if (!cancelar)
                    Sleep(kTurnoEmuladorMs);
            }
            if (cancelar) {
                r.cancelado = true;
                m_respostas.push_back(r);
                return false;
            }
            continue;
        }
        }
    }
    if (qrMostrado && t.OnExibeQRCode)
        t.OnExibeQRCode("");
    return true;
}

bool TACBrTEFDEmulador::Executar(TACBrTEFD& pTEF, TACBrTEFDTipo pGP, const std::string& pHeader, double pValor,
                                 TACBrTEFDResposta& pResp)
{
    Chamada c;
    c.header = pHeader;
    c.valor = pValor;
    c.operacaoCRT = pTEF.TEFCliSiTef.OperacaoCRT;
    c.restricoes = pTEF.TEFCliSiTef.Restricoes;
    c.parametros = pTEF.TEFPayGoWeb.ParametrosAdicionais;
    c.nsu = pResp.NSU;
    if (!Ligado) {
        m_chamadas.push_back(c);
        if (pHeader == "ATV" || pHeader == "CNF" || pHeader == "NCN")
            return false;
        pTEF.ExibirMsg(opmOK, "Gerenciador TEF não disponível nesta estação");
        return false;
    }
    const bool transacao = pHeader == "CRT" || pHeader == "CHQ" || pHeader == "ADM";
    auto it = m_roteiros.find(pHeader);
    if (it == m_roteiros.end() || it->second.empty()) {
        c.aprovada = !transacao;
        m_chamadas.push_back(c);
        if (transacao)
            pTEF.ExibirMsg(opmOK, "Transacao Negada");
        return c.aprovada;
    }
    const Script s = it->second.front();
    it->second.pop_front();
    if (transacao) {
        TACBrTEFDReq req;
        req.Header = pHeader;
        pTEF.AntesFinalizarRequisicao(req);
    }
    const bool seguiu = Rodar(pTEF, pGP, s);
    c.aprovada = seguiu && s.aprovar;
    m_chamadas.push_back(c);
    if (!seguiu) {
        if (transacao)
            pTEF.ExibirMsg(opmOK, "Operacao Cancelada");
        return false;
    }
    if (!s.aprovar) {
        if (transacao)
            pTEF.ExibirMsg(opmOK, s.recusa);
        return false;
    }
    if (transacao) {
        const std::string header = pResp.Header, doc = pResp.DocumentoVinculado;
        pResp = s.resp;
        pResp.Header = header;
        pResp.DocumentoVinculado = doc;
        if (pResp.ValorTotal == 0)
            pResp.ValorTotal = pValor;
        if (pResp.ValorOriginal == 0)
            pResp.ValorOriginal = pValor;
        pResp.StatusTransacao = '0';
    }
    return true;
}

std::vector<TACBrTEFDResposta> TACBrTEFDEmulador::Pendentes(TACBrTEFDTipo)
{
    return Ligado ? m_pendentes : std::vector<TACBrTEFDResposta>{};
}

bool TACBrTEFDEmulador::ObtemDadoPinPadDiretoEx(TACBrTEFDTipo, int, const std::string&, const std::string&,
                                                std::string& pDado)
{
    if (!Ligado || m_dadosPinPad.empty())
        return false;
    pDado = m_dadosPinPad.front();
    m_dadosPinPad.pop_front();
    return true;
}

void TACBrTEFDEmulador::ResolverPendente(TACBrTEFDTipo, const TACBrTEFDResposta& pResp, int pStatus)
{
    m_resolvidas.push_back({pResp.NSU, pStatus});
    for (auto it = m_pendentes.begin(); it != m_pendentes.end(); ++it)
        if (it->NSU == pResp.NSU) {
            m_pendentes.erase(it);
            break;
        }
}
