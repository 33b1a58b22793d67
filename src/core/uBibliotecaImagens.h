// uBibliotecaImagens.h - image repository: icons, logos and the colour roles of fields; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

class TDataSet;
class TImage;

namespace core {

class TBibliotecaImagens : public TForm {
public:
    explicit TBibliotecaImagens(TComponent* AOwner);
    ~TBibliotecaImagens() override;

    // Places pObjProximo right after pObjAnterior: the previous control's Left, plus its Width and one pixel
    // when it is visible. Only speed and bit buttons, panels, bevels, images, currency edits and data-aware
    // labels are placed; another class gets the error box (a previous one counts as Left 1, a next one is
    // not moved).
    static void AlinhaProxObjLeft(TControl* pObjAnterior, TControl* pObjProximo);
    // Tiles the watermark logo over the main form; the logo comes with the repository's pictures, until then
    // nothing is drawn.
    void MarcaDaguaPrincipal(TForm* pForm);
};

extern TBibliotecaImagens* BibliotecaImagens;

// Shows the current record's photo (a JPEG in a blob field) in the image: true when the record has one (an
// undecodable one shows the image-not-available picture). Without one: the error box with pAvisar, the
// image-not-available picture with pSubstituto, false. The photos come with the repository's pictures; until
// then nothing is shown.
bool FotoNoControle(TDataSet& pDataSet, const std::string& pCampo, TImage* pImage, bool pSubstituto, bool pAvisar);

// Loads the logo of the station's store, once at start-up; the logo comes with the repository's pictures, until
// then none is shown.
void CarregaLogoLoja();

} // namespace core
