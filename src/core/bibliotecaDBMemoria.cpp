#include "core/bibliotecaDBMemoria.h"
#include "core/biblioteca.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Forms.h"

namespace core {

TDateTime Vt_TempoCarga = 0;

// ---- creation and opening

void Vt_Criar(std::unique_ptr<TVirtualTable>& tabela) { tabela = std::make_unique<TVirtualTable>(); }

bool Vt_CriarComo(TDataSet* origem, std::unique_ptr<TVirtualTable>& tabela, bool copiarRegistros)
{
    Vt_Criar(tabela);
    if (!origem)
        return true;
    // Structure only (name, type, size, not required); the records follow through the load below.
    tabela->CopiarDe(*origem, true, false);
    if (copiarRegistros)
        Vt_CarregarTodos(*origem, *tabela, true);
    else
        Vt_Abrir(*tabela, true);
    for (int i = 0; i < origem->FieldCount() && i < tabela->FieldCount(); ++i)
        tabela->Fields(i).DisplayLabel(origem->Fields(i).DisplayLabel());
    return true;
}

void Vt_Abrir(TVirtualTable& tabela, bool limpar)
{
    if (!tabela.Active())
        tabela.Open();
    if (limpar) {
        tabela.EmptyTable();
        Vt_Filtrar(tabela, "");
    }
    tabela.IndexFieldNames("");
}

void Cds_Abrir(TClientDataSet& cds, bool esvaziar)
{
    if (!cds.Active())
        cds.Open();
    if (esvaziar)
        cds.EmptyDataSet();
}

// ---- fields by name

bool Ds_CampoExiste(TDataSet& ds, const std::string& campo) { return ds.FindField(campo) != nullptr; }

std::string Ds_CampoTexto(TDataSet& ds, const std::string& campo)
{
    TField* f = ds.FindField(campo);
    return f ? f->AsString() : std::string();
}

int Ds_CampoInteiro(TDataSet& ds, const std::string& campo)
{
    TField* f = ds.FindField(campo);
    return f ? f->AsInteger() : 0;
}

Currency Ds_CampoMoeda(TDataSet& ds, const std::string& campo)
{
    TField* f = ds.FindField(campo);
    return f ? f->AsCurrency() : Currency();
}

std::string Ds_CampoNome(TDataSet& ds, int indice) { return ds.Fields(indice).FieldName(); }
std::string Ds_CampoRotulo(TDataSet& ds, int indice) { return ds.Fields(indice).DisplayLabel(); }
TFieldType Ds_CampoTipo(TDataSet& ds, int indice) { return ds.Fields(indice).DataType(); }

// ---- record and field copies

// The target's fields that the source also has, from the source's current record.
static void CopiarCampos(TDataSet& origem, TDataSet& destino)
{
    for (int i = 0; i < destino.FieldCount(); ++i) {
        TField& f = destino.Fields(i);
        if (TField* o = origem.FindField(f.FieldName()))
            f.Value(o->Value());
    }
}

void Ds_RegistroAcrescentar(TDataSet& origem, TDataSet& destino) { Ds_RegistroCopiar(origem, destino, true); }

void Ds_RegistroCopiar(TDataSet& origem, TDataSet& destino, bool acrescentar)
{
    if (acrescentar)
        destino.Append();
    else
        destino.Insert();
    CopiarCampos(origem, destino);
    destino.Post();
}

void Vt_RegistroAtualizar(TVirtualTable& origem, TVirtualTable& destino)
{
    destino.Edit();
    CopiarCampos(origem, destino);
    destino.Post();
}

void Ds_CampoCopiar(TDataSet& origem, TDataSet& destino, const std::string& campo)
{
    destino.FieldByName(campo).Value(origem.FieldByName(campo).Value());
}

void Vt_CampoCopiar(TVirtualTable& origem, TDataSet& destino, const std::string& campo)
{
    Ds_CampoCopiar(origem, destino, campo);
}

void Vt_CamposCopiar(TVirtualTable& origem, TVirtualTable& destino, const TDynamicStringArray& campos)
{
    for (const std::string& campo : campos)
        Vt_CampoCopiar(origem, destino, campo);
}

void Vt_CampoSomar(TVirtualTable& tabela, const std::string& campo, int quantia)
{
    TField& f = tabela.FieldByName(campo);
    f.AsInteger(f.AsInteger() + quantia);
}

void Ds_CampoAcumular(TDataSet& origem, TDataSet& destino, const std::string& campo)
{
    TField& d = destino.FieldByName(campo);
    TField& o = origem.FieldByName(campo);
    switch (d.DataType()) {
    case ftFloat:
    case ftFMTBcd:
        d.AsFloat(d.AsFloat() + o.AsFloat());
        break;
    // Numerics of up to four decimals come from the database as BCD fields: money, summed exactly.
    case ftCurrency:
    case ftBCD:
        d.AsCurrency(d.AsCurrency() + o.AsCurrency());
        break;
    case ftInteger:
    case ftSmallint:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
        d.AsLargeInt(d.AsLargeInt() + o.AsLargeInt());
        break;
    default:
        Msg_Informacao("O tipo do campo informado não foi esperado, verifique!", cCaixaPadrao);
        Abort();
    }
}

// ---- loading

namespace {

// Copies every source record from the first into the opened target; the source's position comes back and
// the cursor is put back even when a record fails.
void Carregar(TDataSet& origem, TDataSet& destino)
{
    Cursor_Espera(true);
    const int marca = origem.GetBookmark();
    try {
        origem.First();
        while (!origem.Eof()) {
            Ds_RegistroAcrescentar(origem, destino);
            origem.Next();
        }
        destino.First();
    } catch (...) {
        if (destino.State() == dsInsert || destino.State() == dsEdit)
            destino.Cancel();
        if (marca >= 0)
            origem.GotoBookmark(marca);
        Cursor_Espera(false);
        throw;
    }
    if (marca >= 0)
        origem.GotoBookmark(marca);
    Cursor_Espera(false);
    if (Application)
        Application->ProcessMessages();
}

} // namespace

void Vt_Carregar(TDataSet& origem, TVirtualTable& tabela, bool limpar)
{
    const TDateTime inicio = Now();
    Vt_Abrir(tabela, limpar);
    Carregar(origem, tabela);
    Vt_TempoCarga = Now() - inicio;
}

void Vt_CarregarTodos(TDataSet& origem, TVirtualTable& tabela, bool limpar)
{
    Vt_Abrir(tabela, limpar);
    Carregar(origem, tabela);
}

void Vt_CarregarFD(TDataSet& origem, TVirtualTable& tabela, bool limpar)
{
    Vt_Abrir(tabela, limpar);
    Carregar(origem, tabela);
}

void Cds_CarregarQuery(TIBCQuery& origem, TClientDataSet& cds, bool esvaziar)
{
    const TDateTime inicio = Now();
    Cds_Abrir(cds, esvaziar);
    Carregar(origem, cds);
    Vt_TempoCarga = Now() - inicio;
}

// ---- filtering and visibility

static bool Filtrar(TDataSet& ds, const std::string& filtro)
{
    if (!ds.Active() || filtro == ds.Filter())
        return true;
    ds.Filtered(false);
    if (!Trim(filtro).empty()) {
        ds.Filter(filtro);
        ds.Filtered(true);
    } else {
        ds.Filter("");
    }
    return true;
}

bool Vt_Filtrar(TVirtualTable& tabela, const std::string& filtro) { return Filtrar(tabela, filtro); }
bool Cds_Filtrar(TClientDataSet& cds, const std::string& filtro) { return Filtrar(cds, filtro); }

void VirtualTable_CamposVisiveis(TVirtualTable& tabela, const TDynamicStringArray& campos, bool visivel)
{
    for (const std::string& campo : campos)
        tabela.FieldByName(campo).Visible(visivel);
}

} // namespace core
