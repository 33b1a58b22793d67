// uListaPresente.h - gift lists without widgets: a list's header and its products in memory with their states,
// the product lookup of the item entry, the save of header, items and audit rows in one transaction, and the
// search of the lists.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace encomendas {

// A list's header; Id 0 until first saved.
struct TListaEvento {
    int Id = 0;
    std::string Nome, Local_Evento, Tamanho;
    TDateTime Data = 0;
};

// A list's code as shown: six digits.
std::string ListaPresente_Codigo(int pId);

// The items' fields: lkState, BtnExcluir, Id_Lista, CodProd, Numero, lkProd01Descr, lkProd01Refe, lkProd01Cor,
// lkProd01Venda. States: "B" as saved, "I" added, "U" removed and added again, "D" removed (hidden).
void ListaPresente_ItensCriar(TVirtualTable& pItens);
// Shows the states "I", "U" and "B" of the list (every list while it has no Id); the row stays where it can.
void ListaPresente_ItensMostrar(TVirtualTable& pItens, int pIdLista);

// The header of list pId; false when the read failed (reported), pAchado false when there is none.
bool ListaPresente_Ler(TIBCConnection& pConexao, int pId, TListaEvento& pLista, bool& pAchado);
// The items of list pId in state "B", with the product's texts and price as they are now.
bool ListaPresente_ItensLer(TIBCConnection& pConexao, int pId, TVirtualTable& pItens);

// A product found for the item entry, with its grades.
struct TListaProduto {
    std::string CodProd, Descr, Refe, Cor;
    double Venda = 0;
    std::vector<std::string> Numeros;
};
enum class TListaBusca { Achado, NaoAchado, Falhou };
// The typed text as a product code (up to 5 characters padded to 5; 6 to 8 padded to 8: code and grade), then as a
// related barcode, then as a grade's barcode. With pGradeUnica the product's grades are "001" alone.
TListaBusca ListaPresente_ProdutoPesquisar(TIBCConnection& pConexao, const std::string& pTexto, bool pGradeUnica,
                                           TListaProduto& pProduto);
// The grade typed, padded to 3; empty when the product has no such grade.
std::string ListaPresente_NumeroConferir(const TListaProduto& pProduto, const std::string& pNumero);

// Adds the product and grade to the list's items: a removed one comes back as "U", a new one is "I". The message
// of a refusal, empty when added.
std::string ListaPresente_ItemIncluir(TVirtualTable& pItens, int pIdLista, const TListaProduto& pProduto,
                                      const std::string& pNumero);
// Removes the current item: one added since the save leaves no trace, another becomes "D".
void ListaPresente_ItemExcluir(TVirtualTable& pItens);

// The save of the list in one transaction: the header (with a new Id from Gen_Lista_Evento), with pAnterior (an
// edited list) one audit row per changed column, else one of the insertion; the items "I" and "U" written, "D"
// deleted, "I" and "D" audited. Only then, in memory: "D" rows go, "I" and "U" become "B" with the list's Id, and
// pLista takes its Id. False when anything failed: nothing is kept and the memory is as it was. A database failure
// is reported by the SQL routines; a refusal of the save's own (a new Id already taken) is left in pRecusa for the
// caller to show.
bool ListaPresente_Gravar(TIBCConnection& pConexao, TListaEvento& pLista, const TListaEvento* pAnterior,
                          TVirtualTable& pItens, std::string* pRecusa = nullptr);

// The search keys and the kinds of date filter.
enum TListaChave { lcCodigo, lcNome, lcLocal };
enum TListaFiltroData { lfEntre, lfIgual, lfAPartir };
struct TListaFiltro {
    TListaChave Chave = lcNome;
    std::string Texto;
    bool ComData = true;
    TListaFiltroData Tipo = lfEntre;
    TDateTime Data1 = 0, Data2 = 0;
};
// The fields of the search's list: Id, Nome, Data, Local_Evento, Tamanho.
void ListaPresente_PesquisaCriar(TVirtualTable& pLista);
// The lists of the filter by name and Id into pLista, values bound; "Código" reads the text as a whole number (a
// text that is none finds nothing). False when the read failed.
bool ListaPresente_Pesquisar(TIBCConnection& pConexao, const TListaFiltro& pFiltro, TVirtualTable& pLista);

} // namespace encomendas
