// bibliotecaDbUpdateClasses.cpp
#include "shell/bibliotecaDbUpdateClasses.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/SysUtils.h"
#include <cctype>

namespace shell {

namespace {

bool Identificador(const std::string& nome)
{
    if (nome.empty() || nome.size() > 31 || !std::isalpha((unsigned char)nome[0]))
        return false;
    for (unsigned char c : nome)
        if (!std::isalnum(c) && c != '_' && c != '$')
            return false;
    return true;
}

// A type name of words ("DOUBLE PRECISION", "BLOB SUB_TYPE TEXT"); length and scale come from fSize and fScale.
bool NomeDeTipo(const std::string& tipo)
{
    if (tipo.empty() || !std::isalpha((unsigned char)tipo[0]))
        return false;
    for (unsigned char c : tipo)
        if (!std::isalnum(c) && c != '_' && c != ' ')
            return false;
    return true;
}

} // namespace

std::string DbGdbTable_Nome(TDbGdbTable pTable)
{
    switch (pTable) {
    case TblForn01: return "Forn01";
    case TblPedi01: return "Pedi01";
    case TblProd01: return "Prod01";
    case TblQtda01: return "Qtda01";
    case TblProd01_Artigo: return "Prod01_Artigo";
    case TblProd01_Marca: return "Prod01_Marca";
    case TblGrup01: return "Grup01";
    case TblProd01_Colecao: return "Prod01_Colecao";
    case TblProd01_Cor: return "Prod01_Cor";
    case TblProd01_Genero: return "Prod01_Genero";
    }
    return std::string();
}

std::string TDbUpdField::DefinicaoColuna() const
{
    std::string d = fFieldName + " " + fFieldType;
    if (fSize > 0) {
        d += "(" + std::to_string(fSize);
        if (fScale > 0)
            d += ", " + std::to_string(fScale);
        d += ")";
    }
    const std::string padrao = Trim(fDefaultSource);
    if (!padrao.empty())
        d += " default " + padrao;
    if (fNotNull)
        d += " NOT NULL";
    return d;
}

std::string TDbUpdField::SqlAlterTable() const
{
    return "alter table " + DbGdbTable_Nome(fTable) + "\r\n    add " + DefinicaoColuna();
}

TListaDbUpdField::TListaDbUpdField(TComponent* AOwner) : TComponent(AOwner) {}

TListaDbUpdField::~TListaDbUpdField() = default;

bool TListaDbUpdField::ListaAdd(TDateTime pDataCriacao, TDbGdbTable pTable, const std::string& pFieldName,
                                const std::string& pFieldType, int pSize, int pScale, bool pNotNull,
                                const std::string& pDefaultSource)
{
    if (Date() > pDataCriacao + 3)
        return false;
    // The statement is built from these texts: only the fixed tables, plain names and type words.
    if (DbGdbTable_Nome(pTable).empty() || !Identificador(pFieldName) || !NomeDeTipo(Trim(pFieldType)))
        return false;
    auto f = std::make_unique<TDbUpdField>();
    f->fDataMaxParaUpdate = pDataCriacao + 3;
    f->fTable = pTable;
    f->fFieldName = pFieldName;
    f->fFieldType = Trim(pFieldType);
    f->fSize = pSize;
    f->fScale = pScale;
    f->fNotNull = pNotNull;
    f->fDefaultSource = pDefaultSource;
    fListaFields.push_back(std::move(f));
    return true;
}

bool TListaDbUpdField::Salvar(TIBCConnection& pConnection)
{
    if (fListaFields.empty())
        return true;
    bool ok = true;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(pConnection, q);
    for (const auto& f : fListaFields) {
        const std::string tabela = DbGdbTable_Nome(f->fTable);
        if (!core::Sql_Abrir(*q,
                             "select count(*) as Qt from Rdb$Relation_Fields a\r\n"
                             "where (a.Rdb$Relation_Name = upper(:TABELA)) and (a.Rdb$Field_Name = upper(:CAMPO))",
                             {{"TABELA", TValor(tabela)}, {"CAMPO", TValor(f->fFieldName)}})) {
            ok = false;
            continue;
        }
        const bool existe = q->FieldByName("Qt").AsInteger() > 0;
        q->Close();
        if (!existe && !core::Sql_Executar(*q, f->SqlAlterTable(), false, true))
            ok = false;
    }
    fListaFields.clear();
    return ok;
}

} // namespace shell
