// uBibliotecaImagens.h - image repository: icons, logos and the colour roles of fields; one instance, made by the program block at start and kept to the end.
#pragma once
#include "core/uBibliotecaImagensVariaveis.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

class TDataSet;
class TImage;
class TPanel;
class TDBGrid;
class TListView;
class TSpeedButton;
class TBitBtn;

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
    // Each control of the list right after the one before it.
    static void AlinhaProxObjLeftA(const std::vector<TControl*>& pObjList);
    // The first control at the right end of its parent, each next one just left of the one before it; the
    // vertical positions stay.
    static void AlinhaProxObjRight(const std::vector<TControl*>& pObjList);
    // The vertical twin of AlinhaProxObjLeft, without the extra pixel: panels, group boxes, speed and bit
    // buttons, bevels and images.
    static void AlinhaProxObjTop(TControl* pObjAnterior, TControl* pObjProximo);

    // Tiles the watermark logo over the main form; the logo comes with the repository's pictures, until then
    // nothing is drawn.
    void MarcaDaguaPrincipal(TForm* pForm);

    // The panels whose colours are the program's colour roles.
    TPanel* PnlCor_CampoObrigatorio;
    TPanel* PnlCor_CampoNormal;
    TPanel* PnlCor_CampoConsulta;
    TPanel* PnlCor_Title;
    TPanel* PnlCor_TitleSel;
    TPanel* PnlCor_PedidoDeCompra_Pendente;
    TPanel* PnlCor_PedidoDeCompra_Parcial;
    TPanel* PnlCor_PedidoDeCompra_Atendido;

    // The panel of a role (letter case ignored); nullptr for a name that is no role.
    TPanel* PainelDoPapel(const std::string& pPapel) const;
};

extern TBibliotecaImagens* BibliotecaImagens;

// Colour roles: "CampoObrigatorio", "CampoNormal", "CampoConsulta", "Titulo", "TituloSel",
// "PedidoDeCompraPendente", "PedidoDeCompraParcial", "PedidoDeCompraAtendido", letter case ignored; any
// other name gives 0 (black).
TColor CorFundoPapel(const std::string& pPapel);
TColor CorFontePapel(const std::string& pPapel);
TColor CorDoPapel(const std::string& pPapel, bool pFonte);
TColor CorDoPainel(TPanel* pPainel, bool pFonte);

// The role's colours on a control that paints its own background.
void AplicaPapelPainel(TControl* pControle, const std::string& pPapel);
// The role's colours by control class: input fields and group boxes take both, pickers, check boxes,
// radio buttons and data-aware radio groups the font colour only; another class gets the information box.
void AplicaPapelNoControle(TControl* pControle, const std::string& pPapel);

void FormataTituloGrid(TDBGrid* pGrid);
void FormataTituloGrids(const std::vector<TDBGrid*>& pGrids);
void FormataTituloPainel(TControl* pControle);
void FormataTituloPaineis(const std::vector<TControl*>& pControles);
void FormataListView(TListView* pListView);

// The role of a field's state: disabled "CampoConsulta", required code 1 "CampoObrigatorio", else
// "CampoNormal".
std::string PapelDoEstado(bool pHabilitado, int pObrigatorio);
// Enables or disables an input field and colours it by its state; another class gets the information box.
void EstadoCampo(TControl* pControle, bool pHabilitado, int pObrigatorio);
// A field wrapped in a panel: the panel takes the enabled state (the field stays enabled); with pAjustar
// the panel loses its outer bevel and the field fills its width.
void EstadoCampoNoPainelAjusta(TPanel* pPainel, TControl* pControle, bool pHabilitado, bool pAjustar,
                               int pObrigatorio);
void EstadoCampoNoPainel(TPanel* pPainel, TControl* pControle, bool pHabilitado, int pObrigatorio);
// The panel takes the enabled state, every control the colours of it; the controls' own Enabled stays.
void EstadoCamposNoPainel(TPanel* pPainel, const std::vector<TControl*>& pControles, bool pHabilitado,
                          int pObrigatorio);

// The DataField of a data-aware control; another class gets the information box and false.
bool CampoDoControle(TControl* pControle, std::string& pCampo);
// Whether the dataset field behind a data-aware control is Required; a blank field name, a control without
// data source or dataset, or a name the dataset lacks count as not required. False for a class not accepted.
bool CampoObrigatorioPeloBanco(TControl* pControle, bool& pObrigatorio);
void EstadoCampoPeloBanco(TControl* pControle, bool pHabilitado);
void EstadoCamposPeloBanco(const std::vector<TControl*>& pControles, bool pHabilitado);
void EstadoCampoNoPainelPeloBanco(TPanel* pPainel, TControl* pControle, bool pHabilitado, bool pAjustar);
// Data-aware check boxes and radio groups only take the enabled state; the other controls take the colours.
void EstadoCamposNoPainelPeloBanco(TPanel* pPainel, const std::vector<TControl*>& pControles, bool pHabilitado);

void BotoesPlanos(const std::vector<TSpeedButton*>& pBotoes, bool pPlano);

// Shows the current record's photo (a JPEG in a blob field) in the image: true when the record has one (an
// undecodable one shows the image-not-available picture). Without one: the error box with pAvisar, the
// image-not-available picture with pSubstituto, false. The photos come with the repository's pictures; until
// then nothing is shown.
bool FotoNoControle(TDataSet& pDataSet, const std::string& pCampo, TImage* pImage, bool pSubstituto, bool pAvisar);

// Loads the logo of the station's store, once at start-up; the logo comes with the repository's pictures, until
// then none is shown.
void CarregaLogoLoja();

} // namespace core
