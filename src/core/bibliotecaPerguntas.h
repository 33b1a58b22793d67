// bibliotecaPerguntas.h - how a rule, a save or a document road asks and tells the user without showing a box
// itself: the screen that runs it hands it a TPerguntas. A screen passes TPerguntasCaixas (its own boxes, the
// routines of bibliotecaMensagens.h, so the input block and the box sizes behave as on any screen); a program
// without screens logs through Mensagens_DestinoLog as ever. The calls mirror the box routines they replace,
// one for one, so a plain unit moves to it without changing what the user sees.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "core/uFrmMensagens.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace core {

class TPerguntas {
public:
    virtual ~TPerguntas() = default;
    virtual void Informacao(const std::string& texto, TCaixa caixa) = 0;
    virtual void Advertencia(const std::string& texto, TCaixa caixa) = 0;
    virtual void Erro(const std::string& texto, TCaixa caixa) = 0;
    // Sim and Não, Sim the default; true for Sim.
    virtual bool Confirmacao(const std::string& texto, TCaixa caixa) = 0;
    // pDefaultNao makes Não the default; pConfirmacao false makes it a delete confirmation.
    virtual bool ConfirmacaoBase(const std::string& texto, bool pDefaultNao, bool pConfirmacao, TCaixa caixa) = 0;
    // "Foi impresso comprovante?": true for Sim (and where nobody can answer).
    virtual bool ConfirmacaoImpresso(const std::string& texto, TCaixa caixa) = 0;
    virtual TMyButtons Personalizada(TDovrMsgDlgType tipo, const std::string& texto, TMyButtons padrao,
                                     const TDynamicMyButtons& botoes, const TDynamicStringArray& legendas,
                                     TCaixa caixa) = 0;
};

// The screen's side: the boxes of bibliotecaMensagens.h, owned by the form that runs the road (none is fine: the
// active window then owns them). With an owner, information, warning and error are the owner's boxes
// (Msg_InformacaoForm ...): the form is disabled while the box is up, then enabled and focused again.
class TPerguntasCaixas final : public TPerguntas {
public:
    explicit TPerguntasCaixas(TForm* dono = nullptr) : m_dono(dono) {}
    void Informacao(const std::string& texto, TCaixa caixa) override;
    void Advertencia(const std::string& texto, TCaixa caixa) override;
    void Erro(const std::string& texto, TCaixa caixa) override;
    bool Confirmacao(const std::string& texto, TCaixa caixa) override;
    bool ConfirmacaoBase(const std::string& texto, bool pDefaultNao, bool pConfirmacao, TCaixa caixa) override;
    bool ConfirmacaoImpresso(const std::string& texto, TCaixa caixa) override;
    TMyButtons Personalizada(TDovrMsgDlgType tipo, const std::string& texto, TMyButtons padrao,
                             const TDynamicMyButtons& botoes, const TDynamicStringArray& legendas,
                             TCaixa caixa) override;

private:
    TForm* m_dono;
};

} // namespace core
