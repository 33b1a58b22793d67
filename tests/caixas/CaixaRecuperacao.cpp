// CaixaRecuperacao.cpp
#include "CaixaRecuperacao.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/SysUtils.h"
#include "vendas/uArqAutoSave.h"
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace caixas {

namespace {

std::string Nota(const std::string& raiz) { return (std::filesystem::path(raiz) / "venda-aberta.id").string(); }

std::string Numero(double v, int casas)
{
    char b[48];
    std::snprintf(b, sizeof b, "%.*f", casas, v);
    return b;
}

// The order of the file's "Pedi01" line, empty for a counter sale numbered at its save.
std::string PedidoDoArquivo()
{
    std::string nome;
    vendas::ArqAutoSave_NomeArquivo(vendas::tFileFrenteDeCaixa, nome);
    std::ifstream in(nome);
    std::string linha;
    const std::string chave = "Pedido:=";
    while (std::getline(in, linha))
        if (linha.rfind("Pedi01|", 0) == 0) {
            const size_t i = linha.find(chave);
            if (i == std::string::npos)
                return "";
            const std::string resto = linha.substr(i + chave.size());
            return Trim(resto.substr(0, resto.find('|')));
        }
    return "";
}

// The reopened-payment table set for one restore, unset however it ends.
struct TPagamentosReabertos {
    TVirtualTable tabela;
    TPagamentosReabertos()
    {
        vendas::ArqAutoSave_Rece01ReopenCriar(tabela);
        vendas::ArqAutoSave_Rece01ReopenDefinir(&tabela);
    }
    ~TPagamentosReabertos() { vendas::ArqAutoSave_Rece01ReopenDefinir(nullptr); }
};

} // namespace

void Recuperacao_Anotar(const std::string& pRaiz, const std::string& pId)
{
    const std::string nota = Nota(pRaiz);
    if (pId.empty()) {
        std::error_code ec;
        std::filesystem::remove(nota, ec);
        return;
    }
    std::ofstream out(nota, std::ios::trunc);
    out << pId << '\n';
}

bool Recuperacao_Restaurar(const std::string& pRaiz, TMotoristaVenda& pVenda, std::string& pErro)
{
    pVenda = {};
    pErro.clear();
    vendas::ArqAutoSave_VerificarArquivos();
    if (!vendas::vArqAutoSave_FrenteDeCaixaPendente)
        return false;
    const std::string pedido = PedidoDoArquivo();
    TPagamentosReabertos pagamentos;
    std::vector<TMotoristaItem> itens;
    try {
        const bool restaurou = vendas::RestaurarVendaAutoSave(
            vendas::tFileFrenteDeCaixa,
            [&](const vendas::TArqAutoSaveMovi01& m) {
                itens.push_back({m.Codigo.substr(0, 5), Numero(m.Qt, 3), Numero(m.Preco.ToDouble(), 2)});
            },
            {});
        if (!restaurou)
            return false;
    } catch (const std::exception& e) {
        pErro = e.what();
        return false;
    }
    if (itens.empty())
        return false;
    pVenda.Itens = std::move(itens);
    TVirtualTable& t = pagamentos.tabela;
    for (t.First(); !t.Eof(); t.Next())
        if (!t.FieldByName("StsCancel").AsBoolean() && t.FieldByName("PgtoCodigo").AsString() != "01")
            pVenda.Parcelas = std::max(1, t.FieldByName("QtParcelas").AsInteger());
    std::ifstream nota(Nota(pRaiz));
    std::getline(nota, pVenda.Id);
    pVenda.Id = Trim(pVenda.Id);
    if (pVenda.Id.empty())
        pVenda.Id = pedido.empty() ? "RESTAURADA" : pedido;
    return true;
}

std::vector<std::string> Recuperacao_Linhas(const TMotoristaVenda& v)
{
    std::vector<std::string> r{"RESTAURADA " + v.Id + " ITENS " + std::to_string(v.Itens.size())};
    for (const TMotoristaItem& i : v.Itens)
        r.push_back("ITEM " + i.CodProd + " " + Numero(std::stod(i.Qtdade), 3) + " " + Numero(std::stod(i.Preco), 2));
    return r;
}

} // namespace caixas
