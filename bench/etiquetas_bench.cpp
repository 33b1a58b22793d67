// 10,000 labels of the label screen's list (5,000 products of two grades each, one label a row) read from the real
// schema, laid three across and rendered through a stored three-across EPL2 model, and written whole to the label
// printer's port as a file ("LPT1" under the work root), beside the same rows read through the bare client
// interface (prepared once, one read-only read-committed transaction, every row fetched) and the same bytes built
// by a plain loop and written with one write(2). Both files must be equal; the ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "EtiquetasDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "etiquetas/EtiquetaCampos.h"
#include "etiquetas/EtiquetaImprimir.h"
#include "etiquetas/EtiquetaLista.h"
#include "etiquetas/EtiquetaModelos.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uDMMaster.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

constexpr int kProdutos = 5000, kGradesPorProduto = 2;
const char* const kPorta = "LPT1";

const char* const kSql =
    "select P.CODPROD, Q.NUMERO, P.DESCR, P.REFE, P.GRUPO, G.TITULO, Q.CODBARRA, P.VENDA from PROD01 P "
    "join GRUP01 G on G.GRUPO = P.GRUPO join QTDA01 Q on Q.CODPROD = P.CODPROD order by P.CODPROD, Q.NUMERO";

// The shop's three-across model: description in two lines, a code-and-grade barcode, the code and the price.
etiquetas::TEtiquetaModelo Modelo()
{
    etiquetas::TEtiquetaModelo m;
    m.Descricao = "Calçados três por linha";
    m.QtEtqPorLinha = 3;
    m.ComandoConfiguracao = "N";
    m.ComandoQtLinha = "P<QtEtiq>";
    const char* x[] = {"35", "315", "605"};
    const char* xb[] = {"65", "355", "645"};
    int ordem = 1;
    for (int n = 1; n <= 3; ++n) {
        const std::string a = x[n - 1], b = xb[n - 1];
        m.Itens.push_back({ordem++, n, "A" + a + ",1,0,2,1,1,N", "<Descricao>", 1, 18});
        m.Itens.push_back({ordem++, n, "A" + a + ",31,0,2,1,1,N", "<Descricao>", 19, 18});
        m.Itens.push_back({ordem++, n, "B" + b + ",51,0,2,2,5,60,N", "<Codigo>", 1, 8});
        m.Itens.push_back({ordem++, n, "A" + b + ",119,0,3,1,1,N", "<Codigo>", 1, 8});
        m.Itens.push_back({ordem++, n, "A" + b + ",138,0,3,1,1,N", "<Preco>", 1, 8});
    }
    return m;
}

int g_modeloId = 0;

int g_etiquetasCamada = 0;

// The list filled from the layer's query as the product tab fills it (one row a grade, one label each), the stored
// model read, the rows laid out and the stream sent to the port.
void Camada(benchmark::State& st, const std::string* porta)
{
    for (auto _ : st) {
        ::unlink(porta->c_str());
        TVirtualTable lista;
        etiquetas::EtiquetaLista_CriarCampos(lista);
        TIBCQuery q(shell::DMMaster->IBServer);
        q.SQL(kSql);
        q.Open();
        // Each field looked up once, as the screen's own loops do.
        TField &codProd = q.FieldByName("CODPROD"), &numero = q.FieldByName("NUMERO"), &descr = q.FieldByName("DESCR"),
               &refe = q.FieldByName("REFE"), &grupo = q.FieldByName("GRUPO"), &titulo = q.FieldByName("TITULO"),
               &codBarra = q.FieldByName("CODBARRA"), &venda = q.FieldByName("VENDA");
        TField &lCodigo = lista.FieldByName("CODIGO"), &lNumero = lista.FieldByName("NUMERO"),
               &lNumeroNome = lista.FieldByName("NumeroNome"), &lCodBarra = lista.FieldByName("CODBARRA"),
               &lDescricao = lista.FieldByName("DESCRICAO"), &lRefe = lista.FieldByName("REFE"),
               &lGrupo = lista.FieldByName("Grupo"), &lTitulo = lista.FieldByName("lkGrup01_Titulo"),
               &lPreco = lista.FieldByName("PRECO"), &lQuant = lista.FieldByName("QUANT");
        int n = 0;
        for (; !q.Eof(); q.Next(), ++n) {
            lista.Append();
            const std::string num = numero.AsString();
            lCodigo.AsString(codProd.AsString());
            lNumero.AsString(num);
            lNumeroNome.AsString(etiquetas::NomeDaGrade(num));
            lCodBarra.AsString(codBarra.AsString());
            lDescricao.AsString(descr.AsString());
            lRefe.AsString(refe.AsString());
            lGrupo.AsString(grupo.AsString());
            lTitulo.AsString(titulo.AsString());
            lPreco.AsCurrency(venda.AsCurrency());
            lQuant.AsInteger(1);
            lista.Post();
        }
        q.Close();
        etiquetas::TEtiquetaModelo m;
        if (!etiquetas::EtiquetaModelo_Ler(shell::DMMaster->IBServer, g_modeloId, m)) {
            st.SkipWithError("the stored model was not read");
            return;
        }
        etiquetas::TEtiquetaImpressao imp;
        imp.ModeloId = m.Id;
        imp.ParcelaQt = m.ParcelaQt;
        imp.LogoTexto = m.LogoTexto;
        imp.DataHoje = EncodeDate(2026, 3, 14);
        etiquetas::TEtiquetaLinhasImpressas linhas;
        etiquetas::MontarLinhas(lista, m.QtEtqPorLinha, etiquetas::TEtiquetaPrecoEscolha::Venda, linhas);
        if (const std::string erro = etiquetas::ImprimirModelo(m, linhas, imp, kPorta); !erro.empty()) {
            st.SkipWithError(erro.c_str());
            return;
        }
        g_etiquetasCamada = n;
    }
}

// "1.234,50" from ten-thousandths, the cents rounded half away from zero; nothing for no price.
void Preco(std::string& s, int64_t decimilesimos)
{
    if (decimilesimos <= 0)
        return;
    const int64_t centavos = (decimilesimos + 50) / 100;
    EtiquetasDeBench_Centavos(s, centavos);
}

// The command, then the data in quotes when what is left of it after trimming is not empty.
void Item(std::string& s, const char* comando, const char* dado, size_t n)
{
    size_t b = 0, e = n;
    while (b < e && static_cast<unsigned char>(dado[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(dado[e - 1]) <= ' ')
        --e;
    s += comando;
    if (e > b) {
        s += ",\"";
        s.append(dado + b, e - b);
        s += '"';
    }
}

// One label's piece [ini, ini + qt) of a text, ini from 1.
void Trecho(const char* p, size_t n, size_t ini, size_t qt, const char*& r, size_t& rn)
{
    r = p + std::min(n, ini - 1);
    rn = n > ini - 1 ? std::min(qt, n - (ini - 1)) : 0;
}

int g_etiquetasDireta = 0;

void Direto(benchmark::State& st, const std::string* arquivo, const std::string* porta)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = EtiquetasDeBench_AnexarWin1252(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        ComandoDireto c(status, anexo, tr, kSql);
        const EtiquetasDeBench_Colunas col(status, c.saida);
        c.Linhas(status, tr);  // the layer's connection is warm: so is this one
        static const char* const comandos[3][5] = {
            {"A35,1,0,2,1,1,N", "A35,31,0,2,1,1,N", "B65,51,0,2,2,5,60,N", "A65,119,0,3,1,1,N", "A65,138,0,3,1,1,N"},
            {"A315,1,0,2,1,1,N", "A315,31,0,2,1,1,N", "B355,51,0,2,2,5,60,N", "A355,119,0,3,1,1,N",
             "A355,138,0,3,1,1,N"},
            {"A605,1,0,2,1,1,N", "A605,31,0,2,1,1,N", "B645,51,0,2,2,5,60,N", "A645,119,0,3,1,1,N",
             "A645,138,0,3,1,1,N"},
        };
        for (auto _ : st) {
            ::unlink(porta->c_str());
            IResultSet* rs = c.cmd->openCursor(&status, tr, c.entrada, c.msgEntrada.data(), c.saida, 0);
            unsigned char* m = c.msgSaida.data();
            auto texto = [&](unsigned i, const char*& p, size_t& n) { col.Texto(m, i, p, n); };
            std::string s = "N\r\n";
            int linhas = 0, posicao = 0;
            while (rs->fetchNext(&status, m) == IStatus::RESULT_OK) {
                ++linhas;
                const char *codigo, *numero, *descr;
                size_t nCodigo, nNumero, nDescr;
                texto(0, codigo, nCodigo);
                texto(1, numero, nNumero);
                texto(2, descr, nDescr);
                const int64_t venda = col.Inteiro(m, 7);
                char cg[16];
                size_t nCg = std::min<size_t>(nCodigo, 8);
                std::memcpy(cg, codigo, nCg);
                const size_t deNumero = std::min(nNumero, 8 - nCg);
                std::memcpy(cg + nCg, numero, deNumero);
                nCg += deNumero;
                char preco[32];
                std::string p;
                Preco(p, venda);
                const size_t nPreco = std::min<size_t>(p.size(), 8);
                std::memcpy(preco, p.data(), nPreco);

                const char* const* cmd = comandos[posicao];
                if (posicao)
                    s += "\r\n";
                const char* t;
                size_t nt;
                Trecho(descr, nDescr, 1, 18, t, nt);
                Item(s, cmd[0], t, nt);
                s += "\r\n";
                Trecho(descr, nDescr, 19, 18, t, nt);
                Item(s, cmd[1], t, nt);
                s += "\r\n";
                Item(s, cmd[2], cg, nCg);
                s += "\r\n";
                Item(s, cmd[3], cg, nCg);
                s += "\r\n";
                Item(s, cmd[4], preco, nPreco);
                if (++posicao == 3) {
                    s += "\r\nP1\r\nN\r\n";
                    posicao = 0;
                }
            }
            if (posicao)
                s += "\r\nP1\r\nN\r\n";
            rs->close(&status);
            if (!EtiquetasDeBench_Gravar(*porta, s))
                st.SkipWithError("port file not written");
            g_etiquetasDireta = linhas;
        }
        c.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_etiquetas", [](const char* pasta) {
        // The work root is the run's folder: the port "LPT1" is a file in it.
        setenv("MERVAN_HOME", pasta, 1);
        static std::string arquivo, portaCamada, portaDireta;
        arquivo = Bench_BancoCriar(pasta);
        EtiquetasDeBench_Carregar(arquivo, kProdutos);
        portaCamada = CaminhoReal(PortaImpressora_Dispositivo(kPorta));
        portaDireta = std::string(pasta) + "/etiquetas-direta.prn";

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Bench_Modulos modulos;
        etiquetas::TEtiquetaModelo modelo = Modelo();
        if (std::string erro; !etiquetas::EtiquetaModelo_Gravar(shell::DMMaster->IBServer, modelo, erro))
            throw std::runtime_error("the model was not stored: " + erro);
        g_modeloId = modelo.Id;

        const Bench_Medianas medianas = Bench_TresAlternadas(
            "Etiquetas_TresPorLinha/Camada", [](benchmark::State& st) { Camada(st, &portaCamada); },
            "Etiquetas_TresPorLinha/Direta", [](benchmark::State& st) { Direto(st, &arquivo, &portaDireta); },
            3);
        // Both sides did the same work: the same labels, the same bytes on the port.
        if (g_etiquetasCamada != g_etiquetasDireta || g_etiquetasCamada != kProdutos * kGradesPorProduto)
            throw std::runtime_error("labels: layer " + std::to_string(g_etiquetasCamada) + ", bare " +
                                     std::to_string(g_etiquetasDireta));
        const std::string a = EtiquetasDeBench_Ler(portaCamada), b = EtiquetasDeBench_Ler(portaDireta);
        if (a != b)
            throw std::runtime_error("the port files differ (" + std::to_string(a.size()) + " and " +
                                     std::to_string(b.size()) + " bytes)");
        medianas.ImprimirRazao("and a plain loop, " + std::to_string(g_etiquetasDireta) + " labels, " +
                                   std::to_string(a.size()) + " bytes on the port, byte-identical, medians of 3 runs",
                               32, 32, 3);
    });
}
