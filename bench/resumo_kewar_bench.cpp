// The stores' cash summary in Excel over a year of five stores (200,000 orders with 400,000 installments on the real
// schema: sales, returns, released and unreleased pre-sales, cash and four other payment documents; the cash-desk
// expenses of two users a day and a day's vouchers per store, besides purchase installments it leaves out) built and
// written as its workbook, beside the same three statements with the same values through the bare client interface
// (prepared once, one read-only read-committed transaction, every row fetched) summed into a plain map and the same
// cells written with the bare spreadsheet writer. Both sides must end with the same rows and totals and a workbook
// of the same cells; the ratio is printed at the end.
#include "ColunaDireta.h"
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "RelatorComRazoes.h"
#include "VendasDoAnoDeBench.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/dados/ibc.h"
#include "relatorios/ResumoKewar.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <xlsxwriter.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kPedidos = 200000, kLojas = 5;
constexpr const char* kCaption = "Resumo mensal - Normal";

void Carregar(const std::string& arquivo)
{
    Bench_SemEscritaForcada(arquivo);
    // Order i is of store mod(i, 5) + 1 on day mod(i / 5, 365); a cash installment and one of another document.
    const std::string pedidos =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare o varchar(10);\n"
        "  declare t char(1);\n"
        "  declare l varchar(2);\n"
        "  declare d date;\n"
        "begin\n"
        "  while (i < " + std::to_string(kPedidos) + ") do begin\n"
        "    o = 'K' || lpad(:i, 9, '0');\n"
        "    t = iif(mod(:i, 20) = 0, '5', iif(mod(:i, 20) in (1, 2), 'B', '1'));\n"
        "    l = lpad(mod(:i, 5) + 1, 2, '0');\n"
        "    d = dateadd(mod(:i / 5, 365) day to date '2025-01-01');\n"
        "    insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODACES, CODAREA, BRUTO)\n"
        "      values (:o, :t, :d, :l, iif(mod(:i, 20) = 1, 'L', null), '001', 100);\n"
        "    insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI)\n"
        "      values (:o, '001', :l, '01', :d, :d, 20 + mod(:i, 50));\n"
        "    insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI)\n"
        "      values (:o, '002', :l, lpad(mod(:i, 4) + 2, 2, '0'), :d, dateadd(30 day to :d), 10 + mod(:i, 70));\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    // Each store and day: two users' expenses, a purchase installment that is no expense, and a voucher.
    const std::string caixa =
        "execute block as\n"
        "  declare l integer = 1;\n"
        "  declare d integer;\n"
        "  declare n integer = 0;\n"
        "begin\n"
        "  while (l <= " + std::to_string(kLojas) + ") do begin\n"
        "    d = 0;\n"
        "    while (d < 365) do begin\n"
        "      insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI)\n"
        "        values ('D' || lpad(:n, 9, '0'), '001', lpad(:l, 2, '0'), 'D', 'L', dateadd(:d day to date '2025-01-01'),\n"
        "          5, 15 + mod(:d, 20));\n"
        "      insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI)\n"
        "        values ('D' || lpad(:n, 9, '0'), '002', lpad(:l, 2, '0'), 'D', 'L', dateadd(:d day to date '2025-01-01'),\n"
        "          6, 5 + mod(:d, 7));\n"
        "      insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI)\n"
        "        values ('F' || lpad(:n, 9, '0'), '001', lpad(:l, 2, '0'), 'F', null, dateadd(:d day to date '2025-01-01'),\n"
        "          5, 500);\n"
        "      insert into VALES (COD_VALE, LOJA, OPERADOR, DATA, VALOR, OBS)\n"
        "        values (:n + 1, lpad(:l, 2, '0'), 5, dateadd(:d day to date '2025-01-01'), 10 + mod(:d, 30), '01-VALE');\n"
        "      n = n + 1;\n"
        "      d = d + 1;\n"
        "    end\n"
        "    l = l + 1;\n"
        "  end\n"
        "end";
    std::vector<std::string> comandos{pedidos, caixa};
    for (int l = 1; l <= kLojas; ++l)
        comandos.push_back("insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA) values ('0" + std::to_string(l) +
                           "', 'LOJA " + std::to_string(l) + "', 1)");
    comandos.push_back("insert into USUARIO (CODIGO, NOME, STATUS, GERENTE) values (5, 'GERENTE', 'A', 'S')");
    comandos.push_back("delete from TIPO_DOC");
    for (const char* d : {"'01', 'DINHEIRO', 1", "'02', 'CHEQUE', 2", "'03', 'CARTAO POS', 3", "'04', 'CARTAO TEF', 4",
                          "'05', 'LINK', 101"})
        comandos.push_back(std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values (") + d +
                           ", 'A')");
    Bench_Gerar(arquivo, comandos,
                {"PK_PEDI01", "IX_PEDI01_1", "IX_PEDI01_2", "PK_RECE01", "IX_RECE01_5", "PK_TIPO_DOC", "PK_PAGA01",
                 "IX_PAGA01_1", "IX_PAGA01_2", "PK_VALES", "IX_VALES_1"},
                "loading the year", true);
}

relatorios::TResumoMensalFiltro Ano()
{
    return VendasDoAno_CincoLojas<relatorios::TResumoMensalFiltro>();
}

// A day's amounts in Currency's units, as both sides end with them.
struct TKewarDia {
    int64_t total = 0, outros = 0, dinheiro = 0, despesa = 0, vales = 0, liquido = 0;
    bool operator==(const TKewarDia&) const = default;
};
using TKewarChave = std::pair<std::string, int>;  // store, day
using TKewarTabela = std::map<TKewarChave, TKewarDia>;

// The workbook each side wrote last (the previous one removed).
std::string gArquivo;
bool AbrirArquivo(const std::string& a)
{
    if (!gArquivo.empty() && gArquivo != a)
        std::filesystem::remove(gArquivo);
    gArquivo = a;
    return true;
}

std::unique_ptr<relatorios::TResumoKewar> gResumo;
std::string gArquivoCamada;

void Camada(benchmark::State& st)
{
    gResumo = std::make_unique<relatorios::TResumoKewar>(nullptr);
    const relatorios::TResumoMensalFiltro f = Ano();
    TAplicacaoPlanilha::AbrirArquivo = AbrirArquivo;
    for (auto _ : st)
        if (!gResumo->Gerar(shell::DMMaster->IBServer, f) || !gResumo->ExportarExcel(kCaption, f))
            st.SkipWithError("not written");
    TAplicacaoPlanilha::AbrirArquivo = nullptr;
    gArquivoCamada = gArquivo;
    gArquivo.clear();
}


// The bare writer's formats, one per look, as any program of it keeps them.
struct TKewarFormatos {
    lxw_workbook* livro;
    std::map<std::tuple<int, bool, uint8_t, uint8_t, uint8_t, uint8_t>, lxw_format*> cache;
    // pNumero: 0 none, 1 money, 2 date.
    lxw_format* Formato(int pNumero, bool pNegrito, uint8_t l, uint8_t t, uint8_t b, uint8_t r)
    {
        auto& f = cache[{pNumero, pNegrito, l, t, b, r}];
        if (!f) {
            f = workbook_add_format(livro);
            if (pNumero == 1)
                format_set_num_format(f, "#,##0.00_);(#,##0.00)");
            else if (pNumero == 2)
                format_set_num_format(f, "dd/mm/yyyy");
            if (pNegrito)
                format_set_bold(f);
            format_set_left(f, l);
            format_set_top(f, t);
            format_set_bottom(f, b);
            format_set_right(f, r);
        }
        return f;
    }
};

// The same cells as the layer's workbook: caption, period, per store its framed table with the totals, fitted.
void GravarDireto(const std::string& arquivo, const TKewarTabela& dias, const std::vector<std::string>& lojas,
                  const relatorios::TResumoMensalFiltro& f)
{
    lxw_workbook* livro = workbook_new(arquivo.c_str());
    if (!livro)
        throw std::runtime_error("no workbook");
    lxw_worksheet* ws = workbook_add_worksheet(livro, nullptr);
    TKewarFormatos fm{livro, {}};
    std::map<int, double> larguras;
    const auto largura = [&](int coluna, double n) { larguras[coluna] = std::max(larguras[coluna], n); };
    const auto numero = [](double v) {
        char t[64];
        const int n = std::snprintf(t, sizeof t, "%.2f", std::fabs(v));
        const int inteiros = n - 3;
        return double(n + (inteiros - 1) / 3 + 1);
    };
    constexpr uint8_t fino = LXW_BORDER_THIN, medio = LXW_BORDER_MEDIUM, nada = LXW_BORDER_NONE;
    worksheet_write_string(ws, 0, 0, kCaption, fm.Formato(0, true, 0, 0, 0, 0));
    largura(0, double(std::strlen(kCaption)) * 1.1);
    worksheet_write_string(ws, 1, 0, "Período de", fm.Formato(0, true, 0, 0, 0, 0));
    worksheet_write_number(ws, 1, 1, std::floor(f.Data1), fm.Formato(2, false, 0, 0, 0, 0));
    worksheet_write_string(ws, 1, 2, " até ", fm.Formato(0, true, 0, 0, 0, 0));
    worksheet_write_number(ws, 1, 3, std::floor(f.Data2), fm.Formato(2, false, 0, 0, 0, 0));
    largura(0, 10 * 1.1);
    largura(1, 10);
    largura(2, 5 * 1.1);
    largura(3, 10);
    static const char* const cabecalho[] = {"Loja", "Data", "Valor da venda", "Vendas em outros doc.",
                                            "Vendas em dinheiro", "Valor despesa", "Valor vales(dinheiro)",
                                            "Dinheiro liquido"};
    int linha = 1;  // 0-based: the period's row
    for (const std::string& loja : lojas) {
        linha += 2;
        const int topo = linha;
        for (int c = 0; c < 8; ++c) {
            worksheet_write_string(ws, lxw_row_t(linha), lxw_col_t(c), cabecalho[c],
                                   fm.Formato(0, true, c == 0 ? medio : fino, medio, fino, c == 7 ? medio : fino));
            largura(c, double(std::strlen(cabecalho[c])) * 1.1);
        }
        double somas[6] = {};
        const auto de = dias.lower_bound({loja, 0});
        for (auto i = de; i != dias.end() && i->first.first == loja; ++i) {
            ++linha;
            const auto borda = [&](int c, int n) {
                return fm.Formato(n, false, c == 0 ? medio : fino, fino, fino, c == 7 ? medio : fino);
            };
            worksheet_write_string(ws, lxw_row_t(linha), 0, loja.c_str(), borda(0, 0));
            largura(0, double(loja.size()));
            worksheet_write_number(ws, lxw_row_t(linha), 1, i->first.second, borda(1, 2));
            const TKewarDia& d = i->second;
            const int64_t v[6] = {d.total, d.outros, d.dinheiro, d.despesa, d.vales, d.liquido};
            for (int k = 0; k < 6; ++k) {
                const double x = double(v[k]) / Currency::Escala;
                somas[k] += x;
                worksheet_write_number(ws, lxw_row_t(linha), lxw_col_t(k + 2), x, borda(k + 2, 1));
                largura(k + 2, numero(x));
            }
        }
        const int ultima = linha;
        ++linha;
        worksheet_write_blank(ws, lxw_row_t(linha), 0, fm.Formato(0, false, medio, nada, nada, nada));
        worksheet_write_blank(ws, lxw_row_t(linha), 7, fm.Formato(0, false, nada, nada, nada, medio));
        ++linha;
        worksheet_write_string(ws, lxw_row_t(linha), 0, "Total: ", fm.Formato(0, false, medio, nada, medio, nada));
        worksheet_write_blank(ws, lxw_row_t(linha), 1, fm.Formato(0, false, nada, nada, medio, nada));
        for (int k = 0; k < 6; ++k) {
            const char letra = char('C' + k);
            char formula[64];
            std::snprintf(formula, sizeof formula, "=SUM(%c%d:%c%d)", letra, topo + 2, letra, ultima + 1);
            worksheet_write_formula_num(ws, lxw_row_t(linha), lxw_col_t(k + 2), formula,
                                        fm.Formato(0, false, nada, nada, medio, k == 5 ? medio : nada), somas[k]);
        }
        largura(0, 7);
    }
    for (const auto& [coluna, n] : larguras)
        worksheet_set_column(ws, lxw_col_t(coluna), lxw_col_t(coluna), std::min(255.0, n + 1.5), nullptr);
    if (workbook_close(livro) != LXW_NO_ERROR)
        throw std::runtime_error("workbook not written");
}

// The bare side's table and store order of its last run, and its workbook.
TKewarTabela gDiasDireta;
std::vector<std::string> gLojasDireta;

void Direto(benchmark::State& st, const std::string* arquivo, const std::string* pasta)
{
    using namespace Firebird;
    const relatorios::TResumoMensalFiltro f = Ano();
    const relatorios::TResumoKewarSql sql = relatorios::ResumoKewar_Comandos(f);
    const std::string planilha = *pasta + "/direta.xlsx";
    Bench_DiretoLeitura(st, *arquivo, [&](ThrowStatusWrapper& status, IMaster* mestre, IAttachment* anexo,
                                          ITransaction* tr) {
        ComandoDoRelatorio vendas(status, mestre, anexo, tr, sql.Vendas, sql.ParametrosVendas);
        ComandoDoRelatorio despesas(status, mestre, anexo, tr, sql.Despesas, sql.Parametros);
        ComandoDoRelatorio vales(status, mestre, anexo, tr, sql.Vales, sql.Parametros);
        IUtil* util = mestre->getUtilInterface();
        const auto colunas = [&](ComandoDireto& k) {
            std::vector<ColunaDireta> c;
            for (unsigned i = 0; i < k.saida->getCount(&status); ++i)
                c.emplace_back(status, k.saida, i);
            return c;
        };
        const std::vector<ColunaDireta> cv = colunas(*vendas.cmd), cd = colunas(*despesas.cmd),
                                        cl = colunas(*vales.cmd);
        if (cv.size() != 5 || cd.size() != 4 || cl.size() != 3)
            throw std::runtime_error("the statements' columns changed");
        // The layer's connection keeps its page cache warm through every run; one pass outside the timing warms
        // this new attachment's alike.
        for (ComandoDoRelatorio* c : {&vendas, &despesas, &vales})
            c->cmd->Linhas(status, tr);
        for (auto _ : st) {
            TKewarTabela dias;
            std::vector<std::string> lojas;
            const auto loja = [&lojas](const std::string& l) {
                if (std::find(lojas.begin(), lojas.end(), l) == lojas.end())
                    lojas.push_back(l);
            };
            const auto ler = [&](ComandoDireto& k, auto linha) {
                IResultSet* rs = k.cmd->openCursor(&status, tr, k.entrada, k.msgEntrada.data(), k.saida, 0);
                while (rs->fetchNext(&status, k.msgSaida.data()) == IStatus::RESULT_OK)
                    linha(k.msgSaida.data());
                rs->close(&status);
            };
            ler(*vendas.cmd, [&](const unsigned char* m) {
                TKewarDia& d = dias[{cv[0].Texto(m), cv[1].Dia(m, util)}];
                d.outros = cv[2].DecimilesimosInteiros(m);
                d.dinheiro = cv[3].DecimilesimosInteiros(m);
                d.total = cv[4].DecimilesimosInteiros(m);
                loja(cv[0].Texto(m));
            });
            if (dias.empty())
                st.SkipWithError("no rows");
            ler(*despesas.cmd, [&](const unsigned char* m) {
                dias[{cd[0].Texto(m), cd[1].Dia(m, util)}].despesa += cd[3].DecimilesimosInteiros(m);
                loja(cd[0].Texto(m));
            });
            ler(*vales.cmd, [&](const unsigned char* m) {
                dias[{cl[0].Texto(m), cl[1].Dia(m, util)}].vales += cl[2].DecimilesimosInteiros(m);
                loja(cl[0].Texto(m));
            });
            for (auto& [chave, d] : dias)
                d.liquido = d.dinheiro - (d.despesa + d.vales);
            GravarDireto(planilha, dias, lojas, f);
            gDiasDireta = std::move(dias);
            gLojasDireta = std::move(lojas);
        }
        for (ComandoDoRelatorio* c : {&vendas, &despesas, &vales})
            c->cmd->Liberar(status);
    });
}

// Both sides ended with the same rows, store order and totals, and workbooks of about the same size.
void Conferir(const std::string& pPlanilhaDireta)
{
    TKewarTabela camada;
    TVirtualTable& t = gResumo->cdsResumoKewar;
    for (t.First(); !t.Eof(); t.Next()) {
        TKewarDia d;
        d.total = t.FieldByName("VendaTotal").AsCurrency().Bruto();
        d.outros = t.FieldByName("VendaOutrosDoc").AsCurrency().Bruto();
        d.dinheiro = t.FieldByName("VendaDinheiro").AsCurrency().Bruto();
        d.despesa = t.FieldByName("VlDespesa").AsCurrency().Bruto();
        d.vales = t.FieldByName("VlVales").AsCurrency().Bruto();
        d.liquido = t.FieldByName("VlDinheiroLiquido").AsCurrency().Bruto();
        if (!camada.emplace(TKewarChave{t.FieldByName("Loja").AsString(), int(t.FieldByName("Data").AsDateTime())}, d)
                 .second)
            throw std::runtime_error("the layer holds a store and day twice");
    }
    if (camada != gDiasDireta || gResumo->vListLoja != gLojasDireta || camada.size() != size_t(kLojas) * 365)
        throw std::runtime_error("the sides' tables differ: " + std::to_string(camada.size()) + " / " +
                                 std::to_string(gDiasDireta.size()) + " rows");
    int64_t liquido = 0, despesa = 0;
    for (const auto& [chave, d] : camada)
        liquido += d.liquido, despesa += d.despesa;
    const auto a = std::filesystem::file_size(gArquivoCamada), b = std::filesystem::file_size(pPlanilhaDireta);
    if (a == 0 || b == 0 || std::max(a, b) > std::min(a, b) * 2)
        throw std::runtime_error("the workbooks differ in size: " + std::to_string(a) + " / " + std::to_string(b));
    std::printf("%zu store days on both sides, stores in the order met; net cash %s, expenses %s; workbooks %ju and "
                "%ju bytes\n",
                camada.size(), Currency::DeBruto(liquido).Formatar(2, true).c_str(),
                Currency::DeBruto(despesa).Formatar(2, true).c_str(), uintmax_t(a), uintmax_t(b));
}

// Three iterations a run: a single one of about two seconds swings with the shared machine's load.
void Medir(const std::string& arquivo)
{
    const std::string pasta = std::filesystem::path(arquivo).parent_path().string();
    const Bench_Medianas m = Bench_TresAlternadas(
        "ResumoKewar_Ano/Gerar+ExportarExcel", Camada, "ResumoKewar_Ano/Direta+libxlsxwriter",
        [&](benchmark::State& st) { Direto(st, &arquivo, &pasta); }, 3);
    std::printf("\n");
    Conferir(pasta + "/direta.xlsx");
    m.ImprimirRazao("same 3 statements and the same cells, medians of 3 runs", 40, 36);
    std::filesystem::remove(gArquivoCamada);
    gResumo.reset();
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_ProgramaDeRelatorio(argc, argv, "bench_resumo_kewar", Carregar, "KWX", Medir);
}
