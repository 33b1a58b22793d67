// uBibliotecaImagens.cpp
#include "core/uBibliotecaImagens.h"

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

void CarregaLogoLoja()
{
}

} // namespace core
