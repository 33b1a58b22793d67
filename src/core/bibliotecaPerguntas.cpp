// bibliotecaPerguntas.cpp - the screen's answers: each call is the box routine it stands for.
#include "core/bibliotecaPerguntas.h"
#include "core/bibliotecaMensagens.h"

namespace core {

// With an owner, the owner's boxes: the form is disabled while the box is up and gets the keyboard back after it.
void TPerguntasCaixas::Informacao(const std::string& texto, TCaixa caixa)
{
    if (m_dono)
        Msg_InformacaoForm(m_dono, texto, caixa);
    else
        Msg_Informacao(texto, caixa);
}

void TPerguntasCaixas::Advertencia(const std::string& texto, TCaixa caixa)
{
    if (m_dono)
        Msg_AdvertenciaForm(m_dono, texto, caixa);
    else
        Msg_Advertencia(texto, caixa);
}

void TPerguntasCaixas::Erro(const std::string& texto, TCaixa caixa)
{
    if (m_dono)
        Msg_ErroForm(m_dono, texto, caixa);
    else
        Msg_Erro(texto, caixa);
}

bool TPerguntasCaixas::Confirmacao(const std::string& texto, TCaixa caixa)
{
    return Msg_Confirmacao(m_dono, texto, caixa);
}

bool TPerguntasCaixas::ConfirmacaoBase(const std::string& texto, bool pDefaultNao, bool pConfirmacao, TCaixa caixa)
{
    return Msg_ConfirmacaoBase(m_dono, texto, pDefaultNao, pConfirmacao, caixa);
}

bool TPerguntasCaixas::ConfirmacaoImpresso(const std::string& texto, TCaixa caixa)
{
    return Msg_ConfirmacaoImpresso(m_dono, texto, caixa);
}

TMyButtons TPerguntasCaixas::Personalizada(TDovrMsgDlgType tipo, const std::string& texto, TMyButtons padrao,
                                           const TDynamicMyButtons& botoes, const TDynamicStringArray& legendas,
                                           TCaixa caixa)
{
    return Msg_Personalizada(m_dono, tipo, texto, padrao, botoes, legendas, caixa);
}

} // namespace core
