// bibliotecaDBMemoria.h - in-memory tables and datasets: creating and opening them, loading them from any
// dataset, copying and accumulating records and fields by name, filtering, safe reads of fields by name.
//
// Fields match by name without regard to case; the target's fields drive a copy and a target field the
// source lacks stays as it was. Values move as they are (a null stays null) and the target field converts
// them to its own type.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include <memory>
#include <string>

namespace core {

// Time taken by the last Vt_Carregar or Cds_CarregarQuery (days, as TDateTime counts).
extern TDateTime Vt_TempoCarga;

// ---- creation and opening

// A new, empty table without fields; the caller owns it.
void Vt_Criar(std::unique_ptr<TVirtualTable>& tabela);
// A new table with one field per source field (name, type, size, not required) in the source's order,
// then all its records (copiarRegistros) or opened empty, and the source's display labels. Without a
// source the table has no fields. The source keeps its position.
bool Vt_CriarComo(TDataSet* origem, std::unique_ptr<TVirtualTable>& tabela, bool copiarRegistros);
// Opens it when closed; with limpar empties it and removes its filter; always clears its local order.
void Vt_Abrir(TVirtualTable& tabela, bool limpar);
// Opens it when closed; with esvaziar empties it.
void Cds_Abrir(TClientDataSet& cds, bool esvaziar);

// ---- fields by name (safe when the field does not exist)

bool Ds_CampoExiste(TDataSet& ds, const std::string& campo);
std::string Ds_CampoTexto(TDataSet& ds, const std::string& campo);  // "" when missing
int Ds_CampoInteiro(TDataSet& ds, const std::string& campo);        // 0 when missing
Currency Ds_CampoMoeda(TDataSet& ds, const std::string& campo);     // 0 when missing
// Name, display label and type of the field at a 0-based position.
std::string Ds_CampoNome(TDataSet& ds, int indice);
std::string Ds_CampoRotulo(TDataSet& ds, int indice);
TFieldType Ds_CampoTipo(TDataSet& ds, int indice);

// ---- record and field copies (the target is open)

// Appends a target record with the same-named fields of the source's current record and posts it.
void Ds_RegistroAcrescentar(TDataSet& origem, TDataSet& destino);
// The same, appended (acrescentar) or inserted at the target's position.
void Ds_RegistroCopiar(TDataSet& origem, TDataSet& destino, bool acrescentar);
// Edits the target's current record with the same-named fields and posts it.
void Vt_RegistroAtualizar(TVirtualTable& origem, TVirtualTable& destino);
// One field's value, no edit, no post; a name either side lacks raises the dataset's error.
void Ds_CampoCopiar(TDataSet& origem, TDataSet& destino, const std::string& campo);
void Vt_CampoCopiar(TVirtualTable& origem, TDataSet& destino, const std::string& campo);
void Vt_CamposCopiar(TVirtualTable& origem, TVirtualTable& destino, const TDynamicStringArray& campos);
// Adds to the integer field of the current record, which is already being edited or inserted.
void Vt_CampoSomar(TVirtualTable& tabela, const std::string& campo, int quantia);
// Adds the source field to the target field of the target's current record (already being edited or
// inserted) by the target field's type: float, money, integer or small integer. Any other type: the
// information box "O tipo do campo informado não foi esperado, verifique!" and a silent abort.
void Ds_CampoAcumular(TDataSet& origem, TDataSet& destino, const std::string& campo);

// ---- loading (hourglass while it runs; the source's position comes back; the target is opened through
// Vt_Abrir / Cds_Abrir with the flag and left on its first record). A failure halfway passes to the caller
// with the records already copied kept.

void Vt_Carregar(TDataSet& origem, TVirtualTable& tabela, bool limpar);      // time kept in Vt_TempoCarga
void Vt_CarregarTodos(TDataSet& origem, TVirtualTable& tabela, bool limpar);
void Vt_CarregarFD(TDataSet& origem, TVirtualTable& tabela, bool limpar);    // a second-stack source
void Cds_CarregarQuery(TIBCQuery& origem, TClientDataSet& cds, bool esvaziar);  // time kept in Vt_TempoCarga

// ---- filtering and visibility

// Nothing when closed or when the text is the current filter; otherwise filtering off, then the trimmed
// text, when not empty, as the filter with filtering on, else no filter. Always true.
bool Vt_Filtrar(TVirtualTable& tabela, const std::string& filtro);
bool Cds_Filtrar(TClientDataSet& cds, const std::string& filtro);
// Visibility of each named field (grids bound to the table); a name the table lacks raises.
void VirtualTable_CamposVisiveis(TVirtualTable& tabela, const TDynamicStringArray& campos, bool visivel);

} // namespace core
