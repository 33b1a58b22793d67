// bibliotecaSimples.cpp
#include "acompanhamento/bibliotecaSimples.h"
#include "core/biblioteca.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"

namespace acompanhamento {

namespace {

bool g_entradaBloqueada = false;

void ProcessarMensagens()
{
    if (Application)
        Application->ProcessMessages();
}

// The form disabled while the box is up, enabled and focused again however the box ends.
template <class F>
auto NoForm(TForm* pForm, F&& f) -> decltype(f())
{
    struct TVolta {
        TForm* form;
        ~TVolta()
        {
            if (!form)
                return;
            form->Enabled(true);
            if (form->CanFocus())
                form->SetFocus();
        }
    } volta{pForm};
    if (pForm)
        pForm->Enabled(false);
    return f();
}

} // namespace

bool Entrada_Bloqueada() { return g_entradaBloqueada; }

void Entrada_BloquearSimples(bool pBloquear)
{
    g_entradaBloqueada = pBloquear;
    if (Application)
        Application->BloquearEntrada(pBloquear);
}

void Msg_InformacaoSimples(const std::string& pTexto)
{
    const bool estava = g_entradaBloqueada;
    struct TVolta {
        bool estava;
        ~TVolta() { Entrada_BloquearSimples(estava); }
    } volta{estava};
    Entrada_BloquearSimples(false);
    ProcessarMensagens();
    MessageBox(pTexto, "Mervan", MB_ICONINFORMATION | MB_OK);
}

void Msg_InformacaoFormSimples(TForm* pForm, const std::string& pTexto)
{
    NoForm(pForm, [&] { Msg_InformacaoSimples(pTexto); });
}

void Msg_ErroSimples(const std::string& pTexto)
{
    ProcessarMensagens();
    MessageBox(pTexto, "Erro", MB_ICONERROR | MB_OK);
}

void Msg_ErroFormSimples(TForm* pForm, const std::string& pTexto)
{
    NoForm(pForm, [&] { Msg_ErroSimples(pTexto); });
}

bool Msg_ConfirmacaoSimples(const std::string& pTexto, bool pPadraoNao)
{
    const bool estava = g_entradaBloqueada;
    Entrada_BloquearSimples(false);
    ProcessarMensagens();
    // A box that fails answered nothing: the block stays off, as after a no.
    const bool sim =
        MessageBox(pTexto, "Confirmação", MB_YESNO | MB_ICONQUESTION | (pPadraoNao ? MB_DEFBUTTON2 : MB_DEFBUTTON1)) ==
        IDYES;
    if (estava && sim)
        Entrada_BloquearSimples(true);
    return sim;
}

bool Msg_ConfirmacaoFormSimples(TForm* pForm, const std::string& pTexto, bool pPadraoNao)
{
    return NoForm(pForm, [&] { return Msg_ConfirmacaoSimples(pTexto, pPadraoNao); });
}

void Form_CriarUmaVez_Com(TForm*& pForm, const std::function<TForm*()>& pCriar)
{
    if (pForm)
        return;
    try {
        pForm = pCriar();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        MessageBox(cMsgErroCriacaoTela, "Erro", MB_ICONERROR | MB_OK);
        Abort();
    }
}

TDateTime Data_Hoje() { return Date(); }

TDateTime Data_SemHora(TDateTime pDataHora)
{
    const TDataPartes p = DecodeDate(pDataHora);
    return EncodeDate(p.ano, p.mes, p.dia);
}

std::string Pedido_ChaveAnoHoje() { return core::Pedido_ChaveAnoDe(Data_Hoje()); }

std::string Pedido_ChaveDiaDoAnoHoje() { return core::Pedido_ChaveDiaDoAnoDe(Data_Hoje()); }

std::string Texto_ZerosEsquerda(const std::string& pTexto, int pTamanho)
{
    std::string t = Trim(pTexto);
    if (int(t.size()) < pTamanho)
        t.insert(0, size_t(pTamanho) - t.size(), '0');
    return t;
}

bool Impressora_Existe(const std::string&) { return true; }

} // namespace acompanhamento
