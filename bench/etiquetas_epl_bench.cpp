// 10,000 labels of the older barcode-label screen's general EPL2 layout (5,000 grade rows, each a two-across
// pair printed once; half of them with an EAN-13 barcode, half with code-and-grade bars) read from the real
// schema, built through the screen's layout hook and written whole to a plain-file label port, beside the same
// rows read through the bare client interface (prepared once, one read-only read-committed transaction, every row
// fetched) and the same bytes built by a plain loop and written with one write(2). Both files must be equal; the
// ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "EtiquetasDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "estado/EmpresaPerfil.h"
#include "etiquetas/EtiquetaAntigaDados.h"
#include "etiquetas/EtiquetasAntigas.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "shell/uDmMasterFireDAC.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The loader receives only kProdutos, so kGradesPorProduto has to agree with the grade rows it
// creates per product. 2,500 x 2 gives 5,000 rows and, at two labels a row, the 10,000 labels that
// main checks after the runs.
constexpr int kProdutos = 2500, kGradesPorProduto = 2;

// Camada reads these columns by name but Direto by position, 0 for CODPROD to 6 for CODBARRA, so a
// column added or moved here must be followed there. The order by makes both sides write the rows
// in the same sequence, without which the two files could not be compared byte for byte.
const char* const kSql =
    "select P.CODPROD, P.DESCR, P.REFE, P.VENDA, G.TITULO, Q.NUMERO, Q.CODBARRA from PROD01 P "
    "join GRUP01 G on G.GRUPO = P.GRUPO join QTDA01 Q on Q.CODPROD = P.CODPROD order by P.CODPROD, Q.NUMERO";

// Assigned, not added up, in each iteration: it holds the labels of the last one, which main
// compares with the count of the bare side.
int g_etiquetasCamada = 0;

// The rows read through the layer, each label built by the screen's hook, the stream written whole to the port.
void Camada(benchmark::State& st, const std::string* porta)
{
    etiquetas::EtiquetaAntiga_Layout = &etiquetas::EtiquetasAntigas_Layout;
    for (auto _ : st) {
        ::unlink(porta->c_str());
        // The query is constructed, given its text and opened anew in each iteration, so that cost
        // is part of the layer's time; the bare side keeps one prepared statement for all its
        // iterations.
        TFDQuery q(shell::DmMasterFireDAC->ConexaoPrincipal);
        q.SQL(kSql);
        q.Open();
        std::string bytes;
        int n = 0;
        for (; !q.Eof(); q.Next(), ++n) {
            etiquetas::TEtiquetaAntigaDados d;
            d.CodProd = q.FieldByName("CODPROD").AsString();
            d.Numero = q.FieldByName("NUMERO").AsString();
            // Code and grade number joined, for example "00001" and "042" to "00001042"; Direto
            // builds the same text in cg.
            d.CodigoEGrade = d.CodProd + d.Numero;
            d.Descricao = q.FieldByName("DESCR").AsString();
            d.Referencia = q.FieldByName("REFE").AsString();
            d.Grupo = q.FieldByName("TITULO").AsString();
            d.CodBarras = q.FieldByName("CODBARRA").AsString();
            d.PrecoVenda = q.FieldByName("VENDA").AsCurrency();
            // One copy per row, matching the fixed P1 with which Direto ends each pair.
            d.Quantidade = 1;
            d.DataHoje = EncodeDate(2026, 3, 14);
            bytes += etiquetas::EtiquetaAntiga_Layout(etiquetas::TEtiquetaAntigaLayout::Geral, d);
        }
        q.Close();
        PortaImpressora_Abrir(*porta, 9600)->Escrever(bytes);
        g_etiquetasCamada = 2 * n;
    }
}

// "R$ 1.234,50" from ten-thousandths, the cents rounded half away from zero.
void Moeda(std::string& s, int64_t decimilesimos)
{
    // The sign is set aside so that adding 50 rounds the magnitude: 12345000 becomes 123450 cents,
    // and both 150 and -150 become 2 cents away from zero.
    const bool negativo = decimilesimos < 0;
    const int64_t centavos = ((negativo ? -decimilesimos : decimilesimos) + 50) / 100;
    // An amount that rounds to nothing gets no minus: -49 gives (49 + 50) / 100 = 0 cents.
    if (negativo && centavos)
        s += '-';
    s += "R$ ";
    EtiquetasDeBench_Centavos(s, centavos);
}

// Appends one printer line: the command's parameters, a comma, the data in quotes and CR LF. The
// length is explicit, so dado needs no terminator, and a length of 0 still writes the line with
// empty quotes.
void Campo(std::string& s, const char* linha, const char* dado, size_t n)
{
    s += linha;
    s += ",\"";
    s.append(dado, n);
    s += "\"\r\n";
}

int g_etiquetasDireta = 0;

// Attaching, starting the transaction and preparing stand before the timed loop, and the release
// after it; an iteration measures the cursor, the fetches, the building of the bytes and the
// write.
void Direto(benchmark::State& st, const std::string* arquivo, const std::string* porta)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = EtiquetasDeBench_AnexarWin1252(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        ComandoDireto c(status, anexo, tr, kSql);
        const EtiquetasDeBench_Colunas col(status, c.saida);
        c.Linhas(status, tr);  // the layer's connection is warm: so is this one
        for (auto _ : st) {
            ::unlink(porta->c_str());
            IResultSet* rs = c.cmd->openCursor(&status, tr, c.entrada, c.msgEntrada.data(), c.saida, 0);
            unsigned char* m = c.msgSaida.data();
            auto texto = [&](unsigned i, const char*& p, size_t& n) { col.Texto(m, i, p, n); };
            std::string s;
            int linhas = 0;
            // Each fetch writes the next row over the same buffer m, so a row must be turned into
            // label bytes before fetchNext is called again.
            while (rs->fetchNext(&status, m) == IStatus::RESULT_OK) {
                ++linhas;
                const char *codigo, *descr, *refe, *titulo, *numero, *barras;
                size_t nCodigo, nDescr, nRefe, nTitulo, nNumero, nBarras;
                texto(0, codigo, nCodigo);
                texto(1, descr, nDescr);
                texto(2, refe, nRefe);
                texto(4, titulo, nTitulo);
                texto(5, numero, nNumero);
                texto(6, barras, nBarras);
                // Taken as the raw scaled integer, which Moeda reads as ten-thousandths; no
                // floating point comes in between.
                const int64_t venda = col.Inteiro(m, 3);
                char cg[16];
                // At most 5 characters of the code and 3 of the number are copied, so cg never
                // holds more than 8 of its 16 bytes. The number starts right after the code's
                // actual length, so a short code leaves no gap.
                const size_t nCg = std::min<size_t>(nCodigo, 5) + std::min<size_t>(nNumero, 3);
                std::memcpy(cg, codigo, std::min<size_t>(nCodigo, 5));
                std::memcpy(cg + std::min<size_t>(nCodigo, 5), numero, std::min<size_t>(nNumero, 3));
                // b and e close in on the barcode from both ends only to learn whether it holds
                // anything but blanks. On a blank or empty field b reaches e and the second loop
                // does not run.
                size_t b = 0, e = nBarras;
                while (b < e && barras[b] == ' ')
                    ++b;
                while (e > b && barras[e - 1] == ' ')
                    --e;
                // The size is what follows the sixth character of code and grade, two characters
                // at most: "00001042" gives "42". With six characters or fewer the length is 0 and
                // the field prints empty.
                const char* tamanho = cg + 6;
                const size_t nTamanho = nCg > 6 ? std::min<size_t>(nCg - 6, 2) : 0;
                // The description takes two lines of 17: 20 characters split into 17 and 3, and 40
                // into 17 and 17 with the last 6 dropped.
                const size_t d1 = std::min<size_t>(nDescr, 17), d2 = nDescr > 17 ? std::min<size_t>(nDescr - 17, 17) : 0;
                // In EPL2, N clears the image buffer, so no field of the pair before stays on this
                // one.
                s += "N\r\n";
                // One row per label of the pair, its entries in the order used below: title,
                // reference, two description lines, EAN bars, code-and-grade bars, their text,
                // size and price. The right label lies 320 dots further in x, but it is no plain
                // shift of the left: its description lines use font 2 instead of 3.
                static const char* const colunas[2][9] = {
                    {"A190,300,3,2,1,1,N", "A210,300,3,2,1,1,N", "A230,300,3,3,1,1,N", "A250,300,3,3,1,1,N",
                     "B270,270,3,E30,2,4,80,B", "B290,270,3,2,2,5,60,N", "A355,270,3,4,1,1,N", "A360,100,3,5,1,1,N",
                     "A380,300,3,3,1,1,N"},
                    {"A510,300,3,2,1,1,N", "A530,300,3,2,1,1,N", "A550,300,3,2,1,1,N", "A570,300,3,2,1,1,N",
                     "B590,270,3,E30,2,4,80,B", "B610,270,3,2,2,5,60,N", "A675,270,3,4,1,1,N", "A680,100,3,5,1,1,N",
                     "A700,300,3,3,1,1,N"},
                };
                // Here col is a row of the table and hides the column reader of the same name; the
                // fields were all read before this loop.
                for (const auto& col : colunas) {
                    Campo(s, col[0], titulo, nTitulo);
                    Campo(s, col[1], refe, nRefe);
                    Campo(s, col[2], descr, d1);
                    Campo(s, col[3], descr + 17, d2);
                    // A label gets one kind of bars. The EAN line ends in B, which makes the
                    // printer add the readable digits; the other ends in N, so its text needs a
                    // field of its own.
                    if (e > b)
                        Campo(s, col[4], barras, nBarras);
                    else {
                        Campo(s, col[5], cg, nCg);
                        Campo(s, col[6], cg, nCg);
                    }
                    Campo(s, col[7], tamanho, nTamanho);
                    s += col[8];
                    s += ",\"";
                    Moeda(s, venda);
                    s += "\"\r\n";
                }
                // A single P1 prints both columns at once, which is why a row counts as two
                // labels.
                s += "P1\r\nN\r\n";
            }
            rs->close(&status);
            if (!EtiquetasDeBench_Gravar(*porta, s))
                st.SkipWithError("port file not written");
            g_etiquetasDireta = 2 * linhas;
        }
        // The statement goes first, then its transaction, then the attachment that both depend on.
        c.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_etiquetas_epl", [](const char* pasta) {
        // Static because the registered benchmarks keep pointers to these strings and read them
        // only when they run.
        static std::string arquivo, portaCamada, portaDireta;
        arquivo = Bench_BancoCriar(pasta);
        EtiquetasDeBench_Carregar(arquivo, kProdutos);
        portaCamada = std::string(pasta) + "/etiquetas-camada.prn";
        portaDireta = std::string(pasta) + "/etiquetas-direta.prn";

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        estado::empresa.vEmpresaIni = "-JX";
        Bench_Modulos modulos;

        // Three runs of each side, taken in turns so that a change of the machine's load falls on both alike.
        for (int i = 1; i <= 3; ++i) {
            // The fixed iteration count makes the library add "/iterations:3" to the reported
            // name. The lookup in mediana spells out that suffix, so the two must change together.
            benchmark::RegisterBenchmark(("EtiquetasEPL_Geral/Camada/" + std::to_string(i)).c_str(), Camada,
                                         &portaCamada)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            benchmark::RegisterBenchmark(("EtiquetasEPL_Geral/Direta/" + std::to_string(i)).c_str(), Direto, &arquivo,
                                         &portaDireta)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        const auto mediana = [&relator](const std::string& nome) {
            std::vector<double> t;
            for (int i = 1; i <= 3; ++i)
                t.push_back(relator.Tempo(nome + "/" + std::to_string(i) + "/iterations:3"));
            // Sorted, the middle of the three times is the median: 900, 950 and 1400 give 950, so
            // one slow run does not move the figure.
            std::sort(t.begin(), t.end());
            return t[1];
        };
        const double camada = mediana("EtiquetasEPL_Geral/Camada"), direta = mediana("EtiquetasEPL_Geral/Direta");
        // A time of zero or less is taken as a failed run; stopping here also keeps the ratio
        // below from dividing by zero.
        if (camada <= 0 || direta <= 0)
            throw std::runtime_error("a run failed");
        // Both sides did the same work: the same labels, the same bytes on the port.
        if (g_etiquetasCamada != g_etiquetasDireta || g_etiquetasCamada != 2 * kProdutos * kGradesPorProduto)
            throw std::runtime_error("labels: layer " + std::to_string(g_etiquetasCamada) + ", bare " +
                                     std::to_string(g_etiquetasDireta));
        // Each side removes its file at the start of every iteration, so these are the bytes of
        // its last one.
        const std::string a = EtiquetasDeBench_Ler(portaCamada), b = EtiquetasDeBench_Ler(portaDireta);
        if (a != b)
            throw std::runtime_error("the port files differ (" + std::to_string(a.size()) + " and " +
                                     std::to_string(b.size()) + " bytes)");
        // The times are divided by 1000 only for printing, as the ratio needs no unit. The goal is
        // printed and not enforced: a ratio above 3 does not make the program fail.
        std::printf("\nRatio to the bare client interface and a plain loop (same program, same run, %d labels, %zu "
                    "bytes on the port, medians of 3 runs):\n%-32s %9.1f ms / %-28s %9.1f ms = %5.2f x (goal <= 3 x)\n",
                    g_etiquetasDireta, a.size(), "EtiquetasEPL_Geral/Camada", camada / 1000,
                    "EtiquetasEPL_Geral/Direta", direta / 1000, camada / direta);
    });
}
