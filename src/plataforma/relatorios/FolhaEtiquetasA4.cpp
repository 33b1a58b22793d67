// FolhaEtiquetasA4.cpp
#include "plataforma/relatorios/FolhaEtiquetasA4.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/relatorios/QRPagina.h"

namespace {

constexpr double kMargemEsquerda = 4.5, kMargemTopo = 10.7, kLargura = 38.2, kAltura = 21.2, kEntreColunas = 2.0;
constexpr double kTextoX = 1.8, kTextoLargura = 36, kTextoAltura = 3.2, kBarrasTopo = 12.6, kBarrasAltura = 7,
                 kBarrasLargura = 34;
constexpr int kFonte = 6;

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
        const double x = kMargemEsquerda + (n % cColunas) * (kLargura + kEntreColunas);
        const double y = kMargemTopo + (n / cColunas) * kAltura;
        const TFolhaEtiqueta& e = m_etiquetas[i];
        const double topos[] = {2.0, 5.3, 8.5};
        const std::string* textos[] = {&e.Descricao, &e.Refe, &e.Cor};
        for (int t = 0; t < 3; ++t) {
            if (textos[t]->empty())
                continue;
            TQRItem item;
            item.Tipo = qiTexto;
            item.Area = FolhaEtiquetasA4_Mm(x + kTextoX, y + topos[t], kTextoLargura, kTextoAltura);
            item.Texto = *textos[t];
            item.Tamanho = kFonte;
            pagina.Itens.push_back(std::move(item));
        }
        if (e.CodigoBarras.empty())
            continue;
        // The picture at four pixels a tenth of a millimetre keeps the narrow bars sharp in print.
        TQRItem barras;
        barras.Tipo = qiImagem;
        barras.Area = FolhaEtiquetasA4_Mm(x + (kLargura - kBarrasLargura) / 2, y + kBarrasTopo, kBarrasLargura,
                                          kBarrasAltura);
        barras.Imagem = CodigoBarras_Code128(e.CodigoBarras, int(kBarrasLargura * 40), int(kBarrasAltura * 10));
        pagina.Itens.push_back(std::move(barras));
    }
}
