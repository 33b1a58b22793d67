// bibliotecaSimples.h - the follow-up program's own message boxes, form creation and date routines: it has no
// message dialog of the sales program and no working date, so its boxes are plain ones that respect the input
// block, and its dates are the computer's.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace acompanhamento {

inline constexpr const char* cMsgErroCriacaoTela =
    "Ocorreu um erro na criação de uma tela, caso esse erro continue\rinformar equipe de suporte!";

// The input-blocked state, set by Entrada_BloquearSimples.
bool Entrada_Bloqueada();
// Records the flag as the blocked state and blocks (or frees) the input with it.
void Entrada_BloquearSimples(bool pBloquear);

// Plain boxes: "Mervan" information, "Erro" error, "Confirmação" question.
void Msg_InformacaoSimples(const std::string& pTexto);
void Msg_InformacaoFormSimples(TForm* pForm, const std::string& pTexto);
void Msg_ErroSimples(const std::string& pTexto);
void Msg_ErroFormSimples(TForm* pForm, const std::string& pTexto);
// True for Yes; with pPadraoNao the No button is the default.
bool Msg_ConfirmacaoSimples(const std::string& pTexto, bool pPadraoNao);
bool Msg_ConfirmacaoFormSimples(TForm* pForm, const std::string& pTexto, bool pPadraoNao = false);

// Creates the form into the variable when it holds none; a creation that throws shows cMsgErroCriacaoTela and
// aborts the user action silently (EAbort).
void Form_CriarUmaVez_Com(TForm*& pForm, const std::function<TForm*()>& pCriar);
template <class F>
void Form_CriarUmaVez(F*& pForm)
{
    if (pForm)
        return;
    TForm* f = nullptr;
    Form_CriarUmaVez_Com(f, [] { return static_cast<TForm*>(new F(Application)); });
    pForm = static_cast<F*>(f);
}

// The computer's date (the clock in force), its date part, the day key parts of an order number.
TDateTime Data_Hoje();
TDateTime Data_SemHora(TDateTime pDataHora);
std::string Pedido_ChaveAnoHoje();
std::string Pedido_ChaveDiaDoAnoHoje();
// The trimmed text left-padded with "0" to the length; a longer one whole.
std::string Texto_ZerosEsquerda(const std::string& pTexto, int pTamanho);
// There is no printer check here: every printer is taken as present.
bool Impressora_Existe(const std::string& pImpressora);

} // namespace acompanhamento
