// bibliotecaEtiquetaImagem.cpp - product pictures for the label printer and their cache.
#include "etiquetas/bibliotecaEtiquetaImagem.h"
#include "plataforma/vcl/Graphics.h"

namespace etiquetas {

std::unique_ptr<TBitmap> Etiqueta_JpegParaBitmap1Bit(TDataSet&, const std::string&) { return std::make_unique<TBitmap>(); }
std::unique_ptr<TBitmap> Etiqueta_JpegBytesParaBitmap1Bit(const std::string&) { return std::make_unique<TBitmap>(); }
void Etiqueta_ImagemGuardar(const std::string&, std::unique_ptr<TBitmap>) {}
void Etiqueta_FotoDoProdutoGuardar(TForm*, TDataSet&, const std::string&, const std::string&) {}
std::string Etiqueta_BitmapParaTexto(const TBitmap&) { return {}; }
std::string Etiqueta_ImagemTexto(const std::string&) { return {}; }
void Etiqueta_ImagensLimpar() {}
int Etiqueta_ImagensQuantidade() { return 0; }
void Etiqueta_ProdutoParaTela(TForm*, TDataSet&, TEtiquetaProdutoTela&) {}
void Etiqueta_RelatorioMostrar(TForm*, const std::function<void()>& pMostrar) { pMostrar(); }

} // namespace etiquetas
