// bibliotecaImagem.h - picture routines shared by screens and reports: conversions, fitting into a box,
// reduced copies of picture files, gradients and the store logo download.
#pragma once
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Graphics.h"
#include <cstddef>
#include <memory>
#include <string>

class TForm;
class TQRImage;
namespace web { class ClienteHttp; }

namespace core {

// Fit modes of the reduced copies.
enum : int { IMAGEM_AJUSTAR_DENTRO = 0, IMAGEM_AJUSTAR_COBRIR = 1 };

// Largest logo taken by CarregaLogoAnimado, downloaded or local.
constexpr std::size_t LOGO_TAMANHO_MAX = 5 * 1024 * 1024;

// A copy through a memory stream, then 4 bits per pixel and monochrome.
std::unique_ptr<TBitmap> BitmapMonocromatico(const TBitmap& pBitmap);
std::unique_ptr<TBitmap> JpegParaBitmap(const TJPEGImage& pJpeg);
// Writes the ".jpg" file as a ".bmp" beside it (its name in pArquivoBmp); another extension, letter case
// counted, gets the information box on pForm and false. A file that cannot be read raises.
bool JpegArquivoParaBmp(TForm* pForm, const std::string& pArquivo, std::string& pArquivoBmp);
// Fits the report image's picture inside it keeping its proportions: the picture is centred on a canvas of
// the image's shape, which the stretched image then shows whole.
void AjustaQRImage(TQRImage& pImagem);
// A new graphic of the class (none: of the source's class) holding the source stretched to the size.
std::unique_ptr<TGraphic> RedimensionaGrafico(const TGraphic& pGrafico, int pLargura, int pAltura,
                                              TGraphicClass pClasse = {});
// Reduces the image's picture to fit the box, keeping its proportions (a picture inside it stays); true.
bool ImagemAjustarAoTamanho(TImage* pImagem, int pLargura, int pAltura);
// The size of a W × H picture reduced for the box (TW, TH) in the mode; any other mode keeps it.
TPoint ImagemTamanhoAjustado(int pModo, int W, int H, int TW, int TH);
// Writes the reduced copy of the picture file (ImagemArquivoRedimensionar) and moves it onto pDestino; a blank
// destination leaves it under its "-M" name. False when the copy or the move fails.
bool GravaImagemRedimensionada(const std::string& pOrigem, const std::string& pDestino, int pModo, int pLargura,
                               int pAltura, TGraphicClass pClasse);
// Writes the reduced copy beside the source, "-M" before the extension (the source is never written). Only
// JPEG pictures: another class gets the information box and false. A file that cannot be read raises.
bool ImagemArquivoRedimensionar(const std::string& pOrigem, int pModo, int pLargura, int pAltura,
                                TGraphicClass pClasse);
// The name of the last reduced copy ImagemArquivoRedimensionar made.
std::string ImagemArquivoRedimensionadoNome();
// The graphic class of a lower-case extension without its dot; none for any other.
TGraphicClass ClasseGraficoPorExtensao(const std::string& pExtensao);

// Paints a gradient into the image's picture, sized to the control: top to bottom, or from the edges to
// the centre with centralizado. The colours are taken as plain RGB (system colours are not converted).
void PintaGradiente(TImage* imagem, TColor corInicial, TColor corFinal, bool centralizado);

// Shows the picture at pEndereco (an https:// address, a file:// URL or a local file) in the image; a ".gif"
// animates in the GIF the image holds. Any other address, a body over LOGO_TAMANHO_MAX or a picture that
// cannot be read leaves the image as it was. With pAjustar the image takes the picture's size, at most the
// screen's. The window stays alive under the wait panel while an HTTPS download waits. True once the download
// ran, false for an address refused or while another logo is being downloaded.
bool CarregaLogoAnimado(TForm* pForm, const std::string& pEndereco, TImage* pImagem, bool pAjustar);
// The client of those downloads: its time limits and trusted authorities.
web::ClienteHttp& LogoAnimado_Cliente();

} // namespace core
