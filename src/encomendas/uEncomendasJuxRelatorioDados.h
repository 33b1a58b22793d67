// uEncomendasJuxRelatorioDados.h - what the full-page order report prints: the header with its computed texts,
// the items in print order with their totals, the installments, the sums and the rows of the totals block. The
// report form only lays these out.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

namespace encomendas {

// The order's header as printed.
struct TRelatorioCabecalho {
    std::string Pedido;
    TDateTime Data = 0;
    std::string Cpf;  // after a save the closing time "hh:mm", on a reprint the stored value
    std::string CodForn, Clie01_Nome, Clie01_CnpjCpf;
    std::string Clie01_Ende, Clie01_Bairro, Clie01_Cida, Clie01_Uf, Clie01_Cep, Clie01_Tele;
    std::string Obsp1, Transp, Vend01Resp_NomeVend, Vendedor, Vend01_NomeVend, Condicao, Cond01_Descr;
    Currency Bruto, Desconto, TotalLiquido;
    // Computed by Calcular.
    std::string lkClie01_Telefones, lkClie01_Endereco, lkVend01_Vendedor, lkCond01_Condicao;

    // The customer: code, the trimmed name, the CNPJ (14 digits) or CPF (11 digits) formatted.
    void setCdsPedi01_Clie01(const std::string& pCodClie, const std::string& pClie01_Nome,
                             const std::string& pClie01_CnpjCpf);
    // The address, the CEP as "99.999-999".
    void setCdsPedi01_Clie01End(const std::string& pClie01_Ende, const std::string& pClie01_Bairro,
                                const std::string& pClie01_Cep, const std::string& pClie01_Uf,
                                const std::string& pClie01_Cidade);
    void setCdsPedi01_RespTecnico(const std::string& pVendedor, const std::string& pVend01_NomeVend);
    void setCdsPedi01_Vendedor(const std::string& pVendedor, const std::string& pVend01_NomeVend);
    void setCdsPedi01_Condicao(const std::string& pCondicao, const std::string& pCond01_Descr);
    // The texts computed from the fields: phone, address line, seller and condition.
    void Calcular();
};

struct TRelatorioItem {
    std::string Ambiente, Pedido, CodProd, Numero, lkCodigo, lkProd01_Descr, lkProd01_Refe, lkProd01Un;
    std::string lkProd01Foto_Foto;  // the picture's bytes; empty without one
    double Qtdade = 0;
    Currency Preco_Bruto, Preco;
    // Computed by Calcular: quantity x prices with the store's two-decimal rule, and their difference.
    Currency Preco_BrutoTotal, PrecoTotal, DescTotal;
    void Calcular();
};

struct TRelatorioParcela {
    std::string Pedido, Parcela, TipoDoc, lkTipoDoc_Descricao;
    TDateTime Dta_Venci = 0;
    Currency Vl_Devi;
};

// What the installation changes in the report.
struct TRelatorioOpcoes {
    bool PrecoLiquido = false;       // "QOJ YIQ": the unit column shows the net price, no item discounts
    bool MostrarFoto = false;        // Prod01CadastrarFoto, never for QAVO
    bool SepararAmbientes = false;   // Venda_SepararEmAmbientes
    bool AmbientePorEmpresa = false; // QOV and JQX: items ordered and captioned by environment
    bool RespTecnico = false;        // QOV: the technical responsible's row
    bool DescontoNoItem = false;     // store switch FrenteDeCaixa_DescontoNoItem
};
// The options of this installation.
TRelatorioOpcoes RelatorioEncomenda_Opcoes();

struct TRelatorioEncomenda {
    TRelatorioCabecalho Cabecalho;
    std::vector<TRelatorioItem> Itens;
    std::vector<TRelatorioParcela> Parcelas;
    Currency SomaBrutoTotal, SomaDescTotal;  // over the printed items
};

// Looks a product's unit description up by its abbreviation; the photo of a product by its code.
using TRelatorioBusca = std::function<std::string(const std::string&)>;
// The unit description of the products data module's unit list; empty when not found.
std::string RelatorioEncomenda_Unidade(const std::string& pUn);

// The header from the print header record (TotalLiquido = Bruto - Desconto: the freight is not in this report).
TRelatorioCabecalho RelatorioEncomenda_Cabecalho(TDataSet& pCdsPedi01);
// The print items in print order: by environment, code and number for pPorAmbiente, else by code and number.
std::vector<TRelatorioItem> RelatorioEncomenda_Itens(TDataSet& pCdsMovi01, bool pPorAmbiente,
                                                     const TRelatorioBusca& pUnidade, const TRelatorioBusca& pFoto);
// The order's installments by number; false when the query failed (already reported).
bool RelatorioEncomenda_Parcelas(TIBCQuery& pQuery, const std::string& pPedido,
                                 std::vector<TRelatorioParcela>& pParcelas);
// All of the report: header, items, installments and the sums.
TRelatorioEncomenda RelatorioEncomenda_Ler(TIBCQuery& pQuery, TDataSet& pCdsPedi01, TDataSet& pCdsMovi01,
                                           const TRelatorioOpcoes& pOpcoes, const TRelatorioBusca& pUnidade,
                                           const TRelatorioBusca& pFoto);

// The environment caption above item i: shown only when environments are separated, for the companies that
// caption them, and when it differs from the previous item's.
bool RelatorioEncomenda_MostrarAmbiente(const std::vector<TRelatorioItem>& pItens, size_t i,
                                        const TRelatorioOpcoes& pOpcoes);

struct TRelatorioTotal {
    std::string Rotulo, Valor;
};
// The printed rows of the totals block, top to bottom, values as ",0.00".
std::vector<TRelatorioTotal> RelatorioEncomenda_Totais(const TRelatorioEncomenda& pDados,
                                                       const TRelatorioOpcoes& pOpcoes);

} // namespace encomendas
