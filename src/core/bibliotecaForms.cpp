#include "core/bibliotecaForms.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Dialogs.h"
#include <memory>

namespace core {

namespace detalhe {

void Form_CriarComTentativas(const std::function<void()>& criar, const std::function<bool()>& atribuido,
                             int tentativas)
{
    for (;;) {
        if (atribuido())
            return;
        try {
            criar();
            return;
        } catch (const std::exception&) {
            // A passing failure (resources, a busy database) usually clears after a short pause.
            if (tentativas > 0) {
                --tentativas;
                Sleep(cForm_PausaTentativaMs);
                continue;
            }
        }
        MessageBox("Ocorreu um erro na criação de uma tela, caso esse erro continue\rinformar equipe de suporte!",
                   Application->Title(), MB_OK | MB_ICONERROR);
        Abort();
    }
}

} // namespace detalhe

namespace {

// A faint dark layer over the whole screen, behind the dialog.
std::unique_ptr<TForm> NovaSombra()
{
    auto s = std::make_unique<TForm>(nullptr);
    s->Name("frmSombra");
    s->BorderStyle(bsNone);
    s->Align(alClient);
    s->Color(clBlack);
    s->AlphaBlend(true);
    s->AlphaBlendValue(20);
    return s;
}

} // namespace

int MostraModal(TForm* chamador, TForm* form, bool sombra)
{
    if (!form)
        return mrNone;
    // Taken before the caller is disabled: the toolkit takes the focus off a disabled window's controls.
    TFocoGuardado foco(chamador);
    if (chamador)
        chamador->Enabled(false);
    std::unique_ptr<TForm> camada;
    auto restaurar = [&] {
        if (chamador)
            chamador->Enabled(true);
        if (camada) {
            camada->Close();
            camada.reset();
        }
        Application->ProcessMessages();
        if (chamador && chamador->Showing())
            chamador->BringToFront();
        else
            Application->BringToFront();
        // The next key goes where the last one went before the form came up.
        foco.Restaurar();
    };
    int resultado = mrNone;
    try {
        if (sombra) {
            camada = NovaSombra();
            camada->Show();
        }
        Application->ProcessMessages();
        resultado = form->ShowModal();
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
    return resultado;
}

void FormVisivel(TForm* form, bool visivel)
{
    if (form)
        form->Visible(visivel);
}

void TrazJanelaParaFrente(TForm* janela)
{
    Application->ProcessMessages();
    if (janela)
        janela->BringToFront();
}

void TrazControleParaFrente(TControl* controle)
{
    if (controle && controle->Visible() && controle->Enabled())
        controle->BringToFront();
}

void FormDentroDaTela(TForm* form)
{
    if (!form)
        return;
    if (form->Left() < 0)
        form->Left(0);
    if (form->Top() < 0)
        form->Top(0);
    if (form->Left() + form->Width() > Screen->Width())
        form->Left(Screen->Width() - form->Width());
    if (form->Top() + form->Height() > Screen->Height())
        form->Top(Screen->Height() - form->Height());
}

void CentralizaFormNaTela(TForm* form)
{
    if (!form)
        return;
    form->Top((Screen->Height() - form->Height()) / 2);
    form->Left((Screen->Width() - form->Width()) / 2);
}

void CentralizaFormNoMonitor(TForm* form)
{
    if (!form)
        return;
    const TRect area = form->AreaDeTrabalhoDoMonitor();
    form->Top(area.Top + (area.Height() - form->Height()) / 2);
    form->Left(area.Left + (area.Width() - form->Width()) / 2);
}

void CentralizaFormSobreForm(TForm* referencia, TForm* form)
{
    if (!referencia || !form)
        return;
    form->Top(referencia->Top() + referencia->Height() / 2 - form->Height() / 2);
    form->Left(referencia->Left() + referencia->Width() / 2 - form->Width() / 2);
}

void CentralizaControle(TWinControl* container, TControl* controle)
{
    if (!container || !controle)
        return;
    controle->Top(container->Height() / 2 - controle->Height() / 2);
    controle->Left(container->Width() / 2 - controle->Width() / 2);
}

void CentralizaEditNoPainel(TWinControl* painel, TControl* edit) { CentralizaControle(painel, edit); }

TControlesDesligados::TControlesDesligados(std::initializer_list<TControl*> pControles) : m_controles(pControles)
{
    for (TControl* c : m_controles)
        c->Enabled(false);
}

TControlesDesligados::~TControlesDesligados()
{
    for (TControl* c : m_controles)
        c->Enabled(true);
}

} // namespace core
