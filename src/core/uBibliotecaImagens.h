// uBibliotecaImagens.h - image repository: icons, logos and the colour roles of fields; one instance, made by the program block at start and kept to the end.
#pragma once
#include "core/uBibliotecaImagensVariaveis.h"
#include "plataforma/vcl/Forms.h"
#include <memory>
#include <string>
#include <vector>

class TBitBtn;
class TBitmap;
class TDBGrid;
class TDataSet;
class TImage;
class TJPEGImage;
class TListView;
class TPanel;
class TQRImage;
class TSpeedButton;

namespace core {

class TBibliotecaImagens : public TForm {
public:
    explicit TBibliotecaImagens(TComponent* AOwner);
    ~TBibliotecaImagens() override;

    // The glyph count (1 or 2) of the picture last handed out by ImageDinamico; the button routines copy it.
    int vBotaoNumGlyphs = 1;

    // The bitmap of a catalogue picture: the repository's own, which callers copy and never free; nullptr for
    // a value outside the catalogue.
    TBitmap* ImageDinamico(TDovrNameImagem pNomeImagem);
    // The logo of a bank code ("001" ... "756", "CL"); any other code gives the watermark logo.
    TBitmap* ImageBancoLogo(const std::string& pBanco);
    // The button's glyph becomes a copy of the picture, with its glyph count.
    void ImageDinamicoIconeTBitBtn(TBitBtn* pBotao, TDovrNameImagem pNomeImagem);
    void ImageDinamicoIconeTSpeedButton(TSpeedButton* pBotao, TDovrNameImagem pNomeImagem);
    // The image's picture becomes a copy of the catalogue picture (each image of the list with the A form).
    void ImageDinamicoTImage(TImage* pImage, TDovrNameImagem pNomeImagem);
    void ImageDinamicoTImageA(const std::vector<TImage*>& pImages, TDovrNameImagem pNomeImagem);
    // The image control that holds a catalogue picture; nullptr outside the catalogue.
    TImage* ImagemDoCatalogo(TDovrNameImagem pNomeImagem) const;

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

    // Tiles the watermark logo over the main form (from its paint event).
    void MarcaDaguaPrincipal(TForm* pForm);

    // Shown where a photo cannot be read.
    TImage* Img_ImagemNaoDisponivel;
    // The store logo, loaded once at start-up by CarregaLogoLoja; visible when the store has one.
    TImage* img_Lojalogotipo;
    // The watermark logo, also the catalogue's LOGOTIPO_MARCADAGUA.
    TImage* img_pnl_logotipo_MarcaDagua;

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

private:
    void CriarImagens();
    std::vector<TImage*> m_catalogo;
};

// The catalogue name as the enumeration spells it ("REL_OK"); empty outside the catalogue.
std::string NomeDaImagem(TDovrNameImagem pNomeImagem);
// True for the ten pictures that carry the enabled and the disabled look side by side.
bool ImagemDeDoisGlifos(TDovrNameImagem pNomeImagem);

// The repository's button routines.
void IconeBotao(TSpeedButton* pBotao, TDovrNameImagem pNomeImagem);
void IconeBotoes(const std::vector<TSpeedButton*>& pBotoes, TDovrNameImagem pNomeImagem);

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

// Clears the image's picture; true.
bool LimpaImagem(TImage* pImage);
// Loads a picture file (a Windows path, any format the picture readers know): false when the file does not
// exist, or after the error box when it cannot be read.
bool ImagemCarregarArquivo(TImage* pImage, const std::string& pArquivo);

// Photos are JPEGs in a blob field of the current record.
// A new JPEG of the current record's photo for the caller; false when there is no record, the field is null,
// missing or no JPEG (the error box with pAvisar).
bool FotoDaQuery(TDataSet& pQuery, const std::string& pCampo, std::unique_ptr<TJPEGImage>& pFoto, bool pAvisar);
// Shows the current record's photo in the image: true when the record has one (an undecodable one shows the
// image-not-available picture). Without one: the error box with pAvisar, the image-not-available picture
// with pSubstituto, false.
bool FotoNoControle(TDataSet& pDataSet, const std::string& pCampo, TImage* pImage, bool pSubstituto, bool pAvisar);
// FotoNoControle without placeholder for an in-memory table; with pAjustar the picture is then fitted to the
// image's size. An undecodable photo shows the image-not-available picture and its record stays.
bool FotoDaVirtualTable(TDataSet& pTabela, const std::string& pCampo, TImage* pImage, bool pAjustar, bool pAvisar);
// The record's photo as the report image's picture (cleared when there is none); true.
bool FotoNoQRImage(TDataSet& pTabela, const std::string& pCampo, TQRImage* pImagem, bool pAjustar, bool pAvisar);

// Loads the logo of the station's store into img_Lojalogotipo, once at start-up.
void CarregaLogoLoja();
// The report image is enabled when the store has a logo, and then shows it fitted.
void LogoLojaNoRelatorio(TQRImage* pImagem);
// Tiles the image's picture over the form's client area, from the form's paint event.
void MarcaDaguaLadrilhar(TForm* pForm, TImage* pImage);

} // namespace core
