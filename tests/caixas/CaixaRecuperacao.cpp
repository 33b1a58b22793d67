// CaixaRecuperacao.cpp
#include "CaixaRecuperacao.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "vendas/uArqAutoSave.h"
#include <algorithm>
#include <cstdio>
#include <fstream>

namespace caixas {

namespace {

// The recovery file on the disk, under the till's work root.
std::string Arquivo()
{
    std::string nome;
    vendas::ArqAutoSave_NomeArquivo(vendas::tFileFrenteDeCaixa, nome);
    return CaminhoReal(nome);
}

std::string Nota() { return Arquivo() + ".id"; }

std::string Numero(double v, int casas)
{
    char b[48];
    std::snprintf(b, sizeof b, "%.*f", casas, v);
    return b;
}

// The order of the file's "Pedi01" line, empty for a counter sale numbered at its save.
std::string PedidoDoArquivo()
{
    std::ifstream in(Arquivo());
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

void Recuperacao_Anotar(const std::string& pId)
{
    std::ofstream(Nota(), std::ios::trunc) << pId << '\n';
}

bool Recuperacao_Restaurar(TMotoristaVenda& pVenda, std::string& pErro, std::string* pJaGravada)
{
    pVenda = {};
    pErro.clear();
    std::ifstream nota(Nota());
    std::getline(nota, pVenda.Id);
    pVenda.Id = Trim(pVenda.Id);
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
            {}, pJaGravada);
        if (!restaurou || (pJaGravada && !pJaGravada->empty()))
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

namespace {

// The driver's --restaurar: the sale brought back, told, and sold before the file's list.
const bool kRestaurarDefinido = [] {
    Motorista_Restaurar() = [](TMotoristaSaida& pSaida, std::vector<TMotoristaVenda>& pVendas) {
        TMotoristaVenda v;
        std::string erro, jaGravada;
        if (!Recuperacao_Restaurar(v, erro, &jaGravada)) {
            if (!jaGravada.empty()) {
                // Saved before the run stopped: told, and not sold again.
                pSaida.Linha("JAGRAVADA " + (v.Id.empty() ? std::string("-") : v.Id) + " PEDIDO " + jaGravada);
                core::Msg_Informacao(vendas::ArqAutoSave_JaGravadaTexto(jaGravada), {500, 220});
                return true;
            }
            if (erro.empty())
                return true;  // nothing waited
            std::fprintf(stderr, "caixa-motorista: the recovery file cannot be read: %s\n", erro.c_str());
            return false;
        }
        for (const std::string& l : Recuperacao_Linhas(v))
            pSaida.Linha(l);
        pVendas.insert(pVendas.begin(), std::move(v));
        return true;
    };
    return true;
}();

} // namespace

} // namespace caixas
