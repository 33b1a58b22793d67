// FolhaEtiquetasA4.cpp
#include "plataforma/relatorios/FolhaEtiquetasA4.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/relatorios/QRPagina.h"

namespace {

constexpr double kFolhaA4MargemEsquerda = 4.5, kFolhaA4MargemTopo = 10.7, kFolhaA4Largura = 38.2, kFolhaA4Altura = 21.2, kFolhaA4EntreColunas = 2.0;
constexpr double kFolhaA4TextoX = 1.8, kFolhaA4TextoLargura = 36, kFolhaA4TextoAltura = 3.2, kFolhaA4BarrasTopo = 12.6, kFolhaA4BarrasAltura = 7,
                 kFolhaA4BarrasLargura = 34;
constexpr int kFolhaA4Fonte = 6;

QRectF FolhaEtiquetasA4_Mm(double x, double y, double l, double a)
{
    return QRectF(x * QR_UNIDADES_POR_MM, y * QR_UNIDADES_POR_MM, l * QR_UNIDADES_POR_MM, a * QR_UNIDADES_POR_MM);
}

} // namespace

TFolhaEtiquetasA4::TFolhaEtiquetasA4(TComponent* AOwner) : TQRRelatorioBase(AOwner)
{
    ReportTitle("Etiquetas");
}

void TFolhaEtiquetasA4::Prepare()
{
    m_documento = TQRDocumento{};
    m_documento.Titulo = ReportTitle();
    const int porPagina = cColunas * cLinhas;
    for (size_t i = 0; i < m_etiquetas.size(); ++i) {
        if (i % size_t(porPagina) == 0)
            m_documento.Paginas.emplace_back();
        TQRPagina& pagina = m_documento.Paginas.back();
        const int n = int(i % size_t(porPagina));
        const double x = kFolhaA4MargemEsquerda + (n % cColunas) * (kFolhaA4Largura + kFolhaA4EntreColunas);
        const double y = kFolhaA4MargemTopo + (n / cColunas) * kFolhaA4Altura;
        const TFolhaEtiqueta& e = m_etiquetas[i];
        const double topos[] = {2.0, 5.3, 8.5};
        const std::string* textos[] = {&e.Descricao, &e.Refe, &e.Cor};
        for (int t = 0; t < 3; ++t) {
            if (textos[t]->empty())
                continue;
            TQRItem item;
            item.Tipo = qiTexto;
            item.Area = FolhaEtiquetasA4_Mm(x + kFolhaA4TextoX, y + topos[t], kFolhaA4TextoLargura, kFolhaA4TextoAltura);
            item.Texto = *textos[t];
            item.Tamanho = kFolhaA4Fonte;
            pagina.Itens.push_back(std::move(item));
        }
        if (e.CodigoBarras.empty())
            continue;
        // The picture at four pixels a tenth of a millimetre keeps the narrow bars sharp in print.
        TQRItem barras;
        barras.Tipo = qiImagem;
        barras.Area = FolhaEtiquetasA4_Mm(x + (kFolhaA4Largura - kFolhaA4BarrasLargura) / 2, y + kFolhaA4BarrasTopo, kFolhaA4BarrasLargura,
                                          kFolhaA4BarrasAltura);
        barras.Imagem = CodigoBarras_Code128(e.CodigoBarras, int(kFolhaA4BarrasLargura * 40), int(kFolhaA4BarrasAltura * 10));
        pagina.Itens.push_back(std::move(barras));
    }
}
