// uBibliotecaImagens.cpp
#include "core/uBibliotecaImagens.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Mask.h"

namespace core {

TBibliotecaImagens* BibliotecaImagens = nullptr;

TBibliotecaImagens::TBibliotecaImagens(TComponent* AOwner) : TForm(AOwner)
{
    Name("BibliotecaImagens");
}

TBibliotecaImagens::~TBibliotecaImagens()
{
    if (BibliotecaImagens == this)
        BibliotecaImagens = nullptr;
}

namespace {

bool AlinhavelNaLinha(TControl* c)
{
    return dynamic_cast<TSpeedButton*>(c) || dynamic_cast<TBitBtn*>(c) || dynamic_cast<TPanel*>(c) ||
           dynamic_cast<TBevel*>(c) || dynamic_cast<TImage*>(c) || dynamic_cast<TCurrencyEdit*>(c) ||
           dynamic_cast<TDBText*>(c);
}

} // namespace

void TBibliotecaImagens::AlinhaProxObjLeft(TControl* pObjAnterior, TControl* pObjProximo)
{
    int esquerda = 1;
    if (AlinhavelNaLinha(pObjAnterior))
        esquerda = pObjAnterior->Left() + (pObjAnterior->Visible() ? pObjAnterior->Width() + 1 : 0);
    else
        Msg_Erro("Erro na função \"AlinhaProxObjLeft(ObjAnterior,X)\",\r\nObjeto não programado!", 500, 220);
    if (!AlinhavelNaLinha(pObjProximo)) {
        Msg_Erro("Erro na função \"AlinhaProxObjLeft(X,ObjProximo)\",\r\nObjeto não programado!", 500, 220);
        return;
    }
    pObjProximo->Left(esquerda);
}

void TBibliotecaImagens::MarcaDaguaPrincipal(TForm*)
{
}

void CarregaLogoLoja()
{
}

bool FotoNoControle(TDataSet&, const std::string&, TImage*, bool, bool)
{
    return false;
}

} // namespace core
