// bibliotecaEtiquetaImagem.h - product pictures for the label printer: one bit per pixel and its text form
// (rows of hexadecimal bytes), the cache of the product pictures met while products are looked up, the copy of
// a product row onto the label screen's product tab, and the report preview with the screen disabled.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBitmap;
class TDataSet;
class TForm;

namespace etiquetas {

// A new one-bit-per-pixel bitmap owned by the caller: empty (0 × 0) when the field is null; else the JPEG held
// in the field, decoded and converted by the graphics library's usual pixel-format conversion.
std::unique_ptr<TBitmap> Etiqueta_JpegParaBitmap1Bit(TDataSet& pQuery, const std::string& pCampoFoto);
// A group picture of Cad_Foto as the printer stores it: the JPEG's bytes through JpegParaBitmap and
// BitmapMonocromatico, written as a Windows bitmap. Empty for empty bytes or bytes that are no JPEG.
std::string Etiqueta_FotoDoGrupoBmp(const std::string& pJpeg);

// The pair joins the cache unless the code (letter case ignored) is already there: then the picture is dropped.
void Etiqueta_ImagemGuardar(const std::string& pCodigo, std::unique_ptr<TBitmap> pFoto);
// When the query's picture field is not null: the JPEG is shown in a temporary image control of the form
// (no placeholder, no warning), and its monochrome copy is cached under the code field's text.
void Etiqueta_FotoDoProdutoGuardar(TForm* pForm, TDataSet& pQuery, const std::string& pCampoCodigo,
                                   const std::string& pCampoFoto);
// "bytes per row,height," then, for each pixel row from the top, "\r\n" and its bytes as upper-case
// hexadecimal pairs; the highest bit is the leftmost pixel, 1 for black, the last byte filled with 0 bits.
std::string Etiqueta_BitmapParaTexto(const TBitmap& pFoto);
// The picture text of the code's cached picture; empty when the code is not cached.
std::string Etiqueta_ImagemTexto(const std::string& pCodigo);
// Empties the cache and releases its pictures.
void Etiqueta_ImagensLimpar();
// How many pictures the cache holds.
int Etiqueta_ImagensQuantidade();

// The cache: product codes and their pictures, one per code, in the order they were met.
struct TEtiquetaImagens {
    std::vector<std::string> Codigos;
    std::vector<std::shared_ptr<const TBitmap>> Fotos;
};
TEtiquetaImagens& Etiqueta_Imagens();

// The product tab of the label screen as Etiqueta_ProdutoParaTela fills it. Numero is read too: the grade
// number is set only when it is empty and the query returned exactly one row.
struct TEtiquetaProdutoTela {
    std::string Codigo, Numero, Refe, Descricao, Fornecedor, Cor, Grupo, GrupoTitulo, Marca, Colecao,
        MedidasEmbalagem, TabList;
};
// Copies the product query's current row into pTela (the description trimmed and filled with blanks to 80),
// then caches its picture (fields "CODPROD" and "FotoProduto") on the form.
void Etiqueta_ProdutoParaTela(TForm* pForm, TDataSet& pQuery, TEtiquetaProdutoTela& pTela);

// Disables the form, runs the preview (modal) and enables the form again, also when the preview raises (the
// error goes on to the caller).
void Etiqueta_RelatorioMostrar(TForm* pForm, const std::function<void()>& pMostrar);

} // namespace etiquetas
