// 10,000 shelf labels of 80 x 70 mm, each its own print job, printed through the label's report with printing sent
// to a folder (one PDF file a job), beside the same pages drawn with a bare QPainter on a QPdfWriter, one file a
// label written the same way (beside the target and renamed over it, readable by the owner only). Both folders
// must hold 10,000 files; the ratio of the medians of three runs is printed at the end.
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "etiquetas/EtiquetaGondola.h"
#include "plataforma/relatorios/QRPagina.h"
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int kEtiquetas = 10000;
std::string g_pastaCamada, g_pastaDireta;

etiquetas::TEtiquetaGondolaCampos Campos(int i)
{
    return {"CAMISA POLO PIQUÊ ÇÃO @ " + std::to_string(i), Bench_CodigoDoCatalogo(i), "038",
            "REF-" + std::to_string(100000 + i), "2 - PRETO"};
}

int Arquivos(const std::string& pPasta)
{
    int n = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(pPasta, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        ++n;
    return n;
}

void Esvaziar(benchmark::State& st, const std::string& pPasta)
{
    st.PauseTiming();
    std::filesystem::remove_all(pPasta);
    std::filesystem::create_directories(pPasta);
    st.ResumeTiming();
}

void Camada(benchmark::State& st)
{
    etiquetas::TEtiquetaGondolaRelatorio relatorio;
    QR_ImpressaoDesviar(g_pastaCamada);
    for (auto _ : st) {
        Esvaziar(st, g_pastaCamada);
        for (int i = 0; i < kEtiquetas; ++i)
            relatorio.Imprimir(Campos(i), 1);
    }
    QR_ImpressaoDesviar("");
    if (Arquivos(g_pastaCamada) != kEtiquetas)
        st.SkipWithError("the layer did not print one file a label");
}

// The label's texts where the report lays them: millimetres on the paper (the band under the 10 mm top margin,
// 1 mm from the left), the value fields cut at their width, the captions as wide as their text.
struct Texto {
    double esquerda, topo, largura;  // largura 0: the text's own width
    int pontos;
    bool negrito;
};
const Texto kTextos[9] = {
    {1.6, 4.2, 77.0, 14, true},  {1.9, 13.8, 0, 12, false},  {17.7, 13.5, 29.9, 12, true},
    {4.0, 22.2, 0, 12, false},   {17.7, 22.0, 29.1, 12, true}, {8.2, 29.9, 0, 12, false},
    {17.7, 30.4, 56.6, 12, true}, {8.7, 41.3, 0, 12, false},  {17.7, 41.0, 56.6, 12, true},
};

void Direto(benchmark::State& st)
{
    const double mm = 96.0 / 25.4;
    const auto unidades = [mm](double v) { return double(int(v * mm + 0.5)); };
    QFont fontes[2][2];  // [14 points?][bold?]
    for (int g = 0; g < 2; ++g)
        for (int b = 0; b < 2; ++b) {
            fontes[g][b] = QFont("Arial");
            fontes[g][b].setPixelSize(int((g ? 14 : 12) * 96.0 / 72.0 + 0.5));
            fontes[g][b].setBold(b);
            fontes[g][b].setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
        }
    const QString legendas[9] = {"", "Codigo:", "", "Grade:", "", "Ref.:", "", "Cor:", ""};
    const QPageSize pagina(QSizeF(80, 70), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    for (auto _ : st) {
        Esvaziar(st, g_pastaDireta);
        for (int i = 0; i < kEtiquetas; ++i) {
            const etiquetas::TEtiquetaGondolaCampos c = Campos(i);
            const std::string* valores[9] = {&c.Produto, nullptr, &c.CodProd, nullptr, &c.Grade,
                                             nullptr,    &c.Referencia, nullptr, &c.Cor};
            const std::string arquivo = g_pastaDireta + "/etiqueta-" + std::to_string(i) + ".pdf";
            QSaveFile saida(QString::fromStdString(arquivo));
            if (!saida.open(QIODevice::WriteOnly)) {
                st.SkipWithError("the bare PDF cannot be written");
                return;
            }
            {
                QPdfWriter pdf(&saida);
                pdf.setResolution(300);
                pdf.setPageSize(pagina);
                pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
                pdf.setTitle("Etiqueta de Gondolas");
                pdf.setCreator("Mervan");
                QPainter p(&pdf);
                p.scale(pdf.resolution() / 96.0, pdf.resolution() / 96.0);
                p.setPen(Qt::black);
                for (int k = 0; k < 9; ++k) {
                    const Texto& t = kTextos[k];
                    const QString s = valores[k] ? QString::fromStdString(*valores[k]) : legendas[k];
                    const QFont& f = fontes[t.pontos == 14][t.negrito];
                    p.setFont(f);
                    const double largura =
                        t.largura > 0 ? unidades(t.largura) : QFontMetricsF(f).horizontalAdvance(s);
                    const QRectF area(unidades(1) + unidades(t.esquerda), unidades(10) + unidades(t.topo), largura,
                                      unidades(t.pontos == 14 ? 6.6 : 5.6));
                    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
                }
            }
            if (!saida.commit()) {
                st.SkipWithError("the bare PDF was not committed");
                return;
            }
            ::chmod(arquivo.c_str(), 0600);
        }
    }
    if (Arquivos(g_pastaDireta) != kEtiquetas)
        st.SkipWithError("the bare side did not write one file a label");
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_etiqueta_gondola", [](const char* pasta) {
        g_pastaCamada = std::string(pasta) + "/camada";
        g_pastaDireta = std::string(pasta) + "/direta";
        const Bench_Medianas m =
            Bench_TresAlternadas("EtiquetaGondola10000/Camada", Camada, "EtiquetaGondola10000/Direta", Direto);
        m.ImprimirRazao("10,000 labels, one PDF job each, median of three", 32, 32);
    });
}
