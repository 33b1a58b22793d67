// bibliotecaEtiquetaImagem.cpp - product pictures for the label printer and their cache.
#include "etiquetas/bibliotecaEtiquetaImagem.h"
#include "core/bibliotecaImagem.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Graphics.h"
#include <QImage>

namespace etiquetas {

TEtiquetaImagens& Etiqueta_Imagens()
{
    static TEtiquetaImagens imagens;
    return imagens;
}

std::unique_ptr<TBitmap> Etiqueta_JpegParaBitmap1Bit(TDataSet& pQuery, const std::string& pCampoFoto)
{
    auto bitmap = std::make_unique<TBitmap>();
    std::unique_ptr<TJPEGImage> jpeg;
    // A picture that cannot be read is taken as no picture: a lookup is never stopped by it.
    if (!core::FotoDaQuery(pQuery, pCampoFoto, jpeg, false) || !jpeg)
        return bitmap;
    bitmap->Assign(jpeg.get());
    bitmap->PixelFormat(pf1bit);
    return bitmap;
}

std::string Etiqueta_FotoDoGrupoBmp(const std::string& pJpeg)
{
    if (pJpeg.empty())
        return {};
    TJPEGImage jpeg;
    try {
        jpeg.LoadFromBytes(pJpeg);
    } catch (const std::exception&) {
        return {};
    }
    const std::unique_ptr<TBitmap> bitmap = core::JpegParaBitmap(jpeg);
    const std::unique_ptr<TBitmap> mono = core::BitmapMonocromatico(*bitmap);
    return mono->SaveToBytes();
}

void Etiqueta_ImagemGuardar(const std::string& pCodigo, std::unique_ptr<TBitmap> pFoto)
{
    TEtiquetaImagens& cache = Etiqueta_Imagens();
    for (const std::string& codigo : cache.Codigos)
        if (SameText(codigo, pCodigo))
            return;
    cache.Codigos.push_back(pCodigo);
    cache.Fotos.emplace_back(std::move(pFoto));
}

void Etiqueta_FotoDoProdutoGuardar(TForm* pForm, TDataSet& pQuery, const std::string& pCampoCodigo,
                                   const std::string& pCampoFoto)
{
    TField* foto = pQuery.FindField(pCampoFoto);
    if (!pQuery.Active() || pQuery.IsEmpty() || !foto || foto->IsNull())
        return;
    {
        TImage imagem(pForm);
        core::FotoNoControle(pQuery, pCampoFoto, &imagem, false, false);
    }
    const std::string codigo = pQuery.FieldByName(pCampoCodigo).AsString();
    Etiqueta_ImagemGuardar(codigo, Etiqueta_JpegParaBitmap1Bit(pQuery, pCampoFoto));
}

std::string Etiqueta_BitmapParaTexto(const TBitmap& pFoto)
{
    const QImage& img = pFoto.Imagem();
    const int w = pFoto.Width(), h = pFoto.Height();
    const int bytesPorLinha = (w + 7) / 8;
    static const char hexa[] = "0123456789ABCDEF";
    std::string texto = std::to_string(bytesPorLinha) + "," + std::to_string(h) + ",";
    texto.reserve(texto.size() + size_t(h) * size_t(2 + 2 * bytesPorLinha));
    for (int y = 0; y < h; ++y) {
        texto += "\r\n";
        for (int b = 0; b < bytesPorLinha; ++b) {
            unsigned byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = b * 8 + bit;
                // Black is the colour value 0; any other pixel is white.
                if (x < w && (img.pixel(x, y) & 0xFFFFFFu) == 0)
                    byte |= 0x80u >> bit;
            }
            texto += hexa[byte >> 4];
            texto += hexa[byte & 0xF];
        }
    }
    return texto;
}

std::string Etiqueta_ImagemTexto(const std::string& pCodigo)
{
    const TEtiquetaImagens& cache = Etiqueta_Imagens();
    for (size_t i = 0; i < cache.Codigos.size(); ++i)
        if (SameText(cache.Codigos[i], pCodigo))
            return cache.Fotos[i] ? Etiqueta_BitmapParaTexto(*cache.Fotos[i]) : std::string();
    return {};
}

void Etiqueta_ImagensLimpar()
{
    TEtiquetaImagens& cache = Etiqueta_Imagens();
    cache.Codigos.clear();
    cache.Fotos.clear();
}

int Etiqueta_ImagensQuantidade()
{
    return int(Etiqueta_Imagens().Codigos.size());
}

void Etiqueta_ProdutoParaTela(TForm* pForm, TDataSet& pQuery, TEtiquetaProdutoTela& pTela)
{
    auto campo = [&pQuery](const char* nome) {
        TField* f = pQuery.FindField(nome);
        return f ? f->AsString() : std::string();
    };
    pTela.Codigo = campo("codprod");
    if (pTela.Numero.empty() && pQuery.RecordCount() == 1)
        pTela.Numero = campo("numero");
    pTela.Refe = campo("refe");
    pTela.Descricao = core::CompletaEspacosDireita(Trim(campo("descr")), 80);
    pTela.Fornecedor = campo("lkForn01_Nome");
    pTela.Cor = campo("lkProd01_Cor_Nome_Cor");
    pTela.Grupo = campo("Grupo");
    pTela.GrupoTitulo = campo("lkGrup01_Titulo");
    pTela.Marca = campo("lkProd01_Marca_Descr");
    pTela.Colecao = campo("lkProd01_Colecao_Descr");
    pTela.MedidasEmbalagem = campo("Embal");
    pTela.TabList = campo("lkTabList");
    Etiqueta_FotoDoProdutoGuardar(pForm, pQuery, "CODPROD", "FotoProduto");
}

void Etiqueta_RelatorioMostrar(TForm* pForm, const std::function<void()>& pMostrar)
{
    if (pForm)
        pForm->Enabled(false);
    try {
        if (pMostrar)
            pMostrar();
    } catch (...) {
        if (pForm)
            pForm->Enabled(true);
        throw;
    }
    if (pForm)
        pForm->Enabled(true);
}

} // namespace etiquetas
