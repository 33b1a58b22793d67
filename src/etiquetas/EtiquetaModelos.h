// EtiquetaModelos.h - the label models: a header with its ordered items, stored in Cad_Etiqueta and
// Cad_EtiquetaItem, the screen's in-memory model lists, and the model editor's field composer (entries of
// nickname index and text to the stored field text and back).
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <string>
#include <vector>

namespace etiquetas {

struct TEtiquetaModeloItem {
    int Ordem = 1;
    int NrEtiq = 1;
    std::string Texto;      // the printer command up to the data
    std::string NomeCampo;  // fixed text and tags, as stored (tags without a number)
    int CharIni = 1;
    int CharQt = 0;
};

struct TEtiquetaModelo {
    int Id = 0;  // 0: not stored yet (the save draws it from GEN_CAD_ETIQUETA); negative: built in
    std::string Descricao;
    int QtEtqPorLinha = 1;
    std::string ComandoConfiguracao;
    std::string ComandoQtLinha = "<QtEtiq>";
    std::string LogoTexto;
    int ParcelaQt = 1;
    std::vector<TEtiquetaModeloItem> Itens;  // in Ordem order
};

// The model list's columns: Id, Descricao, QtEtqPorLinha, ComandoConfiguracao, ComandoQtLinha, LogoTexto,
// ParcelaQt. The item list's: BtnDelete (the delete column's mark "X"), IdEtiq, Ordem, NrEtiq, Texto, NomeCampo, CharIni, CharQt and lkNomeCampo (the
// field text numbered with NrEtiq, what printing reads), or lkNomeCampo_Apelido (the text as the user reads it)
// for the editor's list. The computed column is set before every post; a ParcelaQt below 1 is posted as 1.
void EtiquetaModelos_CriarTabelas(TVirtualTable& pModelos, TVirtualTable& pItens, bool pEditor = false);

// Every stored model with its items, by Id, items by Ordem and NrEtiq. False, with the failure shown, when a
// query failed.
bool EtiquetaModelos_Ler(TIBCConnection& pBanco, std::vector<TEtiquetaModelo>& pModelos);
// One model with its items; false when it is not stored.
bool EtiquetaModelo_Ler(TIBCConnection& pBanco, int pId, TEtiquetaModelo& pModelo);

// The models appended to the screen's lists (each item posted, so its computed column is filled).
void EtiquetaModelos_ParaTabelas(const std::vector<TEtiquetaModelo>& pModelos, TVirtualTable& pTabModelos,
                                 TVirtualTable& pTabItens);
// The model of that Id back from the screen's lists (items in list order); false when the list lacks it.
bool EtiquetaModelo_DaTabela(TVirtualTable& pTabModelos, TVirtualTable& pTabItens, int pId,
                             TEtiquetaModelo& pModelo);
// The model put into the lists: its row changed or appended, its old items replaced by its items.
void EtiquetaModelo_ParaTabela(const TEtiquetaModelo& pModelo, TVirtualTable& pTabModelos, TVirtualTable& pTabItens);

// The model with its items stored in one transaction: a model with Id 0 gets the next GEN_CAD_ETIQUETA value
// inside it (written back into pModelo.Id only when the save landed); the header is updated or inserted, the
// model's old items deleted and every item written. Whole or absent: any failing statement rolls everything
// back and answers false (the program goes on). Nothing is shown here but a failing write, which the database
// routines' own rule shows (pErro then empty); any other failure (the start, the generator, the commit, an
// exception) comes back as its text in pErro for the caller to show. A lost commit answer is settled by reading
// the model back by its Id.
bool EtiquetaModelo_Gravar(TIBCConnection& pBanco, TEtiquetaModelo& pModelo, std::string& pErro);

// ---- the field composer

// One entry: the nickname index (0 typed text, 14 discount percentage, else a tag) and its typed text (the
// text itself for 0, the percentage for 14, empty otherwise).
struct TEtiquetaEntrada {
    int Indice = 0;
    std::string Texto;
};

// The entry as the composer's list shows it: the typed text, or the nickname in square brackets (the
// percentage written before the "%" of "Aplicar Desc. %").
std::string EtiquetaEntrada_Apelido(const TEtiquetaEntrada& pEntrada);
// The entries' pieces in order, without separators (`ApelidosParaNomeCampo`).
std::string ApelidosParaNomeCampo(const std::vector<TEtiquetaEntrada>& pEntradas);
// The field text cut into entries (`NomeCampoParaLista`).
std::vector<TEtiquetaEntrada> NomeCampoParaLista(const std::string& pNomeCampo);
// The field text as the user reads it (`NomeCampoParaApelidos`).
std::string NomeCampoParaApelidos(const std::string& pNomeCampo);
// The field text with NrEtiq written into each tag without a number (what printing reads).
std::string EtiquetaModelo_NomeCampoNumerado(const std::string& pNomeCampo, int pNrEtiq);

} // namespace etiquetas
